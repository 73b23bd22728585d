#include "game/computer/strong_targeting.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vomakl {
namespace {

struct Candidate {
    double value;
    int tieBreak;
    int c, r;
};

// A shot beside one already in the volley is worth this much less per neighbour: two
// neighbours often lie on one ship, so the second adds less to what the answer tells (and,
// with the damage rule, to the ships it hurts). Measured in the arena: at 7 x 7 with the
// damage rule it lifts the share of won matches from about 80 % to 90 %.
constexpr double NEIGHBOUR_DISCOUNT = 0.2;

}  // namespace

void StrongTargeting::aim(Game& game) {
    DeductionOptions options;
    options.seed = (static_cast<std::uint64_t>(game.rand.next()) << 15) ^
                   static_cast<std::uint64_t>(game.rand.next());
    last_ = deduce(observe(game), options);

    const int round = game.currentRound;
    const int n = game.boardSize();
    std::vector<Candidate> free;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            if (game.myShots.at(c, r) != -1) {
                continue;
            }
            const auto cell = static_cast<std::size_t>(c * GRID_SIZE + r);
            // With no agreeing fleet (a fleet file against the rules) every cell is alike.
            const double p = last_.agrees() ? last_.shipProbability[cell] : 0.5;
            free.push_back({p, game.rand.next(), c, r});
        }
    }
    std::sort(free.begin(), free.end(), [](const Candidate& a, const Candidate& b) {
        return a.value != b.value ? a.value > b.value : a.tieBreak < b.tieBreak;
    });
    // Greedy: each shot goes to the free cell of the highest value, discounted for the
    // neighbours already chosen; ties go to the earlier cell of the shuffled order.
    std::array<int, GRID_SIZE * GRID_SIZE> neighbours{};
    std::vector<bool> chosen(free.size(), false);
    for (int due = game.volleySize - game.marksPlaced; due > 0; --due) {
        std::size_t best = free.size();
        double bestValue = -1.0;
        for (std::size_t i = 0; i < free.size(); ++i) {
            const Candidate& k = free[i];
            const double v =
                k.value *
                (1.0 - NEIGHBOUR_DISCOUNT *
                           neighbours[static_cast<std::size_t>(k.c * GRID_SIZE + k.r)]);
            if (!chosen[i] && v > bestValue) {
                best = i;
                bestValue = v;
            }
        }
        if (best == free.size()) {
            break;
        }
        chosen[best] = true;
        const Candidate& k = free[best];
        game.myShots.at(k.c, k.r) = round;
        ++game.marksPlaced;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (Grid::inGrid(k.c + dc, k.r + dr)) {
                ++neighbours[static_cast<std::size_t>((k.c + dc) * GRID_SIZE + k.r + dr)];
            }
        }
    }
}

}  // namespace vomakl
