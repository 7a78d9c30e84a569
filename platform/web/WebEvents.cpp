// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tells the C++ side: one exported function per event, each
// with the view that kvOpenPage handed to the page.
#include "WebFormView.h"

#include <emscripten/emscripten.h>

#include <string_view>

using kelvara::WebFormView;

extern "C" {

EMSCRIPTEN_KEEPALIVE void kvPressed(WebFormView* view, int id) {
    view->pressed(id);
}

EMSCRIPTEN_KEEPALIVE int kvTyped(WebFormView* view, int id, int character) {
    return static_cast<int>(view->typed(id, static_cast<char32_t>(character)));
}

// `length` bytes, which may hold a NUL that a C string would end at.
EMSCRIPTEN_KEEPALIVE const char* kvTextChanged(WebFormView* view, int id, const char* text,
                                               int length) {
    return view->textChanged(id, std::string_view(text, static_cast<std::size_t>(length)));
}

EMSCRIPTEN_KEEPALIVE int kvMoveFocus(WebFormView* view, int fromId, int backwards) {
    return view->moveFocus(fromId, backwards != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kvViewportChanged(WebFormView* view, int width, int height) {
    view->viewportChanged(width, height);
}

} // extern "C"
