// SPDX-License-Identifier: GPL-3.0-or-later
// The window procedures: the window's own, the painted controls' and the
// buttons' subclass, each turning a message into what the view does.
#include "Win32FormView.h"

#include "ControlPainter.h"
#include "FormOutline.h"

#include <commctrl.h>

namespace kelvara {

// Routes the main window's messages to its view: on WM_NCCREATE the view pointer passed to
// CreateWindowExW goes into the window's user data and the handle into m_window, so every later
// message finds the view there.
LRESULT CALLBACK Win32FormView::formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        auto* view = static_cast<Win32FormView*>(create->lpCreateParams);
        view->m_window.reset(window);
    }
    auto* view = reinterpret_cast<Win32FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The view's handlers rely on the control windows, so until createWindows has filled m_windows
    // the messages take the default path.
    if (view == nullptr || view->m_windows.empty()) {
        return DefWindowProcW(window, message, wParam, lParam); // still being made, or gone
    }
    return view->onFormMessage(message, wParam, lParam);
}

LRESULT Win32FormView::onFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        onCommand(wParam);
        return 0;
    case WM_SIZE:
        onSize(wParam);
        return 0;
    case WM_MOVE:
        readFrame();
        // Only a move onto another monitor re-reads the work area and DPI; within one monitor just
        // the new frame is reported.
        if (MonitorFromWindow(m_window.get(), MONITOR_DEFAULTTONEAREST) != m_monitor) {
            readScreen();
        }
        return 0;
    case WM_DISPLAYCHANGE:
        readScreen();
        return 0;
    case WM_SETTINGCHANGE:
        // Only a change of the work area concerns the model; break so that default processing
        // still sees every setting change.
        if (wParam == SPI_SETWORKAREA) {
            readScreen();
        }
        break;
    case WM_DPICHANGED:
        onDpiChanged(wParam, *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        // The minimum track size is the model's smallest inner size plus the frame: smallest
        // 300x200 with a frame of 16x39 gives 316x239.
        const SIZE frame = frameSize();
        const PixelSize smallest = m_host.smallestSize();
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {smallest.width + frame.cx, smallest.height + frame.cy};
        return 0;
    }
    case askForSizeMessage:
        // Cleared before asking again, so that granted() is no longer skipped for the size that
        // was pending.
        m_sizeAsked = false;
        askForModelSize();
        return 0;
    case rewriteSizeMessage: {
        RECT outer{};
        GetWindowRect(m_window.get(), &outer);
        // While set, onSize does not post rewriteSizeMessage again for this same write, which
        // would otherwise repeat without end.
        m_rewritingSize = true;
        SetWindowPos(m_window.get(), nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        m_rewritingSize = false;
        return 0;
    }
    case grantedMessage:
        granted();
        return 0;
    case showErrorMessage:
        showNextError();
        return 0;
    case WM_SETCURSOR:
        // While the model shows the hourglass, every cursor request in the window gets the wait
        // cursor; otherwise the default sets the class's arrow.
        if (m_busy) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        // Without a dialog manager the focus is the window's to keep.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            // The focused child is remembered when the window is left and given the focus back on
            // activation; a focus outside the window keeps the earlier one.
            m_lastFocus = IsChild(m_window.get(), focus) ? focus : m_lastFocus;
        } else if (m_lastFocus != nullptr && IsWindow(m_lastFocus)) {
            SetFocus(m_lastFocus);
        }
        return 0;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_ALERT) {
            // Made once, on the first request, and kept in m_alert; the destructor detaches and
            // releases it.
            if (m_alert == nullptr) {
                m_alert = new ControlAccessible(m_window.get(), [this] { return alertFacts(); });
            }
            return LresultFromObject(IID_IAccessible, wParam, m_alert);
        }
        break;
    case WM_DESTROY:
        // Ends the loop in run(), which returns the quit code.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window.get(), message, wParam, lParam);
}

// The system's button, with our object for assistive technology.
LRESULT CALLBACK Win32FormView::buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR view) {
    // The reference data is the view; the subclass id is the control's id from createWindow, so id
    // minus firstControlId indexes the form's controls.
    auto* self = reinterpret_cast<Win32FormView*>(view);
    const auto index = static_cast<std::size_t>(id - firstControlId);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT &&
        index < self->m_form.controls().size()) {
        return self->accessibleObject(*self->m_form.controls()[index], button, wParam);
    }
    if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the button's last message, so the subclass is removed before its window
        // is gone.
        RemoveWindowSubclass(button, &Win32FormView::buttonProc, id);
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

LRESULT CALLBACK Win32FormView::controlProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    // lpCreateParams is the Control that createWindow passed; kept in the user data so each later
    // message knows its control.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    const auto* control =
        reinterpret_cast<const Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The view is read from the top-level window's user data, whichever frame or picture box holds
    // this window.
    auto* view = reinterpret_cast<Win32FormView*>(
        GetWindowLongPtrW(GetAncestor(window, GA_ROOT), GWLP_USERDATA));
    if (control == nullptr || view == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return view->onControlMessage(window, *control, message, wParam, lParam);
}

LRESULT Win32FormView::onControlMessage(HWND window, const Control& control, UINT message,
                                        WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        // The focus flag lets the painter show the focus; WM_SETFOCUS and WM_KILLFOCUS below
        // invalidate so that it is repainted.
        paintControl(dc, client, control,
                     {m_form, m_host.scale(), m_font.get(), GetFocus() == window});
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_NCCALCSIZE:
        // A picture box has a border of one pixel, grey, so that it shows
        // against a black inside; what it holds is placed inside it.
        if (control.kind() == ControlKind::PictureBox) {
            auto* area = reinterpret_cast<RECT*>(lParam); // the first rectangle either way
            // Shrinking the client area by one pixel on each side leaves the ring that WM_NCPAINT
            // frames.
            InflateRect(area, -1, -1);
            return 0;
        }
        break;
    case WM_NCPAINT:
        if (control.kind() == ControlKind::PictureBox) {
            HDC dc = GetWindowDC(window);
            RECT all{};
            GetWindowRect(window, &all);
            // Moved to the origin, since a window DC's coordinates start at the window's top-left
            // corner.
            OffsetRect(&all, -all.left, -all.top);
            FrameRect(dc, &all, GetSysColorBrush(COLOR_BTNSHADOW));
            ReleaseDC(window, dc);
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        // Only kinds that take the focus get it on a click; the click is not passed to the default
        // procedure either way.
        if (takesFocus(control.kind())) {
            SetFocus(window);
        }
        return 0;
    case WM_NCHITTEST:
        // Labels and shapes let the mouse through to what holds them.
        if (control.kind() == ControlKind::Label || control.kind() == ControlKind::Shape) {
            return HTTRANSPARENT;
        }
        break;
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // A container's controls report to the window, which knows them all.
        return SendMessageW(m_window.get(), message, wParam, lParam);
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            return accessibleObject(control, window, wParam);
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace kelvara
