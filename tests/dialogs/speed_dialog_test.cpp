/*
 * Each test runs the dialog in its real loop over a local `speed` that the dialog changes in
 * place. The callback given to `inDialog` plays the user: it sends scroll codes or keys, compares
 * the variable, the static text and the bar, then closes the dialog with the button or Enter. The
 * settings file is compared only after `inDialog` returns, since closing is what stores the value.
 * The expected values pin a range of 1 to 10, a line step of 1 and a page step of 2.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "board/ui/speed_dialog.h"
#include "fixture.h"

// The return speed dialog driven through its own scroll bar, button and keys; what it
// stores is read back from the settings file byte for byte.

using namespace vomakl;
using namespace vomakl::dialogtest;
using Code = ui::ScrollCode;

namespace {

// Steps build on each other: a step starts from the speed the one before it left. Codes that carry
// no thumb position have 0 in `pos`.
struct Step {
    Code code;
    int pos;    // the thumb's position for ThumbPosition and ThumbTrack
    int speed;  // afterwards, also in the static and on the bar
};

// `start` may lie outside 1 to 10, as a hand-edited file can hold such a value. `steps` must not
// be empty, because its last entry gives the speed expected in the file.
struct ScrollCase {
    const char* name;
    int start;
    std::vector<Step> steps;
};

// The clamp applies to the result of a step, not to the value before it: 9 paged right is 11 and
// becomes 10, 20 moved left is 19 and also becomes 10, and -7 paged left ends at 1. From INT_MAX a
// step right must give 10; a sum that wrapped to a negative number would come out as 1.
TEST(SpeedDialog, EveryScrollCodeMovesTheSpeedAndTheClampHoldsIt) {
    const ScrollCase cases[] = {
        {"lines", 5, {{Code::LineRight, 0, 6}, {Code::LineLeft, 0, 5}, {Code::LineLeft, 0, 4}}},
        {"pages", 5, {{Code::PageRight, 0, 7}, {Code::PageLeft, 0, 5}}},
        {"paging right from 9 gives 10", 9, {{Code::PageRight, 0, 10}, {Code::LineRight, 0, 10}}},
        {"line left from 1 stays 1", 1, {{Code::LineLeft, 0, 1}, {Code::PageLeft, 0, 1}}},
        {"the thumb", 3, {{Code::ThumbTrack, 8, 8}, {Code::ThumbPosition, 2, 2}}},
        {"the ends do nothing",
         4,
         {{Code::Left, 0, 4}, {Code::Right, 0, 4}, {Code::EndScroll, 0, 4}}},
        {"a hand-written 20 steps down to 10", 20, {{Code::LineLeft, 0, 10}}},
        {"and up as well", 20, {{Code::PageRight, 0, 10}}},
        {"the end of scrolling clamps it too", 20, {{Code::EndScroll, 0, 10}}},
        {"a stored value beyond any use", INT_MAX, {{Code::LineRight, 0, 10}}},
        {"a stored value below 1", -7, {{Code::PageLeft, 0, 1}}},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so the file holds nothing but what this case stored.
        Screen s;
        int speed = c.start;
        s.inDialog([&] { runSpeedDialog(application(), s.main, speed, s.writer()); },
                   [&](ui::Dialog& d) {
                       for (const Step& step : c.steps) {
                           ASSERT_TRUE(s.driver.scroll(d, SPEED_BAR, step.code, step.pos));
                           EXPECT_EQ(speed, step.speed);
                           EXPECT_EQ(d.item(SPEED_VALUE).text(), std::to_string(step.speed));
                           EXPECT_EQ(d.item(SPEED_BAR).scrollPos(), step.speed);
                       }
                       s.driver.click(d, SPEED_OK);
                   });
        EXPECT_EQ(s.settingsFile(),
                  "[Taro]\r\nSPEED=" + std::to_string(c.steps.back().speed) + "\r\n");
    }
}

// Opening must not clamp: 20 stays in the variable and the text, though the bar can only show 10.
TEST(SpeedDialog, OpensOnTheCurrentSpeedAndShowsAHandWrittenValueUntilTheFirstScroll) {
    Screen s;
    int speed = 20;
    s.inDialog([&] { runSpeedDialog(application(), s.main, speed, s.writer()); },
               [&](ui::Dialog& d) {
                   EXPECT_EQ(d.item(SPEED_VALUE).text(), "20");
                   EXPECT_EQ(d.item(SPEED_BAR).scrollPos(), 10);  // the bar's own end
                   EXPECT_EQ(speed, 20);
                   s.driver.click(d, SPEED_OK);
               });
    // Closed without a scroll message the value is stored as it stood.
    EXPECT_EQ(s.settingsFile(), "[Taro]\r\nSPEED=20\r\n");
}

TEST(SpeedDialog, EnterSavesLikeTheButtonAndEscapeIsIgnored) {
    Screen s;
    // The other section and the SOUND line are there to show that saving replaces the SPEED value
    // alone.
    s.writeSettingsFile("[COMMON]\r\nKAISEN=20\r\n[Taro]\r\nSOUND=1\r\nSPEED=3\r\n");
    int speed = 3;
    bool stillOpenAfterEscape = false;
    s.inDialog([&] { runSpeedDialog(application(), s.main, speed, s.writer()); },
               [&](ui::Dialog& d) {
                   s.driver.pressEscape(d);
                   // Gives the loop time to act on Escape before the dialog is asked whether it
                   // still runs.
                   s.driver.runFor(20);
                   stillOpenAfterEscape = d.isRunning();
                   s.driver.scroll(d, SPEED_BAR, Code::LineRight);
                   s.driver.pressEnter(d);
               });
    EXPECT_TRUE(stillOpenAfterEscape);
    EXPECT_EQ(speed, 4);
    EXPECT_EQ(s.settingsFile(), "[COMMON]\r\nKAISEN=20\r\n[Taro]\r\nSOUND=1\r\nSPEED=4\r\n");
}

TEST(SpeedDialog, TheSpeedChangesBeforeTheDialogCloses) {
    Screen s;
    int speed = 1;
    int seenWhileOpen = 0;
    s.inDialog([&] { runSpeedDialog(application(), s.main, speed, s.writer()); },
               [&](ui::Dialog& d) {
                   s.driver.scroll(d, SPEED_BAR, Code::ThumbTrack, 7);
                   // Read before the click, since a dialog that handed over its value only on
                   // closing would still show 1 here.
                   seenWhileOpen = speed;
                   s.driver.click(d, SPEED_OK);
               });
    EXPECT_EQ(seenWhileOpen, 7);
}

struct KeyCase {
    const char* key;
    int after;  // from 5
};

// Tabbed to, the bar turns the keys into its scroll codes: the arrows step by 1, Page Up and
// Page Down by 2, and Home and End, which the dialog leaves alone, change nothing.
TEST(SpeedDialog, TheBarFollowsTheKeyboard) {
    const KeyCase cases[] = {
        {"Left", 4}, {"Right", 6},  {"Up", 4},   {"Down", 6},
        {"PgUp", 3}, {"PgDown", 7}, {"Home", 5}, {"End", 5},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        Screen s;
        int speed = 5;
        s.inDialog([&] { runSpeedDialog(application(), s.main, speed, s.writer()); },
                   [&](ui::Dialog& d) {
                       // Starting from the button makes a single Tab land on the bar, whatever had
                       // the focus on opening.
                       ASSERT_TRUE(s.driver.focus(d, SPEED_OK));
                       s.driver.pressTab(d);
                       ASSERT_TRUE(d.item(SPEED_BAR).hasFocus());
                       ASSERT_TRUE(s.driver.pressKey(d, c.key));
                       EXPECT_EQ(speed, c.after);
                       EXPECT_EQ(d.item(SPEED_VALUE).text(), std::to_string(c.after));
                       EXPECT_EQ(d.item(SPEED_BAR).scrollPos(), c.after);
                       // Enter is pressed with the focus still on the bar, so it must save from
                       // there too, and for Home and End it stores the unchanged 5.
                       s.driver.pressEnter(d);
                   });
        EXPECT_EQ(s.settingsFile(), "[Taro]\r\nSPEED=" + std::to_string(c.after) + "\r\n");
    }
}

}  // namespace
