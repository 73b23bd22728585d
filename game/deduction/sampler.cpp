// The Markov chain over the agreeing fleets. A fleet is one ordered set of ships per type;
// every proposal below is as likely from the old fleet to the new as back, and a proposal
// is kept exactly when the new fleet agrees, so the chain's fleets are uniform over the
// agreeing ones (each set in all its orders alike, so uniform over sets too):
//   - a whole new fleet, each type's set drawn independently (from its list, or as uniform
//     placements with repeats that must fit the type's hits); these draws, kept or not, also
//     estimate how many fleets agree;
//   - a new set of one type, drawn the same way;
//   - one ship moved to another placement with the same shots per round.
// The chain starts from the first whole fleet that agrees.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "game/deduction/engine.h"
#include "game/ships.h"

namespace vomakl::deduction {
namespace {

// xoshiro256** seeded through splitmix64: the same seed gives the same draws everywhere.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) {
        for (auto& s : s_) {
            seed += 0x9e3779b97f4a7c15u;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
            s = z ^ (z >> 31);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    // Uniform in 0..n-1 (n > 0), without the bias of a plain remainder.
    std::uint64_t below(std::uint64_t n) {
        const std::uint64_t floor = (0 - n) % n;  // 2^64 mod n
        for (;;) {
            const std::uint64_t v = next();
            if (v >= floor) {
                return v % n;
            }
        }
    }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

// One type's ships in the chain: placement indices, their cells and sink key.
struct TypeSet {
    std::array<std::uint32_t, 3> ship{};
    CellMask mask;
    std::uint16_t sinkKey = 0;
};

class Chain {
  public:
    Chain(const Observation& seen, const Spaces& spaces, std::uint64_t seed)
        : seen_(seen), spaces_(spaces), rng_(seed), sinkKeys_(!seen.rules.damageRule) {}

    // One whole fleet drawn independently; counted for the estimate. Kept when it agrees.
    bool proposeFleet() {
        ++fleetTries_;
        std::array<TypeSet, SHIP_TYPES> next;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            if (!drawSet(t, next[t])) {
                return false;
            }
        }
        if (!agrees(next)) {
            return false;
        }
        ++fleetAgreed_;
        fleet_ = next;
        return true;
    }

    bool proposeType() {
        const std::size_t t = pickType();
        std::array<TypeSet, SHIP_TYPES> next = fleet_;
        if (!drawSet(t, next[t]) || !agrees(next)) {
            return false;
        }
        fleet_ = next;
        return true;
    }

    bool proposeShip() {
        const std::size_t t = pickType();
        const TypeSpace& s = spaces_[t];
        const auto i = static_cast<std::size_t>(rng_.below(static_cast<std::uint64_t>(s.count)));
        const Placement& old = s.placements[fleet_[t].ship[i]];
        // The placements are sorted by key: those with the old one's shots lie together.
        const auto [lo, hi] = std::equal_range(
            s.placements.begin(), s.placements.end(), old,
            [](const Placement& a, const Placement& b) { return a.key < b.key; });
        const auto pick = static_cast<std::uint32_t>(
            (lo - s.placements.begin()) + static_cast<std::ptrdiff_t>(rng_.below(static_cast<std::uint64_t>(hi - lo))));
        std::array<TypeSet, SHIP_TYPES> next = fleet_;
        next[t].ship[i] = pick;
        if (!rebuild(t, next[t]) || !agrees(next)) {
            return false;
        }
        fleet_ = next;
        return true;
    }

    const std::array<TypeSet, SHIP_TYPES>& fleet() const { return fleet_; }
    std::uint64_t fleetTries() const { return fleetTries_; }
    std::uint64_t fleetAgreed() const { return fleetAgreed_; }

  private:
    std::size_t pickType() {
        std::array<std::size_t, SHIP_TYPES> with{};
        std::size_t k = 0;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            if (spaces_[t].count > 0) {
                with[k++] = t;
            }
        }
        return k == 0 ? 0 : with[rng_.below(k)];
    }

    // The set's cells and sink key from its ships; false when two ships overlap.
    bool rebuild(std::size_t t, TypeSet& set) const {
        const TypeSpace& s = spaces_[t];
        set.mask = {};
        std::array<std::uint8_t, 3> sinks{};
        for (int i = 0; i < s.count; ++i) {
            const Placement& p = s.placements[set.ship[static_cast<std::size_t>(i)]];
            if (set.mask.meets(p.mask)) {
                return false;
            }
            set.mask = set.mask | p.mask;
            sinks[static_cast<std::size_t>(i)] = p.sinkRound;
        }
        set.sinkKey = sinkKeys_ ? sinkKeyOf(sinks, s.count) : std::uint16_t{0};
        return true;
    }

    // A set of the type's ships in a uniformly random order, uniform over the sets that fit
    // the type's hits; false when the draw missed (placements overlapping or shots off).
    bool drawSet(std::size_t t, TypeSet& set) {
        const TypeSpace& s = spaces_[t];
        if (s.count == 0) {
            set = {};
            return true;
        }
        if (s.listed) {
            if (s.configs.empty()) {
                return false;
            }
            const Config& k = s.configs[rng_.below(s.configs.size())];
            for (int i = 0; i < s.count; ++i) {
                set.ship[static_cast<std::size_t>(i)] = k.ship[static_cast<std::size_t>(i)];
            }
            for (int i = s.count - 1; i > 0; --i) {
                std::swap(set.ship[static_cast<std::size_t>(i)],
                          set.ship[rng_.below(static_cast<std::uint64_t>(i + 1))]);
            }
            return rebuild(t, set);
        }
        if (s.placements.empty()) {
            return false;
        }
        HitKey sum;
        for (int i = 0; i < s.count; ++i) {
            const auto p = static_cast<std::uint32_t>(rng_.below(s.placements.size()));
            set.ship[static_cast<std::size_t>(i)] = p;
            sum = sum + s.placements[p].key;
        }
        return sum == s.target && rebuild(t, set);
    }

    bool agrees(const std::array<TypeSet, SHIP_TYPES>& f) const {
        if (f[0].mask.meets(f[1].mask) || f[0].mask.meets(f[2].mask) || f[1].mask.meets(f[2].mask)) {
            return false;
        }
        return volleysAgree(seen_, {f[0].sinkKey, f[1].sinkKey, f[2].sinkKey});
    }

    const Observation& seen_;
    const Spaces& spaces_;
    Rng rng_;
    bool sinkKeys_;
    std::array<TypeSet, SHIP_TYPES> fleet_{};
    std::uint64_t fleetTries_ = 0, fleetAgreed_ = 0;
};

// Ship-cell counts per cell over stretches of the chain, for the batch-means error: when
// the batches fill up, neighbours merge and each batch takes twice as many steps.
class Batches {
  public:
    void add(const CellMask& ships) {
        if (batches_.empty() || inBatch_ == length_) {
            if (batches_.size() == MAX_BATCHES) {
                for (std::size_t i = 0; i < MAX_BATCHES / 2; ++i) {
                    for (std::size_t c = 0; c < BOARD_CELLS; ++c) {
                        batches_[i][c] = batches_[2 * i][c] + batches_[2 * i + 1][c];
                    }
                }
                batches_.resize(MAX_BATCHES / 2);
                length_ *= 2;
            }
            batches_.emplace_back();
            batches_.back().fill(0);
            inBatch_ = 0;
        }
        forEachCell(ships, [&](int cell) { ++batches_.back()[static_cast<std::size_t>(cell)]; });
        ++inBatch_;
    }

    // The largest standard error of a cell's share, over the full batches.
    double error() const {
        const std::size_t full = batches_.empty() ? 0
                                 : inBatch_ == length_ ? batches_.size()
                                                       : batches_.size() - 1;
        if (full < 2) {
            return std::numeric_limits<double>::infinity();
        }
        double worst = 0;
        for (std::size_t c = 0; c < BOARD_CELLS; ++c) {
            double sum = 0, sq = 0;
            for (std::size_t b = 0; b < full; ++b) {
                const double m = static_cast<double>(batches_[b][c]) / static_cast<double>(length_);
                sum += m;
                sq += m * m;
            }
            const double mean = sum / static_cast<double>(full);
            const double var = std::max(0.0, (sq - full * mean * mean) / static_cast<double>(full - 1));
            worst = std::max(worst, std::sqrt(var / static_cast<double>(full)));
        }
        return worst;
    }

  private:
    static constexpr std::size_t MAX_BATCHES = 40;
    std::vector<std::array<std::uint32_t, BOARD_CELLS>> batches_;
    std::uint64_t length_ = 16, inBatch_ = 0;
};

// How many sets of the type the draws of drawSet range over: the list, or the ordered
// placements with repeats divided by the orders of one set.
double drawSpace(const TypeSpace& s) {
    if (s.listed || s.count == 0) {
        return s.count == 0 ? 1.0 : static_cast<double>(s.configs.size());
    }
    const double p = static_cast<double>(s.placements.size());
    const double orders = s.count == 3 ? 6.0 : s.count == 2 ? 2.0 : 1.0;
    return std::pow(p, s.count) / orders;
}

// One step of the chain: until it has started, a whole fleet; then one step in ten a whole
// fleet, for the estimate, the rest local moves. False while no fleet has been found.
bool advance(Chain& chain, Rng& pick, bool& started) {
    if (!started) {
        started = chain.proposeFleet();
        return started;
    }
    const std::uint64_t kind = pick.below(10);
    if (kind == 0) {
        chain.proposeFleet();
    } else if (kind < 4) {
        chain.proposeType();
    } else {
        chain.proposeShip();
    }
    return true;
}

}  // namespace

void sampleFleets(const Observation& seen, const Spaces& spaces, const DeductionOptions& options,
                  Deduction& out) {
    using Clock = std::chrono::steady_clock;
    out.method = DeductionMethod::Sampled;
    out.fleets = 0;
    out.samples = 0;
    out.fleetsError = std::numeric_limits<double>::infinity();
    out.probabilityError = 0;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(options.sampleMs));
    Chain chain(seen, spaces, options.seed);
    Rng pick(options.seed ^ 0x5bd1e995u);
    Batches batches;
    bool started = false;
    for (std::uint64_t step = 0; step < options.maxSteps; ++step) {
        if ((step & 255u) == 0 && Clock::now() >= until) {
            break;
        }
        if (!advance(chain, pick, started)) {
            continue;
        }
        CellMask ships;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            const CellMask& m = chain.fleet()[t].mask;
            forEachCell(m, [&](int cell) { ++out.counts[t][static_cast<std::size_t>(cell)]; });
            ships = ships | m;
        }
        batches.add(ships);
        ++out.samples;
        if (options.maxSamples != 0 && out.samples >= options.maxSamples) {
            break;
        }
    }
    if (out.samples == 0) {
        return;
    }
    out.probabilityError = batches.error();
    const std::uint64_t agreed = chain.fleetAgreed();
    if (agreed > 0) {
        double space = 1.0;
        for (const TypeSpace& s : spaces) {
            space *= drawSpace(s);
        }
        const double share = static_cast<double>(agreed) / static_cast<double>(chain.fleetTries());
        const double estimate = std::min(space * share, 1.8e19);
        out.fleets = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(estimate + 0.5));
        out.fleetsError = std::sqrt((1.0 - share) / static_cast<double>(agreed));
    }
}

std::vector<std::vector<ShipPlacement>> chainFleets(const Observation& seen, const Spaces& spaces,
                                                    std::size_t fleets, std::uint64_t gap,
                                                    const DeductionOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::vector<ShipPlacement>> out;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(options.sampleMs));
    Chain chain(seen, spaces, options.seed);
    Rng pick(options.seed ^ 0x5bd1e995u);
    bool started = false;
    std::uint64_t since = 0;
    for (std::uint64_t step = 0; step < options.maxSteps && out.size() < fleets; ++step) {
        if ((step & 255u) == 0 && Clock::now() >= until) {
            break;
        }
        if (!advance(chain, pick, started)) {
            continue;
        }
        if (++since < gap && !out.empty()) {
            continue;
        }
        since = 0;
        std::vector<ShipPlacement> fleet;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            const TypeSpace& s = spaces[t];
            for (int i = 0; i < s.count; ++i) {
                const Placement& p = s.placements[chain.fleet()[t].ship[static_cast<std::size_t>(i)]];
                fleet.push_back({static_cast<int>(t), p.orientation, p.column, p.row});
            }
        }
        out.push_back(std::move(fleet));
    }
    return out;
}

}  // namespace vomakl::deduction
