#include "game/computer/strong_foe.h"

#include "game/ships.h"

namespace vomakl {

void StrongFoe::chooseVolley(Game& game) {
    const int round = game.currentRound;
    if (round < 1 || round > MAX_ROUNDS) {
        return;
    }
    start(game);
    const int n = game.boardSize();
    // Its earlier shots are the foeShots of earlier rounds; a cell the test script took
    // for a later round is not free but was never resolved. The player's shots that have
    // landed on it are the player's myShots of earlier rounds; the player's fire power
    // (volleySize) it is never told.
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int shot = game.foeShots.at(c, r);
            seat_.myShots.at(c, r) = shot == -1 ? -1 : shot >= 1 && shot < round ? shot : 0;
            const int landed = game.myShots.at(c, r);
            seat_.foeShots.at(c, r) = landed >= 1 && landed < round ? landed : -1;
        }
    }
    seat_.currentRound = round;
    seat_.volleySize = game.foeVolleySize;
    seat_.foeVolleySize = 0;
    seat_.marksPlaced = 0;
    seat_.rand = game.rand;
    aim_.aim(seat_);
    game.rand = seat_.rand;

    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            if (seat_.myShots.at(c, r) == round && game.foeShots.at(c, r) == -1) {
                game.foeShots.at(c, r) = round;
            }
        }
    }
    noteVolley(game);
}

void StrongFoe::start(const Game& game) {
    if (!started_) {
        resetMatchState(seat_);
        seat_.rules = game.rules;
        started_ = true;
    }
}

void StrongFoe::noteVolley(const Game& game) {
    const int round = game.currentRound;
    if (round < 1 || round > MAX_ROUNDS) {
        return;
    }
    start(game);
    const auto R = static_cast<std::size_t>(round);
    // Clearing the round first keeps a second call from doubling its hits.
    for (auto& table : seat_.roundHits) {
        table[R] = 0;
    }
    const int n = game.boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int t = game.myFleet.at(c, r);
            if (game.foeShots.at(c, r) == round && isShipType(t)) {
                ++seat_.roundHits[static_cast<std::size_t>(t)][R];
            }
        }
    }
}

}  // namespace vomakl
