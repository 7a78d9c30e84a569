// SPDX-License-Identifier: GPL-3.0-or-later
// The hooks through which the front end reaches the toolkit workarounds.
#include "Workarounds.h"

#include "DescriptionAnnouncement.h"
#include "FormWindow.h"
#include "FractionalScale.h"
#include "RefusedResize.h"

#include <QAccessible>

namespace kelvara::workarounds {

// The window is unused when both workarounds are compiled out.
void watchWindow([[maybe_unused]] FormWindow* window) {
#if KELVARA_FIX_REFUSED_RESIZE
    watchRefusedResizes(window);
#endif
#if KELVARA_FIX_FRACTIONAL_EDGES
    fillNativeBackground(window);
#endif
}

void beforeApplication() {
#if KELVARA_FIX_FRACTIONAL_EDGES
    roundScaleFactor();
#endif
}

void announce(QWidget* window, const QString& text) {
#if KELVARA_FIX_ANNOUNCEMENT
    announceByDescription(window, text);
#else
    // From Qt 6.8 on, the window sends Qt's own announcement event to assistive technology.
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#endif
}

} // namespace kelvara::workarounds
