// The computer's volley and the resolution of a round, at N = 10 with the default rules.

#include <benchmark/benchmark.h>

#include "game/computer/placement.h"
#include "game/computer/targeting.h"
#include "game/round.h"
#include "game/volley.h"
#include "tests/game/game_fixture.h"
#include "tests/support/recording_notices.h"

namespace {

using namespace vomakl;
using vomakl::testing::placeOwnShip;

// A match against the computer with the default rules, played up to the start of `round`:
// the player fires its volley across the rows, the computer its own.
Game matchAtRound(int round, std::uint32_t seed) {
    Game g = testing::freshGame();
    g.rand.seed(seed);
    placeOwnShip(g, 0, Battleship, HORIZONTAL, 1, 1);
    placeOwnShip(g, 1, Cruiser, VERTICAL, 8, 2);
    placeOwnShip(g, 2, Destroyer, HORIZONTAL, 3, 6);
    placeOwnShip(g, 3, Destroyer, VERTICAL, 5, 8);
    initialVolleySizes(g);
    drawComputerStyles(g);
    RecordingNotices notices;
    placeComputerFleet(g, notices);
    vomakl::testing::walkToPhase(g, PHASE_AIMING);
    RoundScreen quiet;
    startRound(g, quiet);
    int next = 0;
    while (g.currentRound < round && g.phase == PHASE_AIMING) {
        for (int k = 0; k < g.volleySize && next < 100; ++k, ++next) {
            g.myShots.at(next % 10, next / 10) = g.currentRound;
        }
        chooseComputerVolley(g);
        vomakl::testing::confirmAndResolve(g, quiet);
    }
    g.targetingStyle = 0;
    return g;
}

// Runs chooseComputerVolley from the same position every iteration; rand15 runs on, so the
// iterations see different draws.
void runVolley(benchmark::State& state, Game g) {
    const Grid shots = g.foeShots;
    const int style = g.targetingStyle;
    for (auto _ : state) {
        g.foeShots = shots;
        g.targetingStyle = style;
        chooseComputerVolley(g);
        benchmark::DoNotOptimize(g.foeShots);
    }
}

void BM_ComputerVolleyRound1(benchmark::State& state) {
    Game g = matchAtRound(1, 4242);
    g.targetingStyle = static_cast<int>(state.range(0));
    runVolley(state, g);
}
BENCHMARK(BM_ComputerVolleyRound1)->Arg(0)->Arg(1);  // scatter, knight walk

void BM_ComputerVolleyRound15(benchmark::State& state) {
    Game g = matchAtRound(15, 4242);
    if (g.currentRound != 15) {
        state.SkipWithError("the match ended early");
        return;
    }
    runVolley(state, g);
}
BENCHMARK(BM_ComputerVolleyRound15);

// Every board cell fired at: the main method and all of fallbackTargeting find nothing.
void BM_ComputerVolleyFallbackBoardFull(benchmark::State& state) {
    Game g = matchAtRound(1, 4242);
    g.currentRound = 15;
    g.foeVolleySize = 9;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            g.foeShots.at(c, r) = 1 + (c + r) % 14;
            g.myFleet.at(c, r) = -2;
        }
    }
    runVolley(state, g);
}
BENCHMARK(BM_ComputerVolleyFallbackBoardFull);

// Only the edge of the board free and the knight walk: once the walk leaves the board, the
// fallback's first stage spends all its tries on interior cells before the second stage
// finds the edge.
void BM_ComputerVolleyFallbackEdgeOnly(benchmark::State& state) {
    Game g = matchAtRound(1, 4242);
    g.currentRound = 5;
    g.foeVolleySize = 9;
    for (int c = 1; c < 9; ++c) {
        for (int r = 1; r < 9; ++r) {
            g.foeShots.at(c, r) = 1 + (c + r) % 4;
        }
    }
    g.targetingStyle = 1;
    runVolley(state, g);
}
BENCHMARK(BM_ComputerVolleyFallbackEdgeOnly);

// Test mode, round 1: the script, then every try of the main method and the fallback.
void BM_ComputerVolleyTestScript(benchmark::State& state) {
    Game g = matchAtRound(1, 1);
    g.testMode = true;
    runVolley(state, g);
}
BENCHMARK(BM_ComputerVolleyTestScript);

// A round with nine shots each way and hits on both sides; the state it changes is put
// back before every iteration.
void BM_ResolveVolley(benchmark::State& state) {
    Game g = matchAtRound(3, 4242);
    for (int c = 0; c < 9; ++c) {
        g.myShots.at(c, 9) = g.currentRound;
    }
    chooseComputerVolley(g);
    const Game start = g;
    RoundScreen quiet;
    for (auto _ : state) {
        g.myFleet = start.myFleet;
        g.foeFleet = start.foeFleet;
        g.roundHits = start.roundHits;
        g.myVolleyHit = start.myVolleyHit;
        g.foeVolleyHit = start.foeVolleyHit;
        g.currentRound = start.currentRound;
        benchmark::DoNotOptimize(resolveVolley(g, quiet));
    }
}
BENCHMARK(BM_ResolveVolley);

}  // namespace
