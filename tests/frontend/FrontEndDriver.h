// SPDX-License-Identifier: GPL-3.0-or-later
// What the front-end suite needs of a front end: a driver performs each step
// of scenarios.txt through its toolkit, the way a user, a desktop or a
// screen reader would, and reads back what they would meet. Controls are
// found by their object names ("txtAnz", "Line1_5"); places are in pixels
// of the window's inner area.
//
// Actions (Step::verb, then its words):
//   press NAME                a button, as a click does (it takes the focus)
//   type "TEXT"               characters typed at the focus, one key each
//   paste "TEXT"              the text on the clipboard, pasted at the focus
//   key Tab|Backtab|Enter|Escape|End|Backspace
//   resize W H                the user drags the window to this outer size
//   maximise, restore         the desktop's buttons
//   screen W H DPI            the window moves to a screen with this free area and DPI
//   set caption|visible NAME VALUE   a handler writes a property, then the view syncs
// Readings (expect WHAT [NAME] VALUE): see ScenarioRunner.cpp for each one's form.
#pragma once

#include "Scenario.h"

#include <memory>
#include <string>

namespace kelvara::test {

// A reading, or why this front end cannot make it (`notApplicable` set).
struct Reading {
    std::string value;
    std::string notApplicable;
};

class FrontEndDriver {
  public:
    virtual ~FrontEndDriver() = default;
    // Performs an action; returns why this front end cannot, or "" once done
    // and everything it caused has been handled.
    virtual std::string act(const Step& step) = 0;
    // What a user or a screen reader meets now: `what` is the reading's
    // name, `name` the control's (empty where none is named).
    virtual Reading read(const std::string& what, const std::string& name) = 0;
};

// Each driver's program defines these: the front end's name in the table of
// results, and a new window on it as the program starts it, rolling
// everyThrowInTurn() (Throws.h).
const char* frontEndName();
std::unique_ptr<FrontEndDriver> startFrontEnd();

} // namespace kelvara::test
