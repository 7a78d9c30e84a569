// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite on the headless front end: the core behind a view that
// draws nothing, with a desktop played the way real ones behave (it grants
// every size asked within the smallest, maximizes to the screen's free area
// and restores the size before), a focus and a clipboard of its own.
#include "ErrorText.h"
#include "FormHost.h"
#include "FormOutline.h"
#include "FrmMain.h"
#include "FrontEndDriver.h"
#include "PixelLayout.h"
#include "Throws.h"

#include <deque>

namespace kelvara::test {

namespace {

class HeadlessFrontEnd final : public FrontEndDriver, public FormView {
  public:
    HeadlessFrontEnd() {
        m_host.load();
        m_focus = nextTabStop(m_form, nullptr, false);
    }

    std::string act(const Step& step) override {
        const std::vector<std::string>& w = step.words;
        if (step.verb == "press") {
            m_focus = &m_form.control(w.at(0));
            m_selected = false;
            m_host.click(m_form.control(w.at(0)));
        } else if (step.verb == "type") {
            for (const char32_t c : utf32(w.at(0))) {
                typeCharacter(c);
            }
        } else if (step.verb == "paste") {
            insert(w.at(0));
        } else if (step.verb == "key") {
            pressKey(w.at(0));
        } else if (step.verb == "resize") {
            grant({std::stoi(w.at(0)), std::stoi(w.at(1))});
        } else if (step.verb == "maximise") {
            m_normal = m_window;
            m_host.stateChanged(WindowState::Maximized);
            m_window = m_screen.freeArea;
            m_host.granted(m_window);
        } else if (step.verb == "restore") {
            m_host.stateChanged(WindowState::Normal);
            m_window = m_normal;
            m_host.granted(m_window);
        } else if (step.verb == "screen") {
            m_screen = {{std::stoi(w.at(0)), std::stoi(w.at(1))}, std::stod(w.at(2))};
            m_host.screenChanged(m_screen);
        } else if (step.verb == "set") {
            Control& control = m_form.control(w.at(1));
            if (w.at(0) == "caption") {
                control.setCaption(w.at(2));
            } else {
                control.setVisible(w.at(2) == "yes");
            }
            sync();
        } else {
            return "no such action: " + step.verb;
        }
        return "";
    }

    Reading read(const std::string& what, const std::string& name) override {
        const Control* control = name.empty() ? nullptr : find(name);
        if (what == "text") {
            return {control->caption()};
        }
        if (what == "shown") {
            return {shown(*control) ? "yes" : "no"};
        }
        if (what == "place") {
            const PixelRect r = placeOf(*control);
            return {std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                    std::to_string(r.width) + " " + std::to_string(r.height)};
        }
        if (what == "inner" || what == "outer") {
            return {std::to_string(m_window.width) + " " + std::to_string(m_window.height)};
        }
        if (what == "role") {
            return {roleName(roleOf(*control))};
        }
        if (what == "name") {
            return {control->accessibleName()};
        }
        if (what == "items") {
            std::string names;
            for (const Control* item : chartItems(m_form, *control)) {
                names += (names.empty() ? "" : "|") + item->accessibleName();
            }
            return {names};
        }
        if (what == "label") {
            const Control* label = labelOf(m_form, *control);
            return {label != nullptr ? objectName(*label) : ""};
        }
        if (what == "focus") {
            return {m_focus != nullptr ? objectName(*m_focus) : ""};
        }
        if (what == "selected") {
            return {m_selected ? control->text() : ""};
        }
        if (what == "pointer") {
            return {m_form.mousePointer() == MousePointer::Hourglass ? "busy" : "arrow"};
        }
        if (what == "announced" || what == "error") {
            std::deque<std::string>& queue = what == "error" ? m_errors : m_announced;
            if (queue.empty()) {
                return {"none"};
            }
            std::string first = queue.front();
            queue.pop_front();
            return {first};
        }
        if (what == "colours") {
            return {"", "the headless front end draws nothing"};
        }
        return {"", "no such reading: " + what};
    }

    // -- FormView: what a toolkit would show, kept for reading back.
    void sync() override {
        m_owesGrant = m_host.askForModelSize(m_window, [this](PixelSize wanted) {
            m_window = atLeastSmallest(wanted);
            return m_window;
        });
        if (m_owesGrant) {
            m_host.granted(m_window);
        }
    }
    void showError(const RuntimeError& error) override {
        m_errors.push_back(m_form.messageTitle() + ": " + errorText(error));
    }
    void mousePointerChanged(int /*pointer*/) override {}
    void announce(const std::string& text) override { m_announced.push_back(text); }

  private:
    const Control* find(const std::string& objectName) const {
        for (const Control* c : m_form.controls()) {
            if (kelvara::objectName(*c) == objectName) {
                return c;
            }
        }
        throw std::invalid_argument("no control " + objectName);
    }

    static std::u32string utf32(const std::string& text) {
        std::u32string out;
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
            for (int i = 1; i < length; ++i) {
                c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
            }
            out += c;
            at += length;
        }
        return out;
    }

    Control* box() const {
        return m_focus != nullptr && m_focus->kind() == ControlKind::TextBox
                   ? &m_form.control(m_focus->name())
                   : nullptr;
    }

    // A text arrives at the caret, the end, replacing a selection.
    void insert(const std::string& text) {
        if (Control* b = box()) {
            const std::string before = m_selected ? "" : b->text();
            m_selected = false;
            m_host.textChanged(*b, before + text);
        }
    }

    void typeCharacter(char32_t c) {
        if (Control* b = box()) {
            const char32_t kept = m_host.keyTyped(*b, c);
            if (kept == 8) {
                std::string text = m_selected ? "" : b->text();
                if (!text.empty()) {
                    text.pop_back();
                }
                m_selected = false;
                m_host.textChanged(*b, text);
            } else if (kept != 0) {
                std::string typed;
                for (const char32_t unit : std::u32string(1, kept)) {
                    typed += static_cast<char>(unit); // what a filter lets through is ASCII
                }
                insert(typed);
            }
        }
    }

    void pressKey(const std::string& key) {
        if (key == "Tab" || key == "Backtab") {
            m_focus = nextTabStop(m_form, m_focus, key == "Backtab");
            m_selected = m_focus != nullptr && selectsTextOnEntry(*m_focus);
        } else if (key == "End") {
            m_selected = false;
        } else if (key == "Backspace") {
            typeCharacter(8);
        } else {
            typeCharacter(key == "Enter" ? U'\r' : U'\x1b');
        }
    }

    PixelSize atLeastSmallest(PixelSize size) const {
        const PixelSize smallest = m_host.smallestSize();
        return {std::max(size.width, smallest.width), std::max(size.height, smallest.height)};
    }

    void grant(PixelSize size) {
        m_window = atLeastSmallest(size);
        m_host.granted(m_window);
    }

    PixelRect placeOf(const Control& control) const {
        const TwipScale& scale = m_host.scale();
        PixelRect r = control.kind() == ControlKind::Label
                          ? labelPlace(m_form, control, scale).area
                          : pixelRect(control, scale);
        for (const Control* c = control.parent(); c != nullptr; c = c->parent()) {
            const PixelRect container = pixelRect(*c, scale);
            const int border = c->kind() == ControlKind::PictureBox ? 1 : 0;
            r.left += container.left + border;
            r.top += container.top + border;
        }
        return r;
    }

    RandomSource m_random = RandomSource::playing(everyThrowInTurn());
    FrmMain m_frmMain{m_random};
    Form& m_form = m_frmMain.form();
    ScreenRoom m_screen{{1920, 1080}, 96};
    PixelSize m_window{667, 533};
    PixelSize m_normal;
    FormHost m_host{m_form, *this, m_screen};
    const Control* m_focus = nullptr;
    bool m_selected = false;
    bool m_owesGrant = false;
    std::deque<std::string> m_announced;
    std::deque<std::string> m_errors;
};

} // namespace

const char* frontEndName() {
    return "headless";
}

std::unique_ptr<FrontEndDriver> startFrontEnd() {
    return std::make_unique<HeadlessFrontEnd>();
}

} // namespace kelvara::test
