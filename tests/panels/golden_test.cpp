#include <gtest/gtest.h>

#include <string>

#include "game/ui/judgement_panel.h"
#include "game/ui/match_table.h"
#include "net/match.h"
#include "net/ui/balloon.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"
#include "screen_fixture.h"
#include "tests/net/support.h"

// Golden pictures of the four windows. VOMAKL_UPDATE_GOLDEN=1 writes them anew.

using namespace vomakl;
using namespace vomakl::literals;
using namespace vomakl::paneltest;

namespace {

// Round 4 of a match with default rules: Battleship hit twice in round 1, a Destroyer once
// in round 3, and three of eight shots marked.
void midMatch(Game& g) {
    g.roundHits[Battleship][1] = 2;
    g.roundHits[Cruiser][2] = 1;
    g.roundHits[Destroyer][3] = 1;
    g.currentRound = 4;
    g.volleySize = 8;
    g.marksPlaced = 3;
}

void expectGolden(const ui::UiTestDriver& d, const ui::Window& w, const std::string& name) {
    const ui::GoldenCheck check = ui::checkGolden(d, w, goldenPath(name));
    EXPECT_TRUE(check.ok) << check.message;
}

TEST(Golden, JudgementPanel) {
    Screen s;
    midMatch(s.game);
    JudgementPanel panel(application(), s.game, s.metrics);
    ASSERT_TRUE(panel.create(s.main));
    panel.place();
    panel.show();
    panel.repaintNow();
    expectGolden(s.driver, panel, "judgement_panel");
}

TEST(Golden, MatchTableMidMatch) {
    Screen s;
    midMatch(s.game);
    s.game.roundHits[Battleship][2] = 3;
    MatchTable table(application(), s.game, s.metrics);
    ASSERT_TRUE(table.create(s.main));
    table.placeForMatch("", s.main);
    table.show();
    table.repaintNow();
    expectGolden(s.driver, table, "match_table");
}

// The entry dialog as it opens for a player at the given hour; full: two players are there
// (one of them still holds the slot file, so it is no file left over from a past match).
void expectEntryGolden(const std::string& name, int hour, bool full) {
    nettest::TempFolder folder;
    nettest::Player holder(folder.str());
    nettest::Player player(folder.str());
    if (full) {
        ASSERT_TRUE(openSlotFile(holder.session));
        holder.session.slots.writeSlot(SLOT_ENTRY, 1);
    }
    ASSERT_TRUE(openSlotFile(player.session));
    Screen s;
    bool checked = false;
    s.driver.onDialog([&](ui::Dialog& d) {
        s.driver.runFor(30);  // the background is painted
        const ui::GoldenCheck check = ui::checkGolden(s.driver.screenshot(d), goldenPath(name));
        EXPECT_TRUE(check.ok) << check.message;
        checked = true;
        s.driver.click(d, ENTRY_NETWORK_BUTTON);
    });
    EntryInputs inputs;
    inputs.commandLineName = full ? "" : "ABC";
    inputs.localHour = [hour] { return hour; };
    inputs.loginName = [] { return std::nullopt; };
    runMatchEntry(application(), s.main, player.session, inputs);
    s.driver.onDialog({});
    EXPECT_TRUE(checked);
}

TEST(Golden, EntryDialog) {
    expectEntryGolden("entry_dialog", 8, false);
}

// The third player: "Unknownさん，今晩は。" and the full folder's sentence.
TEST(Golden, EntryDialogWithTheFolderFull) {
    expectEntryGolden("entry_dialog_full", 19, true);
}

TEST(Golden, BalloonWithAHitReport) {
    Screen s;
    RoundReport report;
    report.hits = {2, 0, 1};  // " 2発が，戦艦に命中。", " 1発が，駆逐艦に命中。"
    Balloon balloon(application(), s.game, s.metrics, s.session);
    ASSERT_TRUE(balloon.create(s.main));
    balloon.showHitReport(report);
    expectGolden(s.driver, balloon, "balloon_hits");
}

}  // namespace
