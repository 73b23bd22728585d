#pragma once
// Where the balloon stands and how it lays out its lines. It sits on the main window just
// below the boards, at the fleet board's left edge.

#include "geometry/geometry.h"
#include "game/state.h"
#include "screen/pull_on_screen.h"

namespace vomakl {

inline constexpr int RECEIVED_MESSAGE_WIDTH = 14;  // label widths
inline constexpr int HIT_REPORT_WIDTH = 12;
inline constexpr int BALLOON_LINES_MAX = 3;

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
