/*
 * Builds the balloon's contents and rectangles as plain values, drawing nothing. A builder picks
 * the mode, fills the lines where that mode draws its own, and sets lineCount; that count, kept in
 * range by balloonLines, is what the rectangle functions turn into a height.
 */
#include "net/ui/values/balloon_values.h"

#include <algorithm>

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

const std::string& hitSuffix(int type) {
    switch (type) {
        case Battleship:
            return "発が，戦艦に命中。"_sj;
        case Cruiser:
            return "発が，巡洋艦に命中。"_sj;
        default:
            return "発が，駆逐艦に命中。"_sj;
    }
}

}  // namespace

std::string hitReportLine(int type, int hits) {
    return text::rightAligned(hits, 2) + hitSuffix(type);
}

const std::string& noHitLine() {
    return "命中した弾はありません。"_sj;
}

BalloonState hitReportBalloon(const RoundReport& report) {
    BalloonState b;
    b.mode = BALLOON_HITS;
    b.lineCount = 0;
    for (int t = 0; t < SHIP_TYPES; ++t) {
        const int h = report.hits[static_cast<std::size_t>(t)];
        if (h > 0) {
            b.lines[static_cast<std::size_t>(b.lineCount++)] = hitReportLine(t, h);
        }
    }
    if (b.lineCount == 0) {
        b.lines[0] = noHitLine();
        b.lineCount = 1;
    }
    return b;
}

BalloonState noticeBalloon(std::string_view notice) {
    BalloonState b;
    b.mode = BALLOON_NOTICE;
    b.lineCount = 2;
    b.lines[0] = std::string(notice);
    b.lines[1] = pleaseWaitText();
    return b;
}

BalloonState receivedMessageBalloon(const ReceivedMessage& message, std::string_view messageText) {
    BalloonState b;
    if (message.wav) {
        b.mode = BALLOON_WAV;
        b.lineCount = 1;
        return b;
    }
    b.mode = BALLOON_TEXT;
    // The length counts bytes, not characters: 23 bytes give one line, 24 already give two, and 48
    // or more give three.
    b.lineCount = std::min(static_cast<int>(messageText.size() / 24) + 1, BALLOON_LINES_MAX);
    return b;
}

int balloonLines(const BalloonState& balloon) {
    return std::clamp(balloon.lineCount, 1, BALLOON_LINES_MAX);
}

WindowRect balloonRect(const BoardGeometry& g, int widthInLabels, int lines) {
    return {g.fleetLeft(), g.boardBottom() + 4, widthInLabels * g.labelWidth,
            (g.lineHeight + 2) * lines + 6};
}

WindowRect hitReportRect(const BoardGeometry& g, int lines, int mainWidth, int cyFrame) {
    WindowRect r = balloonRect(g, HIT_REPORT_WIDTH, lines);
    // With labelWidth 10, mainWidth 300 and cyFrame 4 the limit is 300 - 120 - 4 = 176, so a
    // fleetLeft of 200 is pulled back to 176, while 150 stays.
    r.x = std::min(g.fleetLeft(), mainWidth - HIT_REPORT_WIDTH * g.labelWidth - cyFrame);
    return r;
}

}  // namespace vomakl
