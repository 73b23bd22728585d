/*
 * Puts a real judgement panel over the fixture's main window and reads its rectangles and pixels
 * back. PanelScreen creates the panel hidden and sets up round 1 with nine shots; a test then
 * calls place, show and repaintNow in that order before it looks at pixels. The panel draws from
 * the fixture's game, so a change to the game shows after the next repaint.
 */
#include <gtest/gtest.h>

#include "game/ui/judgement_panel.h"
#include "game/ui/values/judgement_values.h"
#include "screen/ui/placement.h"
#include "screen_fixture.h"

// The judgement panel on the screen: where the game set-up puts it, its frame, and that a
// repaint shows the marks at once.

using namespace vomakl;
using namespace vomakl::paneltest;

namespace {

// The right and bottom edges of r are left out, and both pictures must cover r, as nothing here
// checks their size.
bool sameIn(const ui::Bitmap& a, const ui::Bitmap& b, const Rect& r) {
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// The base class is built first and destroyed last, so the game, metrics and main window that the
// panel is given outlive it.
struct PanelScreen : Screen {
    PanelScreen() : panel(application(), game, metrics) {
        EXPECT_TRUE(panel.create(main));
        game.currentRound = 1;
        game.volleySize = 9;
    }
    JudgementPanel panel;
};

TEST(JudgementPanel, HiddenUntilShownAndPlacedUnderTheRadarBoard) {
    PanelScreen s;
    EXPECT_FALSE(s.panel.isVisible());
    EXPECT_TRUE(s.panel.clientRect().isEmpty());
    s.panel.place();
    EXPECT_FALSE(s.panel.isVisible());
    const WindowRect expected = judgementPanelRect(s.geometry(), application().metrics());
    const Rect outer = s.panel.rect();
    // rect() is in screen coordinates but the expected place is in the main window's client area,
    // so the corner is converted first.
    EXPECT_EQ(s.main.screenToClient({outer.left, outer.top}), (Point{expected.x, expected.y}));
    EXPECT_EQ(outer.width(), expected.width);
    EXPECT_EQ(outer.height(), expected.height);
}

TEST(JudgementPanel, SunkenFrameOnLightGrey) {
    PanelScreen s;
    s.panel.place();
    s.panel.show();
    s.panel.repaintNow();
    const int w = s.panel.clientRect().width();
    const int h = s.panel.clientRect().height();
    // Many probes sit where lines meet: the white line at x = w - 4 owns the inner top right
    // corner, while the black line at x = 2 keeps the bottom left one.
    const struct {
        int x, y;
        ui::Colour colour;
    } pixels[] = {
        {w - 4, 2, ui::WHITE},      {w - 4, h - 5, ui::WHITE},      {w - 4, h - 4, ui::WHITE},
        {3, h - 4, ui::WHITE},      {2, h - 4, ui::BLACK},          {2, 3, ui::BLACK},
        {2, 2, ui::BLACK},          {w - 5, 2, ui::BLACK},          {w - 1, 0, ui::BLACK},
        {w - 1, h - 2, ui::BLACK},  {1, h - 1, ui::BLACK},          {0, h - 1, ui::LIGHT_GREY},
        {w - 2, 1, ui::LIGHT_GREY}, {w - 3, h - 3, ui::LIGHT_GREY}, {1, 1, ui::LIGHT_GREY},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(s.driver.pixel(s.panel, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

// Marking a target repaints the panel at once: only the first line changes, and unmarking
// brings back the very same picture.
TEST(JudgementPanel, RepaintShowsTheMarksAtOnce) {
    PanelScreen s;
    s.panel.place();
    s.panel.show();
    s.panel.repaintNow();
    const ui::Bitmap before = s.driver.snapshot(s.panel);
    const int w = s.panel.clientRect().width();
    const int lh = s.metrics.lineHeight;
    const Rect firstLine{3, 3, w - 4, judgementLineY(1, lh)};
    const Rect shipLines{3, judgementLineY(1, lh), w - 4, judgementLineY(3, lh) + lh};
    ASSERT_GT(s.driver.countPixels(s.panel, firstLine, ui::BLACK), 0);

    s.game.marksPlaced = 3;
    s.panel.repaintNow();
    const ui::Bitmap marked = s.driver.snapshot(s.panel);
    EXPECT_FALSE(sameIn(before, marked, firstLine));
    EXPECT_TRUE(sameIn(before, marked, shipLines));

    // Back from 6 shots left to 9: the repaint must wipe the old digits, or the whole-panel
    // comparison finds their remains.
    s.game.marksPlaced = 0;
    s.panel.repaintNow();
    EXPECT_TRUE(sameIn(before, s.driver.snapshot(s.panel), s.panel.clientRect()));
}

}  // namespace
