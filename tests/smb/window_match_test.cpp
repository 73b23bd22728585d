// A game window, headless, plays a whole match against a vomakl-robot process in a folder of
// its own (under TMPDIR: the share stage points that at an SMB share), and the folder ends
// as after a match on a local disk: the rules, the two volley files, and nothing else of the
// match; no report but the caution about locks that stay on this machine.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "net/slots.h"
#include "platform/text/text.h"
#include "tests/smb/window_player.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

TEST(WindowAgainstRobot, PlaysAndLeavesOnlyTheVolleyFiles) {
    Folder folder;
    folder.write("S_USER.INF",
                 "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\n");
    const std::string command = std::string(VOMAKL_ROBOT) + " --poll 50 --seed 11 --timeout 60 " +
                                folder.path + " 2>&1";
    FILE* robot = popen(command.c_str(), "r");
    ASSERT_NE(robot, nullptr);

    ui::UiTestDriver d(application());  // the real clock: the robot keeps its own time
    Answers answers(d);
    std::vector<ui::MessageBoxInfo> boxes;
    answerBoxes(d, boxes);
    ASSERT_TRUE(d.runUntil([&] { return folder.exists("S_GAME.INF"); }, 20000));
    d.runFor(300);

    Player p(folder, "/N:Dai", "lock");
    ASSERT_TRUE(p.started());
    ASSERT_TRUE(joinAndPlace(p, d, answers));
    EXPECT_EQ(p.main().session().ownRole, GOTE);
    int next = 0;
    while (!p.gone()) {
        if (!d.runUntil([&] { return p.gone() || p.game().phase == PHASE_AIMING; }, 30000) ||
            p.gone()) {
            break;
        }
        ASSERT_TRUE(fireAlongTheRows(p, d, next));
        ASSERT_TRUE(d.runUntil(
            [&] { return p.gone() || p.game().phase != PHASE_WAIT_VOLLEY; }, 30000));
    }
    ASSERT_TRUE(p.gone());

    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, robot) != nullptr) {
        out += buf;
    }
    EXPECT_EQ(pclose(robot), 0) << out;
    const int rounds = p.game().currentRound - 1;
    const char* mirrored = p.game().matchResult == RESULT_WON    ? "result: lost"
                           : p.game().matchResult == RESULT_LOST ? "result: won"
                                                                 : "result: draw";
    EXPECT_NE(out.find(std::string(mirrored) + " rounds: " + std::to_string(rounds)),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("データ"), std::string::npos) << out;  // no file error on its side
    // Questions (the placement's) aside, the only box may be the caution about the locks.
    for (const auto& box : boxes) {
        if (box.buttons == ui::BoxButtons::Ok) {
            EXPECT_NE(text::toUtf8(box.text).find("ロック"), std::string::npos)
                << text::toUtf8(box.text);
        }
    }
    EXPECT_EQ(folder.names(),
              (std::vector<std::string>{"GOTE.BMB", "SENTE.BMB", "S_USER.INF", "lock"}));
}

}  // namespace
}  // namespace vomakl::runtest
