// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of a control where the system's own
// object cannot know it: a name from the model, the role of a chart, the
// items of a chart, the sentence of an announcement. Everything else is the
// system's standard object for the window, to which each call is passed on.
//
// The facts are read afresh from the model at every call. A client may hold
// the object after the window is gone; detach() then makes every call fail
// as a disconnected object's would.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

namespace kelvara {

struct AccessibleFacts {
    std::wstring name;
    long role = 0; // 0: the standard object's
    struct Item {
        std::wstring name;
        RECT onScreen{};
        bool visible = true;
    };
    std::vector<Item> items; // simple children, ids 1 to n
};

class ControlAccessible final : public IAccessible {
  public:
    using ReadFacts = std::function<AccessibleFacts()>;

    // The standard object of `window`'s client area stands behind it.
    ControlAccessible(HWND window, ReadFacts read);
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    void detach();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; clients call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  private:
    ~ControlAccessible();
    // 0 for the control itself, 1 to n for an item, -1 for anything else.
    static long which(const VARIANT& child, const AccessibleFacts& facts);
    // `answer` given the facts, read once; a detached object answers as a
    // disconnected one does.
    template <typename Answer> HRESULT withFacts(Answer answer);
    // The same with the child's id as well (0 the control, 1 to n an item);
    // a child it does not have is an invalid argument.
    template <typename Answer> HRESULT withChild(const VARIANT& child, Answer answer);
    // What the standard object says of the control itself; an item has `forItem`.
    template <typename Call> HRESULT selfOnly(const VARIANT& child, HRESULT forItem, Call call);
    HRESULT navigate(const AccessibleFacts& facts, long direction, const VARIANT& start,
                     VARIANT* end);

    LONG m_references = 1;
    IAccessible* m_standard = nullptr;
    ReadFacts m_read;
};

} // namespace kelvara
