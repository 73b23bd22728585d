// The main window's mouse input where the timing of the player's hand matters: a press
// while a drop's click still waits for an earlier sound, a release outside the window
// during a drag, and a double click on the fire button.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/dock.h"
#include "net/ui/entry_dialog.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

const std::string kRules =
    "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n";

// Stands in for the WAV player's wait: the next effect runs what the player does while the
// click waits for an earlier sound, as the player's message pump dispatches it.
class WaitingSound final : public GameSound {
  public:
    void playEffect(int n, bool) override {
        effects.push_back(n);
        if (duringNextEffect) {
            const std::function<void()> during = std::move(duringNextEffect);
            duringNextEffect = nullptr;
            during();
        }
    }
    void playReceivedWav(std::string_view, bool) override {}
    void playWavFile(std::string_view, bool) override {}
    void soundDone(std::uint32_t) override {}
    void playMusic(int) override {}
    bool musicOpen() const override { return false; }
    void closeEffects() override {}
    bool effectPlaying() const override { return false; }

    std::function<void()> duringNextEffect;
    std::vector<int> effects;
};

const Folder& withSettings(const Folder& folder) {
    folder.write("S_USER.INF", kRules + "[Taro]\r\nSOUND=1\r\n");
    return folder;
}

struct Placing {
    Folder folder;
    ui::UiTestDriver d{application(), ui::TestClock::Virtual};
    Answers answers{d};
    Player p{withSettings(folder), "/EJ /N:Taro", "lock"};
    WaitingSound sound;

    bool start() {
        if (!p.started()) {
            return false;
        }
        p.main().setSound(&sound);
        answers.entryButton(p.main(), ENTRY_COMPUTER_BUTTON);
        return d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000);
    }
    ~Placing() { p.main().setSound(nullptr); }
    const ShipRecord& ship(int i) { return p.table().fleetRecords[static_cast<std::size_t>(i)]; }
    Point centre(int i) {
        const int c = p.cellSize();
        return {ship(i).posX + c / 2, ship(i).posY + c / 2};
    }
    Point fleetCell(int col, int row) {
        const Point o = p.geometry().cellOrigin(BoardSide::Fleet, col, row);
        return {o.x + p.cellSize() / 2, o.y + p.cellSize() / 2};
    }
};

TEST(InputDuringADrop, APressWhileTheClickWaitsStartsTheNextDrag) {
    // What the player does with the Cruiser while the Battleship's click waits.
    enum Kind { PRESS, RELEASE };
    const struct {
        const char* name;
        std::vector<Kind> during;
        std::size_t clicksDuring;  // drop sounds asked for by the time the drop is done
    } cases[] = {
        {"press", {PRESS}, 1},
        // A press that seemed to do nothing, and the player presses again: one drag.
        {"press, release, press again", {PRESS, RELEASE, PRESS}, 1},
    };
    for (const auto& c : cases) {
        Placing s;
        ASSERT_TRUE(s.start()) << c.name;
        const Point cruiser = s.centre(1);
        s.sound.duringNextEffect = [&] {
            for (const Kind k : c.during) {
                if (k == PRESS) {
                    s.d.press(s.p.main(), ui::MouseButton::Left, cruiser);
                } else {
                    s.d.release(s.p.main(), ui::MouseButton::Left, cruiser);
                }
            }
        };
        s.p.dragShip(s.d, 0, 0, 0, false);
        EXPECT_EQ(s.p.game().myFleet.at(0, 0), Battleship) << c.name;
        EXPECT_EQ(s.sound.effects.size(), c.clicksDuring) << c.name;
        ASSERT_TRUE(s.p.main().boardView().dragActive()) << c.name;
        EXPECT_EQ(s.p.main().boardView().drag.heldShip, 1) << c.name;

        // The Cruiser follows the pointer to row 2 and lands there.
        const int dy = cruiser.y - s.ship(1).posY;
        const int dx = cruiser.x - s.ship(1).posX;
        const Point target = s.p.geometry().cellOrigin(BoardSide::Fleet, 0, 2);
        const Point end{target.x + dx, target.y + dy};
        s.d.moveMouse(s.p.main(), {end.x, cruiser.y});
        s.d.moveMouse(s.p.main(), end);
        s.d.release(s.p.main(), ui::MouseButton::Left, end);
        EXPECT_FALSE(s.p.main().boardView().dragActive()) << c.name;
        EXPECT_EQ((Point{s.ship(1).posX, s.ship(1).posY}), target) << c.name;
        EXPECT_EQ(s.p.game().myFleet.at(2, 2), Cruiser) << c.name;
        EXPECT_EQ(s.sound.effects.size(), c.clicksDuring + 1) << c.name;
    }
}

// Keys while a drop's click waits: the board's keys wait for the drop and come in their order,
// Enter with them; an Enter that comes alone presses the button at once, and the fleet it
// confirms is the one the drop has left.
TEST(KeysDuringADrop, ComeInTheirOrderAndEnterFindsTheWholeFleet) {
    const struct {
        const char* name;
        std::vector<const char*> during;  // while the Cruiser's click waits
        bool thirdByKeys;                 // the Destroyer was placed by the keys above
    } cases[] = {
        {"Enter after the last ship's keys", {"Down", "Space", "Space", "Return"}, true},
        {"Enter alone, on the last drop", {"Return"}, false},
    };
    for (const auto& c : cases) {
        Placing s;
        ASSERT_TRUE(s.start()) << c.name;
        std::vector<ui::MessageBoxInfo> boxes;
        answerBoxes(s.d, boxes);
        ASSERT_TRUE(s.d.pressKey(s.p.main(), "Space"));  // the Battleship, at the top-left cell
        ASSERT_TRUE(s.d.pressKey(s.p.main(), "Space"));
        if (!c.thirdByKeys) {
            s.p.dragShip(s.d, 2, 0, 5, false);
            ASSERT_TRUE(s.d.pressKey(s.p.main(), "Down"));  // the mouse hid the cursor
        }
        ASSERT_TRUE(s.d.pressKey(s.p.main(), "Down"));
        s.sound.duringNextEffect = [&] {
            for (const char* key : c.during) {
                s.d.pressKey(s.p.main(), key);
            }
        };
        ASSERT_TRUE(s.d.pressKey(s.p.main(), "Space"));  // the Cruiser, on row 1
        ASSERT_TRUE(s.d.pressKey(s.p.main(), "Space"));
        ASSERT_FALSE(s.sound.duringNextEffect) << c.name;
        EXPECT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(s.p.game().phase, PHASE_AIMING) << c.name;
        EXPECT_EQ(s.p.game().volleySize, 7) << c.name;
        EXPECT_EQ(s.p.game().myFleet.at(0, 1), Cruiser) << c.name;
        EXPECT_EQ(s.p.game().myFleet.at(0, c.thirdByKeys ? 2 : 5), Destroyer) << c.name;
    }
}

// A drop's click waits long, and the player drags the last ship meanwhile, then clicks
// 配置完了: the drag is kept until the drop is done, and the click after it; one click
// confirms the whole fleet.
TEST(InputDuringADrop, AClickOfTheButtonAfterAKeptDragCountsOnce) {
    Placing s;
    ASSERT_TRUE(s.start());
    std::vector<ui::MessageBoxInfo> boxes;
    answerBoxes(s.d, boxes);
    s.p.dragShip(s.d, 0, 0, 0, false);
    s.sound.duringNextEffect = [&] {
        s.p.dragShip(s.d, 2, 0, 4, false);  // kept: the Destroyer is still in the dock
        EXPECT_TRUE(s.d.mouseClick(s.p.main(), FIRE_BUTTON));
        EXPECT_EQ(s.p.game().phase, PHASE_PLACEMENT);
    };
    s.p.dragShip(s.d, 1, 0, 2, false);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(s.p.game().phase, PHASE_AIMING);
    EXPECT_EQ(s.p.game().volleySize, 7);
    EXPECT_EQ(s.p.game().myFleet.at(0, 4), Destroyer);
}

TEST(ReleaseOutsideTheWindow, EndsTheDragAndTheShipGlidesHome) {
    Placing s;
    ASSERT_TRUE(s.start());
    const ShipRecord home = s.ship(0);
    const Point grab = s.centre(0);
    s.d.press(s.p.main(), ui::MouseButton::Left, grab);
    // Over the fleet board's top row, where a drop would fit, then out past its right edge.
    const Point over = s.fleetCell(0, 0);
    s.d.moveMouse(s.p.main(), {over.x, grab.y});
    s.d.moveMouse(s.p.main(), over);
    ASSERT_EQ(s.ship(0).posY + s.p.cellSize() / 2, over.y);
    const Rect client = s.p.main().clientRect();
    const Point outside{client.width() + 40, over.y};
    s.d.moveMouse(s.p.main(), outside);
    s.d.release(s.p.main(), ui::MouseButton::Left, outside);

    EXPECT_FALSE(s.p.main().boardView().dragActive());
    EXPECT_EQ((Point{s.ship(0).posX, s.ship(0).posY}), (Point{home.posX, home.posY}));
    EXPECT_EQ(s.p.game().myFleet.at(0, 0), -1);
    EXPECT_EQ(s.sound.effects.size(), 1u);
    // The ship no longer hangs on the pointer.
    s.d.moveMouse(s.p.main(), s.fleetCell(3, 3));
    EXPECT_EQ((Point{s.ship(0).posX, s.ship(0).posY}), (Point{home.posX, home.posY}));
    EXPECT_FALSE(placementComplete(s.p.table()));
}

TEST(DoubleClickOnTheFireButton, FiresOneRoundAgainstTheComputer) {
    Placing s;
    ASSERT_TRUE(s.start());
    s.p.dragShip(s.d, 0, 9, 0, true);
    s.p.dragShip(s.d, 1, 9, 4, true);
    s.p.dragShip(s.d, 2, 9, 7, true);
    ASSERT_TRUE(s.p.fire(s.d));
    ASSERT_EQ(s.p.game().phase, PHASE_AIMING);
    ASSERT_EQ(s.p.game().currentRound, 1);
    ui::Control button = s.p.main().fireButton();

    ASSERT_TRUE(s.d.mouseClick(s.p.main(), FIRE_BUTTON));
    ASSERT_TRUE(s.d.runUntil([&] { return button.isVisible(); }, 5000));
    ASSERT_EQ(s.p.game().currentRound, 2);
    // The double click's second click finds the button back: round 2 is not fired.
    EXPECT_TRUE(s.d.mouseClick(s.p.main(), FIRE_BUTTON, true));
    s.d.runFor(50);
    EXPECT_EQ(s.p.game().phase, PHASE_AIMING);
    EXPECT_EQ(s.p.game().currentRound, 2);
    EXPECT_EQ(s.p.main().titleText().find("3"), std::string::npos);

    // A click of its own fires it.
    ASSERT_TRUE(s.d.mouseClick(s.p.main(), FIRE_BUTTON));
    ASSERT_TRUE(s.d.runUntil([&] { return s.p.game().currentRound == 3; }, 5000));
}

TEST(DoubleClickOnTheFireButton, FiresOneRoundOverASharedFolder) {
    Folder folder;
    folder.write("S_USER.INF", kRules);
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    // The second player starts once the first has joined, so that the two entry dialogs
    // never stand one inside the other's loop.
    const auto join = [&](Player& p) {
        ASSERT_TRUE(p.started());
        answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
        ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
        p.dragShip(d, 0, 9, 0, true);
        p.dragShip(d, 1, 9, 4, true);
        p.dragShip(d, 2, 9, 7, true);
        ASSERT_TRUE(p.fire(d));
    };
    Player a(folder, "/N:Aoi", "lock-a");
    join(a);
    Player b(folder, "/N:Ben", "lock-b");
    join(b);
    ASSERT_TRUE(d.runUntil(
        [&] { return a.game().phase == PHASE_AIMING && b.game().phase == PHASE_AIMING; }, 5000));
    // B has fired already, so A's round is resolved at A's next poll.
    ASSERT_TRUE(b.fire(d));
    ui::Control button = a.main().fireButton();
    ASSERT_TRUE(d.mouseClick(a.main(), FIRE_BUTTON));
    ASSERT_TRUE(d.runUntil([&] { return button.isVisible(); }, 5000));
    ASSERT_EQ(a.game().currentRound, 2);
    EXPECT_TRUE(d.mouseClick(a.main(), FIRE_BUTTON, true));
    EXPECT_EQ(a.game().phase, PHASE_AIMING);
    d.runFor(1200);  // B's polls would find a volley of round 2
    EXPECT_EQ(a.game().currentRound, 2);
    EXPECT_EQ(b.game().currentRound, 2);
    EXPECT_EQ(b.game().phase, PHASE_AIMING);
}

}  // namespace
}  // namespace vomakl::runtest
