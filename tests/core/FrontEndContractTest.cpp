// SPDX-License-Identifier: GPL-3.0-or-later
// The seam's rules that no toolkit can be made to show on demand: a desktop
// that frames, refuses and moves the window the way real ones do, against
// the recording view of HeadlessWindow.h. What a user meets on every front
// end is the front-end suite's (tests/frontend).
#include "HeadlessWindow.h"

namespace kelvara::test {
namespace {

using FrontEndContract = HeadlessWindow;

TEST_F(FrontEndContract, first_frame_keeps_the_outer_size_and_a_one_way_maximize_the_inner) {
    EXPECT_EQ(view.window, (PixelSize{667, 533})); // 10000 by 8000 twips at 15 a pixel
    host.framed({8, 30});
    EXPECT_EQ(view.window, (PixelSize{659, 503})); // 9880 by 7550 inside, 10000 by 8000 outside
    // Maximized vertically: a thinner frame around a taller window, still in the normal state.
    host.framed({8, 24});
    host.granted({659, 1050});
    EXPECT_EQ(form.scaleHeight(), 15750);
    EXPECT_EQ(form.height(), 15750 + 360);
    EXPECT_EQ(view.window, (PixelSize{659, 1050}));
    EXPECT_EQ(view.log, (std::vector<std::string>{"sync", "sync"}));
}

TEST_F(FrontEndContract, a_refused_size_is_taken_back_a_written_one_fits_and_an_owned_one_is_kept) {
    host.granted({500, 400});
    view.refuses = true;
    host.click(control("cmdCancel"));
    EXPECT_EQ(form.scaleWidth(), 10000); // asked for, and refused
    ASSERT_TRUE(view.owesGrant);
    host.granted(view.window);
    EXPECT_EQ(control("frmOptions").width(), 7500); // laid out for the size it has
    view.refuses = false;
    host.screenChanged({{800, 500}, 96}); // moved to a smaller screen
    host.click(control("cmdCancel"));
    EXPECT_EQ(view.window, (PixelSize{667, 499})); // the free area less a pixel
    host.stateChanged(WindowState::Maximized);
    host.granted({400, 499}); // too narrow, and the desktop owns the size: kept for the restore
    host.stateChanged(WindowState::Normal);
    host.granted({600, 400}); // the desktop's own restored size yields to it
    EXPECT_EQ(form.width(), 6500);
    EXPECT_EQ(view.window, (PixelSize{433, 400}));
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(FrontEndContract, a_size_held_for_the_restore_wins_however_the_desktop_sends_its_own) {
    const auto desktopGives = [this](PixelSize size) {
        view.window = size;
        host.granted(size);
    };
    for (const bool sizeFirst : {true, false}) {
        desktopGives({700, 550});
        host.stateChanged(WindowState::Maximized);
        desktopGives({1920, 1080});
        host.click(control("cmdCancel")); // 10000 by 8000 twips, held
        if (sizeFirst) {
            desktopGives({700, 550}); // the restored size, then the state
        }
        host.stateChanged(WindowState::Normal);
        desktopGives({700, 550}); // after it, or once more
        EXPECT_EQ(view.window, (PixelSize{667, 533})) << sizeFirst;
        desktopGives({700, 550}); // and again, late
        EXPECT_EQ(view.window, (PixelSize{667, 533})) << sizeFirst;
        desktopGives({800, 600}); // the user's next drag is the user's
        EXPECT_EQ(form.scaleWidth(), 12000) << sizeFirst;
    }
}

TEST_F(FrontEndContract, the_smallest_size_and_the_pixel_follow_the_screen) {
    EXPECT_EQ(host.smallestSize(), (PixelSize{434, 230})); // 6501 by 3450 twips, rounded up
    host.framed({10, 40});
    host.screenChanged({{420, 300}, 96});
    EXPECT_EQ(host.smallestSize(), (PixelSize{409, 230})); // the room inside the frame
    view.log.clear();
    host.screenChanged({{1920, 1080}, 144});
    EXPECT_EQ(view.window, (PixelSize{985, 740})); // 9850 by 7400 twips in smaller pixels
    EXPECT_EQ(control("imgScreen").scaleWidth(), control("imgScreen").width() - 20);
    EXPECT_EQ(host.smallestSize(), (PixelSize{651, 345}));
    EXPECT_EQ(view.log, std::vector<std::string>{"sync"});
}

TEST_F(FrontEndContract, a_tab_passes_the_filter_and_a_handler_may_type_another_key) {
    const Control& box = control("txtAnz");
    EXPECT_EQ(host.keyTyped(box, U'\t'), U'\t'); // moves the focus, raises nothing
    form.bindKeyPress("txtAnz", [](std::int16_t& key) { key = key == 'a' ? 'b' : key; });
    EXPECT_EQ(host.keyTyped(box, U'a'), U'b'); // a handler may type another in its place
}

} // namespace
} // namespace kelvara::test
