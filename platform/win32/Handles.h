// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' handles and COM objects as owners that free them themselves,
// whichever way a scope is left: a window, a GDI object, an icon, a COM
// reference, the thread's COM apartment, and an object selected into a
// device context for the length of a scope.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <memory>
#include <type_traits>

namespace kelvara {

struct DestroyWindowDeleter {
    void operator()(HWND window) const {
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
    }
};
struct DeleteObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DestroyIconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct ReleaseDeleter {
    void operator()(IUnknown* object) const { object->Release(); }
};

template <typename Handle, typename Deleter>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindowDeleter>;
using UniqueFont = UniqueHandle<HFONT, DeleteObjectDeleter>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObjectDeleter>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObjectDeleter>;
using UniqueIcon = UniqueHandle<HICON, DestroyIconDeleter>;
template <typename Interface> using ComPtr = std::unique_ptr<Interface, ReleaseDeleter>;

// The thread's COM apartment, left again only if it was entered here.
class ComApartment {
  public:
    ComApartment() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        if (SUCCEEDED(m_result)) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    HRESULT m_result;
};

// An object selected into a device context until the scope ends.
class Selected {
  public:
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(m_dc, m_old); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

  private:
    HDC m_dc;
    HGDIOBJ m_old;
};

} // namespace kelvara
