// Whole runs of the game with the shared folder apart from the program folder: where each
// file is read and written for a /F: folder or none, with a program folder that may or may
// not be written; the box for a folder that cannot be used; and a match of a player with
// /F:DIR against a vomakl-robot process started on DIR.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/start_paths.h"
#include "board/dock.h"
#include "net/ui/entry_dialog.h"
#include "net/ui/message_set_dialog.h"
#include "net/ui/message_window.h"
#include "platform/text/text.h"
#include "platform/ui/testing/drop_testing.h"
#include "screen/menu_ids.h"
#include "tests/main_window/run_fixture.h"
#include "tests/support/child_process.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;
namespace fs = std::filesystem;

// Each folder holds rules of its own board size, so the board tells which file was read.
std::string rulesOfBoard(int n) {
    return "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=" + std::to_string(n) +
           "\r\nKAISEN=6\r\nDAMAGE=0\r\n";
}

// The names in a folder other than the lock file of the test's players.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with("lock")) {
            out.push_back(name);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string readPath(const std::string& path) {
    return test::readFile(path);
}

TEST(SharedFolder, EachFileIsReadAndWrittenWhereTheSwitchAndTheProgramFolderSay) {
    enum Where { PROGRAM, SHARE, HOME };
    struct Case {
        const char* what;
        bool folderSwitch;
        bool programWritable;
        Where expected;
    } cases[] = {
        {"no switch, program folder writable", false, true, PROGRAM},
        {"no switch, program folder read-only", false, false, HOME},
        {"/F:, program folder writable", true, true, SHARE},
        {"/F:, program folder read-only", true, false, SHARE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder program;  // the executable's folder
        Folder share;
        Folder home;  // the XDG data home
        Folder desktop;
        program.write("S_USER.INF", rulesOfBoard(7));
        share.write("S_USER.INF", rulesOfBoard(8));
        desktop.write("hello.wav", "RIFF....WAVE");
        // The player's own folder under the data home is made by the game (board 10, the
        // rules' default, is read from a file that does not exist yet).
        const std::string own = home.file("vomakl");
        const std::string folders[] = {program.path, share.path, own};
        const int boards[] = {7, 8, 10};

        FolderOverrides overrides;
        overrides.writable = [&](const std::string& f) {
            return c.programWritable || f != program.path;
        };
        overrides.dataHome = home.path;
        ui::UiTestDriver d(application(), ui::TestClock::Virtual);
        Answers answers(d);
        std::vector<ui::MessageBoxInfo> boxes;  // only the placement's question is expected
        answerBoxes(d, boxes);
        Player p(program, c.folderSwitch ? "/N:Aoi /F:" + share.path : "/N:Aoi", "lock", false,
                 overrides);
        ASSERT_TRUE(p.started()) << (boxes.empty() ? "" : text::toUtf8(boxes[0].text));
        EXPECT_EQ(p.game().rules.boardSize, boards[c.expected]);  // S_USER.INF read

        // The entry opens the slot file; the sound item writes the player's section; the
        // confirmed fleet is written for the peer.
        answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
        ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
        ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SOUND_ON));
        // Every ship upright at the top of a column of its own (the default rules have four).
        const RuleSet& r = p.game().rules;
        const int ships = r.shipCount[0] + r.shipCount[1] + r.shipCount[2];
        for (int i = 0; i < ships; ++i) {
            p.dragShip(d, i, r.boardSize - 1 - 2 * i, 0, true);
        }
        ASSERT_TRUE(placementComplete(p.table()));
        ASSERT_TRUE(p.fire(d));
        ASSERT_EQ(p.game().phase, PHASE_WAIT_FLEET);

        // A WAV dropped into the message set dialog is copied for the peer to play.
        ASSERT_TRUE(d.chooseMenuItem(p.main(), MENU_SHOW_MESSAGE_WINDOW));
        bool stored = false;
        d.onDialog([&](ui::Dialog& dialog) {
            const Rect f = dialog.item(SET_FIRST_FIELD).rect();
            EXPECT_TRUE(ui::dropUriList(dialog, "file://" + desktop.file("hello.wav") + "\r\n",
                                        {(f.left + f.right) / 2, (f.top + f.bottom) / 2})
                            .dropped);
            stored = d.click(dialog, SET_STORE_BUTTON);
        });
        ASSERT_TRUE(d.click(p.main().messageWindow(), MESSAGE_CREATE));
        ASSERT_TRUE(d.runUntil([&] { return stored && d.activeDialog() == nullptr; }, 5000));

        const std::string there = folders[c.expected];
        EXPECT_EQ(filesIn(there),
                  (std::vector<std::string>{"SENTE.kan", "S_GAME.INF", "S_USER.INF", "hello.wav"}));
        const std::string settings = readPath(there + "/S_USER.INF");
        EXPECT_NE(settings.find("[Aoi]\r\nSOUND=1\r\nMES00=hello.wav\r\n"), std::string::npos)
            << settings;
        for (int w = PROGRAM; w <= HOME; ++w) {
            if (w != c.expected) {
                // The other folders keep what they held.
                EXPECT_EQ(filesIn(folders[w]), w == HOME ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"S_USER.INF"})
                    << folders[w];
                if (w != HOME) {
                    EXPECT_EQ(readPath(folders[w] + "/S_USER.INF"), rulesOfBoard(boards[w]));
                }
            }
        }
        p.main().close();
        EXPECT_FALSE(fs::exists(there + "/S_GAME.INF"));  // the last to leave removed it
        for (const ui::MessageBoxInfo& box : boxes) {
            EXPECT_EQ(box.text, "配置は完了しましたか"_sj) << text::toUtf8(box.text);
        }
    }
}

TEST(SharedFolder, AFolderThatCannotBeUsedIsToldInABoxAndNothingStarts) {
    Folder program;
    Folder share;
    Folder home;
    home.write("vomakl", "a file where the player's folder should be");
    struct Case {
        const char* what;
        std::string commandLine;
        bool shareWritable;
        bool programWritable;
        std::string text;
    } cases[] = {
        {"missing /F: folder", "/F:" + share.file("none"), true, true,
         "フォルダが見つかりません"_sj + "\n" + share.file("none")},
        {"/F: names a file", "/F:" + home.file("vomakl"), true, true,
         "フォルダが見つかりません"_sj + "\n" + home.file("vomakl")},
        {"read-only /F: folder", "/F:" + share.path, false, true,
         "フォルダに書き込めません"_sj + "\n" + share.path},
        {"no player's folder can be made", "", true, false,
         "フォルダに書き込めません"_sj + "\n" + home.file("vomakl")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FolderOverrides overrides;
        overrides.writable = [&](const std::string& f) {
            return f == share.path ? c.shareWritable : f != program.path || c.programWritable;
        };
        overrides.dataHome = home.path;
        ui::UiTestDriver d(application(), ui::TestClock::Virtual);
        std::vector<ui::MessageBoxInfo> seen;
        answerBoxes(d, seen);
        Player p(program, c.commandLine, "lock", false, overrides);
        EXPECT_FALSE(p.started());
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, c.text);
        EXPECT_EQ(seen[0].caption, "VomakL：注意"_sj);
        EXPECT_EQ(seen[0].icon, ui::BoxIcon::Error);
        EXPECT_EQ(seen[0].owner, nullptr);
        EXPECT_EQ(filesIn(program.path), std::vector<std::string>{});
        EXPECT_EQ(filesIn(share.path), std::vector<std::string>{});
    }
}

// The robot joins DIR first, as the other player's program started from DIR would; this
// player's executable lies elsewhere and finds DIR through /F:.
TEST(SharedFolder, APlayerWithTheSwitchPlaysAMatchAgainstARobotStartedOnTheFolder) {
    Folder program;
    Folder share;
    program.write("S_USER.INF", rulesOfBoard(6));
    share.write("S_USER.INF", rulesOfBoard(9));
    const std::string command =
        std::string(VOMAKL_ROBOT) + " --poll 20 --seed 7 --timeout 60 " + share.path + " 2>&1";
    FILE* robot = popen(command.c_str(), "r");
    ASSERT_NE(robot, nullptr);

    ui::UiTestDriver d(application());  // the real clock: the robot keeps its own time
    Answers answers(d);
    ASSERT_TRUE(d.runUntil([&] { return share.exists("S_GAME.INF"); }, 10000));
    d.runFor(300);

    Player p(program, "/N:Cho -F:" + share.path, "lock");
    ASSERT_TRUE(p.started());
    EXPECT_EQ(p.game().rules.boardSize, 9);
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
    p.dragShip(d, 0, 8, 0, true);
    p.dragShip(d, 1, 8, 4, true);
    p.dragShip(d, 2, 6, 0, true);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));
    EXPECT_EQ(p.main().session().ownRole, GOTE);

    fireWholeVolleys(p, d);
    ASSERT_TRUE(p.gone());
    const auto [out, status] = readToTheEnd(robot);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find(robotResultLine(p.game()) + "\n"), std::string::npos) << out;
    // The volleys of the match lie in the shared folder; the program folder is as it was.
    EXPECT_FALSE(share.exists("S_GAME.INF"));
    EXPECT_TRUE(share.exists("SENTE.BMB"));
    EXPECT_TRUE(share.exists("GOTE.BMB"));
    EXPECT_EQ(filesIn(program.path), std::vector<std::string>{"S_USER.INF"});
    EXPECT_EQ(program.read("S_USER.INF"), rulesOfBoard(6));
}

}  // namespace
}  // namespace vomakl::runtest
