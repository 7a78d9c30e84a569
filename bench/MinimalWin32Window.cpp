// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the Windows program's start-up under Wine: the smallest
// Windows API window with a button, built exactly as the program is.
#include <windows.h>

namespace {

// A named procedure: a lambda converts to a pointer of the default calling
// convention, which on 32-bit Windows is not the stdcall a window procedure is.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*arguments*/, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpszClassName = L"Minimal";
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, L"Minimal", L"Minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 667, 533, nullptr, nullptr, instance, nullptr);
    static_cast<void>(CreateWindowExW(0, L"BUTTON", L"Würfeln",
                                      WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 12, 465, 77, 29,
                                      window, nullptr, instance, nullptr));
    ShowWindow(window, show);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
