// The main window without a sound server: with /T the first failed click is reported once,
// as "ＷＡＶＥ出力警告", and the run goes on silently; without /T nothing is shown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"
#include "sound/wave_player.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

// This process must find no sound server, whatever runs on the machine: set before anything
// of the toolkit or the sound library starts.
[[maybe_unused]] const bool noSoundServer = [] {
    return setenv("PULSE_SERVER", "unix:/nonexistent/vomakl-no-sound-server", 1) == 0;
}();

class WithoutSoundServer : public ::testing::TestWithParam<bool> {};

TEST_P(WithoutSoundServer, AFailedClickIsReportedOnlyWithTheSwitchAndOnlyOnce) {
    const bool reportWaveErrors = GetParam();
    Folder folder;
    for (const char* name : {"koma0.wav", "koma1.wav"}) {
        std::filesystem::copy_file(std::string(VOMAKL_PROGRAM_DIR) + "/" + name,
                                   folder.file(name));
    }
    folder.write("S_USER.INF", "[Taro]\r\nSOUND=1\r\n");
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> warnings;
    d.onMessageBox([&](const ui::MessageBoxInfo& info) {
        if (info.caption == waveWarningCaption()) {
            warnings.push_back(info);
        }
        return std::optional(ui::BoxResult::Ok);
    });
    Player p(folder, reportWaveErrors ? "/N:Taro /T" : "/N:Taro", "lock", true);
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(enterComputerMatch(p, answers, d));

    p.dragShip(d, 0, 0, 0, false);
    p.dragShip(d, 1, 0, 2, false);
    EXPECT_FALSE(p.run().sound().effectPlaying());
    if (reportWaveErrors) {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].text, "ウェーブフォーム出力デバイスを開けません。"_sj);
        EXPECT_EQ(warnings[0].icon, ui::BoxIcon::Warning);
    } else {
        EXPECT_TRUE(warnings.empty());
    }
    EXPECT_EQ(p.game().myFleet.at(0, 2), Cruiser);  // the placement went on
}

INSTANTIATE_TEST_SUITE_P(Switch, WithoutSoundServer, ::testing::Bool());

}  // namespace
}  // namespace vomakl::runtest
