// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite on the headless front end: the core behind the
// recording view of HeadlessWindow.h, which grants every size it is asked
// for. This desktop holds a window at its smallest, maximizes it to the
// screen's free area and restores the size it had; the focus and the
// box's selection are kept here, by the core's rules.
#include "FormOutline.h"
#include "FrontEndDriver.h"
#include "HeadlessWindow.h"
#include "Letters.h"
#include "PixelLayout.h"

#include <functional>
#include <map>

namespace kelvara::test {

namespace {

// The driver keeps the focus and the box's selection itself, because the core keeps neither. Each
// action ends by taking what the recording view logged, so `errors` and `announced` are filled as
// the user would meet them.
class HeadlessFrontEnd final : public FrontEndDriver {
  public:
    // Load is raised with the view already pointing at its host. The focus then starts on the
    // first stop of the core's tab order, and anything load showed or told is taken at once.
    HeadlessFrontEnd() {
        m_view.host = &m_host;
        m_host.load();
        m_focus = nextTabStop(m_form, nullptr, false);
        takeWhatWasTold();
    }

    Form& form() override { return m_form; }
    void sync() override { m_view.sync(); }

    // Unknown verbs change nothing, but the view's log is still taken. For "press", the focus
    // moves to the button and any selection is dropped before the click, as a real click takes the
    // focus.
    void act(const std::string& verb, const std::vector<std::string>& w) override {
        if (verb == "press") {
            m_focus = controlNamed(m_form, w.at(0));
            m_selected = false;
            m_host.click(*m_focus);
        } else if (verb == "type") {
            // The text is read one UTF-8 code point at a time, so each character reaches the key
            // filter as one key.
            for (std::size_t at = 0; at < w.at(0).size();) {
                const auto [character, next] = codePointAt(w[0], at);
                typeCharacter(character);
                at = next;
            }
        } else if (verb == "paste") {
            insert(w.at(0));
        } else if (verb == "key") {
            pressKey(w.at(0));
        } else if (verb == "resize") {
            grant({std::stoi(w.at(0)), std::stoi(w.at(1))});
        } else if (verb == "maximise") {
            // The size held before maximizing is what a later restore grants again.
            m_normal = m_view.window;
            m_host.stateChanged(WindowState::Maximized);
            grant(m_screen.freeArea);
        } else if (verb == "restore") {
            m_host.stateChanged(WindowState::Normal);
            grant(m_normal);
        } else if (verb == "screen") {
            // The screen is kept so that a later maximise grants its free area.
            m_screen = {{std::stoi(w.at(0)), std::stoi(w.at(1))}, std::stod(w.at(2))};
            m_host.screenChanged(m_screen);
        }
        takeWhatWasTold();
    }

    // A reading not in the table throws std::out_of_range from map::at. "colours" throws
    // NotApplicable instead, since nothing is drawn.
    std::string read(const std::string& what, const Control* c) override {
        if (what == "colours") {
            throw NotApplicable{"the headless front end draws nothing"};
        }
        const std::map<std::string, std::function<std::string()>> readings{
            {"text", [&] { return c->caption(); }},
            {"shown", [&] { return shown(*c) ? "yes" : "no"; }},
            {"place", [&] { return placeOf(*c); }},
            {"inner", [&] { return sizeText(); }},
            {"outer", [&] { return sizeText(); }}, // a desktop without frames
            {"role", [&] { return roleName(roleOf(*c)); }},
            {"name", [&] { return c->accessibleName(); }},
            {"items", [&] { return itemNames(*c); }},
            {"label", [&] { return labelOf(m_form, *c) ? objectName(*labelOf(m_form, *c)) : ""; }},
            {"focus", [&] { return m_focus != nullptr ? objectName(*m_focus) : ""; }},
            {"selected", [&] { return m_selected ? c->text() : ""; }},
            {"pointer",
             [&] { return m_form.mousePointer() == MousePointer::Hourglass ? "busy" : "arrow"; }},
        };
        return readings.at(what)();
    }

  private:
    // The recording view's log, into what the user was shown and told.
    void takeWhatWasTold() {
        // m_seen makes each log entry taken once. The prefixes cut off are "announce " (9
        // characters) and "error " (6). An error's title is the form's message title at the moment
        // the entry is taken.
        for (; m_seen < m_view.log.size(); ++m_seen) {
            const std::string& entry = m_view.log[m_seen];
            if (entry.starts_with("announce ")) {
                announced.push_back(entry.substr(9));
            } else if (entry.starts_with("error ")) {
                errors.push_back(m_form.messageTitle() + ": " + entry.substr(6));
            }
        }
    }

    // The focus is held as const, so the box is found again by name to get a control the host may
    // change. The result is null unless a text box has the focus.
    Control* box() const {
        return m_focus != nullptr && m_focus->kind() == ControlKind::TextBox
                   ? &m_form.control(m_focus->name())
                   : nullptr;
    }

    // A text arrives at the end, in place of a selection.
    void insert(const std::string& text) {
        // A selection here is always the whole text, since one is made only on entering by Tab.
        // With "12" selected, pasting "5" gives "5"; without a selection it gives "125". Off a
        // text box nothing happens.
        if (Control* b = box()) {
            m_host.textChanged(*b, (m_selected ? "" : b->text()) + text);
            m_selected = false;
        }
    }

    // The filter answers first, and 0 means the key was swallowed; with no box focused nothing is
    // typed. A kept backspace removes the last byte, or the whole text when it is selected.
    void typeCharacter(char32_t c) {
        Control* b = box();
        const char32_t kept = b != nullptr ? m_host.keyTyped(*b, c) : 0;
        if (kept == 8) {
            std::string text = m_selected ? "" : b->text();
            if (!text.empty()) {
                text.pop_back();
            }
            m_selected = false;
            m_host.textChanged(*b, text);
        } else if (kept != 0) {
            insert(std::string(1, static_cast<char>(kept))); // the filter passes digits alone
        }
    }

    // Enter and Escape are typed as \r and \x1b, so they meet the key filter like any other key.
    // End only drops the selection, leaving the caret after the text.
    void pressKey(const std::string& key) {
        if (key == "Tab" || key == "Backtab") {
            m_focus = nextTabStop(m_form, m_focus, key == "Backtab");
            m_selected = m_focus != nullptr && selectsTextOnEntry(*m_focus);
        } else if (key == "End") {
            m_selected = false;
        } else {
            typeCharacter(key == "Backspace" ? U'\b' : key == "Enter" ? U'\r' : U'\x1b');
        }
    }

    // The desktop never goes below the host's smallest size. With a smallest size of 434 by 230, a
    // resize to 300 by 400 grants 434 by 400.
    void grant(PixelSize size) {
        const PixelSize smallest = m_host.smallestSize();
        m_view.window = {std::max(size.width, smallest.width),
                         std::max(size.height, smallest.height)};
        m_host.granted(m_view.window);
    }

    std::string sizeText() const {
        return std::to_string(m_view.window.width) + " " + std::to_string(m_view.window.height);
    }

    std::string itemNames(const Control& chart) const {
        std::string names;
        for (const Control* item : chartItems(m_form, chart)) {
            names += names.empty() ? "" : "|";
            names += item->accessibleName();
        }
        return names;
    }

    // In the window's inner area: each container's place, and a picture
    // box's border, added.
    std::string placeOf(const Control& control) const {
        // Each enclosing container's left and top are added, plus 1 for a picture box's border. A
        // control at 10,10 inside a picture box at 100,50 ends up at 111,61.
        const TwipScale& scale = m_host.scale();
        PixelRect r = control.kind() == ControlKind::Label ? labelPlace(m_form, control, scale).area
                                                           : pixelRect(control, scale);
        for (const Control* c = control.parent(); c != nullptr; c = c->parent()) {
            const int border = c->kind() == ControlKind::PictureBox ? 1 : 0;
            r.left += pixelRect(*c, scale).left + border;
            r.top += pixelRect(*c, scale).top + border;
        }
        return placeText(r.left, r.top, r.width, r.height);
    }

    // The order of these members matters, because members are built in the order they are
    // declared. The form needs the random source, and the host needs the form, the view and the
    // screen before it.
    RandomSource m_random = RandomSource::playing(everyThrowInTurn());
    FrmMain m_frmMain{m_random};
    Form& m_form = m_frmMain.form();
    ScreenRoom m_screen{{1920, 1080}, 96};
    RecordingView m_view;
    FormHost m_host{m_form, m_view, m_screen};
    PixelSize m_normal;
    const Control* m_focus = nullptr;
    bool m_selected = false;
    std::size_t m_seen = 0; // entries of the view's log already taken
};

} // namespace

const char* frontEndName() {
    return "headless";
}

std::unique_ptr<FrontEndDriver> startFrontEnd() {
    return std::make_unique<HeadlessFrontEnd>();
}

} // namespace kelvara::test
