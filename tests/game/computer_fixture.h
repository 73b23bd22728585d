#pragma once
// Helpers for the computer's tests: seeds chosen by their first draws, and the check that
// the computer's fleet on the grid agrees with its placements.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/state.h"

namespace vomakl::testing {

using Draws = std::array<int, 8>;

inline Draws drawsFrom(std::uint32_t seed) {
    Rand15 r;
    r.seed(seed);
    Draws d{};
    for (int& v : d) {
        v = r.next();
    }
    return d;
}

// The first seed whose first eight draws satisfy pred.
template <class Pred>
std::uint32_t findSeed(Pred pred) {
    for (std::uint32_t s = 1; s < 20'000'000; ++s) {
        if (pred(drawsFrom(s))) {
            return s;
        }
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

// rand15 advanced by k draws from the state of r.
inline std::uint32_t stateAfter(Rand15 r, int k) {
    for (int i = 0; i < k; ++i) {
        r.next();
    }
    return r.state();
}

// Every used placement is a whole ship, no two overlap, and foeFleet holds exactly their
// cells (all 100 grid cells are compared). Returns how many ships reach beyond the board.
inline int expectFleetMatchesPlacements(const Game& g) {
    Grid expect;
    expect.fill(-1);
    std::array<int, SHIP_TYPES> perType{};
    int beyond = 0;
    for (const ShipPlacement& p : g.foePlacements) {
        if (p.type == -1) {
            continue;
        }
        EXPECT_TRUE(p.type >= 0 && p.type < SHIP_TYPES);
        ++perType[static_cast<std::size_t>(p.type)];
        bool out = false;
        for (int k = 0; k < shipLength[static_cast<std::size_t>(p.type)]; ++k) {
            const int c = p.column + (p.orientation == HORIZONTAL ? k : 0);
            const int r = p.row + (p.orientation == HORIZONTAL ? 0 : k);
            EXPECT_TRUE(Grid::inGrid(c, r));
            EXPECT_EQ(expect.at(c, r), -1) << "overlap at " << c << "," << r;
            expect.at(c, r) = p.type;
            out = out || c >= g.rules.boardSize || r >= g.rules.boardSize;
        }
        beyond += out ? 1 : 0;
    }
    EXPECT_EQ(perType, g.rules.shipCount);
    EXPECT_EQ(g.foeFleet.cells, expect.cells);
    return beyond;
}

}  // namespace vomakl::testing
