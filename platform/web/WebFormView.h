// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end of a Form: the page is the desktop, and the form
// fills the browser's viewport as a maximised window fills a screen. Each
// control is one of the browser's own elements (page.js makes and moves
// them); this side decides what they show, from the model, and turns what
// the page reports into what FormHost takes.
//
// The page calls in through the exported functions of WebEvents.cpp, each
// with the view it was given at start.
#pragma once

#include "Form.h"
#include "FormHost.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

class WebFormView final : public FormView {
  public:
    // `icon`: square, row-major 0xAARRGGBB pixels, the page's icon.
    WebFormView(Form& form, std::span<const std::uint32_t> icon);
    WebFormView(const WebFormView&) = delete;
    WebFormView& operator=(const WebFormView&) = delete;

    // Raise the load event, then lay the form out for the viewport.
    void start();
    Form& form() const { return m_form; }

    // -- What the page reports; `id` is a control's place in creation order.
    void pressed(int id);
    char32_t typed(int id, char32_t character);
    // What the box is to show instead of what it holds, or null to keep it.
    const char* textChanged(int id, std::string_view text);
    // Tab or Shift+Tab from the control that has the focus (-1 for none);
    // false when no control can take it.
    bool moveFocus(int fromId, bool backwards);
    // The viewport's size in CSS pixels, at start and whenever it changes.
    void viewportChanged(int width, int height);

    void sync() override;
    void showError(const RuntimeError& error) override;
    void mousePointerChanged(int pointer) override;
    void announce(const std::string& text) override;

  private:
    void createElements();
    void describeLook(int id, const Control& control);
    void syncControl(int id, const Control& control);
    int fittedPixelSize(int id, const Control& control, int width);
    Control& controlAt(int id) const;
    int idOf(const Control* control) const; // -1 for none

    Form& m_form;
    FormHost m_host;
    // What a control's element was last given, and the face its caption is
    // drawn in with the size it last fitted: a sync hands the page only what
    // changed, and measuring text is the dearest part of it.
    struct Element {
        std::optional<Appearance> look; // none: the page's face
        std::string families;           // as CSS's font-family lists them
        std::string fittedCaption;
        int fittedWidth = -1;
        int fittedSize = 0;
        std::optional<std::string> caption;
        std::optional<std::string> name;
    };
    std::vector<Element> m_elements; // per control
    TwipScale m_devicePixels;        // the device's pixels, where the page's controls are placed
    std::string m_echo;
};

} // namespace kelvara
