/*
 * Turns the game's counters into the text lines of the judgement panel and works out the panel's
 * rectangle. judgementTexts takes the ships left from tenthsLeft, which counts in whole tenths,
 * and formats them with tenthsText, so no floating point is involved.
 */
#include "game/ui/values/judgement_values.h"

#include <algorithm>
#include <cstdio>

#include "game/ui/values/number_text.h"
#include "platform/text/text.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// q counts tenths: 12 gives "1.2".
std::string tenthsText(int q) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%1d.%1d", q / 10, q % 10);
    return buffer;
}

// Tenths of ships left of a type: the division truncates, so 1.25 shows as 1.2.
int tenthsLeft(const Game& game, int type) {
    // The current round is not settled yet, so it is left out; with currentRound at 0 or 1 the
    // loop does not run.
    const int rounds = std::min(game.currentRound - 1, MAX_ROUNDS);
    long hits = 0;
    for (int r = 1; r <= rounds; ++r) {
        hits += game.roundHits[static_cast<std::size_t>(type)][static_cast<std::size_t>(r)];
    }
    const int length = shipLength[static_cast<std::size_t>(type)];
    const long cells = long{length} * game.rules.shipCount[static_cast<std::size_t>(type)];
    // Multiplying before dividing keeps the tenth: one Battleship hit once has 3 cells left, and 3
    // * 10 / 4 = 7 shows as "0.7".
    return static_cast<int>((cells - hits) * 10 / length);
}

}  // namespace

std::array<std::string, 4> judgementTexts(const Game& game) {
    const std::array<const std::string*, SHIP_TYPES> labels = {&"残　戦艦："_sj, &"残巡洋艦："_sj,
                                                               &"残駆逐艦："_sj};
    std::array<std::string, 4> lines;
    lines[0] = "残り弾数："_sj + twoDigits(game.volleySize - game.marksPlaced);
    for (int t = Battleship; t <= Destroyer; ++t) {
        lines[static_cast<std::size_t>(t) + 1] =
            *labels[static_cast<std::size_t>(t)] + tenthsText(tenthsLeft(game, t));
    }
    return lines;
}

WindowRect judgementPanelRect(const BoardGeometry& g, const ScreenMetrics& m) {
    // The height is four text lines plus 8 pixels and two frame heights.
    return {g.radarLeft(), g.boardBottom() + 2 * m.cyDlgFrame,
            7 * (g.labelWidth + 2) + 2 * m.cxDlgFrame, 2 * (m.cyDlgFrame + 2 * g.lineHeight + 4)};
}

}  // namespace vomakl
