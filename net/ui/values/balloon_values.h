#pragma once
// What the balloon shows and where it stands. It sits on the main window just below the
// boards, at the fleet board's left edge.

#include <array>
#include <string>
#include <string_view>

#include "game/round.h"
#include "geometry/geometry.h"
#include "net/received.h"
#include "screen/pull_on_screen.h"

namespace vomakl {

inline constexpr int RECEIVED_MESSAGE_WIDTH = 14;  // label widths
inline constexpr int HIT_REPORT_WIDTH = 12;
inline constexpr int FLEET_WAIT_NOTICE_WIDTH = 13;  // "相手が艦配置をしています。"
inline constexpr int VOLLEY_WAIT_NOTICE_WIDTH = 14;  // "相手が弾をセットしています。"
inline constexpr int BALLOON_LINES_MAX = 3;

enum BalloonMode : int { BALLOON_TEXT = 0, BALLOON_NOTICE = 1, BALLOON_HITS = 2, BALLOON_WAV = 3 };

// The balloon's content: in the text and WAV modes it draws the session's messageText, in the
// notice and hit modes its own lines. It starts in the text mode.
struct BalloonState {
    int mode = BALLOON_TEXT;
    std::array<std::string, BALLOON_LINES_MAX> lines;  // CP932
    int lineCount = 1;                                  // 1 to 3
};

constexpr bool showsMessage(const BalloonState& b) {
    return b.mode == BALLOON_TEXT || b.mode == BALLOON_WAV;
}

// The hit report line of a ship type ("%2d発が，戦艦に命中。" and so on), and the line of a
// volley without a hit (CP932).
std::string hitReportLine(int type, int hits);
const std::string& noHitLine();

// A round's report: a line for each type hit, in type order, or the no-hit line; blue.
BalloonState hitReportBalloon(const RoundReport& report);
// A waiting notice: the notice and "しばらくお待ちください。", in red.
BalloonState noticeBalloon(std::string_view noticeCp932);
// A received message: a WAV message in one line (messageText then holds "WAVE再生"), a
// chat text in messageText's length / 24 + 1 lines, at most 3.
BalloonState receivedMessageBalloon(const ReceivedMessage& message, std::string_view messageText);

// The lines the balloon is made for: balloon.lineCount, kept within 1 to 3.
int balloonLines(const BalloonState& balloon);

// At (fleetLeft, boardBottom + 4) in the main window's client pixels, widthInLabels label
// widths wide and (lineHeight + 2) x lines + 6 high.
WindowRect balloonRect(const BoardGeometry& g, int widthInLabels, int lines);

// The hit report: 12 label widths wide, moved left where the main window (outer width
// mainWidth) is too narrow to hold it at the fleet board.
WindowRect hitReportRect(const BoardGeometry& g, int lines, int mainWidth, int cyFrame);

// The top of line i in the notice and hit modes.
constexpr int balloonLineY(int line, int lineHeight) {
    return 5 + line * (lineHeight + 2);
}

}  // namespace vomakl
