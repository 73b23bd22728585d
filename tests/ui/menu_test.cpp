// Menus: the mnemonic groups in the toolkit's form, check marks, greying, changed texts and
// choices arriving as commands.

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

TEST(MnemonicText, GroupsBecomeTheToolkitsMnemonicOfTheLatinLetter) {
    struct Case {
        std::string in;
        std::string out;
    };
    // A group is \x1E, the Latin letter, \x1F and the kana; it becomes "&" and the letter. A plain
    // "&" is doubled so that the toolkit shows it. The literals are split on purpose: a hex escape
    // takes in every hex digit that follows, so "\x1EF" would be read as one escape and lose the
    // F.
    const Case cases[] = {
        {"ファイル(\x1E"
         "F\x1F"
         "ﾌ)",
         "ファイル(&F)"},
        {"ルール(\x1E"
         "R\x1F"
         "ﾙ)...",
         "ルール(&R)..."},
        {"対戦非表示(\x1E"
         "T\x1F"
         "ﾀ)",
         "対戦非表示(&T)"},
        {"A & B", "A && B"},
        {"(plain)", "(plain)"},
        {"cut (\x1E"
         "X",
         "cut (\x1E"
         "X"},  // an unfinished group stays as it is
        {"(\x1E"
         "S\x1F"
         "x)",
         "(&S)"},  // an ASCII stand-in for the kana
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolkitMnemonicText(c.in), c.out) << c.in;
    }
}

// A flat list in which popup() opens a menu and endPopup() closes it, so the two must stay paired:
// item 115 belongs to the first menu, the others to the second.
constexpr MenuEntry MENU[] = {
    popup("ファイル(\x1E"
          "F\x1F"
          "ﾌ)"),
    item(115,
         "終了(\x1E"
         "X\x1F"
         "ｼ)"),
    endPopup(),
    popup("設定(\x1E"
          "S\x1F"
          "ｾ)"),
    item(145,
         "ルール(\x1E"
         "R\x1F"
         "ﾙ)..."),
    item(102,
         "対戦表示(\x1E"
         "T\x1F"
         "ﾀ)..."),
    separator(),
    item(149,
         "音あり(\x1E"
         "S\x1F"
         "ｻ)"),
    item(150,
         "音無し(\x1E"
         "D\x1F"
         "ﾅ)"),
    endPopup(),
};

class Commands : public Window {
  public:
    explicit Commands(Application& a) : Window(a) {}
    std::vector<int> ids;

  protected:
    void onCommand(int id, int code) override {
        // A chosen menu item arrives with the same code as a clicked button.
        EXPECT_EQ(code, NOTIFY_CLICKED);
        ids.push_back(id);
    }
};

class MenuTest : public testsupport::UiTest {};

TEST_F(MenuTest, ItemsAreCheckedGreyedRenamedAndChosen) {
    Commands w(app());
    ASSERT_TRUE(w.create({WindowKind::Main, false, WHITE, MENU}, "VomakL", 0, 0, 300, 200));
    w.show();
    // The text comes back in its stored form, with the control characters and the kana, and not in
    // the toolkit's "&" form.
    EXPECT_EQ(w.menuItemText(145),
              "ルール(\x1E"
              "R\x1F"_sj +
                  "ﾙ)..."_sj);
    EXPECT_FALSE(w.isMenuItemChecked(149));
    w.checkMenuItem(149, true);
    EXPECT_TRUE(w.isMenuItemChecked(149));
    // Marks are independent: checking 149 leaves 150 as it was, and a pair that should exclude
    // each other has to be handled by the caller.
    EXPECT_FALSE(w.isMenuItemChecked(150));
    // Choosing a checked item does not change its mark: the game decides.
    EXPECT_TRUE(driver.chooseMenuItem(w, 149));
    EXPECT_TRUE(w.isMenuItemChecked(149));
    EXPECT_TRUE(driver.chooseMenuItem(w, 150));
    EXPECT_FALSE(w.isMenuItemChecked(150));
    w.checkMenuItem(149, false);
    EXPECT_FALSE(w.isMenuItemChecked(149));
    w.enableMenuItem(145, false);
    EXPECT_FALSE(w.isMenuItemEnabled(145));
    // A greyed item cannot be chosen; the call answers false and sends no command, so 145 is
    // absent from the ids compared at the end.
    EXPECT_FALSE(driver.chooseMenuItem(w, 145));
    EXPECT_TRUE(w.isMenuItemEnabled(102));
    const std::string hide = "対戦非表示("_sj +
                             "\x1E"
                             "T\x1F" +
                             "ﾀ)"_sj;
    w.setMenuItemText(102, hide);
    EXPECT_EQ(w.menuItemText(102), hide);
    // The new text leaves the id alone, so the item still sends 102.
    EXPECT_TRUE(driver.chooseMenuItem(w, 102));
    // An id that is not in the menu also answers false and sends nothing.
    EXPECT_FALSE(driver.chooseMenuItem(w, 999));
    EXPECT_EQ(w.ids, (std::vector<int>{149, 150, 102}));
}

}  // namespace
}  // namespace vomakl::ui
