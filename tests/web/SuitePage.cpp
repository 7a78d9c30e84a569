// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite's page: the program's own, its dice rolling every
// throw in turn (Throws.h), with the one step that no user can take, a
// handler's write ("set caption|visible NAME VALUE"), exported to the
// suite's driver (suite.mjs).
#include "FormOutline.h"
#include "FrmMain.h"
#include "FrmMainIcon.h"
#include "RandomSource.h"
#include "Throws.h"
#include "WebFormView.h"

#include <emscripten/emscripten.h>

#include <string_view>

extern "C" EMSCRIPTEN_KEEPALIVE int kvWrite(kelvara::WebFormView* view, const char* property,
                                            const char* objectName, const char* value) {
    kelvara::Control* control = kelvara::controlNamed(view->form(), objectName);
    if (control == nullptr) {
        return 0;
    }
    std::string_view(property) == "caption" ? control->setCaption(value)
                                            : control->setVisible(std::string_view(value) == "yes");
    view->sync();
    return 1;
}

int main() {
    static kelvara::RandomSource random =
        kelvara::RandomSource::playing(kelvara::test::everyThrowInTurn());
    static kelvara::FrmMain frmMain(random);
    static const kelvara::IconPixels icon = kelvara::frmMainIcon();
    static kelvara::WebFormView view(frmMain.form(), icon);
    view.start();
}
