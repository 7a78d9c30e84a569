// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows API front end of a Form: the window and a child window per
// control, made once and brought in line with the model after each event.
// Its sizes are Win32FormSizes.cpp, its messages Win32FormMessages.cpp and
// what assistive technology reads Win32FormAccessibility.cpp.
#include "Win32FormView.h"

#include "ControlPainter.h"
#include "ErrorText.h"
#include "FormOutline.h"
#include "PixelIcon.h"
#include "PixelLayout.h"
#include "TextBoxEdit.h"
#include "Utf16.h"

#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <vector>

namespace kelvara {

namespace {

// Why the window could not be made, in German, with Windows' own reason.
[[noreturn]] void notMade(const char* what) {
    const DWORD code = GetLastError();
    wchar_t* reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    const std::string text = reason != nullptr ? toUtf8(reason) : std::string();
    LocalFree(reason);
    throw Win32FormView::NotMade(std::string(what) +
                                 " konnte nicht angelegt werden (Windows-Fehler " +
                                 std::to_string(code) + (text.empty() ? "" : ": " + text) + ").");
}

void registerClass(const wchar_t* name, WNDPROC procedure, HBRUSH background, UINT style) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpszClassName = name;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        notMade("Die Fensterklasse");
    }
}

// Returns whether the text changed.
bool setWindowText(HWND window, const std::wstring& text) {
    if (windowText(window) == text) {
        return false;
    }
    SetWindowTextW(window, text.c_str()); // tells assistive technology of a new name
    return true;
}

// A button's caption is shown as it stands: an ampersand marks no shortcut.

std::wstring buttonText(const std::string& caption) {
    return toUtf16(literalCaption(caption));
}

RECT placeIn(const Form& form, const Control& control, const TwipScale& scale) {
    const PixelRect r = control.kind() == ControlKind::Label ? labelPlace(form, control, scale).area
                                                             : pixelRect(control, scale);
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

// A notification for screen readers that listen through UI Automation
// (Windows 10 1709 on); looked up by name, since older systems and Wine
// lack it, and then only the accessibility event speaks.

} // namespace

Win32FormView::Win32FormView(Form& form, std::span<const std::uint32_t> iconPixels)
    : m_form(form),
      m_host(form, *this,
             roomOn(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), GetDpiForSystem())) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    m_formClass = toUtf16(form.programId() + "Form");
    m_controlClass = toUtf16(form.programId() + "Control");
    registerClass(m_formClass.c_str(), &Win32FormView::formProc,
                  reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), 0);
    // Each paints all of itself, and all again when its size changes.
    registerClass(m_controlClass.c_str(), &Win32FormView::controlProc, nullptr,
                  CS_HREDRAW | CS_VREDRAW);
    m_icon = iconFromPixels(iconPixels);
    RECT outer{0, 0, m_host.scale().toPixels(form.scaleWidth()),
               m_host.scale().toPixels(form.scaleHeight())};
    AdjustWindowRectExForDpi(&outer, formStyle, FALSE, 0,
                             static_cast<UINT>(m_host.scale().dotsPerInch()));
    // The window procedure takes it as its own once it is being made.
    const HWND made = CreateWindowExW(0, m_formClass.c_str(), toUtf16(form.caption()).c_str(),
                                      formStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                      outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), this);
    if (made == nullptr) {
        notMade("Das Fenster");
    }
    SendMessageW(m_window.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon.get()));
    SendMessageW(m_window.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon.get()));
    createWindows();
    // The monitor the window opens on may have another DPI than the system's
    // (a second monitor; under Wine 10, a DPI set after its server started),
    // which syncs every window.
    readScreen();
    sync();
}

Win32FormView::~Win32FormView() {
    for (auto& [control, accessible] : m_accessibles) {
        accessible->detach();
        accessible->Release();
    }
    if (m_alert != nullptr) {
        m_alert->detach();
        m_alert->Release();
    }
    // No message reaches this view while the window goes; it goes before
    // the faces and the icon it shows.
    SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, 0);
    m_window.reset();
}

void Win32FormView::start(int showCommand) {
    m_host.load();
    // Windows frames a window when it is made, so the first frame is known
    // before the window shows, and it shows at the size it keeps.
    readFrame();
    ShowWindow(m_window.get(), showCommand);
    granted();
    if (const Control* first = nextTabStop(m_form, nullptr, false)) {
        SetFocus(m_windows.at(first));
    }
}

int Win32FormView::run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!takeKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

bool Win32FormView::takeKey(const MSG& message) {
    const bool tab = message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
                     GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
    if (!tab || (message.hwnd != m_window.get() && !IsChild(m_window.get(), message.hwnd))) {
        return false;
    }
    moveFocus(GetKeyState(VK_SHIFT) < 0);
    return true;
}

void Win32FormView::createWindows() {
    const std::vector<Control*>& controls = m_form.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = *controls[i];
        HWND parent = control.parent() != nullptr ? m_windows.at(control.parent()) : m_window.get();
        m_windows[&control] = createWindow(control, parent, firstControlId + static_cast<int>(i));
        if (m_windows[&control] == nullptr) {
            notMade("Ein Steuerelement des Fensters");
        }
    }
    // Each over the siblings made before it, as the description has them, so
    // that the frame stays in front of a screen area that a narrow screen
    // leaves taller than its room (a new window's place among its siblings
    // differs between Windows and Wine); labels under every sibling, since a
    // label's box may reach over a text box.
    for (const bool labels : {false, true}) {
        for (const Control* control : controls) {
            if ((control->kind() == ControlKind::Label) == labels) {
                SetWindowPos(m_windows.at(control), labels ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
        }
    }
}

HWND Win32FormView::createWindow(const Control& control, HWND parent, int id) {
    const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | (takesFocus(control.kind()) ? WS_TABSTOP : 0);
    switch (control.kind()) {
    case ControlKind::CommandButton: {
        HWND button =
            CreateWindowExW(0, WC_BUTTONW, buttonText(control.caption()).c_str(),
                            child | BS_PUSHBUTTON, 0, 0, 0, 0, parent, menu, instance, nullptr);
        SetWindowSubclass(button, &Win32FormView::buttonProc, static_cast<UINT_PTR>(id),
                          reinterpret_cast<DWORD_PTR>(this));
        return button;
    }
    case ControlKind::TextBox: {
        HWND edit =
            CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, toUtf16(control.text()).c_str(),
                            child | ES_AUTOHSCROLL, 0, 0, 0, 0, parent, menu, instance, nullptr);
        SendMessageW(edit, EM_SETLIMITTEXT, 0, 0); // the box has no limit of its own
        attachTextBox(
            edit, [this, &control](char32_t typed) { return m_host.keyTyped(control, typed); },
            [this, &control, edit](WPARAM flags, LPARAM objectId) {
                // The id is a 32-bit number, however wide the parameter.
                return static_cast<LONG>(objectId) == OBJID_CLIENT
                           ? accessibleObject(control, edit, flags)
                           : 0;
            });
        return edit;
    }
    case ControlKind::PictureBox:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::Shape:
        break;
    }
    return CreateWindowExW(0, m_controlClass.c_str(), toUtf16(control.accessibleName()).c_str(),
                           child | WS_CLIPCHILDREN, 0, 0, 0, 0, parent, menu, instance,
                           const_cast<Control*>(&control));
}

// Again whenever the window has moved to a monitor of another DPI.
void Win32FormView::syncFonts() {
    if (m_fontDpi == m_host.scale().dotsPerInch()) {
        return;
    }
    m_fontDpi = m_host.scale().dotsPerInch();
    UniqueFont font = createControlFont(Appearance{}, m_host.scale());
    for (const auto& [control, window] : m_windows) {
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    }
    m_font = std::move(font); // the old face once no window uses it
    RedrawWindow(m_window.get(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ALLCHILDREN); // in the new faces
}

void Win32FormView::sync() {
    syncFonts();
    for (const Control* control : m_form.controls()) {
        syncControl(*control);
    }
    setWindowText(m_window.get(), toUtf16(m_form.caption()));
    askForModelSize();
}

void Win32FormView::syncControl(const Control& control) {
    HWND window = m_windows.at(&control);
    const RECT place = placeIn(m_form, control, m_host.scale());
    RECT now{};
    GetWindowRect(window, &now);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&now), 2);
    if (!EqualRect(&now, &place)) {
        SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    switch (control.kind()) {
    case ControlKind::CommandButton:
        setWindowText(window, buttonText(control.caption()));
        break;
    case ControlKind::TextBox:
        // Set only when it differs, so that the caret and selection stay.
        setWindowText(window, toUtf16(control.text()));
        break;
    case ControlKind::PictureBox:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::Shape:
        // Painted anew only when what it shows changed: a new size repaints
        // it by its class; a label or a frame shows its caption too.
        if (setWindowText(window, toUtf16(control.accessibleName())) &&
            (control.kind() == ControlKind::Label || control.kind() == ControlKind::Frame)) {
            InvalidateRect(window, nullptr, FALSE);
        }
        break;
    }
    const bool shown = (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != control.visible()) {
        ShowWindow(window, control.visible() ? SW_SHOWNA : SW_HIDE);
    }
}

void Win32FormView::onCommand(WPARAM wParam) {
    const auto index = static_cast<std::size_t>(LOWORD(wParam) - firstControlId);
    if (LOWORD(wParam) < firstControlId || index >= m_form.controls().size()) {
        return;
    }
    Control& control = *m_form.controls()[index];
    if (control.kind() == ControlKind::CommandButton && HIWORD(wParam) == BN_CLICKED) {
        readFrame(); // a click may write the window's outer size
        m_host.click(control);
    } else if (control.kind() == ControlKind::TextBox && HIWORD(wParam) == EN_CHANGE) {
        HWND edit = m_windows.at(&control);
        const TextEcho echo = m_host.textChanged(control, toUtf8(windowText(edit)));
        if (echo.replace) {
            const std::wstring shown = toUtf16(echo.text);
            SetWindowTextW(edit, shown.c_str()); // comes back here, and the core keeps it
            SendMessageW(edit, EM_SETSEL, shown.size(), static_cast<LPARAM>(shown.size()));
        }
    }
}

void Win32FormView::moveFocus(bool backwards) {
    HWND focus = GetFocus();
    const auto from = std::find_if(m_windows.begin(), m_windows.end(),
                                   [&](const auto& each) { return each.second == focus; });
    const Control* to =
        nextTabStop(m_form, from == m_windows.end() ? nullptr : from->first, backwards);
    if (to == nullptr) {
        return;
    }
    SetFocus(m_windows.at(to));
    if (selectsTextOnEntry(*to)) {
        SendMessageW(m_windows.at(to), EM_SETSEL, 0, -1);
    }
}

void Win32FormView::mousePointerChanged(int pointer) {
    m_busy = pointer == MousePointer::Hourglass;
    SetCursor(LoadCursorW(nullptr, m_busy ? IDC_WAIT : IDC_ARROW));
}

// A message box runs a loop of its own: opened inside a message the system
// is still sending (a size, a move, an activation), it holds the desktop,
// and under Wine (8 and 10) it was never drawn whole. So it opens once the
// running message is over, whichever it is.
void Win32FormView::showError(const RuntimeError& error) {
    m_errors.push_back(toUtf16(errorText(error)));
    PostMessageW(m_window.get(), showErrorMessage, 0, 0);
}

void Win32FormView::showNextError() {
    if (m_errors.empty()) {
        return;
    }
    const std::wstring text = m_errors.front();
    m_errors.pop_front();
    MessageBoxW(m_window.get(), text.c_str(), toUtf16(m_form.messageTitle()).c_str(),
                MB_OK | MB_ICONERROR);
}

} // namespace kelvara
