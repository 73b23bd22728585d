/*
 * Opens the rule dialog on a given RuleSet, works its controls from inside its loop and looks at
 * what comes out: the return value, the chosen rules and the settings file. runRules joins the
 * dialog call to the fixture and hands the first two back as an Outcome. List entries are chosen
 * by index from 0, and the ids of the count and power lists run on by ship type.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixture.h"
#include "game/rules.h"
#include "game/ui/rule_dialog.h"

// The rule dialog driven through its lists, check box, buttons and keys; what it stores in
// "COMMON" is read back byte for byte and through readRules.

using namespace vomakl;
using namespace vomakl::dialogtest;

namespace {

// The dialog's two results: whether it stored anything, and the rules it filled in.
struct Outcome {
    bool stored = false;
    RuleSet chosen;
};

// Returns only after the dialog has ended, so act must close it. The checks on the Outcome and the
// file come afterwards.
Outcome runRules(Screen& s, const RuleSet& rules, const std::function<void(ui::Dialog&)>& act) {
    Outcome out;
    s.inDialog(
        [&] {
            out.stored = runRuleDialog(application(), s.main, rules, s.settingsPath(), out.chosen);
        },
        act);
    return out;
}

std::vector<std::string> entries(ui::Dialog& d, int id) {
    std::vector<std::string> out;
    ui::Control list = d.item(id);
    for (int i = 0; i < list.count(); ++i) {
        out.push_back(list.itemText(i));
    }
    return out;
}

std::string selectedText(ui::Dialog& d, int id) {
    const int i = d.item(id).selection();
    // A negative index means that no entry is selected; it is caught here before it can be used to
    // fetch a text.
    return i < 0 ? "(none)" : d.item(id).itemText(i);
}

TEST(RuleDialog, TheListsHoldTheirEntriesInOrder) {
    Screen s;
    runRules(s, {}, [&](ui::Dialog& d) {
        const std::vector<std::string> oneToThree{"1", "2", "3"};
        for (int t = 0; t < SHIP_TYPES; ++t) {
            EXPECT_EQ(entries(d, RULE_COUNT_FIRST + t), oneToThree);
            EXPECT_EQ(entries(d, RULE_POWER_FIRST + t), oneToThree);
        }
        // One-digit numbers carry a leading blank to make them two wide, so the texts must be
        // compared with it. Board sizes go up by 1, rounds by 3.
        EXPECT_EQ(entries(d, RULE_BOARD),
                  (std::vector<std::string>{" 5", " 6", " 7", " 8", " 9", "10"}));
        EXPECT_EQ(entries(d, RULE_ROUNDS),
                  (std::vector<std::string>{" 6", " 9", "12", "15", "18", "21", "24", "27", "30"}));
        // Lists without an edit field: nothing typed can stand for a value outside them.
        EXPECT_FALSE(s.driver.typeText(d, RULE_BOARD, "4"));
        EXPECT_EQ(d.item(RULE_BOARD).kind(), ui::ControlKind::DropDownList);
        s.driver.click(d, RULE_CANCEL);
    });
}

// The rules a dialog opens on and the texts its lists must then show.
struct OpeningCase {
    const char* name;
    RuleSet rules;
    // Same order as the ids array in the test below; the two are matched by index and must be
    // changed together.
    std::array<const char*, 8> shown;  // counts 0..2, powers 0..2, board, rounds
    bool damage;
};

RuleSet makeRules(int n, std::array<int, 3> counts, std::array<int, 3> powers, int k, bool dmg) {
    RuleSet r;
    r.boardSize = n;
    r.shipCount = counts;
    r.attackPower = powers;
    r.roundLimit = k;
    r.damageRule = dmg;
    return r;
}

TEST(RuleDialog, OpensOnTheRulesInForce) {
    // The second case takes the smallest board and the fewest rounds. In the third, 4, 0, 7 and 20
    // are missing from their lists, while 1, 3 and 2 still find their entries beside them.
    const OpeningCase cases[] = {
        {"defaults", {}, {"1", "1", "2", "3", "2", "2", "10", "21"}, false},
        {"the other ends",
         makeRules(5, {3, 2, 1}, {1, 1, 3}, 6, true),
         {"3", "2", "1", "1", "1", "3", " 5", " 6"},
         true},
        // Hand-written values that no entry offers show no selection rather than a
        // neighbour (20 rounds would otherwise show as 18).
        {"hand-written",
         makeRules(4, {0, 1, 3}, {7, 2, 0}, 20, false),
         {"(none)", "1", "3", "(none)", "2", "(none)", "(none)", "(none)"},
         false},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        runRules(s, c.rules, [&](ui::Dialog& d) {
            const int ids[] = {RULE_COUNT_FIRST, RULE_COUNT_FIRST + 1, RULE_COUNT_FIRST + 2,
                               RULE_POWER_FIRST, RULE_POWER_FIRST + 1, RULE_POWER_FIRST + 2,
                               RULE_BOARD,       RULE_ROUNDS};
            for (std::size_t i = 0; i < std::size(ids); ++i) {
                EXPECT_EQ(selectedText(d, ids[i]), c.shown[i]) << ids[i];
            }
            EXPECT_EQ(d.item(RULE_DAMAGE).isChecked(), c.damage);
            s.driver.click(d, RULE_CANCEL);
        });
    }
}

TEST(RuleDialog, ConfirmingStoresTheChosenRulesInCommonInTheirOrder) {
    Screen s;
    s.writeSettingsFile("[Taro]\r\nSOUND=1\r\n");
    const Outcome out = runRules(s, {}, [&](ui::Dialog& d) {
        // The index is not the value: counts and powers are index + 1, the board is 5 + index and
        // the rounds are 6 + 3 * index, so 8 gives 30.
        ASSERT_TRUE(s.driver.chooseListEntry(d, RULE_COUNT_FIRST, 2));      // 3 Battleships
        ASSERT_TRUE(s.driver.chooseListEntry(d, RULE_COUNT_FIRST + 2, 0));  // 1 Destroyer
        ASSERT_TRUE(s.driver.chooseListEntry(d, RULE_POWER_FIRST + 1, 2));  // Cruiser power 3
        ASSERT_TRUE(s.driver.chooseListEntry(d, RULE_BOARD, 1));            // 6 x 6
        ASSERT_TRUE(s.driver.chooseListEntry(d, RULE_ROUNDS, 8));           // 30 rounds
        ASSERT_TRUE(s.driver.click(d, RULE_DAMAGE));
        EXPECT_TRUE(d.item(RULE_DAMAGE).isChecked());
        s.driver.click(d, RULE_OK);
    });
    // The Cruiser count of 1 and the powers 3 and 2 of the Battleship and the Destroyer were not
    // touched and come from the default rules.
    const RuleSet expected = makeRules(6, {3, 1, 1}, {3, 3, 2}, 30, true);
    EXPECT_TRUE(out.stored);
    EXPECT_EQ(out.chosen, expected);
    // The player's section stays as it was; the new section follows it with its five keys in this
    // fixed order.
    EXPECT_EQ(s.settingsFile(),
              "[Taro]\r\nSOUND=1\r\n[COMMON]\r\nNKAN=3,1,1\r\nAKAN=3,3,2\r\nMASUME=6\r\n"
              "KAISEN=30\r\nDAMAGE=1\r\n");
    EXPECT_EQ(readRules(s.settingsPath()), expected);
}

TEST(RuleDialog, ConfirmingUnchangedStillWritesAllFiveKeysAndAHandWrittenValueStays) {
    Screen s;
    // 20 rounds match no entry, so that list opens without a selection. Confirming must keep the
    // 20 and not put an entry in its place.
    const RuleSet handWritten = makeRules(10, {1, 1, 2}, {3, 2, 2}, 20, false);
    const Outcome out = runRules(s, handWritten, [&](ui::Dialog& d) { s.driver.pressEnter(d); });
    EXPECT_TRUE(out.stored);
    EXPECT_EQ(s.settingsFile(),
              "[COMMON]\r\nNKAN=1,1,2\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=20\r\nDAMAGE=0\r\n");
}

TEST(RuleDialog, AFleetTooLargeForItsBoardIsStoredAsChosen) {
    // Three ships of every type need 27 cells; a 5 x 5 board has 25. Whether the computer
    // can place them is for the next match to find out.
    Screen s;
    // The 27 cells are 3 * 4 + 3 * 3 + 3 * 2. The dialog does not weigh the fleet against the
    // board: it closes normally and stores both.
    const Outcome out = runRules(s, {}, [&](ui::Dialog& d) {
        for (int t = 0; t < SHIP_TYPES; ++t) {
            ASSERT_TRUE(s.driver.chooseListEntry(d, RULE_COUNT_FIRST + t, 2));
        }
        ASSERT_TRUE(s.driver.chooseListEntry(d, RULE_BOARD, 0));
        s.driver.click(d, RULE_OK);
    });
    EXPECT_TRUE(out.stored);
    // Powers, rounds and damage were left alone and are written with their default values.
    EXPECT_EQ(s.settingsFile(),
              "[COMMON]\r\nNKAN=3,3,3\r\nAKAN=3,2,2\r\nMASUME=5\r\nKAISEN=21\r\nDAMAGE=0\r\n");
}

TEST(RuleDialog, TheCheckBoxTogglesItsWorkingCopy) {
    Screen s;
    RuleSet on;
    on.damageRule = true;
    // Three clicks in all: on to off, back to on, and off again. An odd number leaves the rule
    // off, so the result differs from the rules passed in.
    const Outcome out = runRules(s, on, [&](ui::Dialog& d) {
        EXPECT_TRUE(d.item(RULE_DAMAGE).isChecked());
        s.driver.click(d, RULE_DAMAGE);
        EXPECT_FALSE(d.item(RULE_DAMAGE).isChecked());
        s.driver.click(d, RULE_DAMAGE);
        s.driver.click(d, RULE_DAMAGE);
        EXPECT_FALSE(d.item(RULE_DAMAGE).isChecked());
        s.driver.click(d, RULE_OK);
    });
    // The rules passed in are const; the toggled value comes back only through the chosen rules
    // and the file.
    EXPECT_FALSE(out.chosen.damageRule);
    EXPECT_NE(s.settingsFile().find("DAMAGE=0\r\n"), std::string::npos);
}

TEST(RuleDialog, CancelAndEscapeStoreNothing) {
    Screen s;
    s.writeSettingsFile("[COMMON]\r\nKAISEN=20\r\n");
    bool openAfterEscape = false;
    const Outcome out = runRules(s, {}, [&](ui::Dialog& d) {
        // A real change, so that wrongly storing it would add MASUME=5 to the file.
        s.driver.chooseListEntry(d, RULE_BOARD, 0);
        s.driver.pressEscape(d);
        s.driver.runFor(20);
        // Asked inside the loop, after Escape has been worked off, and checked once the dialog is
        // closed.
        openAfterEscape = d.isRunning();
        s.driver.click(d, RULE_CANCEL);
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(out.stored);
    EXPECT_EQ(s.settingsFile(), "[COMMON]\r\nKAISEN=20\r\n");
}

TEST(RuleDialog, TabWalksTheControlsInTheTemplatesOrder) {
    Screen s;
    std::vector<int> visited;
    runRules(s, {}, [&](ui::Dialog& d) {
        ASSERT_TRUE(s.driver.focus(d, RULE_OK));
        // Notes the focused control first and then moves on, so RULE_OK is the first entry. Ten
        // rounds cover the two buttons and the eight lists.
        for (int i = 0; i < 10; ++i) {
            for (const ui::ControlTemplate& c : RULE_CONTROLS) {
                // Only positive ids are looked up; template entries without one cannot be told
                // apart by id.
                if (c.id > 0 && d.item(c.id).hasFocus()) {
                    visited.push_back(c.id);
                }
            }
            s.driver.pressTab(d);
        }
        s.driver.click(d, RULE_CANCEL);
    });
    // Counts and powers alternate by ship type, so Tab goes from a type's count to its power
    // before the next type.
    EXPECT_EQ(visited,
              (std::vector<int>{RULE_OK, RULE_CANCEL, RULE_BOARD, RULE_ROUNDS, RULE_COUNT_FIRST,
                                RULE_POWER_FIRST, RULE_COUNT_FIRST + 1, RULE_POWER_FIRST + 1,
                                RULE_COUNT_FIRST + 2, RULE_POWER_FIRST + 2}));
}

}  // namespace
