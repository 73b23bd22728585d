/*
 * Resolves one round once both volleys are on the shot boards, then opens the next. resolveVolley
 * picks out the shots that carry the current round number, strikes them from both fleets, records
 * and shows the hits, and counts the ship cells left. It calls startRound before it judges the
 * outcome, because the verdict reads the new round number and the new volley sizes.
 */
#include "game/round.h"

#include "game/ships.h"
#include "game/volley.h"

namespace vomakl {

// The number goes up first, since the caption and the fire button show the new round. This also
// runs after the deciding volley.
void startRound(Game& game, RoundScreen& screen) {
    ++game.currentRound;
    screen.setRoundCaption(game.currentRound);
    computeVolleySizes(game);
    game.marksPlaced = 0;
    screen.setFireButtonRound(game.currentRound);
    screen.repaintJudgementPanel();
    screen.showFireButton();
}

RoundReport resolveVolley(Game& game, RoundScreen& screen) {
    const int round = game.currentRound;
    // The round indexes the tables below, so one out of range returns an empty report and changes
    // nothing.
    if (round < 1 || round > game.rules.roundLimit || round > MAX_ROUNDS) {
        return {};
    }
    RoundReport report;
    report.round = round;
    const auto R = static_cast<std::size_t>(round);
    const int n = game.boardSize();

    // The player's hits. A foreign cell value above 2 is sunk like a ship cell but counts
    // for no type.
    std::array<int, SHIP_TYPES>& hits = report.hits;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            std::int32_t& cell = game.foeFleet.at(c, r);
            if (game.myShots.at(c, r) == round && cell >= 0) {
                if (isShipType(cell)) {
                    ++hits[static_cast<std::size_t>(cell)];
                }
                // A cleared cell drops out of the foe count further down, which takes values of 0
                // or more as ship cells left.
                cell = NO_SHIP;
            }
        }
    }

    // The round's table entries.
    for (int t = 0; t < SHIP_TYPES; ++t) {
        const int h = hits[static_cast<std::size_t>(t)];
        if (h > 0) {
            game.roundHits[static_cast<std::size_t>(t)][R] = h;
            game.myVolleyHit[R] = 1;
        }
    }

    if (game.myVolleyHit[R] == 1) {
        for (int c = 0; c < n; ++c) {
            for (int r = 0; r < n; ++r) {
                if (game.myShots.at(c, r) == round) {
                    screen.redrawRadarShot(c, r, round);
                }
            }
        }
    }

    // The opponent's hits, decided before the shots mark myFleet.
    for (int c = 0; c < n && game.foeVolleyHit[R] == 0; ++c) {
        for (int r = 0; r < n; ++r) {
            if (game.foeShots.at(c, r) == round && game.myFleet.at(c, r) >= 0) {
                game.foeVolleyHit[R] = 1;
                break;
            }
        }
    }
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            if (game.foeShots.at(c, r) == round) {
                screen.drawFleetShot(c, r, round);
                game.myFleet.at(c, r) = FIRED_AT;
            }
        }
    }

    report.foeHit = game.foeVolleyHit[R] == 1;
    // The report has no result yet at this point; the end of the match is announced by
    // postMatchDecided.
    screen.showHitReport(report);
    screen.repaintMatchTable();

    int mine = 0;
    int foe = 0;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            mine += game.myFleet.at(c, r) >= 0 ? 1 : 0;
            foe += game.foeFleet.at(c, r) >= 0 ? 1 : 0;
        }
    }

    startRound(game, screen);

    int result = -1;
    // The order decides ties: both fleets gone is a draw, but if both volley sizes are 0 while
    // ships remain on both sides, the player loses.
    if (mine == 0 && foe == 0) {
        result = RESULT_DRAW;
    } else if (mine == 0 || game.volleySize == 0) {
        result = RESULT_LOST;
    } else if (foe == 0 || game.foeVolleySize == 0) {
        // currentRound has already advanced: with a limit of 20, resolving round 20 leaves 21 here
        // and the match is drawn.
        result = RESULT_WON;
    } else if (game.currentRound > game.rules.roundLimit) {
        result = RESULT_DRAW;
    }
    // Only the wait for the volleys moves on; volleys resolved in any other phase (a history
    // replayed by hand) leave the phase alone.
    const bool waited = game.phase == PHASE_WAIT_VOLLEY;
    if (result < 0) {
        if (waited) {
            enterPhase(game, PHASE_AIMING);
        }
        return report;
    }
    if (waited) {
        enterPhase(game, PHASE_GAME_OVER);
    }
    // The result is stored before the screen is told, so whoever handles the message finds it in
    // game.
    game.matchResult = result;
    report.result = static_cast<MatchResult>(result);
    screen.postMatchDecided();
    return report;
}

}  // namespace vomakl
