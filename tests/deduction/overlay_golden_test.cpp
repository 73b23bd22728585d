// The deduction overlay on the radar board: golden pictures on three board colours at both
// cell sizes, the game's own marks over it, and its contrast on every board and background
// colour the colour dialog can set.

#include <gtest/gtest.h>

#include "board/ui/boards.h"
#include "board/ui/radar_overlay.h"
#include "game/deduction/deduction.h"
#include "history_fixture.h"
#include "platform/text/text.h"
#include "tests/board/screen_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;
using namespace vomakl::literals;

namespace {

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_DEDUCTION_GOLDEN_DIR) + "/" + name + ".png";
}

Rgb rgbOf(ui::Colour c) {
    return {ui::redOf(c), ui::greenOf(c), ui::blueOf(c)};
}

// Three rounds at the default rules: the Battleship hit twice in each of the first two and
// so sunk, a Destroyer hit once, round 3 all misses (which leaves J7 no room for a ship);
// round 4's targets are marked.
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
        {{4, 4}, {3, 6}, {0, 3}, {6, 1}, {9, 5}, {2, 0}, {8, 6}, {9, 7}}};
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

// The legend's place in the test window: below the boards, as below the judgement panel.
Rect legendAreaOf(const BoardGeometry& g) {
    return {2, g.boardBottom() + 6, g.fleetLeft() - 4, g.boardBottom() + 6 + g.cellSize};
}

struct ColourCase {
    const char* name;
    BoardColours colours;
};
const ColourCase kColourCases[] = {
    {"blue", BoardColours{}},
    {"yellow", {{255, 224, 32}, {255, 255, 255}}},
    {"grey", {{128, 128, 128}, {0, 0, 0}}},
};

TEST(OverlayGolden, ThreeBoardColoursAtBothCellSizes) {
    for (const ColourCase& cc : kColourCases) {
        for (int cellSize : {26, 40}) {
            Screen s(cellSize, 10, Screen::Sheet::Real);
            ASSERT_FALSE(s.sheet.isNull());
            const Overlaid o = showHistory(s);
            ASSERT_TRUE(o.deduction.agrees());
            BoardView& view = s.window.view;
            view.colours = cc.colours;
            view.shading = &o.shading;
            view.legendArea = legendAreaOf(s.table().geometry());
            s.repaint(PHASE_AIMING);
            const Point g7 = s.table().geometry().cellOrigin(BoardSide::Radar, 6, 4);
            view.pointAt(g7.x + 3, g7.y + 3);
            const ui::GoldenCheck check = ui::checkGolden(
                s.driver, s.window,
                goldenPath(std::string("overlay_") + cc.name + "_c" + std::to_string(cellSize)));
            EXPECT_TRUE(check.ok) << check.message;
        }
    }
}

// The history's proofs, which the pictures show: the sunk Battleship's four hits, the
// misses of round 3, and J7 between them.
TEST(Overlay, HistoryProvesHitsAndWater) {
    Screen s(26, 10);
    const Overlaid o = showHistory(s);
    for (int c = 2; c <= 5; ++c) {
        EXPECT_EQ(o.shading[static_cast<std::size_t>(c * 10 + 2)].proof, RADAR_SHIP) << c;
    }
    EXPECT_EQ(o.shading[9 * 10 + 6].proof, RADAR_EMPTY);
    EXPECT_EQ(s.game.myShots.at(9, 6), -1);
}

// Where the overlay fills a cell, a shot mark drawn there is the same as without it.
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
            const int mid = g.cellSize / 2;
            EXPECT_EQ(plain.pixel(at.x + mid, at.y + mid), tinted.pixel(at.x + mid, at.y + mid))
                << c << "," << r;
            ++compared;
        }
    }
    EXPECT_GT(compared, 20);
}

// Unshot and shot cells alike: 0 and 1000 only where proven, open cells within 1 to 999
// however sure the figures are; nothing at all when no fleet agrees.
TEST(Overlay, ShadingFollowsTheFigures) {
    Screen s(26, 10);
    const Overlaid o = showHistory(s);
    for (std::size_t i = 0; i < BOARD_CELLS; ++i) {
        const CellProof proof = o.deduction.proof[i];
        const int chance = o.shading[i].chance;
        EXPECT_EQ(chance == 0, proof == CellProof::Empty) << i;
        EXPECT_EQ(chance == 1000, proof == CellProof::Ship) << i;
        EXPECT_NEAR(chance, o.deduction.shipProbability[i] * 1000.0,
                    0.5 + (proof == CellProof::Open))
            << i;
    }
    EXPECT_EQ(radarShadingOf(Deduction{}), RadarShading{});
    Deduction sure;
    sure.samples = 10;
    sure.shipProbability[0] = 1.0;  // every drawn fleet, but not proven
    sure.shipProbability[1] = 0.0001;
    const RadarShading sampled = radarShadingOf(sure);
    EXPECT_EQ(sampled[0].chance, 999);
    EXPECT_EQ(sampled[1].chance, 1);
    EXPECT_EQ(sampled[2].chance, 1);
}

TEST(Overlay, ChanceTextNeverClaimsCertaintyItHasNot) {
    struct Case {
        RadarShade shade;
        const char* text;
    };
    const Case cases[] = {
        {{0, RADAR_EMPTY}, "0％"},    {{1000, RADAR_SHIP}, "100％"}, {{1, RADAR_OPEN}, "<1％"},
        {{4, RADAR_OPEN}, "<1％"},    {{5, RADAR_OPEN}, "1％"},      {{374, RADAR_OPEN}, "37％"},
        {{375, RADAR_OPEN}, "38％"},  {{994, RADAR_OPEN}, "99％"},   {{995, RADAR_OPEN}, ">99％"},
        {{999, RADAR_OPEN}, ">99％"}, {{0, RADAR_OPEN}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chanceText(c.shade), text::toCp932(c.text)) << c.shade.chance;
    }
}

// The colour dialog sets any board colour: on every one of a grid over the whole range the
// scale's cells keep their order and spread, the cross of certain water stands out on its
// cell, and a certain ship's frame on its fill, with the ship cell unlike a plain board cell.
TEST(Overlay, ReadsOnEveryBoardColour) {
    application();  // the toolkit, before any canvas
    const int levels[] = {0, 51, 102, 153, 204, 255};
    const int scale[] = {5, 20, 50, 100, 200, 300, 500, 700, 900, 995};
    for (int cellSize : {26, 40}) {
        BoardGeometry g;
        g.cellSize = cellSize;
        g.boardSize = 10;
        ui::Bitmap picture = ui::Bitmap::colour(g.fleetRight(), g.boardBottom() + 10);
        ui::Canvas canvas(picture);
        Grid shots;
        shots.fill(-1);
        shots.at(1, 0) = 1;
        RadarShading shading{};
        shading[0] = {0, RADAR_EMPTY};
        shading[10] = {1000, RADAR_SHIP};  // fired at
        shading[20] = {1000, RADAR_SHIP};  // not fired at
        for (int k = 0; k < 10; ++k) {
            shading[static_cast<std::size_t>(k * 10 + 1)] = {static_cast<std::uint16_t>(scale[k]),
                                                             RADAR_OPEN};
        }
        const int mid = cellSize / 2;
        const auto at = [&](int col, int row, int dx, int dy) {
            const Point o = g.cellOrigin(BoardSide::Radar, col, row);
            return rgbOf(picture.pixel(o.x + dx, o.y + dy));
        };
        for (int red : levels) {
            for (int green : levels) {
                for (int blue : levels) {
                    const Rgb board{red, green, blue};
                    SCOPED_TRACE(::testing::Message()
                                 << cellSize << ": " << red << "," << green << "," << blue);
                    drawBoards(canvas, g, board);
                    drawRadarOverlay(canvas, g, board, shots, shading);
                    EXPECT_GE(contrastRatio(at(0, 0, mid, mid), at(0, 0, 2, 2)), 4.5);
                    for (int col : {1, 2}) {
                        const Rgb fill = at(col, 0, mid, mid);
                        const Rgb edge = at(col, 0, 4, mid);
                        EXPECT_GE(contrastRatio(fill, edge), 4.5) << col;
                        EXPECT_GE(std::max(contrastRatio(fill, board), contrastRatio(edge, board)),
                                  3.0)
                            << col;
                    }
                    for (int k = 1; k < 10; ++k) {
                        EXPECT_GT(contrastRatio(at(k, 1, mid, mid), at(k - 1, 1, mid, mid)), 1.05)
                            << k;
                    }
                    EXPECT_GE(contrastRatio(at(0, 1, mid, mid), at(9, 1, mid, mid)), 7.0);
                }
            }
        }
    }
}

// The scale's lightness rises with the chance all along it, so that the legend reads in
// one direction: relative luminance as contrast against black.
TEST(Overlay, ScaleLightensWithTheChance) {
    double last = 0;
    for (int chance = 0; chance <= 1000; chance += 10) {
        const double l = contrastRatio(chanceColour(chance), {0, 0, 0});
        EXPECT_GT(l, last) << chance;
        last = l;
    }
    for (int i = 1; i < static_cast<int>(std::size(LEGEND_CHANCES)); ++i) {
        EXPECT_GE(
            contrastRatio(chanceColour(LEGEND_CHANCES[i]), chanceColour(LEGEND_CHANCES[i - 1])),
            1.3)
            << LEGEND_CHANCES[i];
    }
}

// On every background the legend's frames stand out, and every swatch's percentage and
// the readout's text stand out on their fills.
TEST(Overlay, LegendReadsOnEveryBackground) {
    application();
    const int levels[] = {0, 64, 128, 192, 255};
    ui::Bitmap picture = ui::Bitmap::colour(400, 60);
    ui::Canvas canvas(picture);
    const OverlayLegend l = overlayLegendLayout(canvas, Rect{0, 0, 400, 60}, 40, 10);
    ASSERT_TRUE(l.shown());
    const RadarShade pointed{374, RADAR_OPEN};
    const auto standsOut = [&](const Rect& r, Rgb fill) {
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            for (int x = r.left + 1; x < r.right - 1; ++x) {
                if (contrastRatio(rgbOf(picture.pixel(x, y)), fill) >= 4.5) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int red : levels) {
        for (int green : levels) {
            for (int blue : levels) {
                const BoardColours colours{{0, 128, 255}, {red, green, blue}};
                SCOPED_TRACE(::testing::Message() << red << "," << green << "," << blue);
                const ui::Brush old = canvas.selectBrush({colourRef(colours.background)});
                canvas.patBlt(0, 0, 400, 60);
                canvas.selectBrush(old);
                drawOverlayLegend(canvas, l, colours);
                drawOverlayReadout(canvas, l, colours, &pointed);
                for (int i = 0; i < LEGEND_SWATCHES; ++i) {
                    const Rect r = l.swatchRect(i);
                    EXPECT_GE(contrastRatio(rgbOf(picture.pixel(r.left, r.top + l.swatch / 2)),
                                            colours.background),
                              4.5)
                        << i;
                    const Rgb fill = rgbOf(picture.pixel(r.left + 2, r.top + 2));
                    EXPECT_TRUE(standsOut(r, fill)) << i;
                }
                EXPECT_TRUE(standsOut(l.readout, chanceColour(374)));
            }
        }
    }
}

}  // namespace
