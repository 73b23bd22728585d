// Dialogs from templates: dialog units, the keyboard rules, and every kind of control
// driven the way the player would use it.

#include "platform/text/text.h"
#include "tests/ui/support.h"

namespace vomakl::ui {
namespace {

using namespace vomakl::literals;

// Each entry gives id, kind, text and style, then x, y, width and height in dialog units. The
// order of entries matters: the colour requests are expected in this order, and 108 belongs to the
// radio group that 107 opens with its GROUP style.
constexpr ControlTemplate CONTROLS[] = {
    {10, ControlKind::DefaultPushButton, "了解", style::TAB_STOP, 129, 71, 42, 14},
    {11, ControlKind::PushButton, "取消", style::TAB_STOP, 84, 71, 40, 14},
    {299, ControlKind::Static, "Static", style::CENTRE | style::GROUP, 12, 10, 60, 16},
    {141, ControlKind::Static, "", style::RIGHT, 80, 2, 21, 12},
    {106, ControlKind::StaticIcon, "Mono", 0, 150, 2, 20, 20},
    {656, ControlKind::Edit, "", style::BORDER | style::AUTO_HSCROLL | style::TAB_STOP, 12, 30, 30,
     12},
    {657, ControlKind::Edit, "", style::BORDER | style::TAB_STOP, 50, 30, 30, 12},
    {1150, ControlKind::ComboBox, "", style::SORTED | style::VSCROLL | style::TAB_STOP, 90, 30, 30,
     76},
    {110, ControlKind::DropDownList, "", style::VSCROLL | style::TAB_STOP, 130, 30, 40, 60},
    {653, ControlKind::HScrollBar, "", 0, 12, 46, 65, 10},
    {1200, ControlKind::CheckBox, "ダメージで攻撃力減", style::TAB_STOP, 12, 58, 90, 10},
    {107, ControlKind::RadioButton, "盤", style::GROUP | style::TAB_STOP, 110, 46, 24, 10},
    {108, ControlKind::RadioButton, "背景", 0, 110, 58, 32, 10},
    {650, ControlKind::OwnerDrawButton, "", 0, 2, 3, 12, 12},
};
// The client area is 185 by 94 units, placed at 10, 20. SYSTEM_MENU is needed for the close box to
// act, which one test checks by leaving it out.
constexpr DialogTemplate ALL{
    "盤色設定", "System",
    8,          dialog_style::CAPTION | dialog_style::MODAL_FRAME | dialog_style::SYSTEM_MENU,
    10,         20,
    185,        94,
    CONTROLS};

// Writes every callback down as a short line of text, so that tests can check both the order and
// the arguments. It ends itself on commands 10 and 11 and on no other.
class Probe : public Dialog {
  public:
    explicit Probe(Application& a) : Dialog(a) {}
    std::vector<std::string> log;
    // Ids in the order in which the dialog was asked about their colours.
    std::vector<int> coloured;
    // The owner's idea of the bar's position. onHScroll changes it and then copies it to the bar.
    int scrollValue = 10;
    Rect drawnRect;
    int draws = 0;

  protected:
    bool onInit() override {
        log.push_back("init");
        item(653).setScrollRange(0, 255);
        item(653).setScrollPos(scrollValue);
        // Posted rather than called, so it is logged after "init", once the loop runs.
        postCommand(107);
        return true;
    }
    void onCommand(int id, int code) override {
        log.push_back("cmd " + std::to_string(id) + " " + std::to_string(code));
        // Command 2, the cancel, is only logged. That lets a test send it and go on with the open
        // dialog.
        if (id == 10 || id == 11) {
            end(id);
        }
    }
    void onHScroll(int id, ScrollCode code, int pos) override {
        // Logged before anything is set, so "at" shows where the bar stood when the event arrived.
        log.push_back("scroll " + std::to_string(id) + " " +
                      std::to_string(static_cast<int>(code)) + " " + std::to_string(pos) + " at " +
                      std::to_string(item(id).scrollPos()));
        switch (code) {
            case ScrollCode::LineLeft:
                scrollValue -= 1;
                break;
            case ScrollCode::PageRight:
                scrollValue += 32;
                break;
            case ScrollCode::ThumbTrack:
                scrollValue = pos;
                break;
            case ScrollCode::Right:
                scrollValue = 255;
                break;
            // Codes not listed, such as Left and EndScroll, leave the value alone, so the call
            // below sets the bar to where it already is.
            default:
                break;
        }
        item(id).setScrollPos(scrollValue);
    }
    void onDrawItem(int id, Canvas& c, const Rect& r) override {
        ++draws;
        drawnRect = r;
        // No pen is selected: the outline comes from the canvas's initial one, which the drawing
        // test expects to be black, around a red inside.
        c.selectBrush(Brush{rgb(255, 0, 0)});
        c.rectangle(r.left, r.top, r.right, r.bottom);
        (void)id;
    }
    bool onControlColour(int id) override {
        coloured.push_back(id);
        return true;
    }
    void onFilesDropped(std::string_view path, Point p) override {
        log.push_back("drop " + std::string(path) + " " + std::to_string(p.x) + "," +
                      std::to_string(p.y));
    }
};

class DialogTest : public testsupport::UiTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(main.create({WindowKind::Main}, "m", 40, 30, 600, 400));
        main.show();
    }
    // Declared before the dialog, so it is destroyed after it: the owner outlives what it owns.
    Window main{app()};
    Probe dialog{app()};

    // Runs the dialog with the checks; a check that does not end it ends it with 99.
    int run(const std::function<void(Probe&)>& checks, const DialogTemplate& t = ALL) {
        // Registered before run, because run returns only once the dialog has ended; the checks
        // have to be called from inside its loop.
        driver.onDialog([&](Dialog&) {
            checks(dialog);
            // A check that has already pressed a button keeps that button's id as the result.
            if (dialog.isRunning()) {
                dialog.end(99);
            }
        });
        return dialog.run(t, &main);
    }
};

// Rounds to the nearest pixel, with halves going up, for values that are not negative. With base
// units 8 and 17, a width of 185 gives 370 and a height of 94 gives (1598 + 4) / 8 = 200.
int expectedUnits(int v, int base, int div) {
    return (v * base + div / 2) / div;
}

TEST_F(DialogTest, DialogUnitsBecomePixelsThroughTheFontsBaseUnits) {
    run([&](Probe& d) {
        const int bx = d.baseUnitX();
        const int by = d.baseUnitY();
        // The base units depend on the font in use, so fixed numbers are checked for this face
        // alone; the other checks work from whatever units the dialog reports.
        if (app().fontFace() == "IPAGothic") {
            EXPECT_EQ(bx, 8);
            EXPECT_EQ(by, 17);
            // 3 x 17 / 8 = 6.375 becomes 6; 4 x 17 / 8 = 8.5 becomes 9.
            EXPECT_EQ(d.mapDialogRect({3, 3, 4, 4}), (Rect{6, 6, 8, 9}));
        }
        EXPECT_EQ(d.mapDialogRect({0, 0, 185, 94}),
                  (Rect{0, 0, expectedUnits(185, bx, 4), expectedUnits(94, by, 8)}));
        // The template's size is the client area; its position is from the owner's client.
        EXPECT_EQ(d.clientRect(),
                  Rect::xywh(0, 0, expectedUnits(185, bx, 4), expectedUnits(94, by, 8)));
        const ScreenMetrics& m = app().metrics();
        // The template's position counts from the owner's client area, so its origin is turned
        // into screen coordinates first.
        const Point origin = main.clientToScreen({0, 0});
        EXPECT_EQ(d.rect(), Rect::xywh(origin.x + expectedUnits(10, bx, 4),
                                       origin.y + expectedUnits(20, by, 8),
                                       d.clientRect().width() + 2 * m.cxDlgFrame,
                                       d.clientRect().height() + 2 * m.cyDlgFrame + m.cyCaption));
        // Controls in pixels; their screen rectangles follow the dialog.
        const Rect ok = d.item(10).rect();
        EXPECT_EQ(ok, Rect::xywh(expectedUnits(129, bx, 4), expectedUnits(71, by, 8),
                                 expectedUnits(42, bx, 4), expectedUnits(14, by, 8)));
        // move sets the outer rectangle. The button's own rectangle stays relative to the client
        // area, while its place on the screen shifts by the frame, the caption and the new corner.
        d.move(5, 7, d.rect().width(), d.rect().height());
        EXPECT_EQ(d.item(10).screenRect(),
                  Rect::xywh(5 + m.cxDlgFrame + ok.left, 7 + m.cyDlgFrame + m.cyCaption + ok.top,
                             ok.width(), ok.height()));
    });
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeIsACancelThatMayBeIgnored) {
    EXPECT_EQ(run([&](Probe& d) {
                  driver.pressEscape(d);
                  driver.pressCloseBox(d);
                  EXPECT_TRUE(d.isRunning());
                  driver.pressEnter(d);
              }),
              10);
    // The last three entries suffice, since "init" and the posted command may come before them.
    // Escape and the close box both arrive as command 2; Enter sends 10, which ends the dialog.
    const std::vector<std::string> cancels(dialog.log.end() - 3, dialog.log.end());
    EXPECT_EQ(cancels, (std::vector<std::string>{"cmd 2 0", "cmd 2 0", "cmd 10 0"}));
}

TEST_F(DialogTest, TheCloseBoxSendsNothingWithoutASystemMenu) {
    // A copy, so that the shared template keeps its system menu for the other tests.
    DialogTemplate plain = ALL;
    plain.style = dialog_style::CAPTION | dialog_style::MODAL_FRAME;
    run(
        [&](Probe& d) {
            driver.pressCloseBox(d);
            driver.pressEscape(d);
        },
        plain);
    EXPECT_EQ(dialog.log.back(), "cmd 2 0");  // only Escape's
    // One cancel from two actions: the close box, pressed first, added none.
    EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), "cmd 2 0"), 1);
}

TEST_F(DialogTest, InitRunsFirstAndACommandPostedThereArrivesInTheLoop) {
    run([&](Probe& d) {
        // The posted command needs the loop to run, so the check waits for the second entry, for
        // at most 1000 ms.
        driver.runUntil([&] { return d.log.size() >= 2; }, 1000);
        EXPECT_EQ(d.log[0], "init");
        EXPECT_EQ(d.log[1], "cmd 107 0");
    });
    // Static texts, the icon, edits, the check box and radio buttons ask for a colour, once each
    // and in template order. Push buttons, both list controls, the scroll bar and the owner-drawn
    // button do not.
    EXPECT_EQ(dialog.coloured, (std::vector<int>{299, 141, 106, 656, 657, 1200, 107, 108}));
}

TEST_F(DialogTest, ButtonsCheckBoxesAndRadioButtons) {
    run([&](Probe& d) {
        EXPECT_TRUE(driver.click(d, 1200));
        EXPECT_TRUE(d.item(1200).isChecked());
        EXPECT_EQ(d.log.back(), "cmd 1200 0");
        EXPECT_TRUE(driver.click(d, 1200));
        EXPECT_FALSE(d.item(1200).isChecked());
        // Gives the group a checked member, so that the click on 108 has something to clear.
        d.item(107).setChecked(true);
        EXPECT_TRUE(driver.click(d, 108));
        EXPECT_TRUE(d.item(108).isChecked());
        EXPECT_FALSE(d.item(107).isChecked());
        EXPECT_TRUE(driver.click(d, 108));  // a checked radio button stays checked
        EXPECT_TRUE(d.item(108).isChecked());
        // Setting the state from code clears the other button of the group as well, just as a
        // click does.
        d.item(107).setChecked(true);
        EXPECT_FALSE(d.item(108).isChecked());
        d.item(11).setEnabled(false);
        // A disabled button cannot be clicked, and the driver reports this by returning false.
        EXPECT_FALSE(driver.click(d, 11));
        d.item(11).setEnabled(true);
        d.item(10).setText("不参加"_sj);
        EXPECT_EQ(d.item(10).text(), "不参加"_sj);
        d.item(11).setVisible(false);
        EXPECT_FALSE(d.item(11).isVisible());
        // Ends the dialog through onCommand, so the item lookup after run finds no control.
        EXPECT_TRUE(driver.click(d, 10));
    });
    EXPECT_FALSE(dialog.item(10)) << "the controls went with the dialog";
}

TEST_F(DialogTest, EditsReportFocusKeepTheirByteLimitAndConvertText) {
    run([&](Probe& d) {
        d.item(656).setText("50");
        EXPECT_TRUE(driver.focus(d, 656));
        // An edit reports 256 when it gains the focus and 512 when it loses it.
        EXPECT_EQ(d.log.back(), "cmd 656 256");
        EXPECT_TRUE(driver.focus(d, 657));
        const std::vector<std::string> last(d.log.end() - 2, d.log.end());
        // The loss is reported before the gain of the next edit.
        EXPECT_EQ(last, (std::vector<std::string>{"cmd 656 512", "cmd 657 256"}));
        d.item(657).setTextLimit(5);
        EXPECT_TRUE(driver.typeText(d, 657, "ab"));
        EXPECT_TRUE(driver.typeText(d, 657, "戦艦"_sj));  // the second character would pass 5
        // The limit counts bytes: "ab" and one two-byte character make 4, and the next would make
        // 6. It is dropped whole, not split.
        EXPECT_EQ(d.item(657).text(), "ab戦"_sj);
        // Text set by the game is kept whole, beyond the limit and with a cut character.
        const std::string cut = ("メッセージ"_sj).substr(0, 3);
        // Three bytes are one whole character and the first half of the next. Only the whole one
        // is compared below.
        d.item(657).setText(cut);
        EXPECT_EQ(d.item(657).text().substr(0, 2), cut.substr(0, 2));
    });
}

TEST_F(DialogTest, ComboBoxesSortSelectAndForgetTheSelectionOnTypedText) {
    run([&](Probe& d) {
        Control sizes = d.item(1150);
        // A space sorts before the digits, so the padded " 9" comes before "10" and the sorted
        // order is also the numeric one.
        for (const char* s : {" 5", " 6", "10", " 9"}) {
            sizes.addString(s);
        }
        EXPECT_EQ(sizes.count(), 4);
        EXPECT_EQ(sizes.itemText(0), " 5");
        EXPECT_EQ(sizes.itemText(2), " 9");
        EXPECT_EQ(sizes.itemText(3), "10");
        EXPECT_EQ(sizes.selection(), -1);
        sizes.select(3);
        EXPECT_EQ(sizes.selection(), 3);
        EXPECT_EQ(sizes.text(), "10");
        EXPECT_EQ(sizes.addString(" 7"), 2);  // before the selected entry, which moves on
        // The selection follows its entry, not its index: inserting " 7" at 2 moves "10" from 3 to
        // 4.
        EXPECT_EQ(sizes.selection(), 4);
        EXPECT_EQ(sizes.text(), "10");
        d.item(1150).setFocus();
        sizes.setText("");
        EXPECT_TRUE(driver.typeText(d, 1150, "4"));
        // "4" matches no entry, so the earlier selection is gone.
        EXPECT_EQ(sizes.selection(), -1);
        sizes.setText("");
        EXPECT_TRUE(driver.typeText(d, 1150, " 9"));
        // Typed text that equals an entry selects it: the list is now " 5", " 6", " 7", " 9",
        // "10", with " 9" at index 3.
        EXPECT_EQ(sizes.selection(), 3);
        sizes.select(-1);
        EXPECT_EQ(sizes.selection(), -1);

        // This list has no SORTED style, unlike the combo box above.
        Control list = d.item(110);
        list.addString("b");
        list.addString("a");
        EXPECT_EQ(list.itemText(0), "b");  // unsorted: in the order added
        list.select(1);
        EXPECT_EQ(list.selection(), 1);
        list.clearList();
        EXPECT_EQ(list.count(), 0);
        EXPECT_EQ(list.selection(), -1);
    });
}

TEST_F(DialogTest, ScrollBarsReportCodesAndMoveOnlyWhereTheirOwnerPutsThem) {
    run([&](Probe& d) {
        // The position that onInit set from scrollValue.
        EXPECT_EQ(d.item(653).scrollPos(), 10);
        EXPECT_TRUE(driver.scroll(d, 653, ScrollCode::LineLeft));
        // The handler saw the bar still at 10, then set it to 9.
        EXPECT_EQ(d.log.back(), "scroll 653 0 0 at 10");
        EXPECT_EQ(d.item(653).scrollPos(), 9);
        EXPECT_TRUE(driver.scroll(d, 653, ScrollCode::PageRight));
        // The handler adds 32 to the 9 left by the step before.
        EXPECT_EQ(d.item(653).scrollPos(), 41);
        EXPECT_TRUE(driver.scroll(d, 653, ScrollCode::ThumbTrack, 200));
        // Code 5 is ThumbTrack and 200 the position asked for. The bar still stands at 41, since
        // dragging alone does not move it.
        EXPECT_EQ(d.log.back(), "scroll 653 5 200 at 41");
        EXPECT_EQ(d.item(653).scrollPos(), 200);
        EXPECT_TRUE(driver.scroll(d, 653, ScrollCode::Right));
        EXPECT_EQ(d.item(653).scrollPos(), 255);
        EXPECT_TRUE(driver.scroll(d, 653, ScrollCode::EndScroll));
        EXPECT_EQ(d.item(653).scrollPos(), 255);
        // A handler that leaves the position alone leaves the bar where it was.
        EXPECT_TRUE(driver.scroll(d, 653, ScrollCode::Left));
        EXPECT_EQ(d.item(653).scrollPos(), 255);
        // Id 10 is a push button, so there is nothing to scroll.
        EXPECT_FALSE(driver.scroll(d, 10, ScrollCode::Left));
    });
}

TEST_F(DialogTest, OwnerDrawnButtonsAreDrawnByTheDialogAndDirectly) {
    run([&](Probe& d) {
        // A lower bound, as the number of repaints is not fixed.
        EXPECT_GE(d.draws, 1);
        const Rect r = d.item(650).rect();
        // The handler gets the rectangle in the button's own coordinates, starting at 0, 0, and
        // not its place in the dialog.
        EXPECT_EQ(d.drawnRect, Rect::xywh(0, 0, r.width(), r.height()));
        Canvas c = d.item(650).canvas();
        EXPECT_EQ(c.pixel(0, 0), BLACK);
        EXPECT_EQ(c.pixel(r.width() / 2, r.height() / 2), rgb(255, 0, 0));
        c.selectBrush(Brush{rgb(0, 0, 255)});
        // Paints straight onto the button without onDrawItem, and the next line reads the pixel
        // back from the same canvas.
        c.patBlt(1, 1, 2, 2);
        EXPECT_EQ(c.pixel(1, 1), rgb(0, 0, 255));
        EXPECT_TRUE(driver.click(d, 650));
        EXPECT_EQ(d.log.back(), "cmd 650 0");
    });
}

TEST_F(DialogTest, ADroppedFileArrivesWithItsClientPoint) {
    run([&](Probe& d) {
        // Drops are refused until the dialog has agreed to take files.
        EXPECT_FALSE(driver.dropFile(d, "/tmp/a.wav", {5, 6}));
        d.acceptFiles(true);
        EXPECT_TRUE(driver.dropFile(d, "/tmp/x/koma0.wav", {40, 33}));
        EXPECT_EQ(d.log.back(), "drop /tmp/x/koma0.wav 40,33");
    });
}

}  // namespace
}  // namespace vomakl::ui
