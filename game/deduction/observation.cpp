/*
 * Reduces a Game to what one player may know, and tests a landed volley against a fire power. The
 * counts that observe stores per round are the ones volleyAgrees later reads.
 */
#include "game/deduction/observation.h"

#include <algorithm>

namespace vomakl {

Observation observe(const Game& game) {
    Observation seen;
    seen.rules = game.rules;
    // The floor of 0 keeps the clamp's bounds in order. With a limit of 10, currentRound 4 gives 3
    // resolved rounds and currentRound 40 gives 10.
    const int limit = std::min(MAX_ROUNDS, std::max(0, game.rules.roundLimit));
    seen.rounds = std::clamp(game.currentRound - 1, 0, limit);
    const int n = game.boardSize();
    std::array<int, MAX_ROUNDS + 1> landed{};
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int shot = game.myShots.at(c, r);
            if (shot >= 1 && shot <= seen.rounds) {
                seen.shotRound[static_cast<std::size_t>(c * GRID_SIZE + r)] =
                    static_cast<std::int8_t>(shot);
            }
            const int foe = game.foeShots.at(c, r);
            if (foe >= 1 && foe <= seen.rounds) {
                ++landed[static_cast<std::size_t>(foe)];
            }
        }
    }
    int room = n * n;
    for (int r = 1; r <= seen.rounds; ++r) {
        const auto R = static_cast<std::size_t>(r);
        seen.foeLanded[R] = landed[R];
        // Stored before this round's shots are taken off: on a 10 x 10 board with 8 then 7 landed,
        // rounds 1 to 3 get 100, 92 and 85.
        seen.foeRoom[R] = room;
        room -= landed[R];
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            seen.hits[t][R] = game.roundHits[t][R];
        }
    }
    return seen;
}

bool volleyAgrees(const Observation& seen, int round, int power, VolleyReading reading) {
    if (round < 1 || round > MAX_ROUNDS || reading == VolleyReading::Ignored) {
        return true;
    }
    const int landed = seen.foeLanded[static_cast<std::size_t>(round)];
    if (landed < 0) {
        return true;
    }
    // A volley of no power or less fires nothing.
    const int shots = std::max(0, power);
    if (reading == VolleyReading::AtLeast) {
        return landed <= shots;
    }
    const int room = seen.foeRoom[static_cast<std::size_t>(round)];
    // With power 12 and room 9, Full accepts exactly 9 landed, while AtLeast accepts anything up
    // to 12.
    return landed == (room >= 0 ? std::min(shots, room) : shots);
}

}  // namespace vomakl
