/*
 * Drives the board colour dialog as a user would and checks what it shows, changes and stores.
 * Each test hands inDialog two lambdas: one runs runColourDialog on a local BoardColours, the
 * other works the open dialog through the driver and ends it with 了解, 取消 or Enter. Both capture
 * the same colours, so the second can watch them change while the dialog is still open. What was
 * stored is read from the settings file only after inDialog has returned, and it is compared byte
 * for byte, line ends included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ui/colour_dialog.h"
#include "fixture.h"

// The board colour dialog driven through its scroll bars, edits, radio buttons, buttons and
// keys; the live colours, the fields, the bars, the preview's pixels and the stored
// "BANIRO" bytes are checked.

using namespace vomakl;
using namespace vomakl::dialogtest;
using Code = ui::ScrollCode;

namespace {

// In BANIRO the board's three numbers come first, then the background's, so these colours are
// stored as 0,128,255,128,255,128.
constexpr BoardColours START{};  // 0,128,255 on 128,255,128

// The text comes back with its blanks, so " 50" and "50" count as different; the tests rely on
// this to tell a rewritten field from one still showing its opening text.
std::string text(ui::Dialog& d, int id) {
    return d.item(id).text();
}

// The preview's centre as the screen shows it.
ui::Colour previewPixel(Screen& s, ui::Dialog& d) {
    // The item's rectangle is used unshifted as screenshot coordinates, so both must count from
    // the same origin. The midpoint keeps clear of the outline that previewCorner reads.
    const Rect r = d.item(SELPAT_PREVIEW).rect();
    return s.driver.screenshot(d).pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The preview's black one-pixel outline at its top left corner.
ui::Colour previewCorner(Screen& s, ui::Dialog& d) {
    const Rect r = d.item(SELPAT_PREVIEW).rect();
    return s.driver.screenshot(d).pixel(r.left, r.top);
}

// One scroll message and its result. Only the thumb cases give a pos that matters; the others pass
// 0, and their result comes from start and code alone.
struct ScrollCase {
    const char* name;
    int bar;    // 653 red, 654 green, 655 blue
    int start;  // the board component before
    Code code;
    int pos;
    int after;
};

// A line moves the value by 1 and a page by 32, and the result is held to 0..255: 250 + 32 = 282
// gives 255, and 20 - 32 = -12 gives 0. A start outside the range is pulled in by the first step,
// so 300 ends at 255 even though the step goes right.
TEST(ColourDialog, EveryScrollCodeChangesTheComponentAndShowsItRightAligned) {
    const ScrollCase cases[] = {
        {"line left", SELPAT_BAR_FIRST, 10, Code::LineLeft, 0, 9},
        {"line right", SELPAT_BAR_FIRST + 1, 10, Code::LineRight, 0, 11},
        {"page left", SELPAT_BAR_FIRST + 2, 100, Code::PageLeft, 0, 68},
        {"page right", SELPAT_BAR_FIRST, 100, Code::PageRight, 0, 132},
        {"paging right from 250 gives 255", SELPAT_BAR_FIRST, 250, Code::PageRight, 0, 255},
        {"paging left from 20 gives 0", SELPAT_BAR_FIRST + 1, 20, Code::PageLeft, 0, 0},
        {"thumb let go", SELPAT_BAR_FIRST + 2, 1, Code::ThumbPosition, 50, 50},
        {"thumb dragged", SELPAT_BAR_FIRST, 1, Code::ThumbTrack, 7, 7},
        {"to the left end", SELPAT_BAR_FIRST, 99, Code::Left, 0, 0},
        {"to the right end", SELPAT_BAR_FIRST + 1, 99, Code::Right, 0, 255},
        {"a hand-written 300 steps into range", SELPAT_BAR_FIRST, 300, Code::LineRight, 0, 255},
        {"a hand-written -5 as well", SELPAT_BAR_FIRST + 2, -5, Code::LineLeft, 0, 0},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Screen and new colours for each case, so no case starts from what the one before
        // it left behind.
        Screen s;
        // All three board components start alike, so one start value serves whichever bar is
        // moved. The background differs from them and must stay as it is.
        BoardColours colours{{c.start, c.start, c.start}, {1, 2, 3}};
        // Bars and edits are numbered in the same order, red, green, blue, so one offset finds
        // both the component and its field.
        const int component = c.bar - SELPAT_BAR_FIRST;
        s.inDialog(
            [&] { runColourDialog(application(), s.main, colours, s.writer()); },
            [&](ui::Dialog& d) {
                // A failed ASSERT inside this lambda leaves the lambda only; the test itself goes
                // on after inDialog.
                ASSERT_TRUE(s.driver.scroll(d, c.bar, c.code, c.pos));
                const Rgb& b = colours.board;
                EXPECT_EQ((component == 0 ? b.red : component == 1 ? b.green : b.blue), c.after);
                char padded[8];
                // Width 3 pads with blanks on the left: 9 becomes two blanks and a 9, 68 gets one
                // blank, 255 none.
                std::snprintf(padded, sizeof padded, "%3d", c.after);
                EXPECT_EQ(text(d, SELPAT_EDIT_FIRST + component), padded);
                EXPECT_EQ(d.item(c.bar).scrollPos(), c.after);
                // The preview shows the new colour at once, without a repaint.
                EXPECT_EQ(previewPixel(s, d), colourRef(colours.board));
                // The dialog opens on the board, so no bar may touch the background until its
                // radio button is chosen.
                EXPECT_EQ(colours.background, (Rgb{1, 2, 3}));
                s.driver.click(d, SELPAT_OK);
            });
    }
}

// The field's text is the sharper check here: a handler that wrote the same value back would leave
// the colours equal but turn "40" into " 40".
TEST(ColourDialog, TheEndOfScrollingChangesNothing) {
    Screen s;
    BoardColours colours{{40, 41, 42}, {1, 2, 3}};
    s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
               [&](ui::Dialog& d) {
                   s.driver.scroll(d, SELPAT_BAR_FIRST, Code::EndScroll);
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST), "40");  // still the plain opening text
                   s.driver.click(d, SELPAT_OK);
               });
    EXPECT_EQ(colours.board, (Rgb{40, 41, 42}));
}

struct TypedCase {
    const char* typed;
    int value;
};

// Leading blanks are skipped, reading stops at the first character that is no digit, no number at
// all gives 0, and the result is held to 0..255. "1234" gives 123 because the field takes three
// characters; the whole number would have been held to 255.
TEST(ColourDialog, ATypedNumberIsTakenWhenItsFieldLosesTheFocus) {
    const TypedCase cases[] = {
        {"300", 255}, {"abc", 0}, {"12x", 12}, {"  7", 7}, {"1234", 123}, {"", 0}, {"-5", 0},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Screen s;
        BoardColours colours = START;
        s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
                   [&](ui::Dialog& d) {
                       // Green starts at 128, which no case expects as its result, so every case
                       // has to change it to pass.
                       const int green = SELPAT_EDIT_FIRST + 1;
                       ASSERT_TRUE(s.driver.focus(d, green));
                       // Emptied first, so the typed characters do not join the old "128", and the
                       // case with nothing typed really leaves an empty field.
                       d.item(green).setText("");
                       ASSERT_TRUE(s.driver.typeText(d, green, c.typed));
                       EXPECT_EQ(colours.board.green, 128);  // not while typing
                       // Losing the focus is what takes the number, so every check of the new
                       // value must come after this Tab.
                       s.driver.pressTab(d);
                       EXPECT_FALSE(d.item(green).hasFocus());
                       EXPECT_EQ(colours.board.green, c.value);
                       char padded[8];
                       std::snprintf(padded, sizeof padded, "%3d", c.value);
                       EXPECT_EQ(text(d, green), padded);
                       EXPECT_EQ(d.item(SELPAT_BAR_FIRST + 1).scrollPos(), c.value);
                       EXPECT_EQ(previewPixel(s, d), colourRef(colours.board));
                       s.driver.click(d, SELPAT_OK);
                   });
        EXPECT_EQ(s.settingsFile(),
                  "[Taro]\r\nBANIRO=0," + std::to_string(c.value) + ",255,128,255,128\r\n");
    }
}

struct EnterCase {
    const char* name;
    int target;     // SELPAT_BOARD or SELPAT_BACKGROUND
    int component;  // 0 red, 1 green, 2 blue
    const char* typed;
    const char* stored;
};

// Tabbed into from the opening, a number typed and Enter pressed at once: Enter presses
// "了解" while the field still has the focus, and the typed number counts all the same.
TEST(ColourDialog, ANumberTypedAndEnteredAtOnceIsStored) {
    // Enter applies the same reading and limits as leaving the field: 300 is stored as 255, and
    // "12x" as 12. The background's blue is the sixth stored number.
    const EnterCase cases[] = {
        {"background blue", SELPAT_BACKGROUND, 2, "255", "0,128,255,128,255,255"},
        {"board red past the end", SELPAT_BOARD, 0, "300", "255,128,255,128,255,128"},
        {"board green with a letter", SELPAT_BOARD, 1, "12x", "0,12,255,128,255,128"},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        BoardColours colours = START;
        s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
                   [&](ui::Dialog& d) {
                       ASSERT_TRUE(s.driver.mouseClick(d, c.target));
                       // The Tabs are counted from 了解, so the focus must be put there after the
                       // click on the radio button. Red is 5 Tabs away and blue 7.
                       ASSERT_TRUE(s.driver.focus(d, SELPAT_OK));
                       const int field = SELPAT_EDIT_FIRST + c.component;
                       // 了解, 取消, the three bars, then the fields.
                       for (int k = 0; k < 5 + c.component; ++k) {
                           s.driver.pressTab(d);
                       }
                       ASSERT_TRUE(d.item(field).hasFocus());
                       // Tabbing into a field selects its text, so typing replaces it. Without the
                       // selection, a field showing "128" would already be full.
                       ASSERT_TRUE(s.driver.typeText(d, field, c.typed));  // over the selection
                       s.driver.pressEnter(d);
                       EXPECT_FALSE(d.isRunning());
                   });
        EXPECT_EQ(s.settingsFile(), std::string("[Taro]\r\nBANIRO=") + c.stored + "\r\n");
    }
}

struct KeyCase {
    const char* key;
    int after;  // the red component, from 100
};

// Tabbed to, a bar turns the arrows, Page Up and Down, Home and End into its scroll codes;
// the field and the preview follow, and the dialog still ends with Enter.
TEST(ColourDialog, TheBarsFollowTheKeyboard) {
    // Up acts as Left and Down as Right. From 100 an arrow gives 99 or 101, and a page 68 or 132.
    const KeyCase cases[] = {
        {"Left", 99}, {"Right", 101},  {"Up", 99},  {"Down", 101},
        {"PgUp", 68}, {"PgDown", 132}, {"Home", 0}, {"End", 255},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        Screen s;
        BoardColours colours{{100, 100, 100}, {1, 2, 3}};
        s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
                   [&](ui::Dialog& d) {
                       // From 了解 the first Tab reaches 取消 and the second the red bar.
                       ASSERT_TRUE(s.driver.focus(d, SELPAT_OK));
                       s.driver.pressTab(d);
                       s.driver.pressTab(d);
                       ASSERT_TRUE(d.item(SELPAT_BAR_FIRST).hasFocus());
                       ASSERT_TRUE(s.driver.pressKey(d, c.key));
                       EXPECT_EQ(colours.board.red, c.after);
                       EXPECT_EQ(d.item(SELPAT_BAR_FIRST).scrollPos(), c.after);
                       char padded[8];
                       std::snprintf(padded, sizeof padded, "%3d", c.after);
                       EXPECT_EQ(text(d, SELPAT_EDIT_FIRST), padded);
                       EXPECT_EQ(previewPixel(s, d), colourRef(colours.board));
                       s.driver.pressEscape(d);
                       EXPECT_TRUE(d.isRunning()) << "Escape is ignored";
                       s.driver.pressEnter(d);
                       EXPECT_FALSE(d.isRunning());
                   });
        EXPECT_EQ(colours.board, (Rgb{c.after, 100, 100}));
        EXPECT_EQ(s.settingsFile(),
                  "[Taro]\r\nBANIRO=" + std::to_string(c.after) + ",100,100,1,2,3\r\n");
    }
}

// The padded text must survive being read back: the blank before 50 is skipped when the field
// loses the focus, and the same padded text is written again.
TEST(ColourDialog, ABarMovedTo50ShowsOneBlankAndTabbingThroughLeavesIt) {
    Screen s;
    BoardColours colours = START;
    s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
               [&](ui::Dialog& d) {
                   s.driver.scroll(d, SELPAT_BAR_FIRST, Code::ThumbPosition, 50);
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST), " 50");
                   ASSERT_TRUE(s.driver.focus(d, SELPAT_EDIT_FIRST));
                   s.driver.pressTab(d);
                   EXPECT_EQ(colours.board.red, 50);
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST), " 50");
                   s.driver.click(d, SELPAT_OK);
               });
}

// Choosing a radio button writes the numbers plain; padding comes only from a scroll or from a
// field losing the focus.
TEST(ColourDialog, SwitchingToTheBackgroundShowsItsNumbersPlainAndItsColour) {
    Screen s;
    BoardColours colours = START;
    s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
               [&](ui::Dialog& d) {
                   // Opening: the board, its numbers plain, the preview painted once shown.
                   EXPECT_TRUE(d.item(SELPAT_BOARD).isChecked());
                   EXPECT_FALSE(d.item(SELPAT_BACKGROUND).isChecked());
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST), "0");
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST + 2), "255");
                   EXPECT_EQ(previewPixel(s, d), colourRef(START.board));
                   EXPECT_EQ(previewCorner(s, d), ui::BLACK);

                   ASSERT_TRUE(s.driver.click(d, SELPAT_BACKGROUND));
                   EXPECT_TRUE(d.item(SELPAT_BACKGROUND).isChecked());
                   EXPECT_FALSE(d.item(SELPAT_BOARD).isChecked());
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST), "128");
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST + 1), "255");
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST + 2), "128");
                   EXPECT_EQ(d.item(SELPAT_BAR_FIRST + 1).scrollPos(), 255);
                   EXPECT_EQ(previewPixel(s, d), colourRef(START.background));

                   // Now the bars edit the background.
                   s.driver.scroll(d, SELPAT_BAR_FIRST + 2, Code::ThumbPosition, 9);
                   EXPECT_EQ(colours.background, (Rgb{128, 255, 9}));
                   EXPECT_EQ(colours.board, START.board);
                   EXPECT_EQ(previewPixel(s, d), colourRef(colours.background));

                   // And back: the board's numbers plain again, without the padding.
                   ASSERT_TRUE(s.driver.click(d, SELPAT_BOARD));
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST + 2), "255");
                   EXPECT_EQ(previewPixel(s, d), colourRef(START.board));
                   s.driver.click(d, SELPAT_OK);
               });
    // Both colours are stored, whichever one is selected when 了解 is pressed: the background keeps
    // its new blue of 9 beside the unchanged board.
    EXPECT_EQ(s.settingsFile(), "[Taro]\r\nBANIRO=0,128,255,128,255,9\r\n");
}

// The swatches do not follow the edited colour: START's board is 0,128,255, yet each swatch shows
// its own component at full strength.
TEST(ColourDialog, TheSwatchesShowPureRedGreenAndBlue) {
    Screen s;
    BoardColours colours = START;
    s.inDialog(
        [&] { runColourDialog(application(), s.main, colours, s.writer()); },
        [&](ui::Dialog& d) {
            const ui::Bitmap shot = s.driver.screenshot(d);
            const ui::Colour pure[] = {ui::rgb(255, 0, 0), ui::rgb(0, 255, 0), ui::rgb(0, 0, 255)};
            for (int c = 0; c < 3; ++c) {
                const Rect r = d.item(SELPAT_SWATCH_FIRST + c).rect();
                EXPECT_EQ(shot.pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2), pure[c]);
                EXPECT_EQ(shot.pixel(r.left, r.top), ui::BLACK);
            }
            s.driver.click(d, SELPAT_OK);
        });
}

TEST(ColourDialog, StartColoursWithoutBaniroAreStoredAsTheyStand) {
    Screen s;
    s.writeSettingsFile("[COMMON]\r\nMASUME=8\r\n");
    BoardColours colours = START;
    s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
               [&](ui::Dialog& d) { s.driver.click(d, SELPAT_OK); });
    // 了解 stores the colours even when nothing was changed. The missing section is added at the
    // end, and the lines already there stay.
    EXPECT_EQ(s.settingsFile(),
              "[COMMON]\r\nMASUME=8\r\n[Taro]\r\nBANIRO=0,128,255,128,255,128\r\n");
}

TEST(ColourDialog, CancelPutsBackTheOpeningColoursAndStillStoresThem) {
    Screen s;
    s.writeSettingsFile("[Taro]\r\nBANIRO=300,-5,7,1,2,3\r\nSPEED=4\r\n");
    // Hand-written numbers beyond a byte are shown and put back as they were.
    BoardColours colours{{300, -5, 7}, {1, 2, 3}};
    s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
               [&](ui::Dialog& d) {
                   // Opening does not force numbers into range; only a change to a component does
                   // that.
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST), "300");
                   EXPECT_EQ(text(d, SELPAT_EDIT_FIRST + 1), "-5");
                   s.driver.scroll(d, SELPAT_BAR_FIRST, Code::Left);
                   s.driver.click(d, SELPAT_BACKGROUND);
                   s.driver.scroll(d, SELPAT_BAR_FIRST + 1, Code::Right);
                   // Only the two scrolled components changed; the board's -5 stays because its
                   // bar was not moved. Both colours now differ from the opening, so Cancel has to
                   // restore both.
                   EXPECT_EQ(colours, (BoardColours{{0, -5, 7}, {1, 255, 3}}));
                   s.driver.click(d, SELPAT_CANCEL);
               });
    EXPECT_EQ(colours, (BoardColours{{300, -5, 7}, {1, 2, 3}}));
    // The SPEED line shows that storing replaces BANIRO alone within its section.
    EXPECT_EQ(s.settingsFile(), "[Taro]\r\nBANIRO=300,-5,7,1,2,3\r\nSPEED=4\r\n");
}

TEST(ColourDialog, EnterSavesAndEscapeIsIgnored) {
    Screen s;
    BoardColours colours = START;
    bool openAfterEscape = false;
    s.inDialog([&] { runColourDialog(application(), s.main, colours, s.writer()); },
               [&](ui::Dialog& d) {
                   s.driver.scroll(d, SELPAT_BAR_FIRST, Code::LineRight);
                   s.driver.pressEscape(d);
                   // Gives the dialog time to act on Escape, so that a close arriving a little
                   // later would be noticed too.
                   s.driver.runFor(20);
                   openAfterEscape = d.isRunning();
                   s.driver.pressEnter(d);
               });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(s.settingsFile(), "[Taro]\r\nBANIRO=1,128,255,128,255,128\r\n");
}

}  // namespace
