#include "game/computer/strong_targeting.h"

#include <algorithm>
#include <vector>

namespace vomakl {
namespace {

struct Candidate {
    double value;
    int tieBreak;
    int c, r;
};

}  // namespace

void StrongTargeting::aim(Game& game) {
    log_.note(game);
    DeductionOptions options;
    options.seed = (static_cast<std::uint64_t>(game.rand.next()) << 15) ^
                   static_cast<std::uint64_t>(game.rand.next());
    last_ = deduce(observe(game, log_), options);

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
    int due = game.volleySize - game.marksPlaced;
    for (const Candidate& k : free) {
        if (due <= 0) {
            break;
        }
        game.myShots.at(k.c, k.r) = round;
        ++game.marksPlaced;
        --due;
    }
}

}  // namespace vomakl
