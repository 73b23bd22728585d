#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "app/ui/menu.h"
#include "game/state.h"
#include "platform/text/text.h"
#include "shell_fixture.h"

// The menu bar as the player meets it on the main window: the titles and items in order
// with their mnemonics, which are greyed at the start, and the command each item sends;
// the bytes of the item texts the game keeps; the texts the two show/hide items change to.

using namespace vomakl;
using namespace vomakl::shelltest;

namespace {

using Shown = ui::UiTestDriver::ShownMenuEntry;

// The bar at the start of a run, as shown (depth 0: a pop-up's title): every item but
// おまかせ配置, which waits for the placement, can be chosen.
const Shown BAR_AT_START[] = {
    {0, "ファイル(&F)", 0, true},
    {1, "新しい対戦(&N)", 116, true},
    {1, "終了(&X)", 115, true},
    {0, "設定(&S)", 0, true},
    {1, "ルール(&R)...", 145, true},
    {1, "盤色(&C)...", 120, true},
    {1, "艦戻り速度(&K)...", 135, true},
    {1, "メッセージ表示(&M)...", 365, true},
    {1, "対戦表示(&T)...", 102, true},
    {1, "-", 0, true},
    {1, "音あり(&S)", 149, true},
    {1, "音無し(&D)", 150, true},
    {1, "-", 0, true},
    {1, "推理表示(&Y)", 160, true},
    {1, "コンピュータ：強(&P)", 161, true},
    {1, "-", 0, true},
    {1, "おまかせ配置(&O)", 165, false},
    {0, "ヘルプ(&H)...", 0, true},
    {1, "遊び方(&A)...", 155, true},
    {1, "-", 0, true},
    {1, "バージョン情報(&A)...", 100, true},
};

// The half-width kana of each item's mnemonic group, which the game keeps in the item's
// text after the letter ("(" 0x1E letter 0x1F kana ")") and the toolkit does not show.
const struct {
    int id;
    const char* kana;
} ITEM_KANA[] = {{116, "ｱ"}, {115, "ｼ"}, {145, "ﾙ"}, {120, "ｲ"}, {135, "ｶ"}, {365, "ﾒ"},
                 {102, "ﾀ"}, {149, "ｻ"}, {150, "ﾅ"}, {160, "ｽ"}, {161, "ｺ"}, {165, "ｵ"},
                 {155, "ｱ"}, {100, "ｱ"}};

std::string bytes(std::initializer_list<unsigned char> b) {
    return std::string(b.begin(), b.end());
}

// The main window sets the items' states in its creation, during the opening.
void greyAsAtStart(Shell& s) {
    applyMenuItemStates(s.main, {PHASE_OPENING, false});
}

// The template walked: pop-ups open and close in pairs with no pop-up inside another, no
// item stands outside a pop-up, ids are unique within each pop-up and over the bar (a
// choice names one item), and every item sends a command the main window answers, each
// command reached by an item.
TEST(MenuBar, TheTemplateNestsAndEveryItemSendsOneOfTheMainWindowsCommands) {
    const std::vector<int> answered = MainWindow::answeredCommands();
    const std::set<int> commands(answered.begin(), answered.end());
    EXPECT_EQ(commands.size(), answered.size()) << "a command answered twice";
    std::set<int> onTheBar, inThisPopup;
    bool open = false;
    int popups = 0;
    for (const ui::MenuEntry& e : vomakMenu()) {
        SCOPED_TRACE(std::string(e.text) + " " + std::to_string(e.id));
        switch (e.kind) {
            case ui::MenuEntryKind::Popup:
                EXPECT_FALSE(open) << "a pop-up inside another";
                open = true;
                ++popups;
                inThisPopup.clear();
                break;
            case ui::MenuEntryKind::EndPopup:
                EXPECT_TRUE(open);
                EXPECT_FALSE(inThisPopup.empty()) << "an empty pop-up";
                open = false;
                break;
            case ui::MenuEntryKind::Separator:
                EXPECT_TRUE(open);
                break;
            case ui::MenuEntryKind::Item:
                EXPECT_TRUE(open) << "an item outside a pop-up";
                EXPECT_TRUE(inThisPopup.insert(e.id).second) << "an id twice in one pop-up";
                EXPECT_TRUE(onTheBar.insert(e.id).second) << "an id in two pop-ups";
                EXPECT_EQ(commands.count(e.id), 1u) << "no command of the main window";
                break;
        }
    }
    EXPECT_FALSE(open);
    EXPECT_EQ(popups, 3);
    EXPECT_EQ(onTheBar, commands);
}

TEST(MenuBar, AtTheStartShowsEveryTitleAndItemWithItsMnemonicAndGreysTheLaterDialogs) {
    Shell s;
    greyAsAtStart(s);
    const std::vector<Shown> shown = s.driver.shownMenu(s.main);
    ASSERT_EQ(shown.size(), std::size(BAR_AT_START));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], BAR_AT_START[i])
            << "entry " << i << ": shown " << shown[i].text << " id " << shown[i].id
            << (shown[i].enabled ? "" : " greyed");
    }
}

TEST(MenuBar, ItemTextsKeepTheGameBytesWithTheKanaOfTheirGroup) {
    Shell s;
    for (const auto& k : ITEM_KANA) {
        const auto row = std::find_if(std::begin(BAR_AT_START), std::end(BAR_AT_START),
                                      [&](const Shown& e) { return e.id == k.id; });
        ASSERT_NE(row, std::end(BAR_AT_START)) << k.id;
        // "終了(&X)" is kept as "終了(" 0x1E "X" 0x1F "ｼ" ")".
        std::string kept = row->text;
        const std::size_t amp = kept.find("(&");
        ASSERT_NE(amp, std::string::npos) << k.id;
        kept.replace(amp, 4, std::string("(\x1E") + kept[amp + 2] + "\x1F" + k.kana + ")");
        EXPECT_EQ(s.main.menuItemText(k.id), text::toCp932(kept)) << k.id;
    }
    // One spelled out byte by byte: 終了 8F49 97B9, ｼ BC.
    EXPECT_EQ(s.main.menuItemText(115),
              bytes({0x8F, 0x49, 0x97, 0xB9, '(', 0x1E, 'X', 0x1F, 0xBC, ')'}));
    // 新しい対戦 9056 82B5 82A2 91CE 90ED, ｱ B1.
    EXPECT_EQ(s.main.menuItemText(116), bytes({0x90, 0x56, 0x82, 0xB5, 0x82, 0xA2, 0x91, 0xCE, 0x90,
                                               0xED, '(', 0x1E, 'N', 0x1F, 0xB1, ')'}));
}

TEST(MenuBar, EveryItemThatIsNotGreyedSendsItsCommandAndAGreyedOneNothing) {
    Shell s;
    greyAsAtStart(s);
    std::vector<int> sent;
    for (const Shown& e : BAR_AT_START) {
        if (e.depth == 1 && e.id != 0) {
            EXPECT_EQ(s.driver.chooseMenuItem(s.main, e.id), e.enabled) << e.id;
            if (e.enabled) {
                sent.push_back(e.id);
            }
        }
    }
    s.driver.runFor(20);
    EXPECT_EQ(s.main.commands, sent);
    EXPECT_EQ(sent,
              (std::vector<int>{116, 115, 145, 120, 135, 365, 102, 149, 150, 160, 161, 155, 100}));

    // Once greyed, an item sends nothing; enabled again, it sends its command.
    s.main.commands.clear();
    for (int id : {145, 365}) {
        s.main.enableMenuItem(id, false);
        EXPECT_FALSE(s.driver.chooseMenuItem(s.main, id)) << id;
        s.main.enableMenuItem(id, true);
        EXPECT_TRUE(s.driver.chooseMenuItem(s.main, id)) << id;
    }
    s.driver.runFor(20);
    EXPECT_EQ(s.main.commands, (std::vector<int>{145, 365}));
}

TEST(MenuBar, ShowHideTextsAreTheGameBytesWithoutDots) {
    // 対戦 91CE 90ED, 発言 94AD 8CBE, 非 94F1, 表示 955C 8EA6, ﾀ C0, ﾊ CA.
    struct Case {
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {matchTableItemText(true), bytes({0x91, 0xCE, 0x90, 0xED, 0x94, 0xF1, 0x95, 0x5C, 0x8E,
                                          0xA6, '(', 0x1E, 'T', 0x1F, 0xC0, ')'})},
        {matchTableItemText(false),
         bytes({0x91, 0xCE, 0x90, 0xED, 0x95, 0x5C, 0x8E, 0xA6, '(', 0x1E, 'T', 0x1F, 0xC0, ')'})},
        {messageWindowItemText(true), bytes({0x94, 0xAD, 0x8C, 0xBE, 0x94, 0xF1, 0x95, 0x5C, 0x8E,
                                             0xA6, '(', 0x1E, 'H', 0x1F, 0xCA, ')'})},
        {messageWindowItemText(false),
         bytes({0x94, 0xAD, 0x8C, 0xBE, 0x95, 0x5C, 0x8E, 0xA6, '(', 0x1E, 'H', 0x1F, 0xCA, ')'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << text::toUtf8(c.actual);
    }
}

// The show/hide texts replace the item's text on the bar, without the "...".
TEST(MenuBar, ShowHideTextsAppearOnTheBar) {
    Shell s;
    const auto shownText = [&](int id) {
        for (const Shown& e : s.driver.shownMenu(s.main)) {
            if (e.id == id) {
                return e.text;
            }
        }
        return std::string("(none)");
    };
    s.main.setMenuItemText(MENU_MATCH_TABLE, matchTableItemText(true));
    EXPECT_EQ(s.main.menuItemText(MENU_MATCH_TABLE), matchTableItemText(true));
    EXPECT_EQ(shownText(102), "対戦非表示(&T)");
    s.main.setMenuItemText(MENU_MATCH_TABLE, matchTableItemText(false));
    EXPECT_EQ(shownText(102), "対戦表示(&T)");
    s.main.setMenuItemText(MENU_SHOW_MESSAGE_WINDOW, messageWindowItemText(true));
    EXPECT_EQ(shownText(365), "発言非表示(&H)");
    s.main.setMenuItemText(MENU_SHOW_MESSAGE_WINDOW, messageWindowItemText(false));
    EXPECT_EQ(shownText(365), "発言表示(&H)");
}

TEST(MenuItemStates, TheRulesChangeOnlyUntilThePlacementIsConfirmed) {
    // Phases in their numeric order: 145 is there up to the placement, never after it.
    const std::pair<GamePhase, bool> rulesByPhase[] = {
        {PHASE_OPENING, true},   {PHASE_TITLE, true},       {PHASE_SETUP, true},
        {PHASE_PLACEMENT, true}, {PHASE_WAIT_FLEET, false}, {PHASE_WAIT_VOLLEY, false},
        {PHASE_AIMING, false},   {PHASE_GAME_OVER, false},  {PHASE_CLOSING, false},
    };
    for (const auto& [phase, enabled] : rulesByPhase) {
        for (const bool network : {false, true}) {
            const MenuState state{phase, network};
            EXPECT_EQ(menuItemEnabled(MENU_RULES, state), enabled) << phaseName(phase);
            // おまかせ配置 only while the fleet is being placed.
            EXPECT_EQ(menuItemEnabled(MENU_AUTO_PLACE, state), phase == PHASE_PLACEMENT)
                << phaseName(phase);
            // The colours, the speed and the rest of the bar stay usable in every phase.
            for (const int id : {MENU_COLOURS, MENU_SPEED, MENU_ABOUT, MENU_MATCH_TABLE, MENU_EXIT,
                                 MENU_NEW_MATCH, MENU_SOUND_ON, MENU_SOUND_OFF, MENU_HELP}) {
                EXPECT_TRUE(menuItemEnabled(id, state)) << id << " in " << phaseName(phase);
            }
        }
    }
}

TEST(MenuItemStates, AppliedToTheBarItemByItem) {
    Shell s;
    applyMenuItemStates(s.main, {PHASE_PLACEMENT, false});
    EXPECT_TRUE(s.main.isMenuItemEnabled(MENU_RULES));
    EXPECT_TRUE(s.main.isMenuItemEnabled(MENU_COLOURS));
    EXPECT_TRUE(s.main.isMenuItemEnabled(MENU_SPEED));
    EXPECT_FALSE(s.main.isMenuItemEnabled(MENU_SHOW_MESSAGE_WINDOW));
    applyMenuItemStates(s.main, {PHASE_AIMING, false});
    EXPECT_FALSE(s.main.isMenuItemEnabled(MENU_RULES));
    EXPECT_FALSE(s.driver.chooseMenuItem(s.main, MENU_RULES));
    EXPECT_TRUE(s.driver.chooseMenuItem(s.main, MENU_COLOURS));
    EXPECT_TRUE(s.driver.chooseMenuItem(s.main, MENU_SPEED));
}

TEST(MenuItemStates, TheMessageWindowIsGreyedOnceTheComputerIsChosen) {
    // Before the entry nothing is chosen yet; from the set-up on only a network match has it.
    const struct {
        GamePhase phase;
        bool network;
        bool enabled;
    } cases[] = {
        {PHASE_OPENING, false, true},   {PHASE_TITLE, false, true},
        {PHASE_SETUP, false, false},    {PHASE_PLACEMENT, false, false},
        {PHASE_AIMING, false, false},   {PHASE_SETUP, true, true},
        {PHASE_WAIT_FLEET, true, true}, {PHASE_WAIT_VOLLEY, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menuItemEnabled(MENU_SHOW_MESSAGE_WINDOW, {c.phase, c.network}), c.enabled)
            << phaseName(c.phase) << (c.network ? " network" : " computer");
    }
}

}  // namespace
