// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a window's controls for the keyboard and assistive technology.
#include "FormOutline.h"

#include <algorithm>
#include <iterator>

namespace kelvara {

// Every kind is named in the switch; the return after it is reached only by a value outside the
// enum.
bool takesFocus(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::PictureBox:
        return true;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Shape:
        return false;
    }
    return false;
}

// Only controls with a tab index of 0 or more and a kind that takes the focus are stops. The
// stable sort keeps creation order among equal indexes, so indexes 2, 0, 2 give the second
// control, then the first, then the third.
std::vector<const Control*> tabStops(const Form& form) {
    std::vector<const Control*> stops;
    std::copy_if(form.controls().begin(), form.controls().end(), std::back_inserter(stops),
                 [](const Control* c) { return c->tabIndex() >= 0 && takesFocus(c->kind()); });
    std::stable_sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    return stops;
}

// Walks from the control up through its containers until a parent is null. Any hidden link in that
// chain hides the control.
bool shown(const Control& control) {
    for (const Control* c = &control; c != nullptr; c = c->parent()) {
        if (!c->visible()) {
            return false;
        }
    }
    return true;
}

// The list is rebuilt on every call. Reversing it makes Shift+Tab the same forward search over the
// reversed stops.
const Control* nextTabStop(const Form& form, const Control* from, bool backwards) {
    std::vector<const Control*> stops = tabStops(form);
    if (backwards) {
        std::reverse(stops.begin(), stops.end());
    }
    const auto at = std::find(stops.begin(), stops.end(), from);
    // From the stop after `from` round to `from` itself, the first one shown.
    const std::size_t start = at == stops.end() ? 0 : static_cast<std::size_t>(at - stops.begin()) + 1;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Control* candidate = stops[(start + i) % stops.size()];
        if (shown(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

bool selectsTextOnEntry(const Control& control) {
    return control.kind() == ControlKind::TextBox;
}

// "Tom & Jerry" becomes "Tom && Jerry"; every other byte is copied unchanged.
std::string literalCaption(std::string_view caption) {
    std::string literal;
    for (const char c : caption) {
        literal += c == '&' ? "&&" : std::string(1, c);
    }
    return literal;
}

Role roleOf(const Control& control) {
    // The accessible role overrides the kind, and a chart item is read as static text. Only ByKind
    // falls through to the kind.
    switch (control.accessibleRole()) {
    case AccessibleRole::Chart:
        return Role::Chart;
    case AccessibleRole::ChartItem:
        return Role::StaticText;
    case AccessibleRole::ByKind:
        break;
    }
    switch (control.kind()) {
    case ControlKind::Label:
        return Role::StaticText;
    case ControlKind::Frame:
        return Role::Grouping;
    case ControlKind::PictureBox:
    case ControlKind::Shape:
        return Role::Graphic;
    case ControlKind::CommandButton:
        return Role::PushButton;
    case ControlKind::TextBox:
        return Role::EditableText;
    }
    // Reached only by a kind outside the enum.
    return Role::Graphic;
}

const char* roleName(Role role) {
    switch (role) {
    case Role::Chart:
        return "chart";
    case Role::StaticText:
        return "static text";
    case Role::Grouping:
        return "grouping";
    case Role::Graphic:
        return "graphic";
    case Role::PushButton:
        return "push button";
    case Role::EditableText:
        return "editable text";
    }
    // An empty name is returned only for a value outside the enum.
    return "";
}

// Only direct children of `chart` that are marked as chart items count; deeper descendants do not.
// Lone controls have index -1, so they sort before array members.
std::vector<const Control*> chartItems(const Form& form, const Control& chart) {
    std::vector<const Control*> items;
    std::copy_if(form.controls().begin(), form.controls().end(), std::back_inserter(items),
                 [&](const Control* c) {
                     return c->parent() == &chart && c->accessibleRole() == AccessibleRole::ChartItem;
                 });
    std::stable_sort(items.begin(), items.end(),
                     [](const Control* a, const Control* b) { return a->index() < b->index(); });
    return items;
}

// Matches `labelFor` against the plain name, not objectName, so a label naming an array also names
// each member. When several labels name the same control, the first in creation order wins.
const Control* labelOf(const Form& form, const Control& control) {
    const auto found =
        std::find_if(form.controls().begin(), form.controls().end(),
                     [&](const Control* c) { return c->labelFor() == control.name(); });
    return found == form.controls().end() ? nullptr : *found;
}

// Compares objectName, so "Line1_3" finds member 3 of the Line1 array and "Line1" finds only a
// lone control of that name.
Control* controlNamed(const Form& form, std::string_view name) {
    const auto found = std::find_if(form.controls().begin(), form.controls().end(),
                                    [&](const Control* c) { return objectName(*c) == name; });
    return found == form.controls().end() ? nullptr : *found;
}

std::string objectName(const Control& control) {
    if (control.index() < 0) {
        return control.name();
    }
    return control.name() + "_" + std::to_string(control.index());
}

} // namespace kelvara
