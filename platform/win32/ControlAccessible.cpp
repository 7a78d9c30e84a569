// SPDX-License-Identifier: GPL-3.0-or-later
// An accessible object that knows the model's names and a chart's items.
#include "ControlAccessible.h"

#include <utility>

namespace kelvara {

namespace {

// The HRESULT for a disconnected object; every call gives it once the standard object has been
// released.
constexpr HRESULT disconnected = static_cast<HRESULT>(0x80010108L); // RPC_E_DISCONNECTED

// Copies by length, so embedded NULs are kept. A failed allocation gives E_OUTOFMEMORY, and by
// COM's rules the caller frees the string.
HRESULT giveText(const std::wstring& text, BSTR* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Writes a four-byte integer VARIANT; both roles and states come back in this form.
HRESULT giveNumber(long number, VARIANT* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

} // namespace

// The standard object of the window's client area answers everything the facts do not cover. If
// none is made, m_standard is null and every call answers as detached.
ControlAccessible::ControlAccessible(HWND window, ReadFacts read) : m_read(std::move(read)) {
    CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                              reinterpret_cast<void**>(&m_standard));
}

ControlAccessible::~ControlAccessible() {
    detach();
}

// m_standard being null is what marks detachment; withFacts checks it before it would ever call
// m_read.
void ControlAccessible::detach() {
    m_read = nullptr;
    if (m_standard != nullptr) {
        m_standard->Release();
        m_standard = nullptr;
    }
}

// The facts are read once per call, so one answer never mixes two readings of the model.
template <typename Answer> HRESULT ControlAccessible::withFacts(Answer answer) {
    return m_standard != nullptr ? answer(m_read()) : disconnected;
}

template <typename Answer>
HRESULT ControlAccessible::withChild(const VARIANT& child, Answer answer) {
    return withFacts([&](const AccessibleFacts& facts) {
        const long id = which(child, facts);
        return id < 0 ? E_INVALIDARG : answer(facts, id);
    });
}

template <typename Call>
HRESULT ControlAccessible::selfOnly(const VARIANT& child, HRESULT forItem, Call call) {
    return withFacts([&](const AccessibleFacts& facts) {
        return which(child, facts) == 0 ? call(m_standard) : forItem;
    });
}

// CHILDID_SELF is 0 and maps to the control. With three items, ids 1 to 3 pass, while 4 or a child
// that is not VT_I4 gives -1.
long ControlAccessible::which(const VARIANT& child, const AccessibleFacts& facts) {
    if (child.vt != VT_I4) {
        return -1;
    }
    if (child.lVal == CHILDID_SELF) {
        return 0;
    }
    const auto count = static_cast<long>(facts.items.size());
    return child.lVal >= 1 && child.lVal <= count ? child.lVal : -1;
}

// All three interfaces share one pointer, because IAccessible derives from IDispatch, which
// derives from IUnknown.
HRESULT ControlAccessible::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ControlAccessible::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

// The count starts at 1 for the creator's reference, and the object deletes itself when the last
// reference goes.
ULONG ControlAccessible::Release() {
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

// A count of zero tells clients there is no type information to ask for.
HRESULT ControlAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_INVALIDARG;
    }
    *count = 0;
    return S_OK;
}

HRESULT ControlAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT ControlAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT ControlAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                  UINT*) {
    return E_NOTIMPL;
}

HRESULT ControlAccessible::get_accParent(IDispatch** parent) {
    return m_standard != nullptr ? m_standard->get_accParent(parent) : disconnected;
}

// A control with no items reports the standard object's children; with items, only the items are
// counted.
HRESULT ControlAccessible::get_accChildCount(long* count) {
    return withFacts([&](const AccessibleFacts& facts) {
        if (facts.items.empty()) {
            return m_standard->get_accChildCount(count);
        }
        return count != nullptr ? (*count = static_cast<long>(facts.items.size()), S_OK)
                                : E_INVALIDARG;
    });
}

// An item is a simple element: S_FALSE with a null object tells the client to address it by its id
// on this object.
HRESULT ControlAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return withFacts([&](const AccessibleFacts& facts) {
        if (facts.items.empty()) {
            return m_standard->get_accChild(child, object);
        }
        if (object == nullptr) {
            return E_INVALIDARG;
        }
        *object = nullptr;
        return which(child, facts) > 0 ? S_FALSE : E_INVALIDARG; // an item is a simple element
    });
}

// Id 0 takes the control's name from the model; an item's id n reads items[n-1].
HRESULT ControlAccessible::get_accName(VARIANT child, BSTR* name) {
    return withChild(child, [&](const AccessibleFacts& facts, long id) {
        return giveText(id == 0 ? facts.name : facts.items[static_cast<std::size_t>(id - 1)].name,
                        name);
    });
}

HRESULT ControlAccessible::get_accValue(VARIANT child, BSTR* value) {
    // Items have no value, so they get S_FALSE.
    return selfOnly(child, S_FALSE,
                    [&](IAccessible* standard) { return standard->get_accValue(child, value); });
}

HRESULT ControlAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return selfOnly(child, S_FALSE, [&](IAccessible* standard) {
        return standard->get_accDescription(child, description);
    });
}

// Items always read as static text. The control's own role comes from the facts, unless that role
// is 0.
HRESULT ControlAccessible::get_accRole(VARIANT child, VARIANT* role) {
    return withChild(child, [&](const AccessibleFacts& facts, long id) {
        if (id > 0) {
            return giveNumber(ROLE_SYSTEM_STATICTEXT, role);
        }
        return facts.role != 0 ? giveNumber(facts.role, role)
                               : m_standard->get_accRole(child, role);
    });
}

// An item is either read-only or invisible, following its visible flag; the control's own state
// comes from the standard object.
HRESULT ControlAccessible::get_accState(VARIANT child, VARIANT* state) {
    return withChild(child, [&](const AccessibleFacts& facts, long id) {
        if (id == 0) {
            return m_standard->get_accState(child, state);
        }
        const bool visible = facts.items[static_cast<std::size_t>(id - 1)].visible;
        return giveNumber(visible ? STATE_SYSTEM_READONLY : STATE_SYSTEM_INVISIBLE, state);
    });
}

HRESULT ControlAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return selfOnly(child, S_FALSE,
                    [&](IAccessible* standard) { return standard->get_accHelp(child, help); });
}

HRESULT ControlAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return selfOnly(child, S_FALSE, [&](IAccessible* standard) {
        return standard->get_accHelpTopic(file, child, topic);
    });
}

HRESULT ControlAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return selfOnly(child, S_FALSE, [&](IAccessible* standard) {
        return standard->get_accKeyboardShortcut(child, shortcut);
    });
}

HRESULT ControlAccessible::get_accFocus(VARIANT* focus) {
    return m_standard != nullptr ? m_standard->get_accFocus(focus) : disconnected;
}

HRESULT ControlAccessible::get_accSelection(VARIANT* selection) {
    return m_standard != nullptr ? m_standard->get_accSelection(selection) : disconnected;
}

HRESULT ControlAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return selfOnly(child, S_FALSE, [&](IAccessible* standard) {
        return standard->get_accDefaultAction(child, action);
    });
}

HRESULT ControlAccessible::accSelect(long flags, VARIANT child) {
    return selfOnly(child, S_FALSE,
                    [&](IAccessible* standard) { return standard->accSelect(flags, child); });
}

// An item's rectangle is turned into a size: left 10 and right 50 give a width of 40.
HRESULT ControlAccessible::accLocation(long* left, long* top, long* width, long* height,
                                       VARIANT child) {
    return withChild(child, [&](const AccessibleFacts& facts, long id) {
        if (id == 0) {
            return m_standard->accLocation(left, top, width, height, child);
        }
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
            return E_INVALIDARG;
        }
        const RECT r = facts.items[static_cast<std::size_t>(id - 1)].onScreen;
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    });
}

HRESULT ControlAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return withFacts(
        [&](const AccessibleFacts& facts) { return navigate(facts, direction, start, end); });
}

// Only the control's own children and the steps between items are answered here. With three items,
// FIRSTCHILD from the control gives 1 and LASTCHILD gives 3. NEXT from 3 or PREVIOUS from 1 ends
// empty with S_FALSE.
HRESULT ControlAccessible::navigate(const AccessibleFacts& facts, long direction,
                                    const VARIANT& start, VARIANT* end) {
    const long id = which(start, facts);
    const auto count = static_cast<long>(facts.items.size());
    // With no items, all navigation from the control is the standard object's.
    if (id == 0 && count == 0) {
        return m_standard->accNavigate(direction, start, end);
    }
    long to = 0;
    if (id == 0 && direction == NAVDIR_FIRSTCHILD) {
        to = 1;
    } else if (id == 0 && direction == NAVDIR_LASTCHILD) {
        to = count;
    } else if (id > 0 && direction == NAVDIR_NEXT && id < count) {
        to = id + 1;
    } else if (id > 1 && direction == NAVDIR_PREVIOUS) {
        to = id - 1;
    } else if (id == 0) {
        return m_standard->accNavigate(direction, start, end);
    }
    if (to == 0) {
        return end != nullptr ? (end->vt = VT_EMPTY, S_FALSE) : E_INVALIDARG;
    }
    return giveNumber(to, end);
}

// The first visible item whose rectangle holds the point wins; PtInRect leaves out the right and
// bottom edges. A point outside every item goes to the standard object.
HRESULT ControlAccessible::accHitTest(long left, long top, VARIANT* child) {
    return withFacts([&](const AccessibleFacts& facts) {
        const POINT at{left, top};
        for (std::size_t i = 0; i < facts.items.size(); ++i) {
            if (facts.items[i].visible && PtInRect(&facts.items[i].onScreen, at)) {
                return giveNumber(static_cast<long>(i + 1), child);
            }
        }
        return m_standard->accHitTest(left, top, child);
    });
}

HRESULT ControlAccessible::accDoDefaultAction(VARIANT child) {
    return selfOnly(child, S_FALSE,
                    [&](IAccessible* standard) { return standard->accDoDefaultAction(child); });
}

HRESULT ControlAccessible::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

// Only the control itself can take a value; an item's value cannot be set.
HRESULT ControlAccessible::put_accValue(VARIANT child, BSTR value) {
    return selfOnly(child, E_NOTIMPL,
                    [&](IAccessible* standard) { return standard->put_accValue(child, value); });
}

} // namespace kelvara
