// Shared-folder matches through the main windows: two game instances in this process over
// one folder (real files and locks, the real 500 ms timer), and one instance against a
// vomakl-robot process.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "board/dock.h"
#include "net/match.h"
#include "net/slots.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "run_fixture.h"

namespace vomakl::runtest {
namespace {

using namespace vomakl::literals;

const std::string kRules =
    "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n";

// Opening, entry as a network player, the fleet upright in column 9, confirmed.
void joinAndPlace(Player& p, ui::UiTestDriver& d, Answers& answers) {
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
    ASSERT_TRUE(d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000));
    EXPECT_TRUE(p.main().opponentChats());
    p.dragShip(d, 0, 9, 0, true);
    p.dragShip(d, 1, 9, 4, true);
    p.dragShip(d, 2, 9, 7, true);
    ASSERT_TRUE(placementComplete(p.table()));
    ASSERT_TRUE(p.fire(d));
    ASSERT_EQ(p.game().phase, PHASE_WAIT_FLEET);
    EXPECT_TRUE(p.main().hasTimer(MAIN_TIMER));
}

void markColumn9(Player& p, ui::UiTestDriver& d, int fromRow, int count) {
    for (int r = fromRow; r < fromRow + count; ++r) {
        d.press(p.main(), ui::MouseButton::Left, p.radarCell(9, r));
    }
}

TEST(NetworkMatch, TwoInstancesPlayAMatchWithAChatMessageInBetween) {
    Folder folder;
    folder.write("S_USER.INF", kRules);
    ui::UiTestDriver d(application(), ui::TestClock::Virtual);
    Answers answers(d);
    std::vector<std::string> boxes;

    Player a(folder, "/N:Aoi", "lock-a");
    ASSERT_TRUE(a.started());
    joinAndPlace(a, d, answers);
    // The button does nothing while the peer's fleet is awaited.
    ASSERT_TRUE(a.fire(d));
    EXPECT_EQ(a.game().phase, PHASE_WAIT_FLEET);
    EXPECT_EQ(a.main().session().ownRole, SENTE);
    // Meanwhile the poll tells that the peer is still placing.
    ASSERT_TRUE(d.runUntil([&] { return a.main().balloon().content().mode == BALLOON_NOTICE; }, 5000));
    EXPECT_TRUE(a.main().balloon().isVisible());

    Player b(folder, "/N:Ben", "lock-b");
    ASSERT_TRUE(b.started());
    joinAndPlace(b, d, answers);
    EXPECT_EQ(b.main().session().ownRole, GOTE);

    ASSERT_TRUE(d.runUntil(
        [&] { return a.game().phase == PHASE_AIMING && b.game().phase == PHASE_AIMING; }, 5000));

    // Round 1: A sinks B's Battleship and Cruiser, B fires an empty volley.
    markColumn9(a, d, 0, 7);
    ASSERT_TRUE(a.fire(d));
    EXPECT_EQ(a.game().phase, PHASE_WAIT_VOLLEY);

    // An idle tick reads two slots at most.
    {
        const auto reads = a.main().session().ops.reads;
        const int ticks = a.main().session().quietTicks;
        ASSERT_TRUE(
            d.runUntil([&] { return a.main().session().quietTicks >= ticks + 3; }, 5000));
        const auto readsPerTicks = a.main().session().ops.reads - reads;
        EXPECT_LE(readsPerTicks,
                  2u * static_cast<unsigned>(a.main().session().quietTicks - ticks));
    }
    ASSERT_TRUE(b.fire(d));
    ASSERT_TRUE(d.runUntil(
        [&] { return a.game().currentRound == 2 && b.game().currentRound == 2; }, 5000));
    EXPECT_EQ(a.game().roundHits[Battleship][1], 4);
    EXPECT_EQ(a.game().roundHits[Cruiser][1], 3);
    EXPECT_EQ(a.main().balloon().content().mode, BALLOON_HITS);
    EXPECT_TRUE(a.main().balloon().isVisible());
    EXPECT_EQ(b.game().myFleet.at(9, 0), -2);  // B's fleet board took A's shots

    // A chat message from A appears in B's balloon.
    sendMessage(a.main().session(), "よろしく"_sj);
    ASSERT_TRUE(d.runUntil([&] { return b.main().balloon().content().mode == BALLOON_TEXT; }, 5000));
    EXPECT_EQ(b.main().session().messageText, "よろしく"_sj);
    EXPECT_TRUE(b.main().balloon().isVisible());

    // Round 2: A sinks the Destroyer and wins; B loses.
    markColumn9(a, d, 7, 2);
    ASSERT_TRUE(a.fire(d));
    ASSERT_TRUE(b.fire(d));
    ASSERT_TRUE(d.runUntil([&] { return a.gone() && b.gone(); }, 10000));
    EXPECT_EQ(a.game().matchResult, RESULT_WON);
    EXPECT_EQ(b.game().matchResult, RESULT_LOST);
    ASSERT_EQ(answers.notices.size(), 2u);
    EXPECT_NE(std::find(answers.notices.begin(), answers.notices.end(), "貴方の勝ちです"_sj),
              answers.notices.end());
    EXPECT_NE(std::find(answers.notices.begin(), answers.notices.end(), "貴方の負けです"_sj),
              answers.notices.end());

    // The last to leave removed the slot file; the last volleys stay.
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
    EXPECT_TRUE(folder.exists("SENTE.BMB"));
    EXPECT_TRUE(folder.exists("GOTE.BMB"));
    EXPECT_FALSE(folder.exists("SENTE.kan"));
    EXPECT_FALSE(folder.exists("GOTE.kan"));
    EXPECT_FALSE(folder.exists("SENTE.mes"));
}

TEST(NetworkMatch, AnInstanceAgainstARobotProcess) {
    Folder folder;
    folder.write("S_USER.INF", kRules);
    const std::string command = std::string(VOMAKL_ROBOT) + " --poll 20 --seed 7 --timeout 60 " +
                                folder.path + " 2>&1";
    FILE* robot = popen(command.c_str(), "r");
    ASSERT_NE(robot, nullptr);

    // The real clock: the robot process keeps its own time.
    ui::UiTestDriver d(application());
    Answers answers(d);
    // The robot joins first.
    ASSERT_TRUE(d.runUntil([&] { return folder.exists("S_GAME.INF"); }, 10000));
    d.runFor(300);

    Player p(folder, "/N:Cho", "lock");
    ASSERT_TRUE(p.started());
    joinAndPlace(p, d, answers);
    EXPECT_EQ(p.main().session().ownRole, GOTE);

    // Every round the player fires its whole volley along the rows, never twice at a cell.
    fireWholeVolleys(p, d);
    ASSERT_TRUE(p.gone());
    const auto [out, status] = readToTheEnd(robot);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find(robotResultLine(p.game()) + "\n"), std::string::npos) << out;
    EXPECT_FALSE(folder.exists("S_GAME.INF"));
}

}  // namespace
}  // namespace vomakl::runtest
