// SPDX-License-Identifier: GPL-3.0-or-later
// Painting picture boxes, frames, labels and shapes from the model.
#include "ControlPainter.h"

#include "Handles.h"

#include "PixelLayout.h"
#include "Utf16.h"

#include <algorithm>
#include <string>

namespace kelvara {

namespace {

COLORREF toColorRef(const Rgb& rgb) {
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// Creates a brush for this one fill.
void fill(HDC dc, const RECT& rect, COLORREF colour) {
    const UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.get());
}

// Turns a width and height into the right and bottom edges GDI takes.
RECT toRect(const PixelRect& r) {
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

// What shows behind a control that paints no background of its own: its
// container's.
COLORREF behind(const Control& control) {
    // Only the direct container is asked; with no container, or no colour there, the button face
    // shows.
    const Control* container = control.parent();
    if (container != nullptr && container->look().backColor) {
        return toColorRef(*container->look().backColor);
    }
    return GetSysColor(COLOR_BTNFACE);
}

void paintPictureBox(HDC dc, const RECT& client, const Control& box, bool focused) {
    const Appearance& look = box.look();
    fill(dc, client, look.backColor ? toColorRef(*look.backColor) : GetSysColor(COLOR_BTNFACE));
    if (focused) {
        // A dotted outline just inside the border; the area itself stays as it is.
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, RGB(0, 0, 0));
        DrawFocusRect(dc, &client);
    }
}

// The etched edge starts half the caption's height down, so its top line runs through the
// caption's middle. With a text height of 16, the edge starts 8 down and the caption is indented
// 8.
void paintFrame(HDC dc, const RECT& client, const Control& frame, HFONT font) {
    fill(dc, client, behind(frame));
    const std::wstring caption = toUtf16(frame.caption());
    const Selected selected(dc, font);
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    RECT edge = client;
    edge.top += text.cy / 2;
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
    if (!caption.empty()) {
        const int indent = text.cy / 2;
        RECT band{client.left + indent, client.top, client.left + indent + text.cx + 4,
                  client.top + text.cy};
        // The band is 4 pixels wider than the text, and the text starts 2 in, so the line stops 2
        // pixels short on each side.
        fill(dc, band, behind(frame));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        band.left += 2;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &band,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void paintShape(HDC dc, const RECT& client, const Control& shape) {
    const Appearance& look = shape.look();
    // A shape with no fill colour shows its container's colour; the border is drawn only when a
    // border colour is set.
    fill(dc, client, look.fillColor ? toColorRef(*look.fillColor) : behind(shape));
    if (look.borderColor) {
        const UniqueBrush brush(CreateSolidBrush(toColorRef(*look.borderColor)));
        FrameRect(dc, &client, brush.get());
    }
}

void paintLabel(HDC dc, const RECT& client, const Control& label, const PaintContext& context) {
    const LabelPlace place = labelPlace(context.form, label, context.scale);
    const Appearance& look = label.look();
    // The whole area shows the container's colour, and only the body gets the label's own
    // background.
    fill(dc, client, behind(label));
    const RECT body = toRect(place.body);
    if (look.backColor) {
        fill(dc, body, toColorRef(*look.backColor));
    }
    const std::wstring caption = toUtf16(label.caption());
    const int length = static_cast<int>(caption.size());
    const int wanted =
        context.scale.pointsToPixels(look.font ? look.font->points : defaultFontPoints);
    // The size is fitted to the area's full width, measuring the caption with a trial font at each
    // size tried.
    const int fitted = fittedPixelSize(wanted, client.right - client.left, [&](int pixelSize) {
        const UniqueFont trial = createControlFont(look, context.scale, pixelSize);
        const Selected selected(dc, trial.get());
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.c_str(), length, &size);
        return static_cast<int>(size.cx);
    });
    const UniqueFont font = createControlFont(look, context.scale, fitted);
    const Selected selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look.foreColor ? toColorRef(*look.foreColor) : GetSysColor(COLOR_BTNTEXT));
    RECT text = body;
    UINT format = DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
    // Centred text spans the whole area's width and keeps only the body's top.
    if (look.alignment == Alignment::Center) {
        text.left = client.left;
        text.right = client.right;
        format |= DT_CENTER;
    }
    DrawTextW(dc, caption.c_str(), length, &text, format);
}

// Whether the face Windows chose for a font is an outline face, of the
// weight asked for (bold ones included, which it makes from an outline).
bool drawnAsAsked(HFONT font, bool bold) {
    // Measures on the screen's DC, which is released before returning.
    HDC dc = GetDC(nullptr);
    TEXTMETRICW chosen{};
    {
        const Selected selected(dc, font);
        GetTextMetricsW(dc, &chosen);
    }
    ReleaseDC(nullptr, dc);
    // TrueType and vector faces are outlines; a bold request also needs a chosen weight of at
    // least FW_BOLD (700).
    const bool outline = (chosen.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
    return outline && (!bold || chosen.tmWeight >= FW_BOLD);
}

} // namespace

UniqueFont createControlFont(const Appearance& look, const TwipScale& scale, int pixelSize) {
    // Starts from the system's message font for this DPI, so a look with no families changes only
    // the height.
    const auto dpi = static_cast<UINT>(scale.dotsPerInch());
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    LOGFONTW face = metrics.lfMessageFont;
    const PixelFont font = pixelFont(look, scale);
    // A pixel size above zero overrides the look's own size; the negative height asks for that
    // character height, not cell height.
    face.lfHeight = -(pixelSize > 0 ? pixelSize : font.pixelSize);
    face.lfWidth = 0;
    if (font.families.empty()) {
        return UniqueFont(CreateFontIndirectW(&face));
    }
    face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face.lfItalic = font.italic ? TRUE : FALSE;
    face.lfUnderline = font.underline ? TRUE : FALSE;
    face.lfStrikeOut = font.strikeOut ? TRUE : FALSE;
    face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS; // a sans-serif face where it is missing
    // The first family Windows draws as an outline face, at any size and bold
    // where asked: a raster face of the name (Wine's "MS Sans Serif", 8 and
    // 10) stays small and thin at high DPI. The generic family is the
    // system's own sans-serif face.
    for (std::size_t i = 0; i < font.families.size(); ++i) {
        // "sans-serif" leaves the face name empty, so Windows picks a face by the VARIABLE_PITCH |
        // FF_SWISS set above.
        const std::wstring family =
            font.families[i] == "sans-serif" ? std::wstring() : toUtf16(font.families[i]);
        // The buffer is zeroed first because copy adds no terminator; a name longer than the
        // buffer allows is cut to leave room for one.
        std::fill(std::begin(face.lfFaceName), std::end(face.lfFaceName), L'\0');
        family.copy(face.lfFaceName, std::min(std::size(face.lfFaceName) - 1, family.size()));
        UniqueFont candidate(CreateFontIndirectW(&face));
        // Each family but the last must pass the outline and weight test; the last one is taken as
        // it comes.
        if (i + 1 == font.families.size() || drawnAsAsked(candidate.get(), font.bold)) {
            return candidate;
        }
    }
    return nullptr;
}

void paintControl(HDC dc, const RECT& client, const Control& control, const PaintContext& context) {
    switch (control.kind()) {
    case ControlKind::PictureBox:
        paintPictureBox(dc, client, control, context.focused);
        break;
    case ControlKind::Frame:
        paintFrame(dc, client, control, context.defaultFont);
        break;
    case ControlKind::Shape:
        paintShape(dc, client, control);
        break;
    case ControlKind::Label:
        paintLabel(dc, client, control, context);
        break;
    // Buttons and text boxes are drawn by the system, so nothing is painted for them here.
    case ControlKind::CommandButton:
    case ControlKind::TextBox:
        break; // the system's own controls
    }
}

} // namespace kelvara
