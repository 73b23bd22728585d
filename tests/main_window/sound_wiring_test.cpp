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
    answers.entryButton(p.main(), ENTRY_COMPUTER_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));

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

}  // namespace
}  // namespace vomakl::runtest
