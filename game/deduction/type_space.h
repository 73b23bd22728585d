#pragma once
// The ships of one type that agree with what was seen of that type alone: every placement
// whose shots per round fit the type's hit counts, and, when few enough to list, every set
// of the type's ships (no two overlapping) whose shots add up to the hit counts exactly.

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/deduction/observation.h"

namespace vomakl::deduction {

// Board cells as bits: cell c * 10 + r is bit c * 10 + r of the 128.
struct CellMask {
    std::uint64_t lo = 0, hi = 0;

    void set(int cell) {
        if (cell < 64) {
            lo |= std::uint64_t{1} << cell;
        } else {
            hi |= std::uint64_t{1} << (cell - 64);
        }
    }
    bool has(int cell) const {
        return cell < 64 ? (lo >> cell) & 1u : (hi >> (cell - 64)) & 1u;
    }
    bool meets(const CellMask& o) const { return ((lo & o.lo) | (hi & o.hi)) != 0; }
    CellMask operator|(const CellMask& o) const { return {lo | o.lo, hi | o.hi}; }
    CellMask operator&(const CellMask& o) const { return {lo & o.lo, hi & o.hi}; }
    bool operator==(const CellMask&) const = default;
};

// Calls f(cell) for every cell of the mask.
template <class F>
void forEachCell(const CellMask& m, F&& f) {
    for (std::uint64_t w = m.lo; w != 0; w &= w - 1) {
        f(std::countr_zero(w));
    }
    for (std::uint64_t w = m.hi; w != 0; w &= w - 1) {
        f(64 + std::countr_zero(w));
    }
}

// Shots per round packed four bits a round: rounds 1..15 in lo, 16..30 in hi. A sum of up
// to three ships' keys never carries from one field into the next (at most 12 a field),
// so keys add and subtract word by word.
struct HitKey {
    std::uint64_t lo = 0, hi = 0;
    HitKey operator+(const HitKey& o) const { return {lo + o.lo, hi + o.hi}; }
    HitKey operator-(const HitKey& o) const { return {lo - o.lo, hi - o.hi}; }
    auto operator<=>(const HitKey&) const = default;
};

struct Placement {
    CellMask mask;
    HitKey key;
    std::uint8_t sinkRound = 0;  // the round after which all its cells were shot; rounds + 1 if not
    std::uint8_t orientation = 0, column = 0, row = 0;
};

// One set of a type's ships, kept small (six bytes): the ships as indices into the type's
// placements, and the sorted rounds in which they sank.
struct Config {
    std::array<std::uint8_t, 3> ship{};
    std::uint16_t sinkKey = 0;  // five bits per ship; 0 when the damage rule makes it moot
};

struct TypeSpace {
    int type = 0;
    int count = 0;  // ships of the type
    HitKey target;  // the type's hits per round
    std::vector<Placement> placements;  // each fits the hits on its own, sorted by key
    std::vector<Config> configs;        // all agreeing sets, sorted by sinkKey, if listed
    bool listed = false;
    CellMask reach;   // cells some agreeing set may cover
    CellMask always;  // cells every agreeing set covers (only when listed)
};

inline constexpr int SINK_BITS = 5;

// The cells of a set of the space's ships.
inline CellMask maskOf(const TypeSpace& s, const Config& k) {
    CellMask m;
    for (int i = 0; i < s.count && i < 3; ++i) {
        m = m | s.placements[k.ship[static_cast<std::size_t>(i)]].mask;
    }
    return m;
}

// Sorted sink rounds of up to three ships, packed.
std::uint16_t sinkKeyOf(std::array<std::uint8_t, 3> rounds, int count);

// Builds the type's space. Lists its sets unless there are more than listLimit of them.
// Returns false when the hit counts cannot be packed (a count outside 0..12): nothing can
// agree with them.
bool buildTypeSpace(const Observation& seen, int type, bool sinkKeys, std::size_t listLimit,
                    TypeSpace& space);

// The number of ships of type t afloat after round r in a set with this sink key.
int afloatAfter(std::uint16_t sinkKey, int count, int round);

}  // namespace vomakl::deduction
