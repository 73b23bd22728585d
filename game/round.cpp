#include "game/round.h"

#include <charconv>

#include "game/ships.h"
#include "game/volley.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

// A number right-aligned in at least width characters, as "%*d" prints it.
std::string padded(int value, std::size_t width) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    std::string out(length < width ? width - length : 0, ' ');
    out.append(digits, length);
    return out;
}

const std::string& hitSuffix(int type) {
    switch (type) {
        case Battleship:
            return "発が，戦艦に命中。"_sj;
        case Cruiser:
            return "発が，巡洋艦に命中。"_sj;
        default:
            return "発が，駆逐艦に命中。"_sj;
    }
}

}  // namespace

std::string roundCaption(int round) {
    return "VomakL【"_sj + padded(round, 3) + "回戦】"_sj;
}

std::string fireButtonText(int round) {
    return "第"_sj + padded(round, 2) + "ラウンド開戦"_sj;
}

std::string hitReportLine(int type, int hits) {
    return padded(hits, 2) + hitSuffix(type);
}

const std::string& noHitLine() {
    return "命中した弾はありません。"_sj;
}

void startRound(Game& game, RoundScreen& screen) {
    ++game.currentRound;
    screen.setTitle(roundCaption(game.currentRound));
    computeVolleySizes(game);
    game.marksPlaced = 0;
    screen.setFireButtonText(fireButtonText(game.currentRound));
    screen.repaintJudgementPanel();
    screen.showFireButton();
}

void resolveVolley(Game& game, RoundScreen& screen) {
    const int round = game.currentRound;
    if (round < 1 || round > game.rules.roundLimit || round > MAX_ROUNDS) {
        return;
    }
    const auto R = static_cast<std::size_t>(round);
    const int n = game.boardSize();

    // The player's hits. A foreign cell value above 2 is sunk like a ship cell but counts
    // for no type.
    std::array<int, SHIP_TYPES> hits{};
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            std::int32_t& cell = game.foeFleet.at(c, r);
            if (game.myShots.at(c, r) == round && cell >= 0) {
                if (isShipType(cell)) {
                    ++hits[static_cast<std::size_t>(cell)];
                }
                cell = -1;
            }
        }
    }

    // The report and the round's table entries.
    BalloonState& balloon = game.balloon;
    balloon.lineCount = 0;
    for (int t = 0; t < SHIP_TYPES; ++t) {
        const int h = hits[static_cast<std::size_t>(t)];
        if (h > 0) {
            balloon.lines[static_cast<std::size_t>(balloon.lineCount++)] = hitReportLine(t, h);
            game.roundHits[static_cast<std::size_t>(t)][R] = h;
            game.myVolleyHit[R] = 1;
        }
    }
    if (balloon.lineCount == 0) {
        balloon.lines[0] = noHitLine();
        balloon.lineCount = 1;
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
                game.myFleet.at(c, r) = -2;
            }
        }
    }

    balloon.mode = BALLOON_HITS;
    screen.showHitReport();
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
    if (mine == 0 && foe == 0) {
        result = RESULT_DRAW;
    } else if (mine == 0 || game.volleySize == 0) {
        result = RESULT_LOST;
    } else if (foe == 0 || game.foeVolleySize == 0) {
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
        return;
    }
    if (waited) {
        enterPhase(game, PHASE_GAME_OVER);
    }
    game.matchResult = result;
    screen.postMatchDecided();
}

}  // namespace vomakl
