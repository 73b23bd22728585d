/*
 * Match steps are passed on to functions given at construction or, where those for placing and
 * aiming are empty, to the built-in routines. Confirming the player's volley merely requests a
 * reply; the computer's shots are chosen in a later call of takeVolley.
 */
#include "game/computer/computer_opponent.h"

#include <utility>

#include "game/computer/placement.h"
#include "game/computer/targeting.h"

namespace vomakl {

ComputerOpponent::ComputerOpponent(Notices& notices, std::function<void()> replyLater,
                                   std::function<void(Game&)> aim,
                                   std::function<void(Game&, Notices&)> place)
    : notices_(notices),
      replyLater_(std::move(replyLater)),
      aim_(std::move(aim)),
      place_(std::move(place)) {}

void ComputerOpponent::setUp(Game& game) {
    if (place_) {
        place_(game, notices_);
        return;
    }
    // The styles come first because placeComputerFleet reads placementStyle.
    drawComputerStyles(game);
    placeComputerFleet(game, notices_);
}

bool ComputerOpponent::fleetConfirmed(Game& game) {
    return enterPhase(game, PHASE_AIMING);
}

void ComputerOpponent::volleyConfirmed(Game& game) {
    // The request goes out before the phase changes, so replyLater_ has to defer takeVolley rather
    // than call it directly.
    if (replyLater_) {
        replyLater_();
    }
    enterPhase(game, PHASE_WAIT_VOLLEY);
}

void ComputerOpponent::takeVolley(Game& game) {
    if (aim_) {
        aim_(game);
    } else {
        chooseComputerVolley(game);
    }
}

}  // namespace vomakl
