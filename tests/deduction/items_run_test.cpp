// The two settings items in a whole run against the computer: read from the player's
// section, shown as checks, and with them on the radar tinted after each round and the
// stronger computer firing; with them off the run is as without them.

#include <gtest/gtest.h>

#include "app/ui/menu.h"
#include "board/colours.h"
#include "board/ui/radar_overlay.h"
#include "net/ui/entry_dialog.h"
#include "tests/main_window/run_fixture.h"

namespace vomakl::runtest {
namespace {

std::string commonSection(int boardSize) {
    return "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=" + std::to_string(boardSize) +
           "\r\nKAISEN=6\r\nDAMAGE=0\r\n";
}
const std::string kCommon = commonSection(10);

int foeShotsOf(const Game& g, int round) {
    int k = 0;
    for (std::int32_t v : g.foeShots.cells) {
        k += v == round ? 1 : 0;
    }
    return k;
}

struct ItemsRun {
    Folder folder;
    ui::UiTestDriver d{application()};
    Answers answers{d};
    std::unique_ptr<Player> p;

    explicit ItemsRun(const std::string& section, const std::string& common = kCommon) {
        folder.write("S_USER.INF", common + section);
        p = std::make_unique<Player>(folder, "/N:Taro", "lock");
        answers.entryButton(p->main(), ENTRY_COMPUTER_BUTTON);
    }
    // Placement in the top rows and one round fired at two cells.
    bool playFirstRound() {
        if (!d.runUntil([&] { return p->game().phase == PHASE_PLACEMENT; }, 15000)) {
            return false;
        }
        p->dragShip(d, 0, 0, 0, false);
        p->dragShip(d, 1, 0, 1, false);
        p->dragShip(d, 2, 0, 2, false);
        if (!p->fire(d)) {
            return false;
        }
        d.press(p->main(), ui::MouseButton::Left, p->radarCell(4, 4));
        d.press(p->main(), ui::MouseButton::Left, p->radarCell(5, 5));
        const int foeVolley = p->game().foeVolleySize;
        if (!p->fire(d) ||
            !d.runUntil([&] { return p->game().phase != PHASE_WAIT_VOLLEY; }, 5000)) {
            return false;
        }
        EXPECT_EQ(foeShotsOf(p->game(), 1), foeVolley);
        return true;
    }
    // Unshot radar cells still in the board's own colour, whole.
    int plainCells() {
        const Game& g = p->game();
        const BoardGeometry geo = p->geometry();
        const ui::Colour board = colourRef(BoardColours{}.board);
        const int c = geo.cellSize;
        int plain = 0;
        for (int col = 0; col < g.boardSize(); ++col) {
            for (int row = 0; row < g.boardSize(); ++row) {
                if (g.myShots.at(col, row) != -1) {
                    continue;
                }
                const Point o = geo.cellOrigin(BoardSide::Radar, col, row);
                const Rect in = Rect::xywh(o.x + 1, o.y + 1, c - 2, c - 2);
                plain += d.countPixels(p->main(), in, board) == in.width() * in.height() ? 1 : 0;
            }
        }
        return plain;
    }
};

TEST(SettingsItems, OffByDefault) {
    ItemsRun r("");
    ASSERT_TRUE(r.playFirstRound());
    EXPECT_FALSE(r.p->main().isMenuItemChecked(MENU_DEDUCTION));
    EXPECT_FALSE(r.p->main().isMenuItemChecked(MENU_STRONG_COMPUTER));
    EXPECT_EQ(r.p->main().deductionItems().shading(), nullptr);
    EXPECT_EQ(r.plainCells(), 98);
}

TEST(SettingsItems, OnFromThePlayersSection) {
    ItemsRun r("[Taro]\r\nSUIRI=1\r\nCOMKYO=1\r\n");
    ASSERT_TRUE(r.playFirstRound());
    EXPECT_TRUE(r.p->main().isMenuItemChecked(MENU_DEDUCTION));
    EXPECT_TRUE(r.p->main().isMenuItemChecked(MENU_STRONG_COMPUTER));
    ASSERT_NE(r.p->main().deductionItems().shading(), nullptr);
    // Every cell may hold a ship after one round: all are tinted.
    EXPECT_EQ(r.plainCells(), 0);
}

TEST(SettingsItems, TheMenuTurnsThemOnAndStoresThem) {
    ItemsRun r("");
    ASSERT_TRUE(r.playFirstRound());
    ASSERT_TRUE(r.d.chooseMenuItem(r.p->main(), MENU_DEDUCTION));
    ASSERT_TRUE(r.d.chooseMenuItem(r.p->main(), MENU_STRONG_COMPUTER));
    EXPECT_TRUE(r.p->main().isMenuItemChecked(MENU_DEDUCTION));
    EXPECT_TRUE(r.p->main().deductionItems().strongOn());
    EXPECT_EQ(r.plainCells(), 0);
    const std::string stored = r.folder.read("S_USER.INF");
    EXPECT_NE(stored.find("SUIRI=1\r\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("COMKYO=1\r\n"), std::string::npos) << stored;
    // Off again: the radar is plain at once.
    ASSERT_TRUE(r.d.chooseMenuItem(r.p->main(), MENU_DEDUCTION));
    EXPECT_EQ(r.plainCells(), 98);
    EXPECT_NE(r.folder.read("S_USER.INF").find("SUIRI=0\r\n"), std::string::npos);
}

// The legend as the main window lays it out now.
OverlayLegend legendOf(MainWindow& main) {
    ui::Canvas canvas = main.canvas();
    const BoardGeometry g = main.boardGeometry();
    return overlayLegendLayout(canvas, main.boardView().legendArea, g.cellSize, g.radarLeft());
}

Rect inClient(MainWindow& main, const Rect& screen) {
    const Point at = main.screenToClient({screen.left, screen.top});
    return Rect::xywh(at.x, at.y, screen.width(), screen.height());
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// At both ends of the board sizes the legend stands on the window below the judgement
// panel, clear of it, of the balloon, the fire button and the boards.
TEST(OverlayLegend, StandsClearOfTheWindowsOwnParts) {
    for (int n : {5, 10}) {
        ItemsRun r("[Taro]\r\nSUIRI=1\r\n", commonSection(n));
        ASSERT_TRUE(r.playFirstRound()) << n;
        MainWindow& main = r.p->main();
        const OverlayLegend l = legendOf(main);
        ASSERT_TRUE(l.shown()) << n;
        const BoardGeometry g = main.boardGeometry();
        const Rect taken[] = {
            inClient(main, main.judgementPanel().rect()),
            inClient(main, main.balloon().rect()),
            main.fireButton().rect(),
            {g.radarLeft() - 2, g.radarTop() - 2, g.fleetRight() + 2, g.boardBottom() + 2},
        };
        for (const Rect& part : {l.scale, l.readout}) {
            EXPECT_TRUE(part.left >= 0 && part.top >= 0 && part.right <= main.clientRect().right &&
                        part.bottom <= main.clientRect().bottom)
                << n;
            for (const Rect& t : taken) {
                EXPECT_FALSE(overlap(part, t)) << n << ": " << t.left << "," << t.top;
            }
        }
        // Drawn: the certain ship swatch holds the top of the scale.
        const Rect ship = l.swatchRect(LEGEND_SWATCHES - 1);
        EXPECT_EQ(r.d.pixel(main, ship.left + l.swatch / 2, ship.top + l.swatch / 2),
                  colourRef(chanceColour(1000)));
    }
}

// The readout follows the pointer over the radar board: it takes the colour of the cell
// under it, changes with the cell, and is gone once the pointer leaves the board.
TEST(OverlayLegend, ReadoutFollowsThePointer) {
    ItemsRun r("[Taro]\r\nSUIRI=1\r\n");
    ASSERT_TRUE(r.playFirstRound());
    MainWindow& main = r.p->main();
    const RadarShading* shading = main.deductionItems().shading();
    ASSERT_NE(shading, nullptr);
    const OverlayLegend l = legendOf(main);
    ASSERT_TRUE(l.shown());
    const BoardGeometry g = main.boardGeometry();
    const auto cellFill = [&](int col, int row) {
        const Point o = g.cellOrigin(BoardSide::Radar, col, row);
        return r.d.pixel(main, o.x + 3, o.y + 3);
    };
    const auto readoutFill = [&] { return r.d.pixel(main, l.readout.left + 2, l.readout.top + 2); };
    // Two unshot cells of different chances.
    const Game& game = r.p->game();
    CellPos first;
    CellPos second;
    for (int i = 0; i < BOARD_CELLS && !g.onBoard(second); ++i) {
        const CellPos c{i / GRID_SIZE, i % GRID_SIZE};
        if (game.myShots.at(c.col, c.row) != -1) {
            continue;
        }
        if (!g.onBoard(first)) {
            first = c;
        } else if (chanceText((*shading)[static_cast<std::size_t>(i)]) !=
                   chanceText(
                       (*shading)[static_cast<std::size_t>(first.col * GRID_SIZE + first.row)])) {
            second = c;
        }
    }
    ASSERT_TRUE(g.onBoard(second));
    const ui::Colour background = colourRef(BoardColours{}.background);
    EXPECT_EQ(readoutFill(), background);
    r.d.moveMouse(main, r.p->radarCell(first.col, first.row));
    EXPECT_EQ(readoutFill(), cellFill(first.col, first.row));
    const ui::Bitmap atFirst = r.d.snapshot(main);
    r.d.moveMouse(main, r.p->radarCell(second.col, second.row));
    EXPECT_EQ(readoutFill(), cellFill(second.col, second.row));
    int changed = 0;
    for (int y = l.readout.top; y < l.readout.bottom; ++y) {
        for (int x = l.readout.left; x < l.readout.right; ++x) {
            changed += atFirst.pixel(x, y) != r.d.pixel(main, x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 0);
    // Into the gap between the boards: nothing pointed at.
    r.d.moveMouse(main, {g.radarLeft() + g.boardSize * g.cellSize + 4, g.radarTop() + 4});
    EXPECT_EQ(r.d.countPixels(main, l.readout, background), l.readout.width() * l.readout.height());
}

}  // namespace
}  // namespace vomakl::runtest
