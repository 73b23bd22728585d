#include <gtest/gtest.h>

#include "net/ui/values/balloon_values.h"
#include "platform/text/text.h"
#include "tests/support/recording_notices.h"

// Where the balloon stands: below the fleet board, or pulled left for the hit report when the
// main window is too narrow.

using namespace vomakl;
using namespace vomakl::literals;

namespace {

// CP932 bytes written out, so that the texts are checked apart from the converter.
const std::string kNoHit =
    "\x96\xbd\x92\x86\x82\xb5\x82\xbd\x92\x65\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1"
    "\x81\x42";
std::string battleshipLine(const char* count) {
    return std::string(count) +
           "\x94\xad\x82\xaa\x81\x43\x90\xed\x8a\xcd\x82\xc9\x96\xbd\x92\x86"
           "\x81\x42";
}
std::string destroyerLine(const char* count) {
    return std::string(count) +
           "\x94\xad\x82\xaa\x81\x43\x8b\xec\x92\x80\x8a\xcd\x82\xc9\x96\xbd\x92\x86\x81\x42";
}
std::string cruiserLine(const char* count) {
    return std::string(count) +
           "\x94\xad\x82\xaa\x81\x43\x8f\x84\x97\x6d\x8a\xcd\x82\xc9\x96\xbd\x92\x86\x81\x42";
}

TEST(HitReport, LinesAreByteExact) {
    EXPECT_EQ(hitReportLine(Battleship, 2), battleshipLine(" 2"));
    EXPECT_EQ(hitReportLine(Cruiser, 12), cruiserLine("12"));
    EXPECT_EQ(hitReportLine(Destroyer, 100), destroyerLine("100"));
    EXPECT_EQ(noHitLine(), kNoHit);
}

// A line for each type hit, in type order, or the one line of a volley without a hit.
TEST(HitReport, OneLinePerTypeHitInTypeOrder) {
    const struct {
        std::array<int, SHIP_TYPES> hits;
        std::vector<std::string> lines;
    } cases[] = {
        {{0, 0, 0}, {kNoHit}},
        {{2, 0, 1}, {battleshipLine(" 2"), destroyerLine(" 1")}},
        {{0, 3, 0}, {cruiserLine(" 3")}},
        {{4, 3, 2}, {battleshipLine(" 4"), cruiserLine(" 3"), destroyerLine(" 2")}},
    };
    for (const auto& c : cases) {
        RoundReport report;
        report.round = 1;
        report.hits = c.hits;
        const BalloonState b = hitReportBalloon(report);
        EXPECT_EQ(b.mode, BALLOON_HITS);
        ASSERT_EQ(b.lineCount, static_cast<int>(c.lines.size()));
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            EXPECT_EQ(b.lines[k], c.lines[k]);
        }
        EXPECT_FALSE(showsMessage(b));
    }
}

TEST(Notice, TheNoticeAndPleaseWaitInTheNoticeMode) {
    const BalloonState b = noticeBalloon(fleetWaitNoticeText());
    EXPECT_EQ(b.mode, BALLOON_NOTICE);
    EXPECT_EQ(b.lineCount, 2);
    EXPECT_EQ(b.lines[0], fleetWaitNoticeText());
    EXPECT_EQ(b.lines[1], "しばらくお待ちください。"_sj);
    EXPECT_FALSE(showsMessage(b));
}

// A message read into messageText: a WAV message by its last three bytes, shown as
// "WAVE再生" in one line, a text in length / 24 + 1 lines, at most three.
TEST(ReceivedMessage, WavOrTextByTheLastThreeBytes) {
    struct Case {
        std::string text;
        bool wav;
        int lines;  // for a text
    };
    const Case cases[] = {
        {"boom.WaV", true, 1},
        {"wav", true, 1},
        {"av", false, 1},
        {"", false, 1},
        {"sound.wave", false, 1},
        {std::string(23, 'x'), false, 1},
        {std::string(24, 'x'), false, 2},
        {std::string(48, 'x'), false, 3},
        {std::string(200, 'x'), false, 3},
        {"よろしく"_sj, false, 1},
    };
    RecordingNotices notices;
    NetSession session("/nonexistent", notices, [](int) {}, 1);
    for (const auto& c : cases) {
        session.messageText = c.text;
        const ReceivedMessage m = takeReceivedMessage(session);
        const BalloonState b = receivedMessageBalloon(m, session.messageText);
        EXPECT_EQ(m.wav, c.wav) << c.text;
        EXPECT_TRUE(showsMessage(b));
        if (c.wav) {
            EXPECT_EQ(m.wavName, c.text);
            EXPECT_EQ(b.mode, BALLOON_WAV);
            EXPECT_EQ(b.lineCount, 1);
            EXPECT_EQ(session.messageText, "WAVE再生"_sj);
        } else {
            EXPECT_EQ(b.mode, BALLOON_TEXT) << c.text;
            EXPECT_EQ(b.lineCount, c.lines) << c.text;
            EXPECT_EQ(session.messageText, c.text);
        }
    }
}

BoardGeometry geometry(int cellSize, int boardSize) {
    BoardGeometry g;
    g.cellSize = cellSize;
    g.boardSize = boardSize;
    g.charWidth = 8;
    g.labelWidth = 16;
    g.lineHeight = 17;
    return g;
}

// With L = 16 and H = 17: fleetLeft = 2L + 10 + (N + 1) C, y = boardBottom + 4 with
// boardBottom = 2H + 5 + N C, height (H + 2) x lines + 6 = 19 x lines + 6.
TEST(BalloonRect, BelowTheFleetBoard) {
    const struct {
        int cellSize, boardSize, widthInLabels, lines;
        WindowRect expected;
    } cases[] = {
        // fleetLeft = 42 + 11 x 40 = 482; y = 39 + 400 + 4 = 443; a received text: 14 x 16.
        {40, 10, 14, 3, {482, 443, 224, 63}},
        {40, 10, 14, 1, {482, 443, 224, 25}},
        // The fleet notice, 13 labels wide, two lines.
        {40, 10, 13, 2, {482, 443, 208, 44}},
        // fleetLeft = 42 + 6 x 26 = 198; y = 39 + 130 + 4 = 173.
        {26, 5, 14, 2, {198, 173, 224, 44}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(balloonRect(geometry(c.cellSize, c.boardSize), c.widthInLabels, c.lines),
                  c.expected)
            << c.cellSize << "/" << c.boardSize << "/" << c.widthInLabels << "/" << c.lines;
    }
}

// x = min(fleetLeft, mainWidth - 12 L - cyFrame) with cyFrame 4: the report is 192 wide.
TEST(HitReportRect, PulledLeftOnANarrowMainWindow) {
    const struct {
        int cellSize, boardSize, mainWidth;
        WindowRect expected;
    } cases[] = {
        // Room enough: 900 - 196 = 704 > 482, at the fleet board.
        {40, 10, 900, {482, 443, 192, 44}},
        // Too narrow: 300 - 196 = 104 < 198, its right edge inside the window.
        {26, 5, 300, {104, 173, 192, 44}},
        // Narrower than the report: 100 - 196 = -96, as the game has it.
        {26, 5, 100, {-96, 173, 192, 44}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitReportRect(geometry(c.cellSize, c.boardSize), 2, c.mainWidth, 4), c.expected)
            << c.cellSize << "/" << c.boardSize << "/" << c.mainWidth;
    }
}

// The line tops 5 + i (H + 2): 5, 24, 43 with H = 17.
TEST(BalloonLineY, NineteenPixelsApart) {
    EXPECT_EQ(balloonLineY(0, 17), 5);
    EXPECT_EQ(balloonLineY(1, 17), 24);
    EXPECT_EQ(balloonLineY(2, 17), 43);
}

TEST(BalloonLines, KeptWithinOneToThree) {
    const struct { int lineCount, lines; } cases[] = {{0, 1}, {1, 1}, {3, 3}, {4, 3}, {-5, 1}};
    for (const auto& c : cases) {
        BalloonState b;
        b.lineCount = c.lineCount;
        EXPECT_EQ(balloonLines(b), c.lines) << c.lineCount;
    }
}

}  // namespace
