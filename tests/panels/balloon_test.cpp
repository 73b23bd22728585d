/*
 * Drives a balloon window inside a test main window and checks its place, size, colours, dragging
 * and stacking order. A test builds a fresh screen, fills the balloon with a received message, a
 * notice or a round's hits, and compares the resulting rectangle or pixels with values worked out
 * from the board geometry and the text metrics. A received text is first put into the session,
 * then taken from it, and only then handed to the balloon. Mouse input goes through the driver,
 * and positions are compared in the main window's client pixels.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/judgement_panel.h"
#include "net/received.h"
#include "net/ui/balloon.h"
#include "net/ui/values/balloon_values.h"
#include "screen_fixture.h"

// The balloon on the screen: its size for received texts, notices and the hit report, its
// text colour in every mode, and dragging it with the mouse.

using namespace vomakl;
using namespace vomakl::paneltest;

namespace {

struct BalloonScreen : Screen {
    // The balloon is built from the base's game, metrics and session, so the base must be complete
    // first. A failed creation is reported with EXPECT because ASSERT returns from the function,
    // which a constructor does not allow.
    explicit BalloonScreen(const RuleSet& rules = {}, int cellSize = 40)
        : Screen(rules, cellSize), balloon(application(), game, metrics, session) {
        EXPECT_TRUE(balloon.create(main));
    }
    // The balloon's outer rectangle in the main window's client pixels.
    Rect inMain() const {
        // Only the top left corner needs converting from screen pixels; the shift leaves width and
        // height as they are.
        const Rect r = balloon.rect();
        const Point p = main.screenToClient({r.left, r.top});
        return Rect::xywh(p.x, p.y, r.width(), r.height());
    }
    // Being a member of the derived struct, it is destroyed before the main window it was created
    // in.
    Balloon balloon;
};

TEST(Balloon, HiddenAndZeroSizedUntilTheFirstMessage) {
    BalloonScreen s;
    EXPECT_FALSE(s.balloon.isVisible());
    EXPECT_TRUE(s.balloon.clientRect().isEmpty());
}

TEST(Balloon, ReceivedTextsOneToThreeLinesHigh) {
    // A text takes bytes / 24 + 1 lines, at most three: 23 gives 1, 24 gives 2, 48 gives 3, 200
    // would give 9 and is cut to 3. An empty text still takes one line.
    const struct {
        std::size_t bytes;
        int lines;
    } cases[] = {{23, 1}, {24, 2}, {48, 3}, {200, 3}, {0, 1}};
    for (const auto& c : cases) {
        // A new screen for each length, so that no size left by the previous text can satisfy the
        // check.
        BalloonScreen s;
        s.session.messageText = std::string(c.bytes, 'x');
        s.balloon.showReceivedMessage(takeReceivedMessage(s.session));
        const BoardGeometry g = s.geometry();
        EXPECT_TRUE(s.balloon.isVisible()) << c.bytes;
        // The width stays at 14 labels whatever the length; only the height follows the lines.
        // With a line height of 17 it is 25, 44 or 63.
        EXPECT_EQ(s.inMain(), Rect::xywh(g.fleetLeft(), g.boardBottom() + 4, 14 * g.labelWidth,
                                         (g.lineHeight + 2) * c.lines + 6))
            << c.bytes << " bytes";
    }
}

TEST(Balloon, WaitingNoticeTwoLinesAsWideAsAsked) {
    BalloonScreen s;
    s.balloon.showBalloonNotice(volleyWaitNoticeText(), VOLLEY_WAIT_NOTICE_WIDTH);
    EXPECT_EQ(s.balloon.content().mode, BALLOON_NOTICE);
    EXPECT_EQ(s.balloon.content().lines[1], pleaseWaitText());
    const BoardGeometry g = s.geometry();
    EXPECT_EQ(s.inMain(), Rect::xywh(g.fleetLeft(), g.boardBottom() + 4, 14 * g.labelWidth,
                                     (g.lineHeight + 2) * 2 + 6));
    // The second notice replaces the first in the same balloon, which has to shrink from 14 labels
    // to 13.
    s.balloon.showBalloonNotice(fleetWaitNoticeText(), FLEET_WAIT_NOTICE_WIDTH);
    EXPECT_EQ(s.inMain().width(), 13 * g.labelWidth);
}

// On a small board the main window is too narrow for the report at the fleet board: it is
// moved left so that it ends inside the window.
TEST(Balloon, HitReportShownAndKeptInsideTheMainWindow) {
    RuleSet small;
    small.boardSize = 5;
    for (const auto& [rules, cellSize] : {std::pair{RuleSet{}, 40}, std::pair{small, 26}}) {
        BalloonScreen s(rules, cellSize);
        RoundReport twoTypes;
        // Two of the three types are hit, which gives two lines, hence the factor 2 in the
        // expected height.
        twoTypes.hits = {1, 0, 2};
        s.balloon.showHitReport(twoTypes);
        const BoardGeometry g = s.geometry();
        const int mainWidth = s.main.rect().width();
        // The report is 12 labels wide. With labels of 16, a frame of 4 and a main window of 300,
        // its left edge may be at most 300 - 192 - 4 = 104, so a fleet board starting at 198 gives
        // way to 104.
        const int x = std::min(g.fleetLeft(),
                               mainWidth - 12 * g.labelWidth - application().metrics().cyFrame);
        EXPECT_TRUE(s.balloon.isVisible());
        EXPECT_EQ(s.inMain(),
                  Rect::xywh(x, g.boardBottom() + 4, 12 * g.labelWidth, (g.lineHeight + 2) * 2 + 6))
            << "board " << rules.boardSize;
    }
}

TEST(Balloon, TextColourByMode) {
    const ui::Colour red = ui::rgb(255, 0, 0), blue = ui::rgb(0, 0, 255);
    const struct {
        int mode;
        ui::Colour colour;
    } cases[] = {{BALLOON_TEXT, ui::BLACK},
                 {BALLOON_NOTICE, red},
                 {BALLOON_HITS, blue},
                 {BALLOON_WAV, ui::BLACK}};
    for (const auto& c : cases) {
        BalloonScreen s;
        // Each mode as the game shows it, all of them two lines high.
        RoundReport twoTypes;
        twoTypes.hits = {2, 1, 0};
        switch (c.mode) {
            case BALLOON_TEXT:
                // These 24 bytes are the shortest length that makes a second line.
                s.session.messageText = std::string("Hello there, how are you");
                s.balloon.showReceivedMessage(takeReceivedMessage(s.session));
                break;
            case BALLOON_WAV:
                // The last three bytes, "wav", make this a WAV message instead of a text.
                s.session.messageText = std::string("fanfare.wav");
                s.balloon.showReceivedMessage(takeReceivedMessage(s.session));
                break;
            case BALLOON_NOTICE:
                s.balloon.showBalloonNotice(volleyWaitNoticeText(), VOLLEY_WAIT_NOTICE_WIDTH);
                break;
            default:
                s.balloon.showHitReport(twoTypes);
                break;
        }
        // Stops here if the content did not produce the wanted mode, since the colour counts below
        // would then say nothing about it.
        ASSERT_EQ(s.balloon.content().mode, c.mode);
        const Rect client = s.balloon.clientRect();
        // Inside the frame lines.
        const Rect inside{3, 3, client.width() - 4, client.height() - 4};
        int counts[3] = {};
        const ui::Colour colours[3] = {ui::BLACK, red, blue};
        // Counts exact matches of all three colours, so that a mode fails both when its own colour
        // is missing and when another mode's colour appears.
        for (int i = 0; i < 3; ++i) {
            counts[i] = s.driver.countPixels(s.balloon, inside, colours[i]);
        }
        for (int i = 0; i < 3; ++i) {
            if (colours[i] == c.colour) {
                EXPECT_GT(counts[i], 0) << "mode " << c.mode;
            } else {
                EXPECT_EQ(counts[i], 0) << "mode " << c.mode << " colour " << i;
            }
        }
        // The notice and the hit report draw their second line, the texts wrap into theirs.
        const int lh = s.metrics.lineHeight;
        // The band of the second line only: with a line height of 17 it runs from 5 + 19 = 24 down
        // to 41.
        const Rect second{3, balloonLineY(1, lh), client.width() - 4, balloonLineY(1, lh) + lh};
        const int inSecond = s.driver.countPixels(s.balloon, second, c.colour);
        if (c.mode == BALLOON_NOTICE || c.mode == BALLOON_HITS) {
            EXPECT_GT(inSecond, 0) << "mode " << c.mode;
        }
    }
}

TEST(Balloon, DraggedByItsLowerRightCornerKeepsItUnderThePointer) {
    BalloonScreen s;
    s.balloon.showHitReport(RoundReport{});
    const Rect start = s.inMain();
    // The last pixel inside the balloon, as right and bottom edges are exclusive.
    const Point corner{start.width() - 1, start.height() - 1};

    s.driver.press(s.balloon, ui::MouseButton::Left, corner);
    // The capture is what keeps the drag going: the moves below are sent to the main window, and
    // the pointer jumps well outside the balloon between them.
    EXPECT_EQ(application().captureWindow(), &s.balloon);
    // Points in the main window's client pixels. The third is one pixel from the second, so even
    // the smallest move has to be followed.
    const Point path[] = {{start.right + 30, start.bottom + 5},
                          {start.right - 200, start.bottom - 100},
                          {start.right - 199, start.bottom - 100},
                          {40, 50}};
    for (const Point& to : path) {
        s.driver.moveMouse(s.main, to);
        EXPECT_EQ(s.toMain(s.balloon, corner), to);
        EXPECT_EQ(s.inMain().width(), start.width());
        EXPECT_EQ(s.inMain().height(), start.height());
    }
    s.driver.release(s.main, ui::MouseButton::Left, path[3]);
    EXPECT_EQ(application().captureWindow(), nullptr);
    const Rect dropped = s.inMain();
    // With the button up and the capture gone, a further move must leave the balloon where it was
    // dropped.
    s.driver.moveMouse(s.main, {300, 300});
    EXPECT_EQ(s.inMain(), dropped);
}

// Pressing on the balloon brings it in front of the judgement panel where they overlap.
TEST(Balloon, PressedComesInFrontOfTheJudgementPanel) {
    BalloonScreen s;
    JudgementPanel panel(application(), s.game, s.metrics);
    ASSERT_TRUE(panel.create(s.main));
    panel.place();
    panel.show();
    RoundReport twoTypes;
    twoTypes.hits = {1, 1, 0};
    s.balloon.showHitReport(twoTypes);
    const Rect p = panel.rect();
    const Point panelAt = s.main.screenToClient({p.left, p.top});
    const Rect b = s.balloon.rect();
    // Puts the balloon 20 pixels right of and 10 below the panel's corner, so that both cover a
    // common area.
    s.balloon.move(panelAt.x + 20, panelAt.y + 10, b.width(), b.height());
    // Puts the panel in front first; otherwise the last check could pass without the press having
    // done anything.
    panel.raise();
    s.driver.runFor(20);

    // The overlap, in the main window's client pixels.
    const Rect overlap{panelAt.x + 20, panelAt.y + 10, panelAt.x + p.width(),
                       panelAt.y + std::min(p.height(), 10 + b.height())};
    // Tells whether w is the front window in the overlap: each pixel of the main window's
    // screenshot must equal the one in w's own picture. Subtracting o, w's client origin in the
    // main window, turns a main window position into one of w.
    const auto shows = [&](const ui::Window& w) {
        const ui::Bitmap screen = s.driver.screenshot(s.main);
        const ui::Bitmap own = s.driver.snapshot(w);
        const Point o = s.main.screenToClient(w.clientToScreen({0, 0}));
        for (int y = overlap.top; y < overlap.bottom; ++y) {
            for (int x = overlap.left; x < overlap.right; ++x) {
                if (screen.pixel(x, y) != own.pixel(x - o.x, y - o.y)) {
                    return false;
                }
            }
        }
        return true;
    };
    ASSERT_TRUE(shows(panel));
    // The balloon's own corner is the overlap's top left, so a press at 5, 5 lands in the shared
    // area. Releasing at the same point leaves it in place, and the overlap computed above still
    // holds.
    s.driver.press(s.balloon, ui::MouseButton::Left, {5, 5});
    s.driver.release(s.balloon, ui::MouseButton::Left, {5, 5});
    s.driver.runFor(20);
    EXPECT_TRUE(shows(s.balloon));
}

}  // namespace
