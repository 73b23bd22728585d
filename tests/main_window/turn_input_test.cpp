// Placing ships as players drag them: straight across from the dock to a cell, the path
// crossing the fleet board's left edge wherever it happens to, and the ship turned on purpose
// with the right button or R while it is held.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/computer/uniform_fleet.h"
#include "net/ui/entry_dialog.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

struct RuleCase {
    int board;
    int ships[3];  // Battleships, Cruisers, Destroyers
    int cellSize;
};

std::string rulesFor(const RuleCase& c) {
    return "[COMMON]\r\nNKAN=" + std::to_string(c.ships[0]) + "," + std::to_string(c.ships[1]) +
           "," + std::to_string(c.ships[2]) + "\r\nAKAN=3,2,2\r\nMASUME=" +
           std::to_string(c.board) + "\r\nKAISEN=6\r\nDAMAGE=0\r\n[Taro]\r\nSPEED=10\r\n";
}

// The screen the run sees: wide screens give 40-pixel cells, narrow ones 26.
class ScreenFor {
  public:
    explicit ScreenFor(int cellSize) {
        application().setScreenSize(cellSize == 40 ? 1024 : 800, cellSize == 40 ? 768 : 600);
    }
    ~ScreenFor() { application().setScreenSize(1024, 768); }
};

const RuleCase kRuleCases[] = {
    {10, {3, 3, 3}, 40}, {10, {3, 3, 3}, 26}, {10, {0, 0, 1}, 40}, {10, {1, 2, 0}, 26},
    {5, {1, 1, 2}, 40},  {5, {0, 3, 0}, 26},  {5, {3, 0, 0}, 40},  {5, {2, 0, 3}, 26},
};

TEST(TurnOnPurpose, EveryShipDraggedStraightToItsCellLandsTurnedAsWanted) {
    int turnsOnPurpose = 0;
    int edgeTurns = 0;
    for (const RuleCase& rc : kRuleCases) {
        const std::string name = std::to_string(rc.board) + " x " + std::to_string(rc.board) +
                                 ", " + std::to_string(rc.ships[0]) +
                                 std::to_string(rc.ships[1]) + std::to_string(rc.ships[2]) +
                                 ", C " + std::to_string(rc.cellSize);
        ScreenFor screen(rc.cellSize);
        Folder folder;
        folder.write("S_USER.INF", rulesFor(rc));
        ui::UiTestDriver d(application(), ui::TestClock::Virtual);
        Answers answers(d);
        Player p(folder, "/EJ /N:Taro", "lock");
        ASSERT_TRUE(p.started()) << name;
        ASSERT_TRUE(enterComputerMatch(p, answers, d)) << name;
        ASSERT_EQ(p.cellSize(), rc.cellSize) << name;

        Rand15 rand;
        rand.seed(static_cast<std::uint32_t>(rc.board * 100 + rc.cellSize));
        const auto layout = uniformFleet(p.game().rules, TakenCells{}, wordsFrom(rand));
        ASSERT_TRUE(layout.has_value()) << name;
        const int c = p.cellSize();
        const BoardGeometry g = p.geometry();
        for (std::size_t k = 0; k < layout->size(); ++k) {
            const ShipPlacement& want = (*layout)[k];
            const ShipRecord& rec = p.table().fleetRecords[k];
            ASSERT_EQ(rec.type, want.type) << name;
            // Held at the middle of its first cell, which a turn about the pointer keeps under
            // it. The turn at the edge then shifts the ship by that step's move, less than
            // half a cell on this path of small steps: the drop snaps it to the cell.
            const Point from{rec.posX + c / 2, rec.posY + c / 2};
            const Point corner = g.cellOrigin(BoardSide::Fleet, want.column, want.row);
            const Point to{corner.x + c / 2, corner.y + c / 2};
            d.press(p.main(), ui::MouseButton::Left, from);
            int orientation = rec.orientation;
            const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 8 + 1;
            for (int step = 1; step <= steps; ++step) {
                d.moveMouse(p.main(), {from.x + (to.x - from.x) * step / steps,
                                       from.y + (to.y - from.y) * step / steps});
                edgeTurns += rec.orientation != orientation;
                orientation = rec.orientation;
            }
            if (rec.orientation != want.orientation) {
                // Every other ship by the right button, the rest by R.
                if (k % 2 == 0) {
                    d.press(p.main(), ui::MouseButton::Right, to);
                } else {
                    ASSERT_TRUE(d.pressKey(p.main(), "R"));
                }
                ++turnsOnPurpose;
            }
            ASSERT_EQ(rec.orientation, want.orientation) << name << " ship " << k;
            d.release(p.main(), ui::MouseButton::Left, to);
            EXPECT_EQ((Point{rec.posX, rec.posY}), corner) << name << " ship " << k;
        }
        ASSERT_TRUE(p.fire(d)) << name;
        ASSERT_EQ(p.game().phase, PHASE_AIMING) << name;
        for (std::size_t k = 0; k < layout->size(); ++k) {
            const ShipPlacement& noted = p.game().ownPlacements[k];
            const ShipPlacement& want = (*layout)[k];
            EXPECT_EQ(noted.orientation, want.orientation) << name << " ship " << k;
            EXPECT_EQ((CellPos{noted.column, noted.row}), (CellPos{want.column, want.row}))
                << name << " ship " << k;
        }
    }
    // Both kinds of turn were met: the board's left edge turned ships, and the turns on
    // purpose set them right.
    EXPECT_GT(edgeTurns, 0);
    EXPECT_GT(turnsOnPurpose, 0);
}

}  // namespace
}  // namespace vomakl::runtest
