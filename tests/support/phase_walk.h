#pragma once
// Tests that need a Game in a given phase walk it there through the legal transitions, the
// shortest way, as a run would get there.

#include <array>
#include <vector>

#include "game/phase.h"
#include "game/round.h"
#include "game/state.h"

namespace vomakl::testing {

inline constexpr std::array<GamePhase, 9> ALL_PHASES{
    PHASE_OPENING,     PHASE_TITLE,  PHASE_SETUP,     PHASE_PLACEMENT, PHASE_WAIT_FLEET,
    PHASE_WAIT_VOLLEY, PHASE_AIMING, PHASE_GAME_OVER, PHASE_CLOSING};

// False, with the phase unchanged, when no legal way leads there.
inline bool walkToPhase(Game& game, GamePhase to) {
    // Breadth first over the phases, remembering where each was first reached from.
    std::vector<GamePhase> queue{game.phase};
    std::vector<GamePhase> cameFrom(queue.size(), game.phase);
    for (std::size_t i = 0; i < queue.size() && queue[i] != to; ++i) {
        for (GamePhase next : ALL_PHASES) {
            bool seen = false;
            for (GamePhase q : queue) {
                seen = seen || q == next;
            }
            if (!seen && phaseTransitionAllowed(queue[i], next)) {
                queue.push_back(next);
                cameFrom.push_back(queue[i]);
            }
        }
    }
    std::vector<GamePhase> path;
    for (GamePhase p = to; p != game.phase;) {
        std::size_t k = 0;
        while (k < queue.size() && queue[k] != p) {
            ++k;
        }
        if (k == queue.size()) {
            return false;
        }
        path.insert(path.begin(), p);
        p = cameFrom[k];
    }
    for (GamePhase p : path) {
        enterPhase(game, p);
    }
    return true;
}

// The own volley confirmed (PHASE_WAIT_VOLLEY), then the round resolved, as the game does.
inline RoundReport confirmAndResolve(Game& game, RoundScreen& screen) {
    walkToPhase(game, PHASE_WAIT_VOLLEY);
    return resolveVolley(game, screen);
}

}  // namespace vomakl::testing
