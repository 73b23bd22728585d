// The two settings items in a whole run against the computer: read from the player's
// section, shown as checks, and with them on the radar tinted after each round and the
// stronger computer firing; with them off the run is as without them.

#include <gtest/gtest.h>

#include "app/ui/menu.h"
#include "board/colours.h"
#include "net/ui/entry_dialog.h"
#include "tests/main_window/run_fixture.h"

namespace vomakl::runtest {
namespace {

const std::string kCommon =
    "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n";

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

    explicit ItemsRun(const std::string& section) {
        folder.write("S_USER.INF", kCommon + section);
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
        for (int col = 0; col < 10; ++col) {
            for (int row = 0; row < 10; ++row) {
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

}  // namespace
}  // namespace vomakl::runtest
