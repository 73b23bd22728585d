/*
 * Gathers the evidence one player may reason from: VolleyLog keeps foeVolleySize per round, and
 * observe joins that log with the shots and hits of the resolved rounds. Call note in every
 * started round, because a size that was not noted stays -1.
 */
#include "game/deduction/observation.h"

#include <algorithm>

namespace vomakl {

void VolleyLog::note(const Game& game) {
    const int round = game.currentRound;
    // Slot MAX_ROUNDS + 1 is kept too, since its size shows what the last round left.
    if (round >= 1 && round <= MAX_ROUNDS + 1) {
        sizes_[static_cast<std::size_t>(round)] = game.foeVolleySize;
    }
}

int VolleyLog::at(int round) const {
    return round >= 0 && round <= MAX_ROUNDS + 1 ? sizes_[static_cast<std::size_t>(round)] : -1;
}

Observation observe(const Game& game, const VolleyLog& log) {
    Observation seen;
    seen.rules = game.rules;
    const int limit = std::min(MAX_ROUNDS, std::max(0, game.rules.roundLimit));
    // The current round is still open: in round 4, marks 1 to 3 count and a 4 stays out.
    seen.rounds = std::clamp(game.currentRound - 1, 0, limit);
    const int n = game.boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int shot = game.myShots.at(c, r);
            if (shot >= 1 && shot <= seen.rounds) {
                seen.shotRound[static_cast<std::size_t>(c * GRID_SIZE + r)] =
                    static_cast<std::int8_t>(shot);
            }
        }
    }
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        for (int r = 1; r <= seen.rounds; ++r) {
            seen.hits[t][static_cast<std::size_t>(r)] =
                game.roundHits[t][static_cast<std::size_t>(r)];
        }
    }
    for (int r = 1; r <= seen.rounds + 1; ++r) {
        seen.foeVolley[static_cast<std::size_t>(r)] = log.at(r);
    }
    return seen;
}

}  // namespace vomakl
