// おまかせ配置: the ships left in the dock placed for the player, legal and beside the ships
// already placed, every layout as likely as any other; through the menu of the main window,
// with the ships gliding in and still movable, and a notice when the fleet cannot be made.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/ui/main_window_auto_place.h"
#include "app/ui/menu.h"
#include "board/dock.h"
#include "board/sheet.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

std::vector<CellPos> cellsOf(const ShipPlacement& p) {
    std::vector<CellPos> cells;
    for (int i = 0; i < shipLength[static_cast<std::size_t>(p.type)]; ++i) {
        cells.push_back(p.orientation == VERTICAL ? CellPos{p.column, p.row + i}
                                                  : CellPos{p.column + i, p.row});
    }
    return cells;
}

// A table with the rules' dock laid out, and the records of `placed` put where `fleet` has
// them, their cells taken in myFleet, as drops would leave them.
struct DockTable {
    DockTable(const RuleSet& rules, const std::vector<ShipPlacement>& fleet,
              const std::vector<bool>& placed)
        : table(game) {
        game.rules = rules;
        resetMatchState(game);
        table.metrics = {40, 8, 16, 16, 4};
        layoutDockRecords(table, HEADLESS_DOCK);
        const BoardGeometry g = table.geometry();
        for (std::size_t k = 0; k < placed.size(); ++k) {
            if (!placed[k]) {
                continue;
            }
            ShipRecord& rec = table.fleetRecords[k];
            rec.orientation = fleet[k].orientation;
            const Point at = g.cellOrigin(BoardSide::Fleet, fleet[k].column, fleet[k].row);
            rec.posX = at.x;
            rec.posY = at.y;
            occupyCells(table, rec, {fleet[k].column, fleet[k].row});
        }
    }
    Game game;
    Table table;
};

// Checks a choice: each dock ship once, with its type, wholly on the board, on no taken
// cell and on no cell of another; returns how many dock ships there were.
int expectLegal(const Table& table, const DockPlacements& chosen, const std::string& name) {
    const int n = table.game.boardSize();
    std::vector<int> dock;
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const ShipRecord& r = table.fleetRecords[static_cast<std::size_t>(i)];
        if (isShipType(r.type) && r.posX == r.homeX && r.posY == r.homeY) {
            dock.push_back(i);
        }
    }
    std::vector<int> indexes;
    Grid cover;
    cover.fill(NO_SHIP);
    for (const auto& [index, place] : chosen) {
        indexes.push_back(index);
        EXPECT_EQ(place.type, table.fleetRecords[static_cast<std::size_t>(index)].type) << name;
        for (const CellPos c : cellsOf(place)) {
            EXPECT_TRUE(c.col >= 0 && c.col < n && c.row >= 0 && c.row < n) << name;
            if (!Grid::inGrid(c.col, c.row)) {
                continue;
            }
            EXPECT_EQ(table.game.myFleet.at(c.col, c.row), NO_SHIP) << name << ": on a placed ship";
            EXPECT_EQ(cover.at(c.col, c.row), NO_SHIP) << name << ": two on one cell";
            cover.at(c.col, c.row) = place.type;
        }
    }
    EXPECT_EQ(indexes, dock) << name;
    return static_cast<int>(dock.size());
}

TEST(AutoPlace, EveryChoiceIsLegalBesideThePlacedShipsOverBoardsAndFleets) {
    Rand15 rand;
    rand.seed(2024);
    int checked = 0;
    for (int n = 5; n <= 10; ++n) {
        for (int b = 0; b <= 3; ++b) {
            for (int c = 0; c <= 3; ++c) {
                for (int d = 0; d <= 3; ++d) {
                    RuleSet rules;
                    rules.boardSize = n;
                    rules.shipCount = {b, c, d};
                    const auto fleet = uniformFleet(rules, TakenCells{}, wordsFrom(rand));
                    const std::string name = std::to_string(n) + ": " + std::to_string(b) +
                                             std::to_string(c) + std::to_string(d);
                    if (!fleet) {
                        // No fleet fits at all: nothing can be chosen either.
                        DockTable t(rules, {}, {});
                        EXPECT_FALSE(chooseDockPlacements(t.table, wordsFrom(rand)).has_value())
                            << name;
                        continue;
                    }
                    // Some of the fleet placed already, where a legal fleet has them: the rest
                    // always fits.
                    std::vector<bool> placed(fleet->size());
                    for (std::size_t k = 0; k < placed.size(); ++k) {
                        placed[k] = rand.next() % 2 == 0;
                    }
                    DockTable t(rules, *fleet, placed);
                    const auto chosen = chooseDockPlacements(t.table, wordsFrom(rand));
                    ASSERT_TRUE(chosen.has_value()) << name;
                    checked += expectLegal(t.table, *chosen, name);
                }
            }
        }
    }
    EXPECT_GT(checked, 500);
}

// On a 5 x 5 board with a Destroyer placed, the lone Battleship of the dock can lie in a
// number of places that can be counted; over many choices each comes about equally often.
TEST(AutoPlace, ALoneShipGoesToEveryLegalPlaceEquallyOften) {
    RuleSet rules;
    rules.boardSize = 5;
    rules.shipCount = {1, 0, 1};
    const std::vector<ShipPlacement> fleet{{Battleship, HORIZONTAL, 0, 0},
                                           {Destroyer, HORIZONTAL, 2, 2}};
    DockTable t(rules, fleet, {false, true});
    // Every legal place, counted by hand: off the Destroyer's cells (2, 2) and (3, 2).
    std::map<std::tuple<int, int, int>, int> seen;
    for (const int o : {HORIZONTAL, VERTICAL}) {
        for (int col = 0; col < 5; ++col) {
            for (int row = 0; row < 5; ++row) {
                const ShipPlacement p{Battleship, o, col, row};
                const auto cells = cellsOf(p);
                const bool fits = std::all_of(cells.begin(), cells.end(), [&](CellPos c) {
                    return c.col < 5 && c.row < 5 && t.game.myFleet.at(c.col, c.row) == NO_SHIP;
                });
                if (fits) {
                    seen[{o, col, row}] = 0;
                }
            }
        }
    }
    ASSERT_EQ(seen.size(), 14u);  // 8 flat (rows 0, 1, 3, 4) and 6 upright (columns 0, 1, 4)
    Rand15 rand;
    rand.seed(77);
    const int draws = 14 * 300;
    for (int i = 0; i < draws; ++i) {
        const auto chosen = chooseDockPlacements(t.table, wordsFrom(rand));
        ASSERT_TRUE(chosen.has_value());
        ASSERT_EQ(chosen->size(), 1u);
        const ShipPlacement& p = chosen->front().second;
        const auto it = seen.find({p.orientation, p.column, p.row});
        ASSERT_NE(it, seen.end()) << "an illegal place " << p.column << "," << p.row;
        ++it->second;
    }
    // Pearson's chi-square over the 14 places against equal shares: 13 degrees of freedom,
    // 34.5 is the 0.1 % point.
    const double expected = draws / 14.0;
    double chi = 0;
    for (const auto& [place, count] : seen) {
        EXPECT_GT(count, 0) << std::get<1>(place) << "," << std::get<2>(place);
        chi += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chi, 34.5);
}

std::string rulesFor(int board, int b, int c, int d) {
    return "[COMMON]\r\nNKAN=" + std::to_string(b) + "," + std::to_string(c) + "," +
           std::to_string(d) + "\r\nAKAN=3,2,2\r\nMASUME=" + std::to_string(board) +
           "\r\nKAISEN=6\r\nDAMAGE=0\r\n[Taro]\r\nSPEED=10\r\n";
}

TEST(AutoPlaceFromTheMenu, PlacesTheDockBesideTheDroppedShipsAndLeavesThemMovable) {
    const struct {
        int board, b, c, d;
        int dropped;  // ships dragged onto the top rows first
    } cases[] = {{10, 1, 1, 2, 0}, {10, 3, 3, 3, 2}, {5, 1, 1, 2, 1}, {7, 0, 2, 3, 2}};
    for (const auto& rc : cases) {
        const std::string name = std::to_string(rc.board) + ": " + std::to_string(rc.b) +
                                 std::to_string(rc.c) + std::to_string(rc.d);
        Folder folder;
        folder.write("S_USER.INF", rulesFor(rc.board, rc.b, rc.c, rc.d));
        ui::UiTestDriver d(application(), ui::TestClock::Virtual);
        Answers answers(d);
        Player p(folder, "/EJ /N:Taro", "lock");
        ASSERT_TRUE(p.started()) << name;
        // Not before the placement.
        EXPECT_FALSE(p.main().isMenuItemEnabled(MENU_AUTO_PLACE)) << name;
        ASSERT_TRUE(enterComputerMatch(p, answers, d)) << name;
        for (int k = 0; k < rc.dropped; ++k) {
            p.dragShip(d, k, 0, k, false);
        }
        std::vector<ShipRecord> before(p.table().fleetRecords.begin(),
                                       p.table().fleetRecords.begin() + rc.dropped);
        ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_AUTO_PLACE)) << name;
        ASSERT_TRUE(placementComplete(p.table())) << name;
        // The dropped ships stay; every ship stands on its own cells, shown where it stands.
        Grid expect;
        expect.fill(NO_SHIP);
        for (int k = 0; k < MAX_SHIPS; ++k) {
            const ShipRecord& r = p.table().fleetRecords[static_cast<std::size_t>(k)];
            if (!isShipType(r.type)) {
                continue;
            }
            if (k < rc.dropped) {
                EXPECT_EQ(r.posX, before[static_cast<std::size_t>(k)].posX) << name;
                EXPECT_EQ(r.posY, before[static_cast<std::size_t>(k)].posY) << name;
            }
            const ShipPlacement& noted = p.game().ownPlacements[static_cast<std::size_t>(k)];
            const Point corner = p.geometry().cellOrigin(BoardSide::Fleet, noted.column, noted.row);
            EXPECT_EQ((Point{r.posX, r.posY}), corner) << name << " ship " << k;
            EXPECT_EQ(noted.orientation, r.orientation) << name << " ship " << k;
            EXPECT_EQ(p.main().boardView().shownAt(k), corner) << name << " ship " << k;
            for (const CellPos c : cellsOf(noted)) {
                EXPECT_EQ(expect.at(c.col, c.row), NO_SHIP) << name << ": two on one cell";
                expect.at(c.col, c.row) = r.type;
            }
        }
        EXPECT_TRUE(p.game().myFleet.cells == expect.cells) << name;

        // A placed ship can still be moved before 配置完了: the last one goes home and back
        // with the menu, which then finds just that ship in the dock.
        int last = MAX_SHIPS - 1;
        while (!isShipType(p.table().fleetRecords[static_cast<std::size_t>(last)].type)) {
            --last;
        }
        const ShipRecord& moved = p.table().fleetRecords[static_cast<std::size_t>(last)];
        const Point grab{moved.posX + 5, moved.posY + 5};
        d.press(p.main(), ui::MouseButton::Left, grab);
        d.release(p.main(), ui::MouseButton::Left, {grab.x, p.main().clientRect().height() + 30});
        ASSERT_FALSE(placementComplete(p.table())) << name;
        ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_AUTO_PLACE)) << name;
        ASSERT_TRUE(placementComplete(p.table())) << name;

        ASSERT_TRUE(p.fire(d)) << name;
        ASSERT_EQ(p.game().phase, PHASE_AIMING) << name;
        EXPECT_FALSE(d.chooseMenuItem(p.main(), MENU_AUTO_PLACE)) << name << ": greyed now";
    }
}

TEST(AutoPlaceFromTheMenu, AFleetThatCannotBeMadeStaysInTheDockWithANotice) {
    Folder folder;
    // 27 cells on 25: the computer says at the set-up that it cannot place its fleet either.
    folder.write("S_USER.INF", rulesFor(5, 3, 3, 3));
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> boxes;
    answerBoxes(d, boxes);
    Player p(folder, "/EJ /N:Taro", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));
    p.dragShip(d, 0, 0, 0, false);
    const std::size_t before = boxes.size();
    ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_AUTO_PLACE));
    d.runFor(20);
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().text, dockCannotBePlacedText());
    EXPECT_EQ(boxes.back().caption, text::toCp932("VomakL：注意"));
    for (int k = 1; k < MAX_SHIPS; ++k) {
        const ShipRecord& r = p.table().fleetRecords[static_cast<std::size_t>(k)];
        EXPECT_EQ((Point{r.posX, r.posY}), (Point{r.homeX, r.homeY})) << k;
    }
    EXPECT_EQ(p.game().myFleet.at(0, 0), Battleship);
    // The text is the game's own kind: CP932 throughout.
    EXPECT_EQ(text::toCp932(text::toUtf8(dockCannotBePlacedText())), dockCannotBePlacedText());
}

}  // namespace
}  // namespace vomakl::runtest
