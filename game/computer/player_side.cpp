/*
 * The opponent's placement and targeting routines serve the player's side here by swapping roles.
 * A fleet is built in the hidden grid, copied to the own board and then wiped from the hidden
 * side. For aiming, a second Game presents the player's past shots as its fleet board, and the
 * volley chosen there is copied back as the player's marks. That Game keeps its foeShots between
 * rounds, so one DefaultAim should serve a whole match.
 */
#include "game/computer/player_side.h"

#include "game/computer/placement.h"
#include "game/computer/strong_fleet.h"
#include "game/computer/targeting.h"

namespace vomakl {

namespace {

// The computer places into the hidden grid; its ships move onto the own board.
void moveHiddenFleetOnBoard(Game& game) {
    const int n = game.boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            game.myFleet.at(c, r) = game.foeFleet.at(c, r);
        }
    }
    for (std::size_t s = 0; s < MAX_SHIPS; ++s) {
        const ShipPlacement& p = game.foePlacements[s];
        ShipPlacement& own = game.ownPlacements[s];
        // Entries are matched by index, so both lists must be in the same type order; a slot empty
        // on either side is left alone.
        if (p.type < 0 || own.type < 0) {
            continue;
        }
        own = p;
    }
    game.foeFleet.fill(NO_SHIP);
    for (auto& p : game.foePlacements) {
        p.type = -1;
    }
}

}  // namespace

void placeOwnFleetAsComputer(Game& game, Notices& notices) {
    drawComputerStyles(game);
    placeComputerFleet(game, notices);
    moveHiddenFleetOnBoard(game);
}

void placeOwnFleetAsStrong(Game& game, Notices& notices) {
    drawComputerStyles(game);
    placeStrongFleet(game, notices);
    moveHiddenFleetOnBoard(game);
}

DefaultAim::DefaultAim(const Game& game) {
    resetMatchState(view_);
    view_.rules = game.rules;
    view_.testMode = game.testMode;
    view_.targetingStyle = game.targetingStyle;
}

void DefaultAim::aim(Game& game) {
    const int round = game.currentRound;
    const int n = game.boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int shot = game.myShots.at(c, r);
            // Marks of the current round do not count as earlier shots: in round 3 a cell shot in
            // round 2 becomes FIRED_AT, one marked in round 3 NO_SHIP.
            view_.myFleet.at(c, r) = shot != NOT_FIRED && shot < round ? FIRED_AT : NO_SHIP;
        }
    }
    view_.currentRound = round;
    // Marks already set use up part of the volley: with a size of 5 and 2 placed, 3 are requested.
    view_.foeVolleySize = game.volleySize - game.marksPlaced;
    view_.rand = game.rand;
    chooseComputerVolley(view_);
    // The advanced generator is handed back, otherwise later draws from game.rand would repeat the
    // numbers used here.
    game.rand = view_.rand;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            // The view may pick a cell already marked this round; the second test keeps it from
            // being counted twice.
            if (view_.foeShots.at(c, r) == round && game.myShots.at(c, r) == NOT_FIRED) {
                game.myShots.at(c, r) = round;
                ++game.marksPlaced;
            }
        }
    }
}

}  // namespace vomakl
