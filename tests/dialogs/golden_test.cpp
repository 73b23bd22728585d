/*
 * Opens each dialog over a main window of the given cell size, brings it into a fixed state and
 * compares its screenshot with a stored PNG. The cell size is part of the picture's name, so the
 * two sizes never share a file.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/ui/colour_dialog.h"
#include "board/ui/speed_dialog.h"
#include "fixture.h"
#include "game/ui/rule_dialog.h"

// Golden pictures of the three settings dialogs over main windows of both cell sizes.
// VOMAKL_UPDATE_GOLDEN=1 writes them anew.

using namespace vomakl;
using namespace vomakl::dialogtest;

namespace {

void expectGolden(Screen& s, ui::Dialog& d, const std::string& name) {
    s.driver.runFor(30);  // the background and the preview are painted
    const ui::GoldenCheck check = ui::checkGolden(s.driver.screenshot(d), goldenPath(name));
    EXPECT_TRUE(check.ok) << check.message;
}

// The parameter is the main window's cell size.
class Golden : public ::testing::TestWithParam<int> {};

TEST_P(Golden, RuleDialog) {
    Screen s(GetParam());
    RuleSet rules;
    // Differs from the default, so the picture shows the check box ticked.
    rules.damageRule = true;
    RuleSet chosen;
    s.inDialog([&] { runRuleDialog(application(), s.main, rules, s.settingsPath(), chosen); },
               [&](ui::Dialog& d) {
                   expectGolden(s, d, "rule_c" + std::to_string(GetParam()));
                   s.driver.click(d, RULE_CANCEL);
               });
}

TEST_P(Golden, ColourDialog) {
    Screen s(GetParam());
    BoardColours colours;
    s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
               [&](ui::Dialog& d) {
                   // Puts a padded " 50" beside two plain numbers and moves one thumb, so the
                   // picture covers both ways a number is shown.
                   s.driver.scroll(d, SELPAT_BAR_FIRST, ui::ScrollCode::ThumbPosition, 50);
                   expectGolden(s, d, "selpat_c" + std::to_string(GetParam()));
                   s.driver.click(d, SELPAT_OK);
               });
}

TEST_P(Golden, SpeedDialog) {
    Screen s(GetParam());
    int speed = 7;
    s.inDialog([&] { runSpeedDialog(application(), s.main, speed, s.writer()); },
               [&](ui::Dialog& d) {
                   expectGolden(s, d, "speed_c" + std::to_string(GetParam()));
                   s.driver.click(d, SPEED_OK);
               });
}

// For example, 26 compares the rule dialog with "rule_c26.png" and 40 with "rule_c40.png".
INSTANTIATE_TEST_SUITE_P(CellSizes, Golden, ::testing::Values(26, 40));

}  // namespace
