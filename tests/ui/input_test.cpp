// Controls on ordinary windows, the keyboard focus, the input method, the pointer's shape and
// position, and the keyboard in dialogs with the focus in an edit field.

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

// Keeps each command as "id code" in order of arrival, so a click on button 1033 is recorded as
// "1033 0".
class Host : public Window {
  public:
    explicit Host(Application& a) : Window(a) {}
    std::vector<std::string> commands;

  protected:
    void onCommand(int id, int code) override {
        commands.push_back(std::to_string(id) + " " + std::to_string(code));
    }
};

class InputTest : public testsupport::UiTest {};

TEST_F(InputTest, AButtonOnAWindowSendsItsCommandThere) {
    Host main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "VomakL", 0, 0, 400, 300));
    main.show();
    Control fire = main.addControl(
        {1033, ControlKind::PushButton, "配置完了", style::HIDDEN, 250, 240, 160, 24});
    ASSERT_TRUE(fire);
    // The HIDDEN style holds from creation until setVisible(true), while text, position and size
    // can already be changed.
    EXPECT_FALSE(fire.isVisible());
    EXPECT_EQ(fire.text(), "配置完了"_sj);
    fire.move(200, 230, 80, 24);
    fire.setVisible(true);
    fire.setText("第 1ラウンド開戦"_sj);
    // move() takes x, y, width and height, whereas Rect holds edges: 200, 230, 80, 24 gives right
    // 280 and bottom 254.
    EXPECT_EQ(fire.rect(), Rect::xywh(200, 230, 80, 24));
    EXPECT_EQ(fire.screenRect().left, main.clientToScreen({200, 230}).x);
    EXPECT_EQ(main.item(1033).id(), 1033);
    EXPECT_TRUE(driver.click(main, 1033));
    // Exactly one entry, so the move, the new text and the showing before the click sent no
    // commands of their own.
    EXPECT_EQ(main.commands, (std::vector<std::string>{"1033 0"}));
    // Buttons with id 0 exist too (the diagnostics window has ids 0 to 13).
    main.addControl({0, ControlKind::PushButton, "", 0, 0, 0, 96, 17});
    // Zero is an ordinary id, so a failed lookup is told by the Control converting to false and
    // not by its id; 12 was not added and fails that way.
    EXPECT_TRUE(main.item(0));
    EXPECT_FALSE(main.item(12));
}

TEST_F(InputTest, TheFocusWindowIsTheOneThatWasActivated) {
    Host a(app());
    Host b(app());
    ASSERT_TRUE(a.create({WindowKind::Main}, "a", 0, 0, 100, 100));
    ASSERT_TRUE(b.create({WindowKind::Main}, "b", 200, 0, 100, 100));
    a.show();
    b.show();
    a.setFocus();
    // The change of focus may arrive only through the event loop, so the test waits for it up to a
    // limit. The result of the wait is ignored because the EXPECT below reports a failure.
    driver.runUntil([&] { return app().focusWindow() == &a; }, 1000);
    EXPECT_EQ(app().focusWindow(), &a);
    EXPECT_TRUE(a.hasFocus());
    b.setFocus();
    driver.runUntil([&] { return app().focusWindow() == &b; }, 1000);
    EXPECT_EQ(app().focusWindow(), &b);
    EXPECT_FALSE(a.hasFocus());
}

// The setting belongs to the window: it must reach edits that already exist as well as those added
// later.
TEST_F(InputTest, TheInputMethodIsOffForAWindowAndAllItsEdits) {
    Host w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 300, 100));
    w.addControl({5, ControlKind::Edit, "", style::BORDER, 0, 0, 100, 24});
    // Confirms that the input method starts out enabled, without which the later false answers
    // would prove nothing.
    EXPECT_TRUE(driver.inputMethodEnabled(w, 5));
    w.setInputMethodEnabled(false);
    // Without an id the question is about the window itself, with one about that control.
    EXPECT_FALSE(driver.inputMethodEnabled(w));
    EXPECT_FALSE(driver.inputMethodEnabled(w, 5));
    // Controls added later follow the window.
    w.addControl({6, ControlKind::Edit, "", style::BORDER, 0, 30, 100, 24});
    w.addControl({7, ControlKind::ComboBox, "", 0, 0, 60, 100, 80});
    EXPECT_FALSE(driver.inputMethodEnabled(w, 6));
    EXPECT_FALSE(driver.inputMethodEnabled(w, 7));
}

TEST_F(InputTest, ThePointerMovesAndTakesTheWindowsShape) {
    app().setPointerPos({123, 45});
    EXPECT_EQ(app().pointerPos(), (Point{123, 45}));
    Host w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 100, 100));
    EXPECT_EQ(w.pointerPicture(), "");
    w.setPointer({"Mono", 2, 1});
    EXPECT_EQ(w.pointerPicture(), "Mono");
    // An empty pointer takes the picture away again, and the name goes back to "".
    w.setPointer({});
    EXPECT_EQ(w.pointerPicture(), "");
}

// The order of the entries counts: the default button comes first among the tab stops and so has
// the focus when the dialog opens.
constexpr ControlTemplate RULE_LIKE[] = {
    {10, ControlKind::DefaultPushButton, "了解", style::TAB_STOP, 55, 100, 24, 14},
    {11, ControlKind::PushButton, "取消", style::TAB_STOP, 84, 100, 24, 14},
    {1150, ControlKind::ComboBox, "", style::SORTED | style::TAB_STOP, 27, 6, 30, 76},
    {656, ControlKind::Edit, "", style::BORDER | style::TAB_STOP, 82, 3, 22, 12},
};
constexpr DialogTemplate RULE{
    "ルール設定", "System", 8,        dialog_style::CAPTION | dialog_style::MODAL_FRAME, 0, 0,
    119,          121,      RULE_LIKE};

class Keys : public Dialog {
  public:
    explicit Keys(Application& a) : Dialog(a) {}
    std::vector<int> ids;

  protected:
    bool onInit() override {
        setInputMethodEnabled(false);
        // The list is sorted as text. The leading space puts " 5" before "10", so "10" is entry 1;
        // a plain "5" would come after it, because '5' is greater than '1'.
        item(1150).addString(" 5");
        item(1150).addString("10");
        return true;
    }
    void onCommand(int id, int code) override {
        // Edit fields and combo boxes report their changes through onCommand too, with other
        // codes. Only clicks are kept, so typing does not disturb the count of button presses.
        if (code == NOTIFY_CLICKED) {
            ids.push_back(id);
        }
    }
};

// onCommand records the button but does not end the dialog, so Enter can be tried in both fields
// within one run.
TEST_F(InputTest, EnterInAnEditOrComboBoxPressesTheDefaultButton) {
    Host main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 500, 400));
    main.show();
    Keys d(app());
    driver.onDialog([&](Dialog& dlg) {
        EXPECT_FALSE(driver.inputMethodEnabled(dlg, 656));
        EXPECT_TRUE(dlg.item(10).hasFocus()) << "the first tab stop has the focus";
        ASSERT_TRUE(driver.focus(dlg, 1150));
        driver.typeText(dlg, 1150, "10");
        driver.pressEnter(dlg);
        EXPECT_EQ(dlg.item(1150).count(), 2) << "Enter adds no entry";
        // The typed "10" matches an existing entry, which is selected at index 1 instead of being
        // added again.
        EXPECT_EQ(dlg.item(1150).selection(), 1);
        ASSERT_TRUE(driver.focus(dlg, 656));
        driver.pressEnter(dlg);
        // Nothing else ends this dialog, and run() would otherwise not return.
        dlg.end(0);
    });
    d.run(RULE, &main);
    // One press of button 10 for the combo box and one for the edit field; Enter did not reach 11,
    // the other button.
    EXPECT_EQ(d.ids, (std::vector<int>{10, 10}));
}

}  // namespace
}  // namespace vomakl::ui
