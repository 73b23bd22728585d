// Modal loops: message boxes and dialogs keep timers and posted messages coming, the test
// hooks see and answer them, and they nest.

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

// Records messages and counts ticks, which shows whether the window is still served while a modal
// loop runs above it.
class Busy : public Window {
  public:
    explicit Busy(Application& a) : Window(a) {}
    std::vector<int> messages;
    int ticks = 0;
    // Runs after the message has been recorded, so the hook already finds it in messages. It may
    // be left empty, hence the test before the call.
    std::function<void(int)> onMessageHook;

  protected:
    void onMessage(int m, std::intptr_t, std::intptr_t) override {
        messages.push_back(m);
        if (onMessageHook) {
            onMessageHook(m);
        }
    }
    void onTimer(int) override { ++ticks; }
};

constexpr ControlTemplate OK_ONLY[] = {
    {10, ControlKind::DefaultPushButton, "了解", style::TAB_STOP, 10, 10, 40, 14}};
constexpr DialogTemplate SMALL{"お知らせ", "System", 10,     dialog_style::CAPTION, 0, 0,
                               100,        40,       OK_ONLY};

// Ends with 1 when button 10 is clicked, so a result of 1 tells a click from any other end.
// onInitHook lets a test act while the dialog is still opening.
class Ender : public Dialog {
  public:
    explicit Ender(Application& a) : Dialog(a) {}
    std::function<void()> onInitHook;

  protected:
    bool onInit() override {
        if (onInitHook) {
            onInitHook();
        }
        return true;
    }
    void onCommand(int id, int) override {
        if (id == 10) {
            end(1);
        }
    }
};

class ModalTest : public testsupport::UiTest {};

TEST_F(ModalTest, AMessageBoxIsRecordedAndAnsweredByTheHook) {
    Busy main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 200, 100));
    main.show();
    // The returned value answers the box. The hook tells the two boxes apart by their buttons:
    // YesNo gets Yes, and the RetryCancel box gets Retry.
    driver.onMessageBox([](const MessageBoxInfo& box) -> std::optional<BoxResult> {
        return box.buttons == BoxButtons::YesNo ? BoxResult::Yes : BoxResult::Retry;
    });
    EXPECT_EQ(messageBox(app(), &main, "配置は完了しましたか"_sj, "VomakL", BoxIcon::None,
                         BoxButtons::YesNo),
              BoxResult::Yes);
    EXPECT_EQ(messageBox(app(), nullptr, "時計またはタイマーを使いすぎています"_sj,
                         "VomakL：警告"_sj, BoxIcon::Warning, BoxButtons::RetryCancel),
              BoxResult::Retry);
    // Must stop the test on a mismatch, because both entries are indexed below.
    ASSERT_EQ(driver.messageBoxes().size(), 2u);
    const MessageBoxInfo& first = driver.messageBoxes()[0];
    EXPECT_EQ(first.text, "配置は完了しましたか"_sj);
    EXPECT_EQ(first.caption, "VomakL");
    EXPECT_EQ(first.icon, BoxIcon::None);
    EXPECT_EQ(first.owner, &main);
    EXPECT_EQ(driver.messageBoxes()[1].owner, nullptr);
    EXPECT_EQ(driver.messageBoxes()[1].icon, BoxIcon::Warning);
    EXPECT_EQ(driver.openMessageBoxes(), 0);
}

TEST_F(ModalTest, PostedMessagesAndTimersArriveUnderAMessageBox) {
    Busy main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 200, 100));
    main.show();
    ASSERT_TRUE(main.setTimer(1, 10));
    // The box stays open until the window has had its messages and some ticks.
    driver.onMessageBox([](const MessageBoxInfo&) { return std::nullopt; });
    // Message 1029 posts 1031, which posts itself again until three ticks have come and then
    // answers the box. With 10 as the timer's interval, 1031 usually arrives many times, so only
    // the first two messages are checked. The box can close only if both posted messages and
    // timers get through.
    main.onMessageHook = [&](int m) {
        if (m == 1029) {
            main.post(1031);
        }
        if (m == 1031 && main.ticks >= 3) {
            EXPECT_TRUE(driver.answerMessageBox(BoxResult::Ok));
        } else if (m == 1031) {
            main.post(1031);
        }
    };
    // Posted before the box opens and handled by the box's own loop, since messageBox() blocks
    // from the next statement on.
    main.post(1029);
    const BoxResult r = messageBox(app(), &main, "ゲームを終了します"_sj, "VomakL：お知らせ"_sj,
                                   BoxIcon::Information, BoxButtons::Ok);
    EXPECT_EQ(r, BoxResult::Ok);
    EXPECT_GE(main.ticks, 3);
    ASSERT_GE(main.messages.size(), 2u);
    EXPECT_EQ(main.messages[0], 1029);
    EXPECT_EQ(main.messages[1], 1031);
    EXPECT_FALSE(driver.answerMessageBox(BoxResult::Ok)) << "no box is open any more";
}

TEST_F(ModalTest, PostedMessagesAndTimersArriveUnderADialogAndItsNestedBox) {
    Busy main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 300, 200));
    main.show();
    ASSERT_TRUE(main.setTimer(1, 10));
    Ender dialog(app());
    // Stays -1 if the hook of the box does not run, which fails the check for at least 2.
    int ticksInBox = -1;
    std::vector<int> seenInBox;
    driver.onDialog([&](Dialog& d) {
        EXPECT_EQ(driver.activeDialog(), &d);
        // 1030 is posted under the dialog alone and 1031 just before the box opens; both must have
        // reached the main window by the time the box is answered.
        main.post(1030);
        // A box over the dialog: the main window still gets its ticks and messages.
        driver.onMessageBox([&](const MessageBoxInfo&) -> std::optional<BoxResult> {
            // Counting from here leaves out the ticks that came before the box opened.
            const int start = main.ticks;
            // Runs the loop inside the hook while both the dialog and the box are open. The limit
            // keeps a missing tick or message from hanging the test.
            driver.runUntil([&] { return main.ticks >= start + 2 && main.messages.size() >= 2; },
                            2000);
            ticksInBox = main.ticks - start;
            seenInBox = main.messages;
            return BoxResult::Ok;
        });
        main.post(1031);
        // The dialog owns the box, which makes this a modal loop within a modal loop; the call
        // returns before the dialog's button is clicked.
        messageBox(app(), &d, "書き込み異常"_sj, "VomakL：注意"_sj, BoxIcon::Information,
                   BoxButtons::Ok);
        EXPECT_TRUE(driver.click(d, 10));
    });
    EXPECT_EQ(dialog.run(SMALL, &main), 1);
    EXPECT_GE(ticksInBox, 2);
    // An exact comparison: each message arrived once and in the order of posting.
    EXPECT_EQ(seenInBox, (std::vector<int>{1030, 1031}));
    EXPECT_FALSE(dialog.exists());
    EXPECT_EQ(driver.activeDialog(), nullptr);
}

// end() inside onInit has to be remembered by run(), which returns 5 without showing the dialog or
// calling the driver's hook, even though onInit itself returns true.
TEST_F(ModalTest, ADialogEndedWhileItOpensNeverShows) {
    Busy main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 300, 200));
    Ender dialog(app());
    bool shown = false;
    driver.onDialog([&](Dialog&) { shown = true; });
    dialog.onInitHook = [&] { dialog.end(5); };
    EXPECT_EQ(dialog.run(SMALL, &main), 5);
    EXPECT_FALSE(shown);
    // The same object runs again.
    dialog.onInitHook = nullptr;
    driver.onDialog([&](Dialog& d) { driver.click(d, 10); });
    EXPECT_EQ(dialog.run(SMALL, &main), 1);
}

}  // namespace
}  // namespace vomakl::ui

namespace vomakl::ui {
namespace {

TEST_F(ModalTest, DestroyingTheOwnerEndsItsOpenBoxAndDialog) {
    Busy main(app());
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 300, 200));
    main.show();
    // The owner goes while its box is open: the box ends as if cancelled.
    driver.onMessageBox([&](const MessageBoxInfo&) -> std::optional<BoxResult> {
        // Destroying the owner is the only thing that ends the box here, because the hook itself
        // gives no answer.
        main.destroy();
        return std::nullopt;
    });
    // A YesNo box has no cancel button, so its cancelled result is No.
    EXPECT_EQ(messageBox(app(), &main, "配置は完了しましたか"_sj, "VomakL", BoxIcon::None,
                         BoxButtons::YesNo),
              BoxResult::No);
    EXPECT_EQ(driver.openMessageBoxes(), 0);
    // The same for a dialog.
    ASSERT_TRUE(main.create({WindowKind::Main}, "m", 0, 0, 300, 200));
    main.show();
    Ender dialog(app());
    // The hook clicks nothing; the end of the owner alone must make run() return.
    driver.onDialog([&](Dialog&) { main.destroy(); });
    // 0 is the result of a dialog ended from outside; a click on its button would have given 1.
    EXPECT_EQ(dialog.run(SMALL, &main), 0);
    EXPECT_FALSE(dialog.exists());
    EXPECT_EQ(driver.activeDialog(), nullptr);
}

}  // namespace
}  // namespace vomakl::ui
