/*
 * Works out where the ships of one type could stand, given the hits that type took in each round.
 * buildTypeSpace tries every position on the board, keeps those whose shots fit, and packs their
 * shots per round into a key through addToKey. It sorts the placements by key so that the last
 * ship of a set is found by binary search instead of one more nested loop. Each set found can
 * carry a packed key from sinkKeyOf, which afloatAfter reads back.
 */
#include "game/deduction/type_space.h"

#include <algorithm>

#include "game/ships.h"

namespace vomakl::deduction {
namespace {

constexpr int FIELD_BITS = 4;
constexpr int ROUNDS_PER_WORD = 15;

// Rounds count from 1, so round 15 lands in the last field of lo and round 16 in the first of hi.
// An amount of 3 in round 17 has slot 16 and adds 3 << 4 = 48 to hi.
void addToKey(HitKey& key, int round, int amount) {
    const int slot = round - 1;
    const auto v = static_cast<std::uint64_t>(amount);
    if (slot < ROUNDS_PER_WORD) {
        key.lo += v << (slot * FIELD_BITS);
    } else {
        key.hi += v << ((slot - ROUNDS_PER_WORD) * FIELD_BITS);
    }
}

// True when every field of a is at most the field of b.
bool fitsUnder(const std::array<int, MAX_ROUNDS + 1>& a, const std::array<int, MAX_ROUNDS + 1>& b,
               int rounds) {
    for (int r = 1; r <= rounds; ++r) {
        if (a[static_cast<std::size_t>(r)] > b[static_cast<std::size_t>(r)]) {
            return false;
        }
    }
    return true;
}

std::uint8_t maxRound(std::uint8_t a, std::uint8_t b) {
    return a > b ? a : b;
}

}  // namespace

// An insertion sort over the first count entries makes the key independent of the order of the
// ships. Rounds {9, 4} with count 2 become 4 | 9 << 5 = 292. Each round must stay below 32 to fit
// its field.
std::uint16_t sinkKeyOf(std::array<std::uint8_t, 3> rounds, int count) {
    const auto k = static_cast<std::size_t>(std::clamp(count, 0, 3));
    for (std::size_t i = 1; i < k; ++i) {
        for (std::size_t j = i; j > 0 && rounds[j - 1] > rounds[j]; --j) {
            std::swap(rounds[j - 1], rounds[j]);
        }
    }
    std::uint16_t key = 0;
    for (std::size_t i = 0; i < k; ++i) {
        key = static_cast<std::uint16_t>(key | (rounds[i] << (i * SINK_BITS)));
    }
    return key;
}

// A ship not sunk is stored with the last observed round plus one, so it counts as afloat after
// every observed round. Key 292 with count 2 holds 4 and 9: one ship is afloat after round 4, none
// after round 9.
int afloatAfter(std::uint16_t sinkKey, int count, int round) {
    int afloat = 0;
    for (int i = 0; i < count; ++i) {
        const int sunkIn = (sinkKey >> (i * SINK_BITS)) & ((1 << SINK_BITS) - 1);
        afloat += sunkIn > round ? 1 : 0;
    }
    return afloat;
}

bool buildTypeSpace(const Observation& seen, int type, bool sinkKeys, std::size_t listLimit,
                    TypeSpace& space) {
    const RuleSet& rules = seen.rules;
    const int n = rules.boardSize;
    const int rounds = seen.rounds;
    const int len = shipLength[static_cast<std::size_t>(type)];
    space = TypeSpace{};
    space.type = type;
    space.count = shipsOfType(rules, type);

    const auto& want = seen.hits[static_cast<std::size_t>(type)];
    for (int r = 1; r <= rounds; ++r) {
        const int h = want[static_cast<std::size_t>(r)];
        if (h < 0 || h > space.count * len) {
            return false;
        }
        addToKey(space.target, r, h);
    }

    for (int o = 0; o < 2; ++o) {
        // The start stops where the ship still ends on the board: length 4 on a board of 10 gives
        // columns 0 to 6 when horizontal.
        for (int c = 0; c + (o == 0 ? len : 1) <= n; ++c) {
            for (int r = 0; r + (o == 0 ? 1 : len) <= n; ++r) {
                Placement p;
                p.orientation = static_cast<std::uint8_t>(o == 0 ? HORIZONTAL : VERTICAL);
                p.column = static_cast<std::uint8_t>(c);
                p.row = static_cast<std::uint8_t>(r);
                std::array<int, MAX_ROUNDS + 1> perRound{};
                std::uint8_t last = 0;
                bool sunk = true;
                forEachShipCell(type, o == 0 ? HORIZONTAL : VERTICAL, c, r, [&](int x, int y) {
                    const int cell = x * GRID_SIZE + y;
                    p.mask.set(cell);
                    const int shot = seen.shotRound[static_cast<std::size_t>(cell)];
                    // A round outside 1..rounds counts as unshot, and one such cell keeps the ship
                    // afloat.
                    if (shot >= 1 && shot <= rounds) {
                        ++perRound[static_cast<std::size_t>(shot)];
                        last = maxRound(last, static_cast<std::uint8_t>(shot));
                    } else {
                        sunk = false;
                    }
                });
                // The wanted hits belong to all ships of the type together, so a single ship may
                // have fewer in a round but not more.
                if (!fitsUnder(perRound, want, rounds)) {
                    continue;
                }
                for (int q = 1; q <= rounds; ++q) {
                    addToKey(p.key, q, perRound[static_cast<std::size_t>(q)]);
                }
                p.sinkRound = sunk ? last : static_cast<std::uint8_t>(rounds + 1);
                space.placements.push_back(p);
                // This wide reach, taken from single placements, stands when the sets are too many
                // to list.
                space.reach = space.reach | p.mask;
            }
        }
    }
    auto& pl = space.placements;
    std::sort(pl.begin(), pl.end(), [](const Placement& a, const Placement& b) {
        return a.key < b.key;
    });

    // Sets of count ships, i < j < l in key order, whose keys add up to the target. The
    // last ship is looked up among the placements with the key still missing.
    const auto withKey = [&](const HitKey& k) {
        const auto lo = std::lower_bound(pl.begin(), pl.end(), k,
                                         [](const Placement& a, const HitKey& b) { return a.key < b; });
        const auto hi = std::upper_bound(lo, pl.end(), k,
                                         [](const HitKey& a, const Placement& b) { return a < b.key; });
        return std::pair{lo, hi};
    };
    auto& out = space.configs;
    bool overflow = false;
    const auto emit = [&](std::size_t a, std::size_t b, std::size_t c) {
        // Exactly listLimit sets are still listed; only one more raises overflow, which also ends
        // the outer searches.
        if (out.size() >= listLimit) {
            overflow = true;
            return;
        }
        Config k;
        // An index fits a byte: two orientations on 100 cells give at most 200 placements.
        k.ship = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                  static_cast<std::uint8_t>(c)};
        if (sinkKeys) {
            k.sinkKey = sinkKeyOf({pl[a].sinkRound, pl[b].sinkRound, pl[c].sinkRound}, space.count);
        }
        out.push_back(k);
    };
    const auto base = pl.begin();
    const auto at = [&](auto it) { return static_cast<std::size_t>(it - base); };
    if (space.count == 1) {
        const auto [lo, hi] = withKey(space.target);
        for (auto it = lo; it != hi && !overflow; ++it) {
            emit(at(it), 0, 0);
        }
    } else if (space.count == 2) {
        for (std::size_t i = 0; i < pl.size() && !overflow; ++i) {
            const auto [lo, hi] = withKey(space.target - pl[i].key);
            // Starting after i lists each pair once and never pairs a placement with itself. The
            // start may already lie beyond hi, as with i = 7 and a range of 2 to 5, so the loop
            // must test it < hi; != would run past the end.
            for (auto it = std::max(lo, base + static_cast<std::ptrdiff_t>(i) + 1); it < hi; ++it) {
                if (!it->mask.meets(pl[i].mask)) {
                    emit(i, at(it), 0);
                }
            }
        }
    } else {
        for (std::size_t i = 0; i < pl.size() && !overflow; ++i) {
            for (std::size_t j = i + 1; j < pl.size() && !overflow; ++j) {
                if (pl[i].mask.meets(pl[j].mask)) {
                    continue;
                }
                const CellMask two = pl[i].mask | pl[j].mask;
                // Two ships may together exceed the target in some round, and the subtraction then
                // wraps. That yields no false match: three keys add without carries, so a sum
                // equal to the target is equal in every field.
                const auto [lo, hi] = withKey(space.target - pl[i].key - pl[j].key);
                for (auto it = std::max(lo, base + static_cast<std::ptrdiff_t>(j) + 1); it < hi;
                     ++it) {
                    if (!it->mask.meets(two)) {
                        emit(i, j, at(it));
                    }
                }
            }
        }
    }
    if (overflow) {
        out.clear();
        out.shrink_to_fit();
        return true;
    }
    space.listed = true;
    std::sort(out.begin(), out.end(),
              [](const Config& a, const Config& b) { return a.sinkKey < b.sinkKey; });
    if (!out.empty()) {
        space.reach = {};
        // The intersection has to start from a real set, since an empty mask would stay empty.
        space.always = maskOf(space, out.front());
        for (const Config& k : out) {
            const CellMask m = maskOf(space, k);
            space.reach = space.reach | m;
            space.always = space.always & m;
        }
    }
    return true;
}

}  // namespace vomakl::deduction
