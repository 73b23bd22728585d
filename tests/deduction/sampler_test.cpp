// The sampler against the exact figures, and the engine choosing it when the count is too
// large.

#include <gtest/gtest.h>

#include <cmath>

#include "game/deduction/deduction.h"
#include "history_fixture.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

// 6 x 6, two Destroyers of which one sinks in round 1 (only the volley tells it), then hits
// on the Battleship and the Cruiser.
Played sixBoardHistory() {
    const RuleSet rules = sixBoardRules();
    const std::vector<ShipPlacement> hidden = sixBoardFleet();
    const Volleys volleys = {{{2, 3}, {3, 3}, {1, 1}, {4, 5}, {5, 5}},
                             {{0, 0}, {3, 0}, {2, 5}, {1, 2}},
                             {{5, 2}, {4, 1}, {0, 2}}};
    return playAgainst(rules, hidden, volleys);
}

// A long chain's frequencies against the exact figures: each within a few hundredths, the
// ship figures within six of the chain's own largest standard error, and the estimated
// number of fleets within five of its own relative errors. Figures of 0 and 1 must come out
// exactly.
TEST(Sampler, FrequenciesAgreeWithTheExactFigures) {
    const Played played = sixBoardHistory();
    const Observation seen = observe(played.game);
    const Deduction exact = deduce(seen);
    ASSERT_EQ(exact.method, DeductionMethod::Exact);
    ASSERT_GT(exact.fleets, 100u);

    DeductionOptions sampling;
    sampling.forceSampling = true;
    sampling.seed = 20261219;
    sampling.sampleMs = 1e9;
    sampling.maxSamples = 400000;
    sampling.maxSteps = sampling.maxSamples * 10;
    const Deduction drawn = deduce(seen, sampling);
    ASSERT_EQ(drawn.method, DeductionMethod::Sampled);
    ASSERT_EQ(drawn.samples, sampling.maxSamples);
    ASSERT_GT(drawn.probabilityError, 0.0);
    ASSERT_LT(drawn.probabilityError, 0.01);
    EXPECT_NEAR(static_cast<double>(drawn.fleets), static_cast<double>(exact.fleets),
                5.0 * drawn.fleetsError * static_cast<double>(exact.fleets));
    for (std::size_t cell = 0; cell < BOARD_CELLS; ++cell) {
        EXPECT_NEAR(drawn.shipProbability[cell], exact.shipProbability[cell],
                    6.0 * drawn.probabilityError)
            << "cell " << cell;
    }

    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 6; ++r) {
                const auto cell = static_cast<std::size_t>(c * GRID_SIZE + r);
                const double p = exact.typeProbability[t][cell];
                const double f = drawn.typeProbability[t][cell];
                if (p == 0.0 || p == 1.0) {
                    EXPECT_EQ(f, p) << "type " << t << " cell " << c << "," << r;
                } else {
                    EXPECT_NEAR(f, p, 0.02) << "type " << t << " cell " << c << "," << r;
                }
            }
        }
    }
    // What the sampler proves by logic is also proven by the count.
    for (std::size_t cell = 0; cell < BOARD_CELLS; ++cell) {
        if (drawn.proof[cell] != CellProof::Open) {
            EXPECT_EQ(drawn.proof[cell], exact.proof[cell]) << "cell " << cell;
        }
    }
}

TEST(Sampler, SameSeedSameFigures) {
    const Played played = sixBoardHistory();
    DeductionOptions sampling;
    sampling.forceSampling = true;
    sampling.sampleMs = 1e9;
    sampling.maxSamples = 2000;
    const Deduction a = deduce(observe(played.game), sampling);
    const Deduction b = deduce(observe(played.game), sampling);
    EXPECT_EQ(a.counts, b.counts);
}

// Three ships of every type on 10 x 10: far too many fleets to count in round 1.
TEST(Sampler, TakesOverWhenTheCountIsTooLarge) {
    RuleSet rules;
    rules.shipCount = {3, 3, 3};
    const std::vector<ShipPlacement> hidden = {
        {Battleship, HORIZONTAL, 0, 0}, {Battleship, HORIZONTAL, 0, 1}, {Battleship, HORIZONTAL, 0, 2},
        {Cruiser, VERTICAL, 9, 0},      {Cruiser, VERTICAL, 8, 0},      {Cruiser, VERTICAL, 7, 0},
        {Destroyer, HORIZONTAL, 0, 9},  {Destroyer, HORIZONTAL, 3, 9},  {Destroyer, HORIZONTAL, 6, 9}};
    const Volleys volleys = {{{0, 0}, {1, 1}, {9, 0}, {4, 9}}, {{5, 5}, {2, 6}}};
    const Played played = playAgainst(rules, hidden, volleys);
    DeductionOptions options;
    options.sampleMs = 1e9;
    options.maxSamples = 3000;
    const Deduction d = deduce(observe(played.game), options);
    ASSERT_EQ(d.method, DeductionMethod::Sampled);
    ASSERT_EQ(d.samples, options.maxSamples);
    // Round 1 of so large a fleet leaves well over 10^12 fleets; the estimate says so.
    EXPECT_GT(d.fleets, 1000000000000u);
    EXPECT_LT(d.fleetsError, 0.5);
    // Every drawn fleet covers its 27 cells, and none of round 2's, which all missed.
    double cells = 0;
    for (double p : d.shipProbability) {
        cells += p;
    }
    EXPECT_NEAR(cells, 27.0, 1e-9);
    for (const Shot& s : std::vector<Shot>{{5, 5}, {2, 6}}) {
        const auto cell = static_cast<std::size_t>(s.c * GRID_SIZE + s.r);
        EXPECT_EQ(d.shipProbability[cell], 0.0);
        EXPECT_EQ(d.proof[cell], CellProof::Empty);
    }
}

}  // namespace
