// The deduction overlay on the radar board: golden pictures at both cell sizes, and the
// game's own marks over it.

#include <gtest/gtest.h>

#include "board/ui/radar_overlay.h"
#include "game/deduction/deduction.h"
#include "history_fixture.h"
#include "tests/board/screen_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_DEDUCTION_GOLDEN_DIR) + "/" + name + ".png";
}

// Three rounds at the default rules: the Battleship hit twice and sunk by round 3, a
// Destroyer hit once, the rest misses; round 4's targets are marked.
struct Overlaid {
    Deduction deduction;
    RadarShading shading;
};

Overlaid showHistory(Screen& s) {
    const std::vector<ShipPlacement> hidden = {{Battleship, HORIZONTAL, 2, 2},
                                               {Cruiser, VERTICAL, 7, 4},
                                               {Destroyer, HORIZONTAL, 0, 8},
                                               {Destroyer, VERTICAL, 9, 0}};
    const Volleys volleys = {
        {{2, 2}, {3, 2}, {6, 6}, {0, 0}, {4, 7}, {9, 9}, {5, 0}, {1, 5}, {8, 1}},
        {{4, 2}, {5, 2}, {0, 8}, {3, 4}, {6, 8}, {1, 1}, {8, 7}, {5, 5}, {2, 9}},
        {{4, 4}, {3, 6}, {0, 3}, {6, 1}, {9, 5}, {2, 0}}};
    const Played p = playAgainst(RuleSet{}, hidden, volleys);
    Game& g = s.game;
    g.myShots = p.game.myShots;
    g.myVolleyHit = p.game.myVolleyHit;
    g.roundHits = p.game.roundHits;
    g.currentRound = p.game.currentRound;
    g.myShots.at(7, 7) = g.currentRound;
    g.myShots.at(5, 8) = g.currentRound;
    Overlaid o;
    o.deduction = deduce(observe(p.game));
    o.shading = radarShadingOf(o.deduction);
    return o;
}

TEST(OverlayGolden, BothCellSizes) {
    for (int cellSize : {26, 40}) {
        Screen s(cellSize, 10, Screen::Sheet::Real);
        ASSERT_FALSE(s.sheet.isNull());
        const Overlaid o = showHistory(s);
        ASSERT_TRUE(o.deduction.agrees());
        s.window.view.shading = &o.shading;
        s.repaint(PHASE_AIMING);
        const ui::GoldenCheck check = ui::checkGolden(
            s.driver, s.window, goldenPath("overlay_c" + std::to_string(cellSize)));
        EXPECT_TRUE(check.ok) << check.message;
    }
}

// Where the overlay tints a cell, a shot mark drawn there is the same as without it.
TEST(Overlay, ShotMarksStayOnTop) {
    Screen plain(26, 10);
    Screen tinted(26, 10);
    showHistory(plain);
    const Overlaid o = showHistory(tinted);
    tinted.window.view.shading = &o.shading;
    plain.repaint(PHASE_AIMING);
    tinted.repaint(PHASE_AIMING);
    const BoardGeometry g = plain.table().geometry();
    int compared = 0;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if (plain.game.myShots.at(c, r) == -1) {
                continue;
            }
            const Point at = g.cellOrigin(BoardSide::Radar, c, r);
            // The mark's middle, away from the corner a proven hit is marked in.
            const int mid = g.cellSize / 2;
            EXPECT_EQ(plain.pixel(at.x + mid, at.y + mid), tinted.pixel(at.x + mid, at.y + mid))
                << c << "," << r;
            ++compared;
        }
    }
    EXPECT_GT(compared, 20);
}

// The tint stands out on any board colour.
TEST(Overlay, TintReadsOnEveryBoardColour) {
    const Rgb boards[] = {{0, 128, 255}, {255, 48, 0}, {255, 255, 0}, {0, 0, 0},
                          {255, 255, 255}, {128, 128, 128}, {255, 0, 255}};
    for (const Rgb& b : boards) {
        const Rgb t = overlayTint(b);
        const int d = std::abs(t.red - b.red) + std::abs(t.green - b.green) + std::abs(t.blue - b.blue);
        EXPECT_GE(d, 300) << b.red << "," << b.green << "," << b.blue;
    }
}

// Unshot cells: none where no fleet can be, full where every fleet is, between otherwise.
TEST(Overlay, ShadingFollowsTheFigures) {
    Screen s(26, 10);
    const Overlaid o = showHistory(s);
    for (std::size_t i = 0; i < BOARD_CELLS; ++i) {
        const double p = o.deduction.shipProbability[i];
        EXPECT_EQ(o.shading[i].chance == 0, p == 0.0) << i;
        EXPECT_EQ(o.shading[i].chance == 255, p == 1.0) << i;
    }
    EXPECT_EQ(radarShadingOf(Deduction{}), RadarShading{});
}

}  // namespace
