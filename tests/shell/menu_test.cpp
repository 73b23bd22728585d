#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/menu.h"
#include "platform/text.h"
#include "shell_fixture.h"

// The menu bar: every entry with its id, text, mnemonic group and "..." in order; the texts
// the two show/hide items change to; and the bar on a main window, chosen item by item.

using namespace vomakl;
using namespace vomakl::shelltest;

namespace {

struct Expected {
    ui::MenuEntryKind kind;
    int id;
    const char* text;  // UTF-8, without the group
    const char* letter;
    const char* kana;
    bool dots;
};

using K = ui::MenuEntryKind;
const Expected MENU_TABLE[] = {
    {K::Popup, 0, "ファイル", "F", "ﾌ", false},
    {K::Item, 115, "終了", "X", "ｼ", false},
    {K::EndPopup, 0, "", "", "", false},
    {K::Popup, 0, "設定", "S", "ｾ", false},
    {K::Item, 145, "ルール", "R", "ﾙ", true},
    {K::Item, 120, "盤色", "C", "ｲ", true},
    {K::Item, 135, "艦戻り速度", "K", "ｶ", true},
    {K::Item, 365, "メッセージ表示", "M", "ﾒ", true},
    {K::Item, 102, "対戦表示", "T", "ﾀ", true},
    {K::Separator, 0, "", "", "", false},
    {K::Item, 149, "音あり", "S", "ｻ", false},
    {K::Item, 150, "音無し", "D", "ﾅ", false},
    {K::Separator, 0, "", "", "", false},
    {K::Item, 160, "推理表示", "Y", "ｽ", false},
    {K::Item, 161, "コンピュータ：強", "P", "ｺ", false},
    {K::EndPopup, 0, "", "", "", false},
    {K::Popup, 0, "ヘルプ", "H", "ﾍ", true},
    {K::Item, 155, "遊び方", "A", "ｱ", true},
    {K::Separator, 0, "", "", "", false},
    {K::Item, 100, "バージョン情報", "A", "ｱ", true},
    {K::EndPopup, 0, "", "", "", false},
};

bool hasText(const Expected& e) {
    return e.kind == K::Popup || e.kind == K::Item;
}

std::string templateText(const Expected& e) {
    if (!hasText(e)) {
        return "";
    }
    return std::string(e.text) + "(\x1E" + e.letter + "\x1F" + e.kana + ")" + (e.dots ? "..." : "");
}

std::string shownText(const Expected& e) {
    return std::string(e.text) + "(&" + e.letter + ")" + (e.dots ? "..." : "");
}

std::string bytes(std::initializer_list<unsigned char> b) {
    return std::string(b.begin(), b.end());
}

TEST(MenuBar, EntriesInOrderWithIdsTextsAndGroups) {
    const std::span<const ui::MenuEntry> menu = vomakMenu();
    ASSERT_EQ(menu.size(), std::size(MENU_TABLE));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const Expected& e = MENU_TABLE[i];
        SCOPED_TRACE(std::string("entry ") + std::to_string(i) + " " + e.text);
        EXPECT_EQ(menu[i].kind, e.kind);
        EXPECT_EQ(menu[i].id, e.id);
        EXPECT_EQ(std::string(menu[i].text), templateText(e));
    }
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

TEST(MenuBar, OnTheMainWindowEveryItemShowsItsMnemonicAndArrivesAsItsCommand) {
    Shell s;
    std::vector<int> ids;
    for (const Expected& e : MENU_TABLE) {
        if (hasText(e)) {
            EXPECT_EQ(ui::toolkitMnemonicText(templateText(e)), shownText(e));
        }
        if (e.kind == K::Item) {
            EXPECT_EQ(s.main.menuItemText(e.id), text::toCp932(templateText(e)));
            EXPECT_TRUE(s.driver.chooseMenuItem(s.main, e.id)) << e.id;
            ids.push_back(e.id);
        }
    }
    s.driver.runFor(20);
    EXPECT_EQ(s.main.commands, ids);

    // The items whose dialogs are still missing cannot be chosen once greyed; the rest can.
    for (int id : itemsGreyedAtStart()) {
        s.main.enableMenuItem(id, false);
    }
    const auto greyed = itemsGreyedAtStart();
    EXPECT_EQ(std::vector<int>(greyed.begin(), greyed.end()),
              (std::vector<int>{120, 135, 145, 365}));
    for (const Expected& e : MENU_TABLE) {
        if (e.kind == K::Item) {
            const bool isGreyed = std::find(greyed.begin(), greyed.end(), e.id) != greyed.end();
            EXPECT_EQ(s.driver.chooseMenuItem(s.main, e.id), !isGreyed) << e.id;
        }
    }

    // The show/hide texts go onto the bar in the toolkit's form.
    s.main.setMenuItemText(MENU_MATCH_TABLE, matchTableItemText(true));
    EXPECT_EQ(s.main.menuItemText(MENU_MATCH_TABLE), matchTableItemText(true));
    EXPECT_EQ(ui::toolkitMnemonicText(text::toUtf8(matchTableItemText(true))), "対戦非表示(&T)");
    EXPECT_EQ(ui::toolkitMnemonicText(text::toUtf8(messageWindowItemText(false))), "発言表示(&H)");
}

}  // namespace
