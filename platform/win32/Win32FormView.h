// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows API front end of a Form: a top-level window with a child
// window per control, drawn from the model. Buttons and text boxes are the
// system's own controls; picture boxes, frames, labels and shapes are
// painted (ControlPainter.h).
//
// It turns the window's messages into what FormHost takes, and after each
// event carries the model's state to the windows in one pass. There is no
// dialog manager: the Tab key walks the core's tab order, and Enter and
// Escape reach the text box's key filter like any other key.
#pragma once

#include "ControlAccessible.h"
#include "Form.h"
#include "FormHost.h"
#include "Handles.h"

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvara {

class Win32FormView final : public FormView {
  public:
    // The window or one of its parts could not be made; what() says so in German.
    struct NotMade : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Win32FormView(Form& form, std::span<const std::uint32_t> iconPixels);
    ~Win32FormView() override;
    Win32FormView(const Win32FormView&) = delete;
    Win32FormView& operator=(const Win32FormView&) = delete;

    // Raise the load event, then show the window as the program was asked to.
    void start(int showCommand);
    // The window's messages until it is closed; returns the exit code.
    int run();
    // What the window does with a message before it is dispatched: Tab and
    // Shift+Tab move the focus here. True when it was taken.
    bool takeKey(const MSG& message);

    HWND handle() const { return m_window.get(); }
    HWND handleOf(const Control& control) const { return m_windows.at(&control); }

    void sync() override;
    void showError(const RuntimeError& error) override;
    void mousePointerChanged(int pointer) override;
    void announce(const std::string& text) override;

  private:
    static constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // Ids 1 and 2 are what a dialog manager takes for OK and Cancel: none here.
    static constexpr int firstControlId = 100;
    // Posted to the window itself: a size to ask for, a size to take, and a
    // size to write again, once the message that wanted it is over.
    static constexpr UINT askForSizeMessage = WM_APP + 1;
    static constexpr UINT grantedMessage = WM_APP + 2;
    static constexpr UINT rewriteSizeMessage = WM_APP + 3;
    static constexpr UINT showErrorMessage = WM_APP + 4; // an error's box, one each

    // What the core is told of a monitor.
    static ScreenRoom roomOn(HMONITOR monitor, UINT dpi);
    static LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR view);
    LRESULT onFormMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onControlMessage(HWND window, const Control& control, UINT message, WPARAM wParam,
                             LPARAM lParam);

    void createWindows();
    HWND createWindow(const Control& control, HWND parent, int id);
    void syncFonts();
    void syncControl(const Control& control);
    void onCommand(WPARAM wParam);
    void onSize(WPARAM kind);
    void onDpiChanged(WPARAM dpi, const RECT& suggested);
    void readScreen();
    void readFrame();
    void granted();
    void askForModelSize();
    void moveFocus(bool backwards);
    SIZE frameSize() const;
    PixelSize innerSize() const;
    LRESULT accessibleObject(const Control& control, HWND window, WPARAM flags);
    AccessibleFacts factsOf(const Control& control) const;
    AccessibleFacts alertFacts() const;
    void showNextError();

    ComApartment m_com; // first in, last out: the accessible objects live in it
    Form& m_form;
    FormHost m_host;
    std::wstring m_formClass; // the program's own window classes
    std::wstring m_controlClass;
    UniqueIcon m_icon;
    UniqueFont m_font; // the default face, at the DPI it was made for
    UniqueWindow m_window;
    double m_fontDpi = 0;
    std::map<const Control*, HWND> m_windows;
    std::map<const Control*, ControlAccessible*> m_accessibles;
    // The announcements for assistive technology: the alert object, and the
    // last sentences, each under the child id its alert was raised with, so
    // that a listener that reads late still reads the sentence of its alert.
    static constexpr std::size_t keptAnnouncements = 64;
    ControlAccessible* m_alert = nullptr;
    std::vector<std::wstring> m_announcements;
    std::deque<std::wstring> m_errors; // the texts of errors whose box is still to open
    std::size_t m_announced = 0;       // how many so far; the last is at (m_announced - 1) % kept
    HMONITOR m_monitor = nullptr;
    std::optional<POINT> m_placeAt; // where the system suggests, on a change of DPI
    HWND m_lastFocus = nullptr;
    bool m_busy = false;
    int m_inSizeMessage = 0;
    bool m_sizeAsked = false; // a size to ask for is posted, not yet asked
    bool m_rewritingSize = false;
};

} // namespace kelvara
