/*
 * Pins the generator to a fixed sequence: a fresh Rand15 and one seeded with 1 both start at 41,
 * and equal seeds give equal values.
 */
#include <gtest/gtest.h>

#include "game/state.h"

using namespace vomakl;

TEST(Rand15, FirstValuesFromInitialState) {
    Rand15 r;
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int v : expected) {
        EXPECT_EQ(r.next(), v);
    }
}

TEST(Rand15, SeedRestartsSequenceAndValuesStayIn15Bits) {
    Rand15 a;
    a.seed(0xFFFFFFFFu);
    Rand15 b;
    b.seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int v = a.next();
        EXPECT_EQ(v, b.next());
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
    }
    // Reseeding must leave nothing of the 1000 earlier draws.
    a.seed(1);
    EXPECT_EQ(a.next(), 41);
}
