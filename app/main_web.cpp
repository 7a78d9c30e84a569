// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvara in the browser: the sum of two dice as a histogram, on a page.
#include "FrmMain.h"
#include "FrmMainIcon.h"
#include "RandomSource.h"
#include "WebFormView.h"

int main() {
    // The page lives on once main has returned, and the window with it.
    static kelvara::RandomSource random;
    static kelvara::FrmMain frmMain(random);
    static const kelvara::IconPixels icon = kelvara::frmMainIcon();
    static kelvara::WebFormView view(frmMain.form(), icon);
    view.start();
}
