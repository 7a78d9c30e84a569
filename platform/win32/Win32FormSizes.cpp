// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes: the frame and inner area it reports to the core, the
// screen it is on, the size the model asks for, and the desktop's answers.
#include "Win32FormView.h"

namespace kelvara {

namespace {

WindowState toWindowState(WPARAM kind) {
    switch (kind) {
    case SIZE_MINIMIZED:
        return WindowState::Minimized;
    case SIZE_MAXIMIZED:
        return WindowState::Maximized;
    default:
        return WindowState::Normal;
    }
}

} // namespace

ScreenRoom Win32FormView::roomOn(HMONITOR monitor, UINT dpi) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) {
        return {{}, static_cast<double>(dpi)};
    }
    const RECT& work = info.rcWork;
    return {{work.right - work.left, work.bottom - work.top}, static_cast<double>(dpi)};
}

SIZE Win32FormView::frameSize() const {
    RECT outer{};
    RECT inner{};
    GetWindowRect(m_window.get(), &outer);
    GetClientRect(m_window.get(), &inner);
    return {(outer.right - outer.left) - inner.right, (outer.bottom - outer.top) - inner.bottom};
}

PixelSize Win32FormView::innerSize() const {
    RECT inner{};
    GetClientRect(m_window.get(), &inner);
    return {inner.right, inner.bottom};
}

void Win32FormView::readScreen() {
    m_monitor = MonitorFromWindow(m_window.get(), MONITOR_DEFAULTTONEAREST);
    m_host.screenChanged(roomOn(m_monitor, GetDpiForWindow(m_window.get())));
}

void Win32FormView::readFrame() {
    const SIZE frame = frameSize();
    m_host.framed({frame.cx, frame.cy});
}

void Win32FormView::granted() {
    if (m_sizeAsked) {
        return; // the size now is about to change; the model learns it then
    }
    readFrame(); // the layout may write the window's outer size
    m_host.granted(innerSize());
}

void Win32FormView::askForModelSize() {
    const bool cameOutShort = m_host.askForModelSize(innerSize(), [this](PixelSize wanted) {
        if (m_inSizeMessage > 0) {
            // A size set while the desktop is still telling of the last one
            // does not reach it under Wine (8 at least): the X window keeps
            // the size the window manager gave it. Asked again afterwards,
            // which on Windows only moves the write a message later.
            m_sizeAsked = true;
            PostMessageW(m_window.get(), askForSizeMessage, 0, 0);
            return innerSize();
        }
        const SIZE frame = frameSize();
        // Moved to another monitor: where the system suggests, in one step.
        const POINT at = m_placeAt.value_or(POINT{});
        SetWindowPos(m_window.get(), nullptr, at.x, at.y, wanted.width + frame.cx,
                     wanted.height + frame.cy,
                     (m_placeAt ? 0 : SWP_NOMOVE) | SWP_NOZORDER | SWP_NOACTIVATE);
        m_placeAt.reset();
        return innerSize();
    });
    if (cameOutShort) {
        // Less than asked (the smallest window, the screen): the model
        // learns the size it really has once the event that asked is over.
        PostMessageW(m_window.get(), grantedMessage, 0, 0);
    }
}

void Win32FormView::onSize(WPARAM kind) {
    m_host.stateChanged(toWindowState(kind));
    if (kind == SIZE_MINIMIZED) {
        return;
    }
    ++m_inSizeMessage;
    granted();
    --m_inSizeMessage;
    const PixelSize inner = innerSize();
    const PixelSize smallest = m_host.smallestSize();
    const bool held = inner.width == smallest.width || inner.height == smallest.height;
    if (kind == SIZE_RESTORED && held && !m_rewritingSize) {
        // Wine (8 at least) holds a size the window manager gives below the
        // window's smallest at the smallest (WM_GETMINMAXINFO is no X
        // minimum there) but leaves the X window at the size it had: the
        // screen shows less than the window lays out until its size is
        // written once more. On Windows the window has that size already,
        // and writing it again changes nothing: done on both, so that the
        // path the tests take under Wine is the one Windows takes.
        PostMessageW(m_window.get(), rewriteSizeMessage, 0, 0);
    }
}

void Win32FormView::onDpiChanged(WPARAM dpi, const RECT& suggested) {
    // The window keeps its size in twips: the model's size in the new
    // pixels, where the system suggests, not the size it suggests (which
    // scales the pixels of the old size and may round a pixel off). The
    // size asked for in the new pixels takes the suggested place with it.
    m_monitor = MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST);
    m_placeAt = POINT{suggested.left, suggested.top};
    m_host.screenChanged(roomOn(m_monitor, LOWORD(dpi)));
    if (m_placeAt) { // the size had not to change
        SetWindowPos(m_window.get(), nullptr, m_placeAt->x, m_placeAt->y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_placeAt.reset();
    }
}

} // namespace kelvara
