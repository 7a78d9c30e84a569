// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the window: the roles and names of its
// controls and a chart's items (ControlAccessible.h), and each announcement.
#include "Win32FormView.h"

#include "FormOutline.h"
#include "Utf16.h"

#include <algorithm>

namespace kelvara {

namespace {

long msaaRole(Role role) {
    switch (role) {
    case Role::Chart:
        return ROLE_SYSTEM_CHART;
    case Role::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case Role::Grouping:
        return ROLE_SYSTEM_GROUPING;
    case Role::Graphic:
        return ROLE_SYSTEM_GRAPHIC;
    case Role::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON; // Wine's own object for a button says "client"
    case Role::EditableText:
        return ROLE_SYSTEM_TEXT;
    }
    return 0;
}

// Where a control's window lies in its container, in the container's pixels.

void notifyThroughAutomation(HWND where, const std::wstring& text, const std::wstring& id) {
    // The provider is only passed on, so it is held as what it is first:
    // the API's own header does not compile as C++.
    using Raise = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    using Host = HRESULT(WINAPI*)(HWND, IUnknown**);
    HMODULE core = GetModuleHandleW(L"uiautomationcore.dll");
    if (core == nullptr) {
        core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (core == nullptr) {
        return;
    }
    const auto raise = reinterpret_cast<Raise>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    const auto host = reinterpret_cast<Host>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
    IUnknown* provider = nullptr;
    if (raise == nullptr || host == nullptr || FAILED(host(where, &provider))) {
        return;
    }
    BSTR display = SysAllocString(text.c_str());
    BSTR activity = SysAllocString(id.c_str());
    constexpr int actionCompleted = 2;     // NotificationKind_ActionCompleted
    constexpr int importantMostRecent = 1; // NotificationProcessing_ImportantMostRecent
    raise(provider, actionCompleted, importantMostRecent, display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    provider->Release();
}

} // namespace

AccessibleFacts Win32FormView::factsOf(const Control& control) const {
    AccessibleFacts facts{toUtf16(control.accessibleName()), msaaRole(roleOf(control)), {}};
    if (roleOf(control) != Role::Chart) {
        return facts;
    }
    for (const Control* held : chartItems(m_form, control)) {
        HWND window = m_windows.at(held);
        AccessibleFacts::Item item{toUtf16(held->accessibleName()), {}, held->visible()};
        GetWindowRect(window, &item.onScreen);
        facts.items.push_back(item);
    }
    return facts;
}

LRESULT Win32FormView::accessibleObject(const Control& control, HWND window, WPARAM flags) {
    ControlAccessible*& accessible = m_accessibles[&control];
    if (accessible == nullptr) {
        accessible = new ControlAccessible(window, [this, &control] { return factsOf(control); });
    }
    return LresultFromObject(IID_IAccessible, flags, accessible);
}

void Win32FormView::announce(const std::string& text) {
    const std::size_t slot = m_announced++ % keptAnnouncements;
    m_announcements.resize(std::max(m_announcements.size(), slot + 1));
    m_announcements[slot] = toUtf16(text);
    // An alert that MSAA clients (and through them any screen reader) see,
    // its child named with the sentence; and where the system has them, a
    // notification of UI Automation at the control with the focus.
    NotifyWinEvent(EVENT_SYSTEM_ALERT, m_window.get(), OBJID_ALERT, static_cast<LONG>(slot + 1));
    HWND focus = GetFocus();
    notifyThroughAutomation(focus != nullptr ? focus : m_window.get(), m_announcements[slot],
                            toUtf16(m_form.announcementId()));
}

AccessibleFacts Win32FormView::alertFacts() const {
    AccessibleFacts facts{m_announced > 0 ? m_announcements[(m_announced - 1) % keptAnnouncements]
                                          : std::wstring(),
                          ROLE_SYSTEM_ALERT,
                          {}};
    for (const std::wstring& sentence : m_announcements) {
        facts.items.push_back({sentence, {}, true});
    }
    return facts;
}

} // namespace kelvara
