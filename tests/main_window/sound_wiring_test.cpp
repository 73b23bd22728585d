// The main window on the desktop's real sound path: a drop's click plays through the sound
// server and its end comes back to the main window as MM_WOM_DONE; closing stops a sound
// still playing.

#include <gtest/gtest.h>

#include <filesystem>

#include "net/ui/entry_dialog.h"
#include "run_fixture.h"
#include "tests/sound/server.h"

namespace vomakl::runtest {
namespace {

void copyEffects(const Folder& folder) {
    for (const char* name : {"koma0.wav", "koma1.wav"}) {
        std::filesystem::copy_file(std::string(VOMAKL_PROGRAM_DIR) + "/" + name,
                                   folder.file(name));
    }
}

TEST(SoundWiring, ADropClicksAndTheEndOfTheSoundComesBack) {
    VOMAKL_NEED_SOUND_SERVER();
    Folder folder;
    copyEffects(folder);
    folder.write("S_USER.INF", "[Taro]\r\nSOUND=1\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    Player p(folder, "/N:Taro", "lock", true);
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));

    p.dragShip(d, 0, 0, 0, false);
    ASSERT_TRUE(p.run().sound().effectPlaying());
    EXPECT_TRUE(d.runUntil([&] { return !p.run().sound().effectPlaying(); }, 5000));

    // Closing while the next click plays stops it.
    p.dragShip(d, 1, 0, 2, false);
    ASSERT_TRUE(p.run().sound().effectPlaying());
    p.main().close();
    EXPECT_TRUE(p.gone());
    EXPECT_FALSE(p.run().sound().effectPlaying());
}

// The click of the last drop waits for the click before it, and the loop runs meanwhile: a
// press of 配置完了 that comes then confirms the fleet as the player left it, whichever ship
// was dropped last, and round 1 has the whole fleet's shots.
TEST(SoundWiring, APlacementConfirmedWhileTheLastDropClicksCountsEveryShip) {
    VOMAKL_NEED_SOUND_SERVER();
    const struct {
        const char* name;
        int order[4];  // the records in the order they are dropped
    } cases[] = {{"a destroyer last", {0, 1, 2, 3}}, {"the battleship last", {1, 2, 3, 0}}};
    const CellPos cells[4] = {{0, 0}, {0, 2}, {0, 4}, {0, 6}};
    for (const auto& c : cases) {
        Folder folder;
        copyEffects(folder);
        folder.write("S_USER.INF", "[Taro]\r\nSOUND=1\r\nSPEED=10\r\n");
        ui::UiTestDriver d(application(), ui::TestClock::Virtual);
        Answers answers(d);
        Player p(folder, "/N:Taro", "lock", true);
        ASSERT_TRUE(p.started());
        ASSERT_TRUE(enterComputerMatch(p, answers, d));
        for (int i = 0; i < 3; ++i) {
            const int k = c.order[i];
            p.dragShip(d, k, cells[k].col, cells[k].row, false);
        }
        // The third drop still clicks: the last one's click will wait for it.
        ASSERT_TRUE(p.run().sound().effectPlaying()) << c.name;
        ASSERT_TRUE(d.queueMouseClick(p.main(), FIRE_BUTTON));
        const int last = c.order[3];
        p.dragShip(d, last, cells[last].col, cells[last].row, false);
        // The click and the question were handled inside the release: one press did it.
        EXPECT_EQ(p.game().phase, PHASE_AIMING) << c.name;
        EXPECT_EQ(d.messageBoxes().size(), 1u) << c.name;
        EXPECT_EQ(p.game().volleySize, 9) << c.name;
        const ShipPlacement& noted = p.game().ownPlacements[static_cast<std::size_t>(last)];
        EXPECT_EQ((CellPos{noted.column, noted.row}), cells[last]) << c.name;
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(p.game().myFleet.at(cells[k].col, cells[k].row), 0) << c.name << " " << k;
        }
        p.main().close();
    }
}

}  // namespace
}  // namespace vomakl::runtest
