/*
 * Checks that jumping the random generator ahead lands where single draws do, and that a match
 * reset clears used fields while boardSize() bounds the stored size.
 */
#include <gtest/gtest.h>

#include "game/state.h"

using namespace vomakl;

namespace {

TEST(Rand15, DiscardEqualsThatManySingleDraws) {
    for (std::uint32_t seed : {1u, 0u, 0xFFFFFFFFu, 123456789u}) {
        // With k = 0 nothing is drawn, so discard must leave the seeded state unchanged.
        for (std::uint64_t k : {0ull, 1ull, 2ull, 3ull, 7ull, 20001ull, 65536ull, 1000003ull}) {
            Rand15 stepped;
            stepped.seed(seed);
            for (std::uint64_t i = 0; i < k; ++i) {
                stepped.next();
            }
            Rand15 jumped;
            jumped.seed(seed);
            jumped.discard(k);
            EXPECT_EQ(jumped.state(), stepped.state()) << seed << " " << k;
            EXPECT_EQ(jumped.next(), stepped.next());
        }
    }
}

TEST(GameState, ResetEmptiesTheMatchAndBoardSizeStaysOnTheGrid) {
    Game g;
    // Dirty each field first, so one the reset skipped would show: shots and ship types empty to
    // -1, hit counts and the round to 0.
    g.myShots.at(3, 3) = 4;
    g.foePlacements[8].type = Cruiser;
    g.roundHits[2][30] = 5;
    g.currentRound = 9;
    resetMatchState(g);
    EXPECT_EQ(g.currentRound, 0);
    EXPECT_EQ(g.myShots.at(3, 3), -1);
    EXPECT_EQ(g.foePlacements[8].type, -1);
    EXPECT_EQ(g.roundHits[2][30], 0);
    // Stored and used sizes: 12 is cut to 10, while 3, 0 and -3 rise to 4.
    const std::pair<int, int> sizes[] = {{10, 10}, {5, 5}, {4, 4}, {12, 10}, {3, 4}, {0, 4}, {-3, 4}};
    for (const auto& [stored, used] : sizes) {
        g.rules.boardSize = stored;
        EXPECT_EQ(g.boardSize(), used);
    }
}

}  // namespace
