#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ui/notice_dialog.h"
#include "platform/text/text.h"
#include "shell_fixture.h"

// The notice dialog and the about box, headless: the notice sized to its text, its caption
// by index, the keys each of them obeys, and where they open.

using namespace vomakl;
using namespace vomakl::literals;
using namespace vomakl::shelltest;

namespace {

// What a dialog looked like when it opened, and how it reacted to a key.
struct Seen {
    std::string caption;
    std::string text;  // static 299 or 99
    Rect dialog;       // outer, screen
    Rect client;
    Rect textRect;    // client pixels
    Rect buttonRect;  // client pixels
    Point pointer;
    Point buttonCentre;
    bool runningAfterKey = false;
    bool inputMethod = true;
    ui::Colour background = 0;
};

enum class Key { Escape, CloseBox, Enter, Button };

// Opens the dialog through `open`, presses `first` (then, if it is still open, the button).
Seen openAndPress(Shell& s, int textId, Key first, const std::function<void()>& open) {
    Seen seen;
    s.driver.onDialog([&](ui::Dialog& d) {
        seen.caption = d.caption();
        seen.text = d.item(textId).text();
        seen.dialog = d.rect();
        seen.client = d.clientRect();
        seen.textRect = d.item(textId).rect();
        seen.buttonRect = d.item(10).rect();
        seen.pointer = application().pointerPos();
        const Rect b = d.item(10).screenRect();
        seen.buttonCentre = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        seen.inputMethod = s.driver.inputMethodEnabled(d);
        s.driver.runFor(20);
        seen.background = s.driver.pixel(d, 1, 1);
        switch (first) {
            case Key::Escape:
                s.driver.pressEscape(d);
                break;
            case Key::CloseBox:
                s.driver.pressCloseBox(d);
                break;
            case Key::Enter:
                s.driver.pressEnter(d);
                break;
            case Key::Button:
                EXPECT_TRUE(s.driver.click(d, 10));
                break;
        }
        s.driver.runFor(20);
        seen.runningAfterKey = d.isRunning();
        if (d.isRunning()) {
            EXPECT_TRUE(s.driver.click(d, 10));
        }
    });
    open();
    s.driver.onDialog({});
    return seen;
}

constexpr FontMetrics FONT{8, 18, 16};

TEST(NoticeDialog, SizesItselfToItsTextInBytesAndLines) {
    struct Case {
        std::string text;  // CP932
        int longest;       // bytes
        int lines;
    };
    const Case cases[] = {
        {"", 1, 1},
        {"abc\n0123456789abcdef", 16, 2},
        {"0123456789abcdef\nabc", 16, 2},
        {"勝ち"_sj, 4, 1},  // two double-byte characters
        {"引き分け\n"_sj, 8, 2},
        {"a\n\nb", 1, 3},
    };
    const ScreenMetrics& m = application().metrics();
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.text));
        Shell s;
        int result = 0;
        const Seen seen = openAndPress(s, NOTICE_TEXT, Key::Button, [&] {
            result = showNotice(application(), s.main, c.text, NOTICE_JUDGEMENT, FONT);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(seen.text, c.text);
        const int textWidth = c.longest * FONT.charWidth;
        const int textHeight = c.lines * FONT.lineHeight;
        EXPECT_EQ(seen.textRect,
                  Rect::xywh(FONT.charWidth, FONT.lineHeight, textWidth, textHeight));
        const int bw = seen.buttonRect.width();
        const int bh = seen.buttonRect.height();
        EXPECT_EQ(seen.dialog.width(), textWidth + 2 * (m.cxDlgFrame + FONT.charWidth));
        EXPECT_EQ(seen.dialog.height(), m.cyCaption + 3 * m.cyDlgFrame + 2 * FONT.lineHeight + bh +
                                            textHeight + 4 * m.cyBorder);
        EXPECT_EQ(seen.buttonRect.left, seen.dialog.width() - m.cxDlgFrame - FONT.charWidth - bw);
        EXPECT_EQ(seen.buttonRect.top, textHeight + 2 * FONT.lineHeight);
        EXPECT_EQ(seen.pointer, seen.buttonCentre);
    }
}

TEST(NoticeDialog, CaptionByIndexWithUnknownIndicesAsTheFirst) {
    const struct {
        int index;
        const char* caption;
    } cases[] = {
        {0, "VomakL：お知らせ"}, {1, "VomakL：注意"},      {2, "VomakL：判定"},
        {3, "VomakL：お知らせ"}, {-1, "VomakL：お知らせ"},
    };
    for (const auto& c : cases) {
        Shell s;
        const Seen seen = openAndPress(s, NOTICE_TEXT, Key::Button, [&] {
            showNotice(application(), s.main, "x", c.index, FONT);
        });
        EXPECT_EQ(text::toUtf8(seen.caption), c.caption) << c.index;
    }
}

// Which keys end which dialog: the notice only its button and Enter, the about box also
// Escape and the close box. Both give way to the button in the end, so every case returns.
TEST(NoticeAndAbout, KeysThatEndThem) {
    const struct {
        Key key;
        bool noticeEnds;
        bool aboutEnds;
    } cases[] = {
        {Key::Escape, false, true},
        {Key::CloseBox, false, true},
        {Key::Enter, true, true},
        {Key::Button, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Shell s;
        int result = 0;
        const Seen notice = openAndPress(s, NOTICE_TEXT, c.key, [&] {
            result = showNotice(application(), s.main, "x", NOTICE_INFORMATION, gameFont());
        });
        EXPECT_EQ(notice.runningAfterKey, !c.noticeEnds);
        EXPECT_EQ(result, 1);
        const Seen about =
            openAndPress(s, ABOUT_AUTHORS, c.key, [&] { showAbout(application(), s.main); });
        EXPECT_EQ(about.runningAfterKey, !c.aboutEnds);
    }
}

TEST(AboutBox, OpensCentredOnGreyWithThePointerOnItsButton) {
    Shell s;
    const Seen seen =
        openAndPress(s, ABOUT_AUTHORS, Key::Button, [&] { showAbout(application(), s.main); });
    EXPECT_EQ(text::toUtf8(seen.caption), "VOMAKのバージョン情報");
    EXPECT_EQ(seen.text, aboutAuthorsText());
    EXPECT_EQ(seen.text.find('\n'), std::string::npos);
    EXPECT_FALSE(seen.text.empty());
    EXPECT_FALSE(seen.inputMethod);
    EXPECT_EQ(seen.background, ui::LIGHT_GREY);
    EXPECT_EQ(seen.pointer, seen.buttonCentre);
    const Rect m = s.main.rect();
    EXPECT_EQ(seen.dialog.left, (m.left + m.right - seen.dialog.width()) / 2);
    EXPECT_EQ(seen.dialog.top, (m.top + m.bottom - seen.dialog.height()) / 2);
}

// Centred over the main window, then pulled back onto the screen: past the right edge its
// right edge is the screen's; larger than the screen its corner is at (0, 0).
TEST(NoticeDialog, StaysOnTheScreen) {
    const ScreenMetrics& m = application().metrics();
    {
        Shell s;
        const Rect r = s.main.rect();
        s.main.move(m.screenWidth - r.width() / 4, r.top, r.width(), r.height());
        const Seen seen = openAndPress(s, NOTICE_TEXT, Key::Button, [&] {
            showNotice(application(), s.main, "VomakL：判定"_sj, NOTICE_JUDGEMENT, gameFont());
        });
        const Rect main = s.main.rect();
        EXPECT_EQ(seen.dialog.right, m.screenWidth);
        EXPECT_EQ(seen.dialog.top, (main.top + main.bottom - seen.dialog.height()) / 2);
        EXPECT_EQ(seen.pointer, seen.buttonCentre);
    }
    {
        Shell s;
        const std::string wide(200, 'W');  // 200 x 8 pixels, wider than the screen
        const Seen seen = openAndPress(s, NOTICE_TEXT, Key::Button, [&] {
            showNotice(application(), s.main, wide + "\n" + wide, NOTICE_JUDGEMENT, FONT);
        });
        EXPECT_GT(seen.dialog.width(), m.screenWidth);
        EXPECT_EQ(seen.dialog.left, 0);
        EXPECT_EQ(seen.dialog.top,
                  (s.main.rect().top + s.main.rect().bottom - seen.dialog.height()) / 2);
    }
}

}  // namespace

namespace {

// The two dialogs as the screen shows them, controls included.
void expectDialogGolden(Shell& s, const std::string& name, const std::function<void()>& open) {
    bool checked = false;
    s.driver.onDialog([&](ui::Dialog& d) {
        s.driver.runFor(30);  // the background is painted
        const ui::GoldenCheck check = ui::checkGolden(s.driver.screenshot(d), goldenPath(name));
        EXPECT_TRUE(check.ok) << check.message;
        checked = true;
        s.driver.click(d, 10);
    });
    open();
    s.driver.onDialog({});
    EXPECT_TRUE(checked);
}

TEST(Golden, ResultNotice) {
    Shell s;
    expectDialogGolden(s, "notice", [&] {
        showNotice(application(), s.main, "貴方の勝ちです。\n21回戦で決着しました"_sj,
                   NOTICE_JUDGEMENT, gameFont());
    });
}

TEST(Golden, AboutBox) {
    Shell s;
    expectDialogGolden(s, "about_box", [&] { showAbout(application(), s.main); });
}

}  // namespace
