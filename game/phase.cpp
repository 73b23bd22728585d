/*
 * Carries out the phase changes of a run: enterPhase writes the new phase only when
 * phaseTransitionAllowed accepts the move, and phaseName supplies the text for reports.
 */
#include "game/phase.h"

#include <cstdio>

#include "game/state.h"

namespace vomakl {

bool enterPhase(Game& game, GamePhase to) {
    const GamePhase from = game.phase;
    // Staying in the same phase is refused too, so a second PHASE_CLOSING returns false.
    if (!phaseTransitionAllowed(from, to)) {
#ifndef NDEBUG
        std::fprintf(stderr, "vomakl: refused phase change %s -> %s\n", phaseName(from),
                     phaseName(to));
#endif
        return false;
    }
    game.phase.value_ = to;
    return true;
}

const char* phaseName(GamePhase p) {
    switch (p) {
        case PHASE_OPENING:
            return "PHASE_OPENING";
        case PHASE_TITLE:
            return "PHASE_TITLE";
        case PHASE_SETUP:
            return "PHASE_SETUP";
        case PHASE_PLACEMENT:
            return "PHASE_PLACEMENT";
        case PHASE_WAIT_FLEET:
            return "PHASE_WAIT_FLEET";
        case PHASE_WAIT_VOLLEY:
            return "PHASE_WAIT_VOLLEY";
        case PHASE_AIMING:
            return "PHASE_AIMING";
        case PHASE_GAME_OVER:
            return "PHASE_GAME_OVER";
        case PHASE_CLOSING:
            return "PHASE_CLOSING";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an int.
    return "PHASE_?";
}

}  // namespace vomakl
