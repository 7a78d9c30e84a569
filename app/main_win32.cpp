// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvara on Windows: the sum of two dice as a histogram.
#include "FrmMain.h"
#include "FrmMainIcon.h"
#include "RandomSource.h"
#include "Utf16.h"
#include "Win32FormView.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*arguments*/,
                   int showCommand) {
    kelvara::RandomSource random;
    kelvara::FrmMain frmMain(random);
    const kelvara::IconPixels icon = kelvara::frmMainIcon();
    try {
        kelvara::Win32FormView view(frmMain.form(), icon);
        view.start(showCommand);
        return view.run();
    } catch (const kelvara::Win32FormView::NotMade& failure) {
        const std::wstring text =
            kelvara::toUtf16(std::string("Kelvara kann nicht starten. ") + failure.what());
        MessageBoxW(nullptr, text.c_str(), L"Kelvara", MB_OK | MB_ICONERROR);
        return 1;
    }
}
