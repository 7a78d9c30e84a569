// SPDX-License-Identifier: GPL-3.0-or-later
// The roll series: counts, bars, labels, what a screen reader is told, and
// the ways a series can fail.
#include "Dice.h"
#include "HeadlessWindow.h"

namespace kelvara::test {
namespace {

class RollSeries : public HeadlessWindow {
  protected:
    void expectBarsAndLabelsShowTally() {
        const float baseline = frmOptions().top() - 500;
        for (int i = 0; i <= 10; ++i) {
            EXPECT_EQ(Line1(i).height(), frmMain.Tally()(i)) << i;
            EXPECT_EQ(Line1(i).top() + Line1(i).height(), baseline) << i;
            EXPECT_EQ(lblAnzahl(i).caption(), std::to_string(frmMain.Tally()(i))) << i;
            EXPECT_EQ(lblAnzahl(i).top(), Line1(i).top() - 450) << i;
            EXPECT_EQ(lblAnzahl(i).left(), Line1(i).left()) << i;
            EXPECT_EQ(lblAnzahl(i).width(), Line1(i).width()) << i;
            EXPECT_TRUE(lblAnzahl(i).visible()) << i;
        }
    }
};

TEST_F(RollSeries, series_add_up_across_a_resize_and_the_pointer_comes_at_once) {
    random = RandomSource::playing(everyThrowInTurn());
    rollSeries("5000"); // 138 rounds of all 36 throws, then 32 more
    expectBarsAndLabelsShowTally();
    // The pointer at once, busy then the arrow; the rest after the event's sync.
    EXPECT_EQ(std::vector(view.log.begin(), view.log.begin() + 3),
              (std::vector<std::string>{"pointer 11", "pointer 1", "sync"}));
    form.userResize(8000, 6000);
    rollSeries("40000"); // a new sequence: all 36 throws again from the first
    EXPECT_EQ(frmMain.Tally()(0), 139 + 1112);
    EXPECT_EQ(frmMain.Tally().total(), 45000);
    expectBarsAndLabelsShowTally();
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(RollSeries, a_full_count_leaves_the_bar_one_ahead_and_tells_the_count) {
    random = RandomSource::playing({0}); // every roll is 1 + 1
    rollSeries("40000");
    EXPECT_EQ(view.errors, std::vector{ErrorKind::Overflow});
    EXPECT_EQ(frmMain.Tally()(0), 32767);
    EXPECT_EQ(Line1(0).height(), 32768); // the bar moved before the count failed
    EXPECT_EQ(Line1(0).top() + Line1(0).height(), frmOptions().top() - 500);
    // A screen reader hears the count the labels show, not the bar's height.
    EXPECT_EQ(Line1(0).accessibleName(), "Summe 2: 32767");
}

TEST(Dice, faces_change_exactly_at_each_sixth) {
    // A draw's top 24 bits are r in 2^-24 steps; the face is r * 6 + 1 rounded
    // down. The last draw of each sixth and the first of the next:
    // k * 2^24 / 6 rounded up is where face k + 1 starts.
    const std::pair<std::uint32_t, std::uint32_t> faces[] = {
        {0x00000000, 1}, {0x2AAAAAFF, 1}, {0x2AAAAB00, 2}, {0x555555FF, 2},
        {0x55555600, 3}, {0x7FFFFFFF, 3}, {0x80000000, 4}, {0xAAAAAAFF, 4},
        {0xAAAAAB00, 5}, {0xD55555FF, 5}, {0xD5555600, 6}, {0xFFFFFFFF, 6}};
    for (const auto& [draw, face] : faces) {
        EXPECT_EQ(Die::of(draw).face(), face) << std::hex << draw;
    }
}

} // namespace
} // namespace kelvara::test
