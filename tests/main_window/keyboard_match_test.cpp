// The match from the keyboard: the entry, the placement, every round and the result notice
// by keys alone; the cursor that the keys show and the mouse hides; keys that never reach the
// button under the boards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/dock.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

// The dialogs answered by their keys: Tab to コンピュータ対戦 and Enter in the entry
// dialog, Enter in the result notice; every question is answered Yes.
struct KeyAnswers {
    explicit KeyAnswers(ui::UiTestDriver& d) {
        d.onMessageBox([this](const ui::MessageBoxInfo& info) {
            questions.push_back(info.text);
            return std::optional(ui::BoxResult::Yes);
        });
        d.onDialog([this, &d](ui::Dialog& dialog) {
            if (dialog.caption() == "試合形式"_sj) {
                for (int i = 0; i < 3 && !dialog.item(ENTRY_COMPUTER_BUTTON).hasFocus(); ++i) {
                    d.pressTab(dialog);
                }
                d.pressEnter(dialog);
            } else if (dialog.item(299)) {
                notices.push_back(dialog.item(299).text());
                d.pressEnter(dialog);
            }
        });
    }
    std::vector<std::string> questions;
    std::vector<std::string> notices;
};

struct KeyPlayer {
    Folder folder;
    ui::UiTestDriver d{application(), ui::TestClock::Virtual};
    KeyAnswers answers{d};
    Player p{folder, "/EJ /N:Taro", "lock"};

    bool key(const char* name) { return d.pressKey(p.main(), name); }
    CellPos cursor() { return p.main().boardView().keyCursor().radar; }
};

// The next cell of a walk over the radar board, row by row, back and forth; false at its end.
bool nextOnTheWalk(KeyPlayer& k, int n) {
    const CellPos c = k.cursor();
    const bool rightwards = c.row % 2 == 0;
    if (rightwards ? c.col < n - 1 : c.col > 0) {
        return k.key(rightwards ? "Right" : "Left");
    }
    return c.row < n - 1 && k.key("Down");
}

TEST(KeyboardMatch, AWholeMatchAgainstTheComputerByKeysAlone) {
    KeyPlayer k;
    ASSERT_TRUE(k.p.started());
    ASSERT_TRUE(k.d.runUntil([&] { return k.p.game().phase == PHASE_PLACEMENT; }, 15000));
    Game& game = k.p.game();

    // One ship to a row, from the top-left cell down.
    ASSERT_TRUE(k.key("Down"));  // the first arrow shows the cursor where it starts
    ASSERT_TRUE(k.p.main().boardView().keyCursor().shown);
    for (int row = 0; row < 4; ++row) {
        if (row > 0) {
            k.key("Down");
        }
        k.key("Space");
        k.key("Space");
    }
    ASSERT_TRUE(placementComplete(k.p.table()));
    for (int row = 0; row < 4; ++row) {
        EXPECT_GE(game.myFleet.at(0, row), 0) << row;
    }
    k.key("Return");
    ASSERT_EQ(k.answers.questions, std::vector<std::string>{"配置は完了しましたか"_sj});
    ASSERT_EQ(game.phase, PHASE_AIMING);

    const int n = game.boardSize();
    int rounds = 0;
    bool walking = true;
    while (!k.p.gone() && game.phase == PHASE_AIMING && rounds < 40) {
        const int round = game.currentRound;
        const int size = game.volleySize;
        while (walking && game.marksPlaced < size) {
            const CellPos c = k.cursor();
            if (game.myShots.at(c.col, c.row) == -1) {
                k.key("Space");
                ASSERT_EQ(game.myShots.at(c.col, c.row), round);
            }
            walking = game.marksPlaced == size || nextOnTheWalk(k, n);
        }
        int marked = 0;
        for (int col = 0; col < n; ++col) {
            for (int row = 0; row < n; ++row) {
                marked += game.myShots.at(col, row) == round ? 1 : 0;
            }
        }
        EXPECT_EQ(marked, game.marksPlaced) << "round " << round;
        k.key("Return");
        ++rounds;
        ASSERT_TRUE(k.d.runUntil(
            [&] { return k.p.gone() || game.phase != PHASE_WAIT_VOLLEY; }, 20000));
    }
    ASSERT_TRUE(k.d.runUntil([&] { return k.p.gone(); }, 20000));
    EXPECT_GE(rounds, 1);
    ASSERT_EQ(k.answers.notices.size(), 1u);
    const std::string& result = k.answers.notices[0];
    EXPECT_TRUE(result == "貴方の勝ちです"_sj || result == "貴方の負けです"_sj ||
                result == "両軍引き分けです"_sj);
}

TEST(KeyboardCursor, ShownByTheArrowsHiddenByTheMouseAndStoppedAtTheEdges) {
    KeyPlayer k;
    ASSERT_TRUE(k.p.started());
    ASSERT_TRUE(k.d.runUntil([&] { return k.p.game().phase == PHASE_PLACEMENT; }, 15000));
    const BoardView& view = k.p.main().boardView();
    EXPECT_FALSE(view.keyCursor().shown);
    k.key("Left");  // shows it, at the top-left cell
    EXPECT_TRUE(view.keyCursor().shown);
    EXPECT_EQ(view.keyCursor().fleet, (CellPos{0, 0}));
    k.key("Left");
    k.key("Up");  // at the edge: nothing
    EXPECT_EQ(view.keyCursor().fleet, (CellPos{0, 0}));
    for (int i = 0; i < 12; ++i) {
        k.key("Right");
    }
    EXPECT_EQ(view.keyCursor().fleet, (CellPos{9, 0}));
    // The frame stands out on the board: black on the default blue, inside the grid lines.
    const Point o = k.p.geometry().cellOrigin(BoardSide::Fleet, 9, 0);
    EXPECT_EQ(k.d.pixel(k.p.main(), o.x + 2, o.y + 12), ui::BLACK);
    k.key("Space");  // the Battleship, pushed left onto the board
    EXPECT_EQ(k.p.table().fleetRecords[0].posX, k.p.geometry().cellOrigin(BoardSide::Fleet, 6, 0).x);
    k.key("Right");  // its end is at the edge
    EXPECT_EQ(view.keyCursor().fleet, (CellPos{9, 0}));

    // The mouse: a move hides the cursor; a press puts the ship held by keys back and then
    // does what it always does, here grab the Cruiser in the dock.
    const ShipRecord& cruiser = k.p.table().fleetRecords[1];
    const Point onCruiser{cruiser.posX + 10, cruiser.posY + 10};
    k.d.moveMouse(k.p.main(), {onCruiser.x - 3, onCruiser.y});
    k.d.moveMouse(k.p.main(), onCruiser);
    EXPECT_FALSE(view.keyCursor().shown);
    EXPECT_NE(k.d.pixel(k.p.main(), o.x + 2, o.y + 12), ui::BLACK);
    const ShipRecord& battleship = k.p.table().fleetRecords[0];
    EXPECT_TRUE(view.drag.byKeys);  // a move leaves the held ship alone
    EXPECT_NE((Point{battleship.posX, battleship.posY}),
              (Point{battleship.homeX, battleship.homeY}));
    k.d.press(k.p.main(), ui::MouseButton::Left, onCruiser);
    EXPECT_EQ((Point{battleship.posX, battleship.posY}),
              (Point{battleship.homeX, battleship.homeY}));
    EXPECT_TRUE(view.dragActive());
    EXPECT_EQ(view.drag.heldShip, 1);
    k.d.release(k.p.main(), ui::MouseButton::Left, onCruiser);
}

// The fire button never takes the keyboard: after a click on it, Space still marks a target
// and Enter fires once.
TEST(KeyboardFocus, KeysNeverReachTheButtonUnderTheBoards) {
    KeyPlayer k;
    ASSERT_TRUE(k.p.started());
    ASSERT_TRUE(k.d.runUntil([&] { return k.p.game().phase == PHASE_PLACEMENT; }, 15000));
    Game& game = k.p.game();
    for (int i = 0; i < 4; ++i) {
        k.p.dragShip(k.d, i, 0, 2 * i, false);
    }
    ASSERT_TRUE(k.d.mouseClick(k.p.main(), FIRE_BUTTON));  // 配置完了
    ASSERT_EQ(game.phase, PHASE_AIMING);
    ASSERT_TRUE(k.d.mouseClick(k.p.main(), FIRE_BUTTON));  // an empty volley of round 1
    ASSERT_TRUE(k.d.runUntil([&] { return game.phase == PHASE_AIMING; }, 20000));
    ASSERT_EQ(game.currentRound, 2);
    k.key("Space");  // shows the cursor, and marks its cell
    EXPECT_EQ(game.phase, PHASE_AIMING);
    EXPECT_EQ(game.marksPlaced, 1);
    EXPECT_EQ(game.myShots.at(0, 0), 2);
    k.key("Space");  // takes it back
    EXPECT_EQ(game.marksPlaced, 0);
    k.key("Return");
    EXPECT_EQ(game.phase, PHASE_WAIT_VOLLEY);
}

}  // namespace
}  // namespace vomakl::runtest
