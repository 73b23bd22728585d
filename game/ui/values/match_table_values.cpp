/*
 * Computes the measures, texts and window position of the match table without drawing anything.
 * matchTableLayout fixes the measures first; labels and cells are then placed from that same
 * layout, so both land in the same rows. matchTablePlacement chooses between centring the window
 * at its present size and putting the fitted size at the stored corner.
 */
#include "game/ui/values/match_table_values.h"

#include <algorithm>
#include <cstdio>

#include "game/ui/values/number_text.h"
#include "platform/text/text.h"
#include "screen/pull_on_screen.h"
#include "screen/stored_rect.h"

namespace vomakl {

using namespace vomakl::literals;

// The integer division drops a remainder: K = 21 gives 7 rounds per band, while K = 20 gives 6, so
// only rounds 1 to 18 have a column.
MatchTableLayout matchTableLayout(int roundLimit, const FontMetrics& font) {
    return {roundLimit, roundLimit / 3, font.lineHeight + 2, 3 * font.labelWidth + 6,
            3 * font.charWidth};
}

std::vector<TableText> matchTableLabels(const MatchTableLayout& l) {
    const std::string* const labels[] = {&"回　戦"_sj, &"戦　艦"_sj, &"巡洋艦"_sj, &"駆逐艦"_sj};
    std::vector<TableText> out;
    for (int band = 0; band < 3; ++band) {
        for (int row = 0; row < 4; ++row) {
            out.push_back({0, row, 2, (4 * band + row) * l.rowHeight + 2, *labels[row]});
        }
    }
    return out;
}

std::vector<TableText> matchTableCells(const Game& game, const MatchTableLayout& l) {
    std::vector<TableText> out;
    // A roundLimit below 3 gives no round columns; returning here also keeps at() from dividing by
    // zero.
    if (l.roundsPerBand <= 0) {
        return out;
    }
    // Only the rounds that have a column, and only the rounds the tables hold.
    const int columns = std::min(3 * l.roundsPerBand, MAX_ROUNDS);
    const auto at = [&](int round, int row, std::string text) {
        // Rounds count from 1, columns from 0. With 7 rounds per band, round 10 gives band 9 / 7 =
        // 1 and column 9 % 7 = 2, the third column of the second band.
        const int band = (round - 1) / l.roundsPerBand;
        const int column = (round - 1) % l.roundsPerBand;
        out.push_back({round, row, l.labelColumn + l.roundColumn / 2 + column * l.roundColumn,
                       (4 * band + row) * l.rowHeight + 2, std::move(text)});
    };
    for (int round = 1; round <= columns; ++round) {
        at(round, ROUND_NUMBER_ROW, twoDigits(round));
    }
    // After the last round currentRound is K + 1, which has no entry to show, so K caps it. The
    // current round itself is included because the table is repainted before currentRound
    // advances.
    const int shown = std::min({game.currentRound, l.rounds, columns});
    for (int round = 1; round <= shown; ++round) {
        for (int t = Battleship; t <= Destroyer; ++t) {
            at(round, t + 1,
               twoDigits(
                   game.roundHits[static_cast<std::size_t>(t)][static_cast<std::size_t>(round)]));
        }
    }
    return out;
}

Size matchTableFittedSize(int roundLimit, const ScreenMetrics& m, const FontMetrics& font) {
    const MatchTableLayout l = matchTableLayout(roundLimit, font);
    // A third of the rounds at 3 * charWidth each comes to roundLimit * charWidth: for 21 rounds,
    // 7 * 3 = 21 character widths.
    return {roundLimit * font.charWidth + l.labelColumn + 2 * m.cxDlgFrame,
            matchTableSize(roundLimit, m, font).height};
}

WindowRect matchTablePlacement(std::string_view rwin, const Rect& main, Size current,
                               int roundLimit, const ScreenMetrics& m, const FontMetrics& font) {
    const WindowRect stored =
        parseWindowRect(rwin.empty() ? "0,0,0,0" : rwin, m.screenWidth, m.screenHeight);
    // Empty text was replaced by zeros above, so it takes this branch too.
    if (stored.x == 0) {
        const Point p = centreOverMain(main, current, m.screenWidth, m.screenHeight);
        return {p.x, p.y, current.width, current.height};
    }
    const Size fitted = matchTableFittedSize(roundLimit, m, font);
    return {pullOnScreen(stored.x, fitted.width, m.screenWidth),
            pullOnScreen(stored.y, fitted.height, m.screenHeight), fitted.width, fitted.height};
}

}  // namespace vomakl
