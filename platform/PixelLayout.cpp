// SPDX-License-Identifier: GPL-3.0-or-later
// Controls in whole pixels.
#include "PixelLayout.h"

#include <algorithm>
#include <vector>

namespace kelvara {

namespace {

// The floor for fittedPixelSize: a caption still too wide at 6 pixels is drawn at 6 anyway.
constexpr int smallestPixelSize = 6;
constexpr int boldWeight = 700;

// A raster face that cannot be drawn bold or at every size, and the outline
// face that stands in for it where it is installed.
struct Twin {
    const char* raster;
    const char* outline;
};
constexpr Twin twins[] = {{"MS Sans Serif", "Microsoft Sans Serif"}, {"MS Serif", "Times New Roman"}};

} // namespace

// Each axis goes through toPixelSpan as start and length together, not as four separate
// conversions.
PixelRect pixelRect(const Control& control, const TwipScale& scale) {
    const PixelSpan x = scale.toPixelSpan(control.left(), control.width());
    const PixelSpan y = scale.toPixelSpan(control.top(), control.height());
    return {x.start, y.start, x.length, y.length};
}

LabelPlace labelPlace(const Form& form, const Control& label, const TwipScale& scale) {
    const PixelRect body = pixelRect(label, scale);
    int spill = 0;
    // Only a centred label with an array index of zero or more can spill; any other label gets
    // spill 0, so its area equals its body.
    if (label.look().alignment == Alignment::Center && label.index() >= 0) {
        const ControlArray& array = form.array(label.name());
        std::vector<int> halfGaps;
        if (label.index() > 0) {
            const PixelRect before = pixelRect(array(label.index() - 1), scale);
            // Half the free gap to the left neighbour, e.g. neighbour left 20, width 20, body.left
            // 50: gap 10, half 5; overlapping neighbours give a negative value.
            halfGaps.push_back((body.left - (before.left + before.width)) / 2);
        }
        if (label.index() + 1 < array.count()) {
            const PixelRect after = pixelRect(array(label.index() + 1), scale);
            halfGaps.push_back((after.left - (body.left + body.width)) / 2);
        }
        if (!halfGaps.empty()) {
            // The smaller half-gap on either side, floored at 0, so the equal spill on both sides
            // reaches neither neighbour; halves 5 and 8 give spill 5.
            spill = std::max(0, *std::min_element(halfGaps.begin(), halfGaps.end()));
        }
    }
    return {{body.left - spill, body.top, body.width + 2 * spill, body.height},
            {spill, 0, body.width, body.height}};
}

PixelFont pixelFont(const Appearance& look, const TwipScale& scale) {
    PixelFont font;
    // Without a font of its own the default points are used and families stays empty.
    font.pixelSize = scale.pointsToPixels(look.font ? look.font->points : defaultFontPoints);
    if (!look.font) {
        return font;
    }
    font.families.push_back(look.font->family);
    // A raster face gets its outline twin ahead of the generic family, e.g. "MS Serif" gives MS
    // Serif, Times New Roman, sans-serif.
    for (const Twin& twin : twins) {
        if (look.font->family == twin.raster) {
            font.families.emplace_back(twin.outline);
        }
    }
    font.families.emplace_back("sans-serif");
    font.bold = look.font->weight >= boldWeight;
    font.italic = look.font->italic;
    font.underline = look.font->underline;
    font.strikeOut = look.font->strikeOut;
    return font;
}

int fittedPixelSize(int pixelSize, int width, const TextWidth& widthAt) {
    int size = pixelSize;
    // Steps down one pixel at a time, calling widthAt each step; a start size of 6 or less is
    // returned unchanged without measuring.
    while (size > smallestPixelSize && widthAt(size) > width) {
        --size;
    }
    return size;
}

} // namespace kelvara
