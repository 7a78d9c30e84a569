// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end of a Form.
#include "WebFormView.h"

#include "ErrorText.h"
#include "FormOutline.h"
#include "PageCalls.h"
#include "PixelLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace kelvara {

namespace {

// CSS fixes 96 pixels to the inch, whatever the device: 15 twips a pixel.
constexpr double cssDotsPerInch = 96.0;

// Packs the three channels as 0xRRGGBB, so red 0x12, green 0x34 and blue 0x56 give 0x123456; a
// colour that is not set gives -1, which tells the page the element has no colour of its own.
int cssColor(const std::optional<Rgb>& color) {
    return color ? (color->red << 16) | (color->green << 8) | color->blue : -1;
}

// Joins the families with ", " into a CSS font-family value. Generic keywords go in bare and other
// names are quoted, so {"Arial", "sans-serif"} becomes "Arial" in quotes, then ", sans-serif".
std::string cssFamilies(const std::vector<std::string>& families) {
    std::string list;
    for (const std::string& family : families) {
        list += list.empty() ? "" : ", ";
        // A generic family is a keyword; a face's name is quoted.
        constexpr std::array<std::string_view, 4> generic{"serif", "sans-serif", "monospace",
                                                          "system-ui"};
        const bool keyword = std::find(generic.begin(), generic.end(), family) != generic.end();
        list += keyword ? family : "\"" + family + "\"";
    }
    return list;
}

} // namespace

// The host is scaled at 96 dots an inch, so the form works in CSS pixels. Controls are placed at
// 96 times the device ratio, so a ratio of 1.5 gives 144.
WebFormView::WebFormView(Form& form, std::span<const std::uint32_t> icon)
    : m_form(form), m_host(form, *this, ScreenRoom{{0, 0}, cssDotsPerInch}),
      m_devicePixels(cssDotsPerInch * kvDeviceRatio()) {
    // The icon is square, so its side is the square root of its pixel count: 1024 pixels give a
    // side of 32.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(icon.size()))));
    kvOpenPage(this, form.caption().c_str(), icon.data(), side,
               pixelFont(Appearance{}, m_host.scale()).pixelSize);
    // Elements must exist before the host's state and frame calls below, because those may lead to
    // a sync that reaches every element.
    createElements();
    // The viewport belongs to the browser, as a maximised window's size
    // belongs to the desktop: a size the form writes waits for a restore
    // that never comes.
    m_host.stateChanged(WindowState::Maximized);
    m_host.framed({0, 0});
}

// The load event runs first, so the first layout and sync see what it set. Focus then goes to the
// first tab stop, with nothing selected.
void WebFormView::start() {
    m_host.load();
    viewportChanged(kvViewportWidth(), kvViewportHeight());
    sync();
    if (const Control* first = nextTabStop(m_form, nullptr, false)) {
        kvFocus(idOf(first), 0);
    }
}

// An id is an index into controls(); an id outside that list throws std::out_of_range.
Control& WebFormView::controlAt(int id) const {
    return *m_form.controls().at(static_cast<std::size_t>(id));
}

// Gives the control's index in controls(), which is the id the page knows it by; null gives -1.
int WebFormView::idOf(const Control* control) const {
    const std::vector<Control*>& all = m_form.controls();
    return control == nullptr
               ? -1
               : static_cast<int>(std::find(all.begin(), all.end(), control) - all.begin());
}

// Runs three passes. The first creates every element in creation order. The second links labels,
// once both ends exist. The third reorders chart items after all elements exist.
void WebFormView::createElements() {
    // The chart reads its items; its other children show the same again.
    std::vector<const Control*> items;
    for (const Control* control : m_form.controls()) {
        if (roleOf(*control) == Role::Chart) {
            const std::vector<const Control*> held = chartItems(m_form, *control);
            items.insert(items.end(), held.begin(), held.end());
        }
    }
    for (const Control* control : m_form.controls()) {
        const Control* parent = control->parent();
        // A chart's child that is not among its items repeats what the items say, so it is kept
        // from assistive technology.
        const bool ignored = parent != nullptr && roleOf(*parent) == Role::Chart &&
                             std::find(items.begin(), items.end(), control) == items.end();
        kvCreate(idOf(control), static_cast<int>(control->kind()), idOf(parent),
                 objectName(*control).c_str(), static_cast<int>(roleOf(*control)), ignored ? 1 : 0);
        // describeLook appends to m_elements once for each control in this same order, so
        // m_elements[id] belongs to control id.
        describeLook(idOf(control), *control);
    }
    for (const Control* control : m_form.controls()) {
        if (const Control* label = labelOf(m_form, *control)) {
            kvLabelFor(idOf(label), idOf(control));
        }
    }
    for (const Control* item : items) {
        kvChartItem(idOf(item)); // read in the chart's order
    }
}

void WebFormView::describeLook(int id, const Control& control) {
    const Appearance& look = control.look();
    // A look with no font of its own leaves look empty, and fittedPixelSize then hands the page 0
    // so that the page's own face is used.
    const PixelFont font = pixelFont(look, m_devicePixels);
    Element& element = m_elements.emplace_back();
    element.look = look.font ? std::optional(look) : std::nullopt;
    element.families = cssFamilies(font.families);
    kvLook(id, cssColor(look.foreColor), cssColor(look.backColor), cssColor(look.fillColor),
           element.families.c_str(), font.bold ? 1 : 0, font.italic ? 1 : 0, font.underline ? 1 : 0,
           font.strikeOut ? 1 : 0, look.alignment == Alignment::Center ? 1 : 0);
}

// Controls are placed in device pixels, but the form's size goes out through the host's scale, in
// CSS pixels.
void WebFormView::sync() {
    const std::vector<Control*>& all = m_form.controls();
    for (std::size_t id = 0; id < all.size(); ++id) {
        syncControl(static_cast<int>(id), *all[id]);
    }
    kvFormSize(m_host.scale().toPixels(m_form.scaleWidth()),
               m_host.scale().toPixels(m_form.scaleHeight()));
}

// A label is placed by its whole area and then given its body and fitted size; any other control
// is placed by its own rectangle.
void WebFormView::syncControl(int id, const Control& control) {
    const PixelRect rect = pixelRect(control, m_devicePixels);
    if (control.kind() == ControlKind::Label) {
        const LabelPlace place = labelPlace(m_form, control, m_devicePixels);
        kvPlace(id, place.area.left, place.area.top, place.area.width, place.area.height,
                control.visible() ? 1 : 0);
        kvLabelBody(id, place.body.left, place.body.top, place.body.width, place.body.height,
                    fittedPixelSize(id, control, place.area.width));
    } else {
        kvPlace(id, rect.left, rect.top, rect.width, rect.height, control.visible() ? 1 : 0);
    }
    Element& element = m_elements.at(static_cast<std::size_t>(id));
    // Each caption and name starts empty, so the first sync always sends them, even an empty
    // string. After that, only a change is sent.
    if (element.caption != control.caption()) {
        element.caption = control.caption();
        kvCaption(id, element.caption->c_str());
    }
    if (element.name != control.accessibleName()) {
        element.name = control.accessibleName();
        kvName(id, element.name->c_str());
    }
}

int WebFormView::fittedPixelSize(int id, const Control& control, int width) {
    Element& face = m_elements.at(static_cast<std::size_t>(id));
    // Zero tells the page to keep its own face.
    if (!face.look) {
        return 0;
    }
    const int wanted = pixelFont(*face.look, m_devicePixels).pixelSize;
    if (!control.visible()) {
        // A hidden label is not measured; it keeps its last fit, or the size it asks for if it has
        // never been fitted.
        return face.fittedWidth >= 0 ? face.fittedSize : wanted; // measured once it shows
    }
    // The cache is keyed by width and caption, and a fitted width of -1 forces a new measurement;
    // each trial size asks the page to measure the text.
    if (face.fittedWidth != width || face.fittedCaption != control.caption()) {
        face.fittedSize = kelvara::fittedPixelSize(wanted, width, [&](int pixelSize) {
            return kvTextWidth(id, pixelSize, control.caption().c_str());
        });
        face.fittedWidth = width;
        face.fittedCaption = control.caption();
    }
    return face.fittedSize;
}

void WebFormView::pressed(int id) {
    m_host.click(controlAt(id));
}

char32_t WebFormView::typed(int id, char32_t character) {
    return m_host.keyTyped(controlAt(id), character);
}

const char* WebFormView::textChanged(int id, std::string_view text) {
    TextEcho echo = m_host.textChanged(controlAt(id), text);
    if (!echo.replace) {
        return nullptr;
    }
    // Kept in m_echo so the returned pointer stays valid after this returns, until the next
    // textChanged replaces it.
    m_echo = std::move(echo.text);
    return m_echo.c_str();
}

bool WebFormView::moveFocus(int fromId, bool backwards) {
    // An id below zero means no control has the focus, so the search starts from the form's first
    // tab stop.
    const Control* from = fromId < 0 ? nullptr : &controlAt(fromId);
    const Control* to = nextTabStop(m_form, from, backwards);
    if (to == nullptr) {
        return false;
    }
    kvFocus(idOf(to), selectsTextOnEntry(*to) ? 1 : 0);
    return true;
}

void WebFormView::viewportChanged(int width, int height) {
    // A zoom or another screen: controls are placed on whole device pixels,
    // so that their edges stay sharp at any ratio.
    const TwipScale devicePixels(cssDotsPerInch * kvDeviceRatio());
    // A new ratio (a zoom from 1 to 1.25 moves 96 to 120 dots an inch) voids every fitted size,
    // because they were measured in the old pixels. It also needs a full resync.
    if (devicePixels.dotsPerInch() != m_devicePixels.dotsPerInch()) {
        m_devicePixels = devicePixels;
        for (Element& face : m_elements) {
            face.fittedWidth = -1; // fitted in the old pixels
        }
        sync();
    }
    // Narrower or lower than the form's smallest size, the form keeps that
    // size and the page scrolls.
    const PixelSize least = m_host.smallestSize();
    // Each side is granted separately: a width of 300 against a least width of 400 grants 400,
    // while a larger height passes unchanged.
    m_host.granted({std::max(width, least.width), std::max(height, least.height)});
}

void WebFormView::showError(const RuntimeError& error) {
    kvError(m_form.messageTitle().c_str(), errorText(error).c_str());
}

void WebFormView::mousePointerChanged(int pointer) {
    // Only the hourglass counts as busy; every other pointer shows the page's usual one.
    kvPointer(pointer == MousePointer::Hourglass ? 1 : 0);
}

void WebFormView::announce(const std::string& text) {
    kvAnnounce(text.c_str());
}

} // namespace kelvara
