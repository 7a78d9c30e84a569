// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the reset button and the roll-count box's key filter.
#include "HeadlessWindow.h"

namespace kelvara::test {
namespace {

class Startup : public HeadlessWindow {
  protected:
    // Each of the eleven bars stands at zero height on the baseline with an empty count label,
    // while its number label still shows its sum, i + 2: from 2 at i = 0 up to 12 at i = 10.
    void expectEmptyHistogram(float baseline) {
        for (int i = 0; i <= 10; ++i) {
            EXPECT_EQ(Line1(i).height(), 0) << i;
            EXPECT_EQ(Line1(i).top(), baseline) << i;
            EXPECT_EQ(lblAnzahl(i).caption(), "") << i;
            EXPECT_EQ(lblNr(i).caption(), std::to_string(i + 2)) << i;
        }
    }
};

// The reset keeps the maximized width of 12000 rather than the design size, yet still empties the
// histogram. Its baseline, 7000 here, comes from the 9000 height.
TEST_F(Startup, reset_while_maximized_skips_only_the_size) {
    form.setWindowState(WindowState::Maximized);
    form.userResize(12000, 9000);
    rollSeries("500");
    view.clear();
    form.click("cmdCancel");
    EXPECT_EQ(form.scaleWidth(), 12000);
    expectEmptyHistogram(7000);
    EXPECT_TRUE(view.errors.empty());
    form.userResize(12000, 1000); // positions go negative, written without clamping
    expectEmptyHistogram(-1000);
    EXPECT_EQ(imgScreen().height(), -500);
}

// Every 16-bit code is tried. Digits and backspace (8) pass unchanged and any other code comes
// back as 0. ASSERT stops at the first wrong code, so one fault does not report thousands of
// times.
TEST_F(Startup, key_filter_keeps_only_digits_and_backspace) {
    for (int code = -32768; code <= 32767; ++code) {
        const auto typed = static_cast<std::int16_t>(code);
        const bool digitOrBackspace = (code >= '0' && code <= '9') || code == 8;
        ASSERT_EQ(form.keyPress("txtAnz", typed), digitOrBackspace ? typed : 0) << code;
    }
}

} // namespace
} // namespace kelvara::test
