#include "net/ui/values/balloon_values.h"

#include <algorithm>

namespace vomakl {

int balloonLines(const BalloonState& balloon) {
    return std::clamp(balloon.lineCount, 1, BALLOON_LINES_MAX);
}

WindowRect balloonRect(const BoardGeometry& g, int widthInLabels, int lines) {
    return {g.fleetLeft(), g.boardBottom() + 4, widthInLabels * g.labelWidth,
            (g.lineHeight + 2) * lines + 6};
}

WindowRect hitReportRect(const BoardGeometry& g, int lines, int mainWidth, int cyFrame) {
    WindowRect r = balloonRect(g, HIT_REPORT_WIDTH, lines);
    r.x = std::min(g.fleetLeft(), mainWidth - HIT_REPORT_WIDTH * g.labelWidth - cyFrame);
    return r;
}

}  // namespace vomakl
