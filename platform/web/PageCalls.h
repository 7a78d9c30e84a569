// SPDX-License-Identifier: GPL-3.0-or-later
// What the C++ side asks of the page: the functions of page.js, linked in
// as Emscripten's JavaScript library. Controls go by their place in the
// form's creation order; the form's size is in CSS pixels, the controls'
// places and faces in the device's pixels; texts are UTF-8; a colour is
// 0xRRGGBB, or -1 for none of its own.
#pragma once

#include <cstdint>

extern "C" {
// Once: the page's title, icon and face for controls, and the view that its
// events go to.
void kvOpenPage(void* view, const char* title, const std::uint32_t* icon, int iconSide,
                int fontPixels);
// An element for a control. `role`: FormOutline.h's Role; `ignored`: kept
// from assistive technology, which reads the same in the chart's items.
void kvCreate(int id, int kind, int parentId, const char* objectName, int role, int ignored);
void kvLabelFor(int labelId, int controlId);
// Moves a chart's item after its others, so that items read in this order.
void kvChartItem(int id);
void kvLook(int id, int foreColor, int backColor, int fillColor, const char* families, int bold,
            int italic, int underline, int strikeOut, int centred);
void kvPlace(int id, int left, int top, int width, int height, int visible);
// A label's body inside its area, where alone its background shows, and the
// pixel size its caption fits in.
void kvLabelBody(int id, int left, int top, int width, int height, int pixelSize);
void kvCaption(int id, const char* caption);
void kvName(int id, const char* name);
void kvFormSize(int width, int height);
void kvFocus(int id, int selectAll);
void kvPointer(int busy);
void kvAnnounce(const char* text);
void kvError(const char* title, const char* text);
int kvTextWidth(int id, int pixelSize, const char* text);
// Device pixels a CSS pixel, as the page last told it.
double kvDeviceRatio();
int kvViewportWidth();
int kvViewportHeight();
}
