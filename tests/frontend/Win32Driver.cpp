// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite on the Windows front end, inside the program's own
// process under Wine: buttons clicked with BM_CLICK, characters and keys
// posted to the focus as the keyboard would, a paste through the clipboard
// and the box's own WM_PASTE, the real message box read and closed from a
// hook, pixels read from the window, and what a screen reader gets asked of
// MSAA and heard through its alert events.
#include "FrmMain.h"
#include "FrmMainIcon.h"
#include "FormOutline.h"
#include "FrontEndDriver.h"
#include "Throws.h"
#include "Utf16.h"
#include "Win32FormView.h"

#include <oleacc.h>

#include <cstdio>
#include <deque>
#include <set>

namespace kelvara::test {

namespace {

std::deque<std::string> g_errors;    // hooks are plain functions: what they saw
std::deque<std::string> g_announced;

// A message box is made and activated inside the click that raised it: read
// it as it opens, and close it as a user would, with its OK button.
LRESULT CALLBACK readMessageBox(int code, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<HWND>(wParam);
    wchar_t className[16] = {};
    if (code == HCBT_ACTIVATE && GetClassNameW(box, className, 16) > 0 &&
        std::wstring(className) == L"#32770") {
        wchar_t text[4096] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 4096); // the box's text has this id
        g_errors.push_back(toUtf8(windowText(box)) + ": " + toUtf8(text));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK hearAlert(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    IAccessible* accessible = nullptr;
    VARIANT which{};
    if (FAILED(AccessibleObjectFromEvent(window, object, child, &accessible, &which))) {
        return;
    }
    BSTR name = nullptr;
    if (SUCCEEDED(accessible->get_accName(which, &name)) && name != nullptr) {
        g_announced.push_back(toUtf8(name));
        SysFreeString(name);
    }
    accessible->Release();
}

std::string msaaRoleName(long role) {
    switch (role) {
    case ROLE_SYSTEM_CHART:
        return "chart";
    case ROLE_SYSTEM_STATICTEXT:
        return "static text";
    case ROLE_SYSTEM_GROUPING:
        return "grouping";
    case ROLE_SYSTEM_PUSHBUTTON:
        return "push button";
    case ROLE_SYSTEM_TEXT:
        return "editable text";
    case ROLE_SYSTEM_GRAPHIC:
        return "graphic";
    default:
        return "role " + std::to_string(role);
    }
}

class Win32FrontEnd final : public FrontEndDriver {
  public:
    Win32FrontEnd() {
        g_errors.clear();
        g_announced.clear();
        m_cbt = SetWindowsHookExW(WH_CBT, readMessageBox, nullptr, GetCurrentThreadId());
        // In the process that raises them, alerts are heard as they are raised.
        m_alerts = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, GetModuleHandleW(nullptr),
                                   hearAlert, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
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

    std::string act(const Step& step) override {
        const std::vector<std::string>& w = step.words;
        HWND focus = GetFocus();
        if (step.verb == "press") {
            SendMessageW(window(w.at(0)), BM_CLICK, 0, 0);
        } else if (step.verb == "type") {
            for (const wchar_t unit : toUtf16(w.at(0))) {
                PostMessageW(focus, WM_CHAR, unit, 1);
            }
        } else if (step.verb == "paste") {
            if (!isEdit(focus)) {
                return "the focus is on no text box";
            }
            putOnClipboard(w.at(0));
            SendMessageW(focus, WM_PASTE, 0, 0); // what the box's menu does
        } else if (step.verb == "key") {
            pressKey(focus, w.at(0));
        } else if (step.verb == "resize") {
            SetWindowPos(m_view.handle(), nullptr, 0, 0, std::stoi(w.at(0)), std::stoi(w.at(1)),
                         SWP_NOMOVE | SWP_NOZORDER);
        } else if (step.verb == "maximise" || step.verb == "restore") {
            const bool maximise = step.verb == "maximise";
            ShowWindow(m_view.handle(), maximise ? SW_MAXIMIZE : SW_RESTORE);
            for (int round = 0; round < 100 && (IsZoomed(m_view.handle()) != 0) != maximise; ++round) {
                settle();
            }
        } else if (step.verb == "screen") {
            return "Wine shows one monitor here";
        } else if (step.verb == "set") {
            Control& control = m_frmMain.form().control(w.at(1));
            w.at(0) == "caption" ? control.setCaption(w.at(2)) : control.setVisible(w.at(2) == "yes");
            m_view.sync();
        } else {
            return "no such action: " + step.verb;
        }
        settle();
        return "";
    }

    Reading read(const std::string& what, const std::string& name) override {
        HWND target = name.empty() ? nullptr : window(name);
        if (what == "text") {
            // A button shows "&&" as "&" and a lone "&" as the mark under the next letter.
            const std::string text = toUtf8(windowText(target));
            std::string shown;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] != '&' || (i + 1 < text.size() && text[++i] == '&')) {
                    shown += text[i];
                }
            }
            return {shown};
        }
        if (what == "shown") {
            return {IsWindowVisible(target) != 0 ? "yes" : "no"};
        }
        if (what == "place") {
            RECT r{};
            GetWindowRect(target, &r);
            MapWindowPoints(nullptr, m_view.handle(), reinterpret_cast<POINT*>(&r), 2);
            return {std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                    std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top)};
        }
        if (what == "inner" || what == "outer") {
            RECT r{};
            what == "inner" ? GetClientRect(m_view.handle(), &r) : GetWindowRect(m_view.handle(), &r);
            return {std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top)};
        }
        if (what == "colours") {
            return {coloursOf(target)};
        }
        if (what == "role" || what == "name" || what == "items") {
            return {askMsaa(target, what)};
        }
        if (what == "label") {
            return {"", "MSAA has no label relation: the box carries its label's name itself"};
        }
        if (what == "focus") {
            return {nameOf(GetFocus())};
        }
        if (what == "selected") {
            DWORD start = 0;
            DWORD end = 0;
            SendMessageW(target, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            return {toUtf8(windowText(target).substr(start, end - start))};
        }
        if (what == "pointer") {
            return {GetCursor() == LoadCursorW(nullptr, IDC_WAIT) ? "busy" : "arrow"};
        }
        if (what == "announced" || what == "error") {
            std::deque<std::string>& queue = what == "error" ? g_errors : g_announced;
            const std::string first = queue.empty() ? "none" : queue.front();
            if (!queue.empty()) {
                queue.pop_front();
            }
            return {first};
        }
        return {"", "no such reading: " + what};
    }

  private:
    // Every message the action caused, until the queue stays empty; a short
    // wait for more only while the desktop may still answer.
    void settle() {
        for (int quiet = 0; quiet < 3;) {
            MSG message{};
            if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
                quiet = 0;
                if (message.message != WM_QUIT && !m_view.takeKey(message)) {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
            } else {
                ++quiet;
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            }
        }
    }

    HWND window(const std::string& name) {
        for (const Control* c : m_frmMain.form().controls()) {
            if (objectName(*c) == name) {
                return m_view.handleOf(*c);
            }
        }
        throw std::invalid_argument("no control " + name);
    }

    std::string nameOf(HWND handle) {
        for (const Control* c : m_frmMain.form().controls()) {
            if (m_view.handleOf(*c) == handle) {
                return objectName(*c);
            }
        }
        return handle == m_view.handle() ? m_frmMain.form().name() : "";
    }

    static bool isEdit(HWND handle) {
        wchar_t className[16] = {};
        GetClassNameW(handle, className, 16);
        return _wcsicmp(className, L"Edit") == 0;
    }

    // The whole text, a NUL in it included, as the clipboard holds it.
    void putOnClipboard(const std::string& text) const {
        const std::wstring units = toUtf16(text);
        HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (units.size() + 1) * sizeof(wchar_t));
        auto* chars = static_cast<wchar_t*>(GlobalLock(data));
        std::copy(units.begin(), units.end(), chars);
        chars[units.size()] = L'\0';
        GlobalUnlock(data);
        OpenClipboard(m_view.handle());
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, data);
        CloseClipboard();
    }

    void pressKey(HWND focus, const std::string& key) {
        const bool backtab = key == "Backtab";
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = backtab ? 0x80 : 0;
        SetKeyboardState(keys);
        const struct {
            const char* name;
            WPARAM virtualKey;
            wchar_t typed; // the character the key types, if any
        } table[] = {{"Tab", VK_TAB, 0},        {"Backtab", VK_TAB, 0},   {"Enter", VK_RETURN, L'\r'},
                     {"Escape", VK_ESCAPE, 27}, {"End", VK_END, 0},       {"Backspace", VK_BACK, 8}};
        for (const auto& row : table) {
            if (key == row.name) {
                PostMessageW(focus, WM_KEYDOWN, row.virtualKey, 1);
                if (row.typed != 0) {
                    PostMessageW(focus, WM_CHAR, row.typed, 1);
                }
            }
        }
        settle();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    std::string askMsaa(HWND target, const std::string& what) const {
        IAccessible* accessible = nullptr;
        const HRESULT found = AccessibleObjectFromWindow(target, OBJID_CLIENT, IID_IAccessible,
                                                         reinterpret_cast<void**>(&accessible));
        if (FAILED(found)) {
            return "no accessible object: " + std::to_string(found);
        }
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        std::string answer;
        if (what == "role") {
            VARIANT role{};
            accessible->get_accRole(self, &role);
            answer = msaaRoleName(role.vt == VT_I4 ? role.lVal : 0);
        } else {
            long count = what == "items" ? 0 : 1;
            if (what == "items") {
                accessible->get_accChildCount(&count);
            }
            for (long i = what == "items" ? 1 : 0; i <= count && (what == "items" || i == 0); ++i) {
                VARIANT child = self;
                child.lVal = i;
                BSTR name = nullptr;
                accessible->get_accName(child, &name);
                answer += (i > 1 ? "|" : "") + (name != nullptr ? toUtf8(name) : std::string());
                SysFreeString(name);
            }
        }
        accessible->Release();
        return answer;
    }

    // The colours the window shows where the control is.
    std::string coloursOf(HWND target) {
        RedrawWindow(m_view.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT r{};
        GetWindowRect(target, &r);
        HDC screen = GetDC(nullptr);
        std::set<std::string> colours;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = GetPixel(screen, x, y);
                char hex[8];
                std::snprintf(hex, sizeof hex, "%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
                colours.insert(hex);
            }
        }
        ReleaseDC(nullptr, screen);
        std::string all;
        for (const std::string& colour : colours) {
            all += (all.empty() ? "" : " ") + colour;
        }
        return all;
    }

    RandomSource m_random = RandomSource::playing(everyThrowInTurn());
    FrmMain m_frmMain{m_random};
    Win32FormView m_view{m_frmMain.form(), frmMainIcon()};
    HHOOK m_cbt = nullptr;
    HWINEVENTHOOK m_alerts = nullptr;
};

} // namespace

const char* frontEndName() {
    return sizeof(void*) == 8 ? "win32-64" : "win32-32";
}

std::unique_ptr<FrontEndDriver> startFrontEnd() {
    return std::make_unique<Win32FrontEnd>();
}

} // namespace kelvara::test
