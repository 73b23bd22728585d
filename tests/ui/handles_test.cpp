// Handles kept past the end of what they name: a Control after its window is destroyed or
// deleted, a dialog's control after the dialog has ended or been built anew, an owned
// window asking for its ended owner. Every call does nothing and answers a defined value.

#include <functional>
#include <memory>

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

// The object and its window live apart: the tests destroy the window, go on calling the object,
// and may create a new window on the same object.
class Plain : public Window {
  public:
    explicit Plain(Application& a) : Window(a) {}
    int commands = 0;

  protected:
    void onCommand(int, int) override { ++commands; }
};

// Each call of a gone control with the answer it must give; the setters come first, so that
// the getters after them show that nothing was set.
struct Call {
    // Streamed into the failure message, so that a wrong answer names the call that gave it.
    const char* name;
    // Answers come back as strings so that one comparison serves every call. A setter yields "",
    // so its own entry checks only that the call returns; the getters further down check that it
    // left nothing behind.
    std::function<std::string(Control&)> run;
    std::string expected;
};

// Also takes the bool answers: a bool promotes to int, so false becomes "0" and true "1".
std::string str(int v) {
    return std::to_string(v);
}
// Gives left,top,right,bottom, so the rectangle expected of a gone control reads "0,0,0,0".
std::string str(const Rect& r) {
    return str(r.left) + "," + str(r.top) + "," + str(r.right) + "," + str(r.bottom);
}

// The order of the table matters. setText("x") runs before text, which must still give "", and
// addString("a") must answer -1 and leave count at 0. A new setter belongs before the getter that
// would reveal its effect. Some answers are also valid for a live control, such as id 0 or kind
// Static, so only the bool conversion tells a gone control from a live one.
const std::vector<Call>& goneCalls() {
    static const std::vector<Call> calls = {
        {"setText", [](Control& c) { c.setText("x"); return std::string(); }, ""},
        {"setEnabled", [](Control& c) { c.setEnabled(true); return std::string(); }, ""},
        {"setVisible", [](Control& c) { c.setVisible(true); return std::string(); }, ""},
        {"move", [](Control& c) { c.move(1, 2, 3, 4); return std::string(); }, ""},
        {"setFocus", [](Control& c) { c.setFocus(); return std::string(); }, ""},
        {"setChecked", [](Control& c) { c.setChecked(true); return std::string(); }, ""},
        {"clearList", [](Control& c) { c.clearList(); return std::string(); }, ""},
        {"select", [](Control& c) { c.select(0); return std::string(); }, ""},
        {"setTextLimit", [](Control& c) { c.setTextLimit(3); return std::string(); }, ""},
        {"setScrollRange", [](Control& c) { c.setScrollRange(0, 9); return std::string(); }, ""},
        {"setScrollPos", [](Control& c) { c.setScrollPos(5); return std::string(); }, ""},
        {"addString", [](Control& c) { return str(c.addString("a")); }, "-1"},
        {"bool", [](Control& c) { return str(static_cast<bool>(c)); }, "0"},
        {"id", [](Control& c) { return str(c.id()); }, "0"},
        {"kind", [](Control& c) { return str(static_cast<int>(c.kind())); },
         str(static_cast<int>(ControlKind::Static))},
        {"text", [](Control& c) { return c.text(); }, ""},
        {"isEnabled", [](Control& c) { return str(c.isEnabled()); }, "0"},
        {"isVisible", [](Control& c) { return str(c.isVisible()); }, "0"},
        {"rect", [](Control& c) { return str(c.rect()); }, "0,0,0,0"},
        {"screenRect", [](Control& c) { return str(c.screenRect()); }, "0,0,0,0"},
        {"hasFocus", [](Control& c) { return str(c.hasFocus()); }, "0"},
        {"isChecked", [](Control& c) { return str(c.isChecked()); }, "0"},
        {"count", [](Control& c) { return str(c.count()); }, "0"},
        {"itemText", [](Control& c) { return c.itemText(0); }, ""},
        {"selection", [](Control& c) { return str(c.selection()); }, "-1"},
        {"scrollPos", [](Control& c) { return str(c.scrollPos()); }, "0"},
        {"host", [](Control& c) { return str(c.host() != nullptr); }, "0"},
        {"canvas", [](Control& c) {
             // Even the canvas of a gone control must take drawing calls: it has width 0, and
             // patBlt and flush on it have to return without effect.
             Canvas canvas = c.canvas();
             canvas.patBlt(0, 0, 10, 10);
             canvas.flush();
             return str(canvas.width());
         }, "0"},
    };
    return calls;
}

// Runs the whole table against one handle. The handle must already be gone, because on a live
// control the setters would change it and the expected answers would not hold. EXPECT rather than
// ASSERT lets the remaining calls run after a mismatch.
void expectGone(Control& c) {
    for (const Call& call : goneCalls()) {
        EXPECT_EQ(call.run(c), call.expected) << call.name;
    }
}

class HandlesTest : public testsupport::UiTest {};

// One control of every kind, so that each kind's gone handle is tried.
constexpr ControlTemplate KINDS[] = {
    {1, ControlKind::PushButton, "a", 0, 0, 0, 40, 20},
    {2, ControlKind::Static, "b", 0, 0, 20, 40, 20},
    {3, ControlKind::Edit, "c", 0, 0, 40, 40, 20},
    {4, ControlKind::ComboBox, "", 0, 0, 60, 40, 80},
    {5, ControlKind::DropDownList, "", 0, 50, 0, 40, 80},
    {6, ControlKind::HScrollBar, "", 0, 50, 30, 40, 10},
    {7, ControlKind::CheckBox, "d", 0, 50, 50, 40, 20},
    {8, ControlKind::RadioButton, "e", style::GROUP, 50, 70, 40, 20},
    {9, ControlKind::OwnerDrawButton, "", 0, 100, 0, 20, 20},
};

// The window is destroyed while its object w lives on, so the handles must notice the end of the
// window and not just of the object.
TEST_F(HandlesTest, AControlKeptPastItsWindowsDestroyDoesNothing) {
    Plain w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 300, 200));
    w.show();
    std::vector<Control> kept;
    for (const ControlTemplate& t : KINDS) {
        kept.push_back(w.addControl(t));
        // A handle that was empty from the start would pass expectGone without proving anything,
        // so creation is checked for every kind.
        ASSERT_TRUE(kept.back()) << t.id;
    }
    // Shows that the handle answered with real data before the destroy; the empty text expected
    // later is therefore due to the destroy.
    ASSERT_EQ(kept[0].text(), "a");
    w.destroy();
    driver.runFor(20);  // the widgets' deferred deletion happens too
    for (Control& c : kept) {
        // The trace number is the position in KINDS and not the id: 4 means the DropDownList,
        // whose id is 5.
        SCOPED_TRACE(static_cast<int>(&c - kept.data()));
        expectGone(c);
    }
    // Looking up an id on a destroyed window gives an empty Control, although id 1 was there
    // before.
    EXPECT_FALSE(w.item(1));
}

// Goes one step further than a destroy: the window object itself is deleted while its window still
// exists. The handles outlive the object, so they must not reach through it when called.
TEST_F(HandlesTest, AControlKeptPastItsWindowObjectDoesNothing) {
    auto w = std::make_unique<Plain>(app());
    ASSERT_TRUE(w->create({WindowKind::Main}, "w", 0, 0, 300, 200));
    std::vector<Control> kept;
    for (const ControlTemplate& t : KINDS) {
        kept.push_back(w->addControl(t));
    }
    // No destroy() comes first; deleting the object has to end the window and its controls as
    // well.
    w.reset();
    driver.runFor(20);
    for (Control& c : kept) {
        SCOPED_TRACE(static_cast<int>(&c - kept.data()));
        expectGone(c);
    }
}

// The old and the new control share both id 1 and the window object. A handle that merely looked
// up its id in its window would reach the new control, and "old" would replace "a".
TEST_F(HandlesTest, AWindowBuiltAnewDoesNotAnswerAnOldHandle) {
    Plain w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 300, 200));
    Control old = w.addControl(KINDS[0]);
    w.destroy();
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 300, 200));
    Control fresh = w.addControl(KINDS[0]);  // the same id on the same window object
    // The writes through the old handle come before the reads of the new one, so a write that went
    // to the wrong control would show in the text or the enabled state.
    old.setText("old");
    old.setEnabled(false);
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh.text(), "a");
    EXPECT_TRUE(fresh.isEnabled());
    // The lookup by id must find the new control too, with its text untouched.
    EXPECT_EQ(w.item(1).text(), "a");
}

// Both controls have id 0, so a handle has to stand for the control it was returned for. Resolved
// by id, the two handles would give the same text.
TEST_F(HandlesTest, TwoControlsWithOneIdKeepTheirOwnHandles) {
    Plain w(app());
    ASSERT_TRUE(w.create({WindowKind::Main}, "w", 0, 0, 300, 200));
    Control first = w.addControl({0, ControlKind::Static, "first", 0, 0, 0, 40, 20});
    Control second = w.addControl({0, ControlKind::Static, "second", 0, 0, 20, 40, 20});
    EXPECT_EQ(first.text(), "first");
    EXPECT_EQ(second.text(), "second");
}

// Takes a handle to its button at every run, which lets a test hold the handle beyond the run that
// made it.
class Keeper : public Dialog {
  public:
    explicit Keeper(Application& a) : Dialog(a) {}
    Control kept;

  protected:
    bool onInit() override {
        // The controls exist by the time onInit runs, so the lookup succeeds here. Each run
        // overwrites the handle of the run before.
        kept = item(10);
        return true;
    }
    void onCommand(int id, int) override {
        if (id == 10) {
            // The id becomes the result of run(), which is why the tests expect 10.
            end(id);
        }
    }
};

constexpr ControlTemplate DIALOG_CONTROLS[] = {
    {10, ControlKind::DefaultPushButton, "了解", style::TAB_STOP, 10, 10, 40, 14},
};
constexpr DialogTemplate DIALOG{"keep", "System", 8, dialog_style::CAPTION, 0, 0, 80, 40,
                                DIALOG_CONTROLS};

TEST_F(HandlesTest, ADialogsControlKeptAfterTheDialogEndedDoesNothing) {
    Keeper k(app());
    // The hook is set before run(), because run() returns only when the dialog has ended. The
    // click on button 10 inside the hook is what ends it.
    driver.onDialog([&](Dialog& d) { driver.click(d, 10); });
    ASSERT_EQ(k.run(DIALOG, nullptr), 10);
    // Copied out now, since the second run's onInit puts a new handle into kept.
    Control first = k.kept;
    expectGone(first);

    // Run again: the handle of the first run stays gone, the new one works.
    driver.onDialog([&](Dialog& d) {
        // At this point a button with the same id is open in the same Dialog object, and the stale
        // handle must not change its text.
        first.setText("stale");
        EXPECT_EQ(k.kept.text(), "了解"_sj);
        EXPECT_FALSE(first);
        driver.click(d, 10);
    });
    ASSERT_EQ(k.run(DIALOG, nullptr), 10);
    // The handle that worked during the second run is gone in turn once that run ends.
    expectGone(k.kept);
}

TEST_F(HandlesTest, AControlWhoseCommandEndsItsWindowIsSafeToCallOn) {
    // The button's click destroys its window from inside the command handler; the handle
    // used for the click is called again afterwards.
    class Closing : public Window {
      public:
        explicit Closing(Application& a) : Window(a) {}

      protected:
        // Ends the window while the click that caused the command is still being handled.
        void onCommand(int, int) override { destroy(); }
    };
    auto w = std::make_unique<Closing>(app());
    ASSERT_TRUE(w->create({WindowKind::Main}, "w", 0, 0, 300, 200));
    w->show();
    Control b = w->addControl(KINDS[0]);
    // The click still reports success, although its window no longer exists when it returns.
    ASSERT_TRUE(driver.click(*w, 1));
    EXPECT_FALSE(w->exists());
    // Tried in two stages: here the window is gone but its object remains, and after the reset the
    // object is gone too.
    expectGone(b);
    w.reset();
    expectGone(b);
}

// The popup's object outlives its window, which ended with the owner's. Queries must then give
// false, null or empty answers.
TEST_F(HandlesTest, AWindowOfAnEndedOwnerAnswersWithoutIt) {
    Plain owner(app());
    Plain popup(app());
    ASSERT_TRUE(owner.create({WindowKind::Main}, "o", 0, 0, 300, 200));
    ASSERT_TRUE(popup.create({WindowKind::Popup, true}, "p", 10, 10, 100, 80, &owner));
    Control c = popup.addControl(KINDS[0]);
    ASSERT_EQ(popup.parent(), &owner);
    owner.destroy();  // takes its owned windows with it
    EXPECT_FALSE(popup.exists());
    // The owner object is still alive here, yet the popup must stop naming it once the windows are
    // gone.
    EXPECT_EQ(popup.parent(), nullptr);
    EXPECT_FALSE(c);
    EXPECT_FALSE(popup.setTimer(1, 100));
    EXPECT_FALSE(popup.hasTimer(1));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.isMenuItemEnabled(115));
    EXPECT_EQ(popup.menuItemText(115), "");
    EXPECT_FALSE(popup.addControl(KINDS[1]));
    // These calls have no result to compare. The test is that they return, and that running the
    // loop afterwards copes with whatever the post may have queued.
    popup.post(1025);
    popup.invalidate(true);
    popup.updateNow();
    driver.runFor(20);
}

}  // namespace
}  // namespace vomakl::ui
