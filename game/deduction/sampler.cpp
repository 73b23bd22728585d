// Rejection sampling. Each type's set is drawn uniformly among the sets that agree with
// that type's hits (from the list, or as uniform distinct placements kept only when they
// agree), and the fleet is kept only when the three types share no cell and give the seen
// volleys. The kept fleets are uniform among the agreeing ones: the three draws are
// independent and uniform over a superset of them, and every agreeing fleet passes.

#include <algorithm>

#include "game/deduction/engine.h"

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

struct Drawn {
    CellMask mask;
    std::uint16_t sinkKey = 0;
};

// One draw of the type's set; false when this draw was rejected.
bool drawType(const TypeSpace& s, bool sinkKeys, Rng& rng, Drawn& d) {
    if (s.listed) {
        const Config& k = s.configs[rng.below(s.configs.size())];
        d = {maskOf(s, k), k.sinkKey};
        return true;
    }
    const auto n = s.placements.size();
    if (n < static_cast<std::size_t>(s.count)) {
        return false;
    }
    HitKey sum;
    CellMask cells;
    std::array<std::uint8_t, 3> sinks{};
    for (int i = 0; i < s.count; ++i) {
        const std::size_t p = rng.below(n);
        const Placement& pl = s.placements[p];
        // Overlapping ships are rejected, which also rejects drawing one placement twice.
        if (cells.meets(pl.mask)) {
            return false;
        }
        sum = sum + pl.key;
        cells = cells | pl.mask;
        sinks[static_cast<std::size_t>(i)] = pl.sinkRound;
    }
    if (sum != s.target) {
        return false;
    }
    d = {cells, sinkKeys ? sinkKeyOf(sinks, s.count) : std::uint16_t{0}};
    return true;
}

}  // namespace

void sampleFleets(const Observation& seen, const Spaces& spaces, const DeductionOptions& options,
                  Deduction& out) {
    out.method = DeductionMethod::Sampled;
    out.fleets = 0;
    for (const TypeSpace& s : spaces) {
        if (s.listed && s.configs.empty()) {
            return;
        }
    }
    const bool sinkKeys = !seen.rules.damageRule;
    Rng rng(options.seed);
    std::array<Drawn, SHIP_TYPES> d;
    for (std::uint64_t attempt = 0;
         attempt < options.maxAttempts && out.fleets < options.samples; ++attempt) {
        bool ok = true;
        CellMask taken;
        for (std::size_t t = 0; t < SHIP_TYPES && ok; ++t) {
            ok = drawType(spaces[t], sinkKeys, rng, d[t]) && !taken.meets(d[t].mask);
            taken = taken | d[t].mask;
        }
        if (!ok || !volleysAgree(seen, {d[0].sinkKey, d[1].sinkKey, d[2].sinkKey})) {
            continue;
        }
        ++out.fleets;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            forEachCell(d[t].mask,
                        [&](int cell) { ++out.counts[t][static_cast<std::size_t>(cell)]; });
        }
    }
}

}  // namespace vomakl::deduction
