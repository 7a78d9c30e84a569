// SPDX-License-Identifier: GPL-3.0-or-later
// What the front-end suite needs of a front end: a driver performs each step
// of scenarios.json through its toolkit, the way a user, a desktop or a
// screen reader would, and reads back what they would meet. Controls are
// named by their widgets' object names ("txtAnz", "Line1_5"); places are
// pixels of the window's inner area.
//
// Actions, a verb and its words:
//   press NAME                a button, as a click does (it takes the focus)
//   type TEXT                 characters typed at the focus, a key each
//   paste TEXT                the text on the clipboard, pasted at the focus
//   key Tab|Backtab|Enter|Escape|End|Backspace
//   resize W H                the user drags the window to this outer size
//   maximise, restore         the desktop's buttons
//   screen W H DPI            the window moves to a screen with this free area and DPI
// "set caption|visible NAME VALUE", a handler's write, is the runner's own.
//
// Readings, each a text (ScenarioRunner.cpp compares them):
//   text, shown (yes|no), place ("L T W H"), colours (each colour the
//   window shows there, as rrggbb), role (FormOutline.h's roleName), name,
//   items (the chart's items' names, joined by |), label (the object name
//   of the label naming it), selected: of a control;
//   focus (an object name), pointer (arrow|busy), inner and outer ("W H");
//   at ("X Y", or NAME for its middle): the object name of what a screen
//   reader finds pointing there.
// A driver tells what the user was shown and told into `errors` and
// `announced` as it happens.
#pragma once

#include "Form.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kelvara::test {

class FrontEndDriver {
  public:
    // Why a front end cannot perform a step or make a reading.
    struct NotApplicable {
        std::string why;
    };

    virtual ~FrontEndDriver() = default;
    virtual Form& form() = 0;
    // Performs an action once everything it caused has been handled; throws
    // NotApplicable where the toolkit cannot.
    virtual void act(const std::string& verb, const std::vector<std::string>& words) = 0;
    // A reading of `control` (null for one of the window); throws NotApplicable.
    virtual std::string read(const std::string& what, const Control* control) = 0;
    // A handler wrote to the model: carry it to the widgets.
    virtual void sync() = 0;
    // What a screen reader finds where it points, at a place of the inner area.
    virtual std::string pointedAt(int /*x*/, int /*y*/) {
        throw NotApplicable{"nothing is drawn here to point at"};
    }
    // The DPI its pixels are read at.
    virtual int dpi() const { return 96; }

    std::deque<std::string> errors;    // "title: text" of each message box, as it opened
    std::deque<std::string> announced; // each sentence told to assistive technology
};

inline std::string placeText(int left, int top, int width, int height) {
    return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) + " " +
           std::to_string(height);
}

inline std::string joined(const std::set<std::string>& words) {
    std::string all;
    for (const std::string& word : words) {
        all += all.empty() ? "" : " ";
        all += word;
    }
    return all;
}

// What a toolkit that marks shortcuts with '&' shows of a caption: "&&" as
// "&", and a lone "&" not at all (it underlines the next letter).
inline std::string shownCaption(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&' || (i + 1 < caption.size() && caption[++i] == '&')) {
            text += caption[i];
        }
    }
    return text;
}

// Each driver's program defines these: the front end's name in the table of
// results, and a new window on it as the program starts one, its dice
// rolling everyThrowInTurn() (Throws.h).
const char* frontEndName();
std::unique_ptr<FrontEndDriver> startFrontEnd();

} // namespace kelvara::test
