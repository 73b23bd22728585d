#include "game/computer/targeting.h"

#include "game/ships.h"

namespace vomakl {
namespace {

constexpr int MAIN_TRIES = 10000;
constexpr int FALLBACK_TRIES = 5000;
constexpr int KNIGHT_WALK = 1;

constexpr int knightMoves[8][2] = {{2, 1},   {1, 2},   {-1, 2}, {-2, 1},
                                   {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};

int roundLimit(const Game& game) {
    return game.rules.roundLimit > 0 ? game.rules.roundLimit : 1;
}

// The script of test mode: the round in which each cell is fired (0: never).
int scriptedRound(int c, int r) {
    if (c <= 7) {
        return c + 1;
    }
    if (c == 8) {
        constexpr int top[3] = {19, 29, 15};
        return r < 3 ? top[r] : 9;
    }
    return 0;
}

void writeTestScript(Game& game) {
    const int n = game.boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            game.foeShots.at(c, r) = scriptedRound(c, r);
        }
    }
    for (int t = 0; t < SHIP_TYPES; ++t) {
        const ShipPlacement p{t, HORIZONTAL, 0, t};
        game.foePlacements[static_cast<std::size_t>(t)] = p;
        forEachShipCell(t, p.orientation, p.column, p.row,
                        [&](int x, int y) { game.foeFleet.at(x, y) = t; });
    }
}

bool shot(const Grid& myFleet, int c, int r) {
    return myFleet.at(c, r) == FIRED_AT;
}

int freeCells(const Game& game) {
    const int n = game.boardSize();
    int free = 0;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            free += game.foeShots.at(c, r) == -1 ? 1 : 0;
        }
    }
    return free;
}

// The shots still due and the free board cells left. Once none is free, a loop of random
// tries can fire nothing more, and its draws are skipped at once (same sequence).
struct Volley {
    Game& game;
    int& due;
    int free;

    bool fire(int c, int r) {
        if (!fireAt(game, c, r, due)) {
            return false;
        }
        --free;
        return true;
    }
    // True (and the draws of the remaining tries taken) when no try can fire any more.
    bool futile(int triesLeft, int drawsPerTry) {
        if (free > 0) {
            return false;
        }
        game.rand.discard(static_cast<std::uint64_t>(triesLeft) * drawsPerTry);
        return true;
    }
};

// Passes A to E. Each roll is drawn even when nothing is due, and drawn again after every
// shot a pass fires.
void patternPasses(Volley& v) {
    Game& game = v.game;
    const int& due = v.due;
    const int n = game.boardSize();
    const Grid& fleet = game.myFleet;
    const auto fire = [&](int c, int r, int& roll, int (*redraw)(Game&)) {
        if (v.fire(c, r)) {
            roll = redraw(game);
        }
    };

    int roll = fillRoll(game);
    for (int r = 0; r < n && due > 0; ++r) {  // A: gaps across
        for (int c = 0; c <= n - 3; ++c) {
            if (shot(fleet, c, r) && shot(fleet, c + 2, r) && roll > 50) {
                fire(c + 1, r, roll, fillRoll);
            }
        }
    }
    for (int c = 0; c < n && due > 0; ++c) {  // B: gaps down
        for (int r = 0; r <= n - 3; ++r) {
            if (shot(fleet, c, r) && shot(fleet, c, r + 2) && roll > 50) {
                fire(c, r + 1, roll, fillRoll);
            }
        }
    }

    roll = fillRoll(game);
    for (int r = 0; r < n && due > 0; ++r) {  // C: pairs across
        for (int c = 1; c <= n - 2; ++c) {
            if (shot(fleet, c, r) && shot(fleet, c + 1, r)) {
                if (c + 2 < n && roll > 50) {
                    fire(c + 2, r, roll, fillRoll);
                }
                if (roll > 50) {
                    fire(c - 1, r, roll, fillRoll);
                }
            }
        }
    }
    for (int c = 0; c < n && due > 0; ++c) {  // D: pairs down
        for (int r = 1; r <= n - 2; ++r) {
            if (shot(fleet, c, r) && shot(fleet, c, r + 1)) {
                if (r + 2 < n && roll > 50) {
                    fire(c, r + 2, roll, fillRoll);
                }
                if (roll > 50) {
                    fire(c, r - 1, roll, fillRoll);
                }
            }
        }
    }

    roll = spreadRoll(game);
    for (int c = 1; c <= n - 2 && due > 0; ++c) {  // E: neighbours
        for (int r = 1; r <= n - 2; ++r) {
            if (!shot(fleet, c, r)) {
                continue;
            }
            constexpr int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : around) {
                if (roll > 60) {
                    fire(c + d[0], r + d[1], roll, spreadRoll);
                }
            }
        }
    }
}

// Returns the tries left.
int knightWalk(Volley& v) {
    Game& game = v.game;
    const int& due = v.due;
    const int n = game.boardSize();
    int c = game.rand.next() % n;
    int r = game.rand.next() % n;
    if (due == 0) {
        return MAIN_TRIES;
    }
    for (int tries = MAIN_TRIES; tries > 0;) {
        v.fire(c, r);
        // The move is drawn after every shot, the volley's last one too.
        const auto& move = knightMoves[game.rand.next() % 8];
        c += move[0];
        r += move[1];
        if (c < 0 || c >= n || r < 0 || r >= n) {
            return 0;  // the walk ends; its remaining tries count as used
        }
        --tries;
        if (due == 0) {
            return tries;
        }
    }
    return 0;
}

int randomScatter(Volley& v) {
    Game& game = v.game;
    const int& due = v.due;
    const int n = game.boardSize();
    if (due == 0) {
        return MAIN_TRIES;
    }
    for (int tries = MAIN_TRIES; tries > 0;) {
        if (v.futile(tries, 2)) {
            return 0;
        }
        const int c = game.rand.next() % n;
        const int r = game.rand.next() % n;
        v.fire(c, r);
        --tries;
        if (due == 0) {
            return tries;
        }
    }
    return 0;
}

}  // namespace

int fillRoll(Game& game) {
    return game.rand.next() % 100 + (10 * game.currentRound) / roundLimit(game);
}

int spreadRoll(Game& game) {
    return game.rand.next() % 100 + game.currentRound + (40 * game.currentRound) / roundLimit(game);
}

bool fireAt(Game& game, int c, int r, int& shotsDue) {
    const int n = game.boardSize();
    if (shotsDue <= 0 || c < 0 || c >= n || r < 0 || r >= n) {
        return false;
    }
    std::int32_t& cell = game.foeShots.at(c, r);
    if (cell != -1) {
        return false;
    }
    cell = game.currentRound;
    --shotsDue;
    return true;
}

void chooseComputerVolley(Game& game) {
    const int round = game.currentRound;
    int due = game.foeVolleySize;
    if (game.testMode && round == 1) {
        writeTestScript(game);
    }
    Volley volley{game, due, freeCells(game)};
    if (round >= 2) {
        patternPasses(volley);
    }
    // From half the match on, only the random scatter is used.
    if ((10 * round) / roundLimit(game) > 4) {
        game.targetingStyle = 0;
    }
    const int triesLeft =
        game.targetingStyle == KNIGHT_WALK ? knightWalk(volley) : randomScatter(volley);
    if (triesLeft == 0 && due > 0) {
        fallbackTargeting(game, due);
    }
}

void fallbackTargeting(Game& game, int& shotsDue) {
    const int n = game.boardSize();
    const Grid& shots = game.foeShots;
    Volley v{game, shotsDue, freeCells(game)};
    // Isolated interior cells: at least three of the four neighbours not fired at.
    for (int tries = 0; tries < FALLBACK_TRIES && shotsDue > 0; ++tries) {
        if (v.futile(FALLBACK_TRIES - tries, 2)) {
            break;
        }
        const int c = game.rand.next() % (n - 2) + 1;
        const int r = game.rand.next() % (n - 2) + 1;
        const int free = (shots.at(c - 1, r) == -1) + (shots.at(c, r - 1) == -1) +
                         (shots.at(c, r + 1) == -1) + (shots.at(c + 1, r) == -1);
        if (free >= 3) {
            v.fire(c, r);
        }
    }
    for (int tries = 0; tries < FALLBACK_TRIES && shotsDue > 0; ++tries) {
        if (v.futile(FALLBACK_TRIES - tries, 2)) {
            break;
        }
        const int c = game.rand.next() % n;
        const int r = game.rand.next() % n;
        v.fire(c, r);
    }
    const int order = game.rand.next() % 4;
    const bool columnsDown = order == 1 || order == 2;
    const bool rowsUp = order == 2 || order == 3;
    for (int i = 0; i < n && shotsDue > 0 && v.free > 0; ++i) {
        const int c = columnsDown ? n - 1 - i : i;
        for (int j = 0; j < n && shotsDue > 0; ++j) {
            v.fire(c, rowsUp ? n - 1 - j : j);
        }
    }
}

}  // namespace vomakl
