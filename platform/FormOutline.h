// SPDX-License-Identifier: GPL-3.0-or-later
// How a window's controls are reached without the mouse, the same on every
// front end: the order the Tab key visits them in and what takes the focus,
// what assistive technology is told each control is and what a chart holds,
// which label names which control, captions as literal text, and the name
// by which tests and tools find each control's widget.
#pragma once

#include "Control.h"
#include "Form.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

// -- The keyboard.

// Whether a control of this kind can hold the keyboard focus.
bool takesFocus(ControlKind kind);

// The controls the Tab key stops at, in tab order; the first has the focus
// when the window opens.
std::vector<const Control*> tabStops(const Form& form);

// Where Tab (or Shift+Tab, `backwards`) moves the focus from `from` (null:
// from nowhere): the next stop that is shown, round the end; null if none is.
const Control* nextTabStop(const Form& form, const Control* from, bool backwards);

// A control is shown when it and every container holding it are visible.
bool shown(const Control& control);

// Whether the focus, arriving by Tab, selects the control's whole text, so
// that what is typed replaces it: a text box's.
bool selectsTextOnEntry(const Control& control);

// A caption for a toolkit that reads '&' as the mark of a keyboard shortcut:
// every '&' doubled, so it shows as it stands. No caption here has a shortcut.
std::string literalCaption(std::string_view caption);

// -- Assistive technology.

// What a control is: every front end maps these one to one onto its
// toolkit's roles. A chart's items are text to read.
enum class Role { Chart, StaticText, Grouping, Graphic, PushButton, EditableText };
Role roleOf(const Control& control);
// The role's name as tests and logs write it ("chart", "push button", …).
const char* roleName(Role role);

// What a chart holds for assistive technology: its items in index order.
// Its labels show the same counts and sums and are not listed again.
std::vector<const Control*> chartItems(const Form& form, const Control& chart);

// The label that names a control for assistive technology, or null.
const Control* labelOf(const Form& form, const Control& control);

// The name of a control's widget: its own, and for a member of an array
// "_" and its index ("Line1_3").
std::string objectName(const Control& control);
// The control a widget of that name shows, or null.
Control* controlNamed(const Form& form, std::string_view objectName);

} // namespace kelvara
