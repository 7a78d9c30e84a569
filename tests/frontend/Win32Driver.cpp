// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite on the Windows front end, inside the program's own
// process under Wine: buttons clicked with BM_CLICK, characters and keys
// posted to the focus as the keyboard would, a paste through the clipboard
// and the box's own WM_PASTE, the real message box read and closed from a
// hook, pixels read from the screen, and what a screen reader gets asked
// of MSAA and heard through its alert events.
#include "FormOutline.h"
#include "FrmMain.h"
#include "FrmMainIcon.h"
#include "FrontEndDriver.h"
#include "Throws.h"
#include "Utf16.h"
#include "Win32FormView.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>

namespace kelvara::test {

namespace {

FrontEndDriver* g_driver = nullptr; // the hooks are plain functions

// A message box is made and activated inside the click that raised it: read
// it as it opens, and close it as a user would, with its OK button.
LRESULT CALLBACK readMessageBox(int code, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<HWND>(wParam);
    wchar_t name[16] = {};
    if (code == HCBT_ACTIVATE && GetClassNameW(box, name, 16) > 0 &&
        std::wstring(name) == L"#32770") {
        wchar_t text[4096] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 4096); // the box's text has this id
        g_driver->errors.push_back(toUtf8(windowText(box)) + ": " + toUtf8(text));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK hearAlert(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    IAccessible* accessible = nullptr;
    VARIANT which{};
    BSTR name = nullptr;
    if (SUCCEEDED(AccessibleObjectFromEvent(window, object, child, &accessible, &which))) {
        if (SUCCEEDED(accessible->get_accName(which, &name)) && name != nullptr) {
            g_driver->announced.push_back(toUtf8(name));
        }
        SysFreeString(name);
        accessible->Release();
    }
}

BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    reinterpret_cast<std::vector<RECT>*>(areas)->push_back(info.rcWork);
    return TRUE;
}

class Win32FrontEnd final : public FrontEndDriver {
  public:
    Win32FrontEnd() {
        g_driver = this;
        m_cbt = SetWindowsHookExW(WH_CBT, readMessageBox, nullptr, GetCurrentThreadId());
        // Alerts heard as a screen reader hears them: queued, and read once
        // the handler that raised them has ended.
        m_alerts = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, hearAlert,
                                   GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        m_view.start(SW_SHOWNORMAL);
        SetForegroundWindow(m_view.handle());
        settle();
    }
    ~Win32FrontEnd() override {
        UnhookWinEvent(m_alerts);
        UnhookWindowsHookEx(m_cbt);
    }
    Win32FrontEnd(const Win32FrontEnd&) = delete;
    Win32FrontEnd& operator=(const Win32FrontEnd&) = delete;

    Form& form() override { return m_frmMain.form(); }
    void sync() override { m_view.sync(); }
    int dpi() const override { return static_cast<int>(GetDpiForWindow(m_view.handle())); }

    void act(const std::string& verb, const std::vector<std::string>& w) override {
        HWND focus = GetFocus();
        if (verb == "press") {
            SendMessageW(handleOf(w.at(0)), BM_CLICK, 0, 0);
        } else if (verb == "type") {
            for (const wchar_t unit : toUtf16(w.at(0))) {
                PostMessageW(focus, WM_CHAR, unit, 1);
            }
        } else if (verb == "paste") {
            putOnClipboard(w.at(0));
            SendMessageW(focus, WM_PASTE, 0, 0); // what the box's menu does
        } else if (verb == "key") {
            pressKey(focus, w.at(0));
        } else if (verb == "resize") {
            SetWindowPos(m_view.handle(), nullptr, 0, 0, std::stoi(w.at(0)), std::stoi(w.at(1)),
                         SWP_NOMOVE | SWP_NOZORDER);
        } else if (verb == "maximise" || verb == "restore") {
            const bool maximise = verb == "maximise";
            ShowWindow(m_view.handle(), maximise ? SW_MAXIMIZE : SW_RESTORE);
            for (int round = 0; round < 100 && (IsZoomed(m_view.handle()) != 0) != maximise;
                 ++round) {
                settle(); // the window manager answers in its own time
            }
            if (maximise && m_movedTo != nullptr &&
                MonitorFromWindow(m_view.handle(), MONITOR_DEFAULTTONEAREST) != m_movedTo) {
                throw NotApplicable{"the desktop maximised the window on another monitor"};
            }
        } else if (verb == "screen") {
            moveToMonitor(std::stoi(w.at(0)), std::stoi(w.at(1)), std::stoi(w.at(2)));
        }
        settle();
    }

    std::string read(const std::string& what, const Control* control) override {
        HWND target = control != nullptr ? m_view.handleOf(*control) : m_view.handle();
        const auto size = [](const RECT& r) {
            return std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
        };
        RECT r{};
        const std::map<std::string, std::function<std::string()>> readings{
            {"text",
             [&] { // the system's button reads '&' as a shortcut; painted text does not
                 const std::string text = toUtf8(windowText(target));
                 return control->kind() == ControlKind::CommandButton ? shownCaption(text) : text;
             }},
            {"shown", [&] { return IsWindowVisible(target) != 0 ? "yes" : "no"; }},
            {"place",
             [&] {
                 GetWindowRect(target, &r);
                 MapWindowPoints(nullptr, m_view.handle(), reinterpret_cast<POINT*>(&r), 2);
                 return placeText(r.left, r.top, r.right - r.left, r.bottom - r.top);
             }},
            {"inner", [&] { return GetClientRect(target, &r), size(r); }},
            {"outer", [&] { return GetWindowRect(target, &r), size(r); }},
            {"colours", [&] { return coloursOf(target); }},
            {"role", [&] { return askMsaa(target, "role"); }},
            {"name", [&] { return askMsaa(target, "name"); }},
            {"items", [&] { return askMsaa(target, "items"); }},
            {"focus", [&] { return objectNameOf(GetFocus()); }},
            {"selected",
             [&] {
                 DWORD start = 0;
                 DWORD end = 0;
                 SendMessageW(target, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                              reinterpret_cast<LPARAM>(&end));
                 return toUtf8(windowText(target).substr(start, end - start));
             }},
            {"pointer",
             [] { return GetCursor() == LoadCursorW(nullptr, IDC_WAIT) ? "busy" : "arrow"; }},
        };
        if (what == "label") {
            throw NotApplicable{
                "MSAA has no label relation: the box carries its label's name itself"};
        }
        return readings.at(what)();
    }

    std::string pointedAt(int x, int y) override {
        POINT on{x, y};
        ClientToScreen(m_view.handle(), &on);
        IAccessible* accessible = nullptr;
        VARIANT child{};
        if (FAILED(AccessibleObjectFromPoint(on, &accessible, &child))) {
            return "nothing";
        }
        HWND found = nullptr;
        WindowFromAccessibleObject(accessible, &found);
        accessible->Release();
        const std::string name = objectNameOf(found);
        if (child.vt == VT_I4 && child.lVal != CHILDID_SELF) { // an item of the chart
            return objectName(*chartItems(form(), *controlNamed(form(), name)).at(child.lVal - 1));
        }
        return name;
    }

  private:
    // To a monitor with this free area, as a user drags the window there.
    void moveToMonitor(int width, int height, int wantedDpi) {
        if (dpi() != wantedDpi) {
            throw NotApplicable{"Wine gives every monitor one DPI: " + std::to_string(dpi())};
        }
        std::vector<RECT> areas;
        EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&areas));
        const auto to = std::find_if(areas.begin(), areas.end(), [&](const RECT& area) {
            return area.right - area.left == width && area.bottom - area.top == height;
        });
        if (to == areas.end()) {
            throw NotApplicable{"no monitor here has that free area"};
        }
        m_movedTo = MonitorFromRect(&*to, MONITOR_DEFAULTTONEAREST);
        SetWindowPos(m_view.handle(), nullptr, to->left, to->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }

    // Every message the action caused, until the queue stays empty; a short
    // wait for more, which the desktop may still send.
    void settle() {
        for (int quiet = 0; quiet < 3;) {
            MSG message{};
            if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == 0) {
                ++quiet;
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
                continue;
            }
            quiet = 0;
            if (message.message != WM_QUIT && !m_view.takeKey(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    HWND handleOf(const std::string& name) { return m_view.handleOf(*controlNamed(form(), name)); }

    std::string objectNameOf(HWND handle) {
        for (const Control* c : form().controls()) {
            if (m_view.handleOf(*c) == handle) {
                return objectName(*c);
            }
        }
        return "";
    }

    // The whole text, a NUL in it included, as the clipboard holds it.
    void putOnClipboard(const std::string& text) const {
        const std::wstring units = toUtf16(text);
        HGLOBAL data =
            GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (units.size() + 1) * sizeof(wchar_t));
        std::copy(units.begin(), units.end(), static_cast<wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
        OpenClipboard(m_view.handle());
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, data);
        CloseClipboard();
    }

    // The key down, and the character it types; Shift held for Backtab.
    void pressKey(HWND focus, const std::string& key) {
        const std::map<std::string, std::pair<WPARAM, wchar_t>> keys{
            {"Tab", {VK_TAB, 0}},        {"Backtab", {VK_TAB, 0}}, {"Enter", {VK_RETURN, L'\r'}},
            {"Escape", {VK_ESCAPE, 27}}, {"End", {VK_END, 0}},     {"Backspace", {VK_BACK, 8}}};
        BYTE state[256] = {};
        GetKeyboardState(state);
        state[VK_SHIFT] = key == "Backtab" ? 0x80 : 0;
        SetKeyboardState(state);
        PostMessageW(focus, WM_KEYDOWN, keys.at(key).first, 1);
        if (keys.at(key).second != 0) {
            PostMessageW(focus, WM_CHAR, keys.at(key).second, 1);
        }
        settle();
        state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }

    static std::string askMsaa(HWND target, const std::string& what) {
        IAccessible* accessible = nullptr;
        if (FAILED(AccessibleObjectFromWindow(target, OBJID_CLIENT, IID_IAccessible,
                                              reinterpret_cast<void**>(&accessible)))) {
            return "no accessible object";
        }
        const std::map<long, std::string> roles{
            {ROLE_SYSTEM_CHART, "chart"},        {ROLE_SYSTEM_STATICTEXT, "static text"},
            {ROLE_SYSTEM_GROUPING, "grouping"},  {ROLE_SYSTEM_PUSHBUTTON, "push button"},
            {ROLE_SYSTEM_TEXT, "editable text"}, {ROLE_SYSTEM_GRAPHIC, "graphic"}};
        VARIANT child{};
        child.vt = VT_I4;
        std::string answer;
        if (what == "role") {
            VARIANT role{};
            accessible->get_accRole(child, &role);
            answer = role.vt == VT_I4 && roles.contains(role.lVal) ? roles.at(role.lVal) : "other";
        }
        long count = 0;
        if (what == "items") {
            accessible->get_accChildCount(&count);
        }
        for (long i = what == "items" ? 1 : 0; what != "role" && i <= count; ++i) {
            child.lVal = i; // 0 is the control itself
            BSTR name = nullptr;
            accessible->get_accName(child, &name);
            answer += i > 1 ? "|" : "";
            answer += name != nullptr ? toUtf8(name) : std::string();
            SysFreeString(name);
        }
        accessible->Release();
        return answer;
    }

    // The colours the screen shows where the control is, drawn now: copied
    // at once, since a pixel at a time takes Wine minutes at a high DPI.
    std::string coloursOf(HWND target) {
        RedrawWindow(m_view.handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT r{};
        GetWindowRect(target, &r);
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HDC screen = GetDC(nullptr);
        HDC copy = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        std::set<std::string> colours;
        if (bitmap != nullptr) {
            const HGDIOBJ before = SelectObject(copy, bitmap);
            BitBlt(copy, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
            const auto* pixels = static_cast<const std::uint32_t*>(bits); // 0x00rrggbb each
            for (const std::uint32_t pixel :
                 std::set<std::uint32_t>(pixels, pixels + std::ptrdiff_t{width} * height)) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%06x", pixel & 0xFFFFFFU);
                colours.insert(hex);
            }
            SelectObject(copy, before);
            DeleteObject(bitmap);
        }
        DeleteDC(copy);
        ReleaseDC(nullptr, screen);
        return joined(colours);
    }

    RandomSource m_random = RandomSource::playing(everyThrowInTurn());
    FrmMain m_frmMain{m_random};
    Win32FormView m_view{m_frmMain.form(), frmMainIcon()};
    HHOOK m_cbt = nullptr;
    HWINEVENTHOOK m_alerts = nullptr;
    HMONITOR m_movedTo = nullptr; // the monitor a step moved the window to
};

} // namespace

// A column for each DPI the suite runs at, besides the usual 96.
const char* frontEndName() {
    static const std::string name =
        std::string(sizeof(void*) == 8 ? "win32-64" : "win32-32") +
        (GetDpiForSystem() == 96 ? "" : "-" + std::to_string(GetDpiForSystem()));
    return name.c_str();
}

std::unique_ptr<FrontEndDriver> startFrontEnd() {
    // As the program's manifest declares it, so that the system scales nothing.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    return std::make_unique<Win32FrontEnd>();
}

} // namespace kelvara::test
