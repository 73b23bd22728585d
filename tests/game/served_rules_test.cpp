#include <gtest/gtest.h>

#include <array>

#include "app/layout.h"
#include "board/dock.h"
#include "board/sheet.h"
#include "game/computer/placement.h"
#include "game/computer/targeting.h"
#include "game/notices.h"
#include "game/rules.h"
#include "game/volley.h"
#include "game_fixture.h"
#include "tests/support/recording_notices.h"

// The hand-written rules the game keeps as written are ones it can serve: the lowest board
// of 4 with any fleet of 0 to 3 ships a type fits the window and the dock, the computer's
// placement and volleys stay on the grids, and powers up to the bound never overflow a
// volley. Run under the sanitizers every index is checked.

using namespace vomakl;
using namespace vomakl::testing;

namespace {

RuleSet lowest(std::array<int, 3> counts, std::array<int, 3> powers = {3, 2, 2}) {
    RuleSet r;
    r.boardSize = LOWEST_BOARD;
    r.shipCount = counts;
    r.attackPower = powers;
    r.roundLimit = 1;
    return r;
}

TEST(ServedRules, EveryFleetOnTheLowestBoardCanBeReachedInTheDock) {
    for (const int cell : {26, 40}) {
        ScreenMetrics m;
        m.screenWidth = cell == 40 ? 1024 : 800;
        m.screenHeight = cell == 40 ? 768 : 600;
        m.cxFrame = m.cyFrame = 4;
        m.cyCaption = 18;
        m.cxDlgFrame = m.cyDlgFrame = 3;
        for (int b = 0; b <= 3; ++b) {
            for (int c = 0; c <= 3; ++c) {
                for (int d = 0; d <= 3; ++d) {
                    SCOPED_TRACE(::testing::Message() << cell << ": " << b << c << d);
                    Game g = freshGame(lowest({b, c, d}));
                    Table table(g);
                    table.metrics = {cell, 8, 16, 16, 4};
                    const WindowRect main = mainWindowRect(m, cell, g.rules);
                    const int clientWidth = main.width - 2 * m.cxFrame;
                    layoutDockRecords(table, {m.cxDlgFrame, main.width});
                    int ships = 0;
                    for (int i = 0; i < MAX_SHIPS; ++i) {
                        const ShipRecord& rec = table.fleetRecords[static_cast<std::size_t>(i)];
                        if (rec.type < 0) {
                            continue;
                        }
                        ++ships;
                        const int width = shipLength[static_cast<std::size_t>(rec.type)] * cell;
                        // Enough of the sprite stands in the window for a press to grab it.
                        EXPECT_GT(rec.homeX + width, cell / 2) << i;
                        EXPECT_LT(rec.homeX + cell / 2, clientWidth) << i;
                    }
                    EXPECT_EQ(ships, b + c + d);
                    // The title picture (264 pixels) fits across the window.
                    EXPECT_GE(clientWidth, 264);
                }
            }
        }
    }
}

TEST(ServedRules, TheComputersFleetAndVolleysStayOnTheGrids) {
    for (int b = 0; b <= 3; ++b) {
        for (int c = 0; c <= 3; ++c) {
            for (int d = 0; d <= 3; ++d) {
                SCOPED_TRACE(::testing::Message() << b << c << d);
                Game g = freshGame(lowest({b, c, d}, {1000, -7, 0}));
                g.rand.seed(static_cast<std::uint32_t>(b * 16 + c * 4 + d + 1));
                RecordingNotices notices;
                drawComputerStyles(g);
                placeComputerFleet(g, notices);
                int placed = 0;
                for (const ShipPlacement& p : g.foePlacements) {
                    if (p.type < 0) {
                        continue;
                    }
                    ++placed;
                    EXPECT_TRUE(Grid::inGrid(p.column, p.row));
                }
                EXPECT_EQ(placed, b + c + d);
                // A fleet that fits the 16 cells is placed on the board without a report.
                if (4 * b + 3 * c + 2 * d <= 8) {
                    EXPECT_TRUE(notices.cautions.empty());
                }
                initialVolleySizes(g);
                g.currentRound = 1;
                g.foeVolleySize = 3000;  // far more shots than cells
                chooseComputerVolley(g);
                int fired = 0;
                for (int col = 0; col < GRID_SIZE; ++col) {
                    for (int row = 0; row < GRID_SIZE; ++row) {
                        const int v = g.foeShots.at(col, row);
                        if (col >= LOWEST_BOARD || row >= LOWEST_BOARD) {
                            EXPECT_EQ(v, -1) << col << "," << row;
                        } else {
                            fired += v == 1 ? 1 : 0;
                        }
                    }
                }
                EXPECT_EQ(fired, LOWEST_BOARD * LOWEST_BOARD);
            }
        }
    }
}

TEST(ServedRules, PowersAtTheBoundNeverOverflowAVolley) {
    for (const bool damage : {false, true}) {
        for (const int power : {POWER_BOUND, -POWER_BOUND}) {
            RuleSet r;
            r.shipCount = {3, 3, 3};
            r.attackPower = {power, power, power};
            r.damageRule = damage;
            Game g = freshGame(r);
            // Every cell of the grids holds a ship: the most a hostile fleet file could claim.
            g.myFleet.fill(Battleship);
            g.foeFleet.fill(Battleship);
            for (int i = 0; i < MAX_SHIPS; ++i) {
                g.foePlacements[static_cast<std::size_t>(i)] = {Battleship, HORIZONTAL, 0, i};
            }
            computeVolleySizes(g);
            const int expected = damage ? (100 * power * 10 / 4 + 5) / 10 : 9 * power;
            EXPECT_EQ(g.foeVolleySize, expected) << damage << " " << power;
        }
    }
}

}  // namespace
