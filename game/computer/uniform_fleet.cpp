/*
 * Draws one legal fleet layout, each with the same chance, or counts the legal layouts, around
 * cells that may be taken. Both start from a Setup, which lists the placements open to each type,
 * and stop at once when plainlyImpossible sees no room. A draw first tries whole random fleets by
 * rejection; when its tries run out, the Counter finds the exact number of layouts, then crosses
 * the board again and chooses each step in proportion to the layouts behind it. The memo filled by
 * the count serves that second crossing.
 */
#include "game/computer/uniform_fleet.h"

#include <algorithm>
#include <bit>

#include "game/ships.h"

namespace vomakl {
namespace {

// A set of grid cells as 128 bits, indexed column * GRID_SIZE + row like TakenCells, so an overlap
// test takes two ANDs. Cells must lie in 0 to 127: cell 70 is bit 6 of hi.
struct Mask {
    std::uint64_t lo = 0, hi = 0;
    void set(int cell) { (cell < 64 ? lo : hi) |= std::uint64_t{1} << (cell % 64); }
    bool meets(const Mask& o) const { return ((lo & o.lo) | (hi & o.hi)) != 0; }
    void add(const Mask& o) {
        lo |= o.lo;
        hi |= o.hi;
    }
};

struct Place {
    ShipPlacement ship;
    Mask mask;
};

struct Setup {
    int n = 0;
    std::array<int, SHIP_TYPES> counts{};
    std::array<std::vector<Place>, SHIP_TYPES> places;  // avoiding the taken cells
    TakenCells taken{};
    int freeCells = 0;
};

Setup setupOf(const RuleSet& rules, const TakenCells& taken) {
    Setup s;
    Game probe;
    probe.rules = rules;
    s.n = probe.boardSize();
    s.taken = taken;
    for (int c = 0; c < s.n; ++c) {
        for (int r = 0; r < s.n; ++r) {
            s.freeCells += taken[static_cast<std::size_t>(c * GRID_SIZE + r)] ? 0 : 1;
        }
    }
    for (int t = 0; t < SHIP_TYPES; ++t) {
        const auto T = static_cast<std::size_t>(t);
        s.counts[T] = shipsOfType(rules, t);
        const int len = shipLength[T];
        for (int o : {HORIZONTAL, VERTICAL}) {
            // The bounds keep the whole ship on the board: with n = 9 and length 4, a horizontal
            // ship starts in columns 0 to 5 and in any of the 9 rows, 54 placements before taken
            // cells are ruled out.
            for (int c = 0; c + (o == HORIZONTAL ? len : 1) <= s.n; ++c) {
                for (int r = 0; r + (o == HORIZONTAL ? 1 : len) <= s.n; ++r) {
                    Place p{{t, o, c, r}, {}};
                    bool free = true;
                    forEachShipCell(t, o, c, r, [&](int x, int y) {
                        const int cell = x * GRID_SIZE + y;
                        free = free && !taken[static_cast<std::size_t>(cell)];
                        p.mask.set(cell);
                    });
                    if (free) {
                        s.places[T].push_back(p);
                    }
                }
            }
        }
    }
    return s;
}

// No layout, seen without counting: more ship cells than free cells, or a type with ships
// and no free placement.
bool plainlyImpossible(const Setup& s) {
    // A false result promises nothing, as the ships may still not fit together. It does ensure
    // that a type with ships has a placement, which byRejection needs because below divides by the
    // list's size.
    int need = 0;
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        need += s.counts[t] * shipLength[t];
        if (s.counts[t] > 0 && s.places[t].empty()) {
            return true;
        }
    }
    return need > s.freeCells;
}

// Uniform in 0 to n - 1, for n above 0. A plain v % n would favour small results, so the lowest
// 2^64 mod n values are drawn again, leaving a multiple of n. For n = 10 that drops 0 to 5.
std::uint64_t below(const RandomWords& random, std::uint64_t n) {
    const std::uint64_t floor = (0 - n) % n;  // 2^64 mod n
    for (;;) {
        const std::uint64_t v = random();
        if (v >= floor) {
            return v % n;
        }
    }
}

// The same for counts that may exceed 64 bits; a count that fits in 64 bits takes one word a try
// instead of two.
FleetCount below(const RandomWords& random, FleetCount n) {
    if (n >> 64 == 0) {
        return below(random, static_cast<std::uint64_t>(n));
    }
    const FleetCount floor = (0 - n) % n;  // 2^128 mod n
    for (;;) {
        const FleetCount v = (static_cast<FleetCount>(random()) << 64) | random();
        if (v >= floor) {
            return v % n;
        }
    }
}

// Each ship drawn uniformly among its type's placements, kept only when no two overlap:
// every layout comes out as often as any other (in counts[t]! orders of each type).
std::optional<std::vector<ShipPlacement>> byRejection(const Setup& s, const RandomWords& random,
                                                      std::uint64_t tries) {
    std::vector<ShipPlacement> out;
    for (std::uint64_t attempt = 0; attempt < tries; ++attempt) {
        out.clear();
        Mask taken;
        bool ok = true;
        for (std::size_t t = 0; t < SHIP_TYPES && ok; ++t) {
            const auto& list = s.places[t];
            for (int k = 0; k < s.counts[t] && ok; ++k) {
                const Place& p = list[below(random, list.size())];
                // A clash drops the whole fleet, and the next attempt starts from an empty board.
                // Redrawing just the ship that clashed would make some layouts likelier than
                // others.
                ok = !taken.meets(p.mask);
                taken.add(p.mask);
                out.push_back(p.ship);
            }
        }
        if (ok) {
            return out;
        }
    }
    return std::nullopt;
}

// Counts by state key, open addressing in one flat table that doubles when half full.
class CountMemo {
  public:
    CountMemo() { grow(1 << 12); }
    // Ends at the key or at an empty slot, and there is one because the table is at most half
    // full. The pointer holds only until the next put, which may move the table.
    const FleetCount* find(std::uint64_t key) const {
        for (std::size_t i = slot(key);; i = (i + 1) & mask_) {
            if (keys_[i] == EMPTY) {
                return nullptr;
            }
            if (keys_[i] == key) {
                return &values_[i];
            }
        }
    }
    // Expects a key that is not in the table yet, as it doesn't look for one. With 4096 slots, the
    // 2049th entry doubles the table first.
    void put(std::uint64_t key, FleetCount value) {
        if (2 * (used_ + 1) > keys_.size()) {
            grow(2 * keys_.size());
        }
        std::size_t i = slot(key);
        while (keys_[i] != EMPTY) {
            i = (i + 1) & mask_;
        }
        keys_[i] = key;
        values_[i] = value;
        ++used_;
    }

  private:
    static constexpr std::uint64_t EMPTY = ~std::uint64_t{0};
    std::size_t slot(std::uint64_t key) const {
        // The low bits of a product depend only on the key's low bits, so higher ones are taken.
        // The mask works as a modulus because the size is a power of two.
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15u) >> 20) & mask_;
    }
    void grow(std::size_t size) {
        std::vector<std::uint64_t> keys(size, EMPTY);
        std::vector<FleetCount> values(size);
        // After the swap the locals hold the old entries, which put places anew, since their slots
        // depend on the mask.
        keys.swap(keys_);
        values.swap(values_);
        mask_ = size - 1;
        used_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != EMPTY) {
                put(keys[i], values[i]);
            }
        }
    }
    std::vector<std::uint64_t> keys_;
    std::vector<FleetCount> values_;
    std::size_t mask_ = 0, used_ = 0;
};

// The exact count. The board's cells are visited row by row (i = r * n + c); a ship is
// placed at its first cell, so every layout is met once. The state is the visit, the ships
// still to place, and which of the next 3n + 1 cells (all a ship started earlier can reach)
// are held: by a ship or a taken cell.
class Counter {
  public:
    explicit Counter(const Setup& s) : s_(s), width_(3 * s.n + 1), cells_(s.n * s.n) {
        // One entry more than the cells need at least, so that the sum can start from a zero past
        // the last cell.
        takenAfter_.assign(static_cast<std::size_t>(cells_ + width_ + 1), 0);
        for (int i = cells_ - 1; i >= 0; --i) {
            takenAfter_[static_cast<std::size_t>(i)] =
                takenAfter_[static_cast<std::size_t>(i + 1)] + (takenAt(i) ? 1 : 0);
        }
        // Two bits for each type, so a count may be 3 at most: counts 1, 2 and 3 pack to 1 + 8 +
        // 48 = 57.
        rem0_ = s.counts[0] | s.counts[1] << 2 | s.counts[2] << 4;
        for (int k = 0; k < width_ && k < cells_; ++k) {
            window0_ |= takenAt(k) ? std::uint32_t{1} << k : 0;
        }
    }

    FleetCount total() { return count(0, window0_, rem0_); }

    // Needs total() above zero, since below can't draw from an empty range. Each step is taken
    // with chance (layouts behind it) / (layouts from here), and these multiply out to 1 / total()
    // for each layout.
    std::vector<ShipPlacement> draw(const RandomWords& random) {
        std::vector<ShipPlacement> out;
        int i = 0;
        std::uint32_t w = window0_;
        int rem = rem0_;
        while (rem != 0) {
            FleetCount pick = below(random, count(i, w, rem));
            walk(i, w, rem, [&](std::uint32_t nw, int nrem, int type, int orientation) {
                const FleetCount k = count(i + 1, nw, nrem);
                // With 5, 3 and 2 layouts behind three ways, a pick of 6 passes the first, becomes
                // 1 and takes the second. A way with no layout behind it is never taken, as pick
                // >= 0 holds.
                if (pick >= k) {
                    pick -= k;
                    return false;
                }
                if (type >= 0) {
                    out.push_back({type, orientation, i % s_.n, i / s_.n});
                }
                w = nw;
                rem = nrem;
                return true;
            });
            ++i;
        }
        // Ships come out in board order; sorting groups them by type, as byRejection returns them.
        std::stable_sort(out.begin(), out.end(),
                         [](const ShipPlacement& a, const ShipPlacement& b) { return a.type < b.type; });
        return out;
    }

  private:
    bool takenAt(int i) const {
        return s_.taken[static_cast<std::size_t>((i % s_.n) * GRID_SIZE + i / s_.n)];
    }

    // Moves the window from cell i to i + 1: bit 0 drops out, and cell i + width_ enters at the
    // top, held if it is taken and clear past the board's end.
    std::uint32_t shifted(int i, std::uint32_t w) const {
        const int enter = i + width_;
        return (w >> 1) | (enter < cells_ && takenAt(enter) ? std::uint32_t{1} << (width_ - 1) : 0);
    }

    // Offers every way on from cell i to f(window, ships left, type, orientation), type -1
    // for no ship starting here, until f takes one.
    template <class F>
    void walk(int i, std::uint32_t w, int rem, F&& f) const {
        // A held cell can only be passed over. draw relies on count seeing the same ways as it
        // does, which holds because both go through here.
        if (f(shifted(i, w), rem, -1, 0) || (w & 1u) != 0) {
            return;
        }
        const int c = i % s_.n;
        const int r = i / s_.n;
        for (int t = 0; t < SHIP_TYPES; ++t) {
            if (((rem >> (2 * t)) & 3) == 0) {
                continue;
            }
            const int len = shipLength[static_cast<std::size_t>(t)];
            const int less = rem - (1 << (2 * t));
            if (c + len <= s_.n) {
                // The cells follow one another in the window, so without the column check a ship
                // could run on into the next row.
                const std::uint32_t bits = (std::uint32_t{1} << len) - 1;
                if ((w & bits) == 0 && f(shifted(i, w | bits), less, t, HORIZONTAL)) {
                    return;
                }
            }
            if (r + len <= s_.n) {
                // One row down is n bits further: for n = 9 and length 3, bits 0, 9 and 18.
                std::uint32_t bits = 0;
                for (int k = 0; k < len; ++k) {
                    bits |= std::uint32_t{1} << (k * s_.n);
                }
                if ((w & bits) == 0 && f(shifted(i, w | bits), less, t, VERTICAL)) {
                    return;
                }
            }
        }
    }

    FleetCount count(int i, std::uint32_t w, int rem) {
        // With no ship left there is one way to go on: leave the remaining cells as they are.
        if (rem == 0) {
            return 1;
        }
        if (i >= cells_) {
            return 0;
        }
        int need = 0;
        for (int t = 0; t < SHIP_TYPES; ++t) {
            need += ((rem >> (2 * t)) & 3) * shipLength[static_cast<std::size_t>(t)];
        }
        // Free cells from i on: those left on the board, less the held ones in the window and the
        // taken ones beyond it. Too few for the remaining ships means no layout, and the branch is
        // cut without a memo entry.
        const int beyond = std::min(cells_, i + width_);
        const int free = (cells_ - i) - std::popcount(w) - takenAfter_[static_cast<std::size_t>(beyond)];
        if (need > free) {
            return 0;
        }
        // The visit has bits 0 to 6, the window up to 31 bits from 7 and the ships 6 bits from 38.
        // Up to n = 10 (i at most 99, window 31 bits) the fields stay apart, and no key equals
        // EMPTY.
        const std::uint64_t key = static_cast<std::uint64_t>(i) |
                                  static_cast<std::uint64_t>(w) << 7 |
                                  static_cast<std::uint64_t>(rem) << 38;
        if (const FleetCount* known = memo_.find(key)) {
            return *known;
        }
        FleetCount sum = 0;
        walk(i, w, rem, [&](std::uint32_t nw, int nrem, int, int) {
            // Returning false makes walk offer the next way too, so the sum covers them all.
            sum += count(i + 1, nw, nrem);
            return false;
        });
        memo_.put(key, sum);
        return sum;
    }

    // Held by reference: the Setup must outlive the Counter.
    const Setup& s_;
    int width_;
    int cells_;
    std::vector<int> takenAfter_;  // taken cells from visit i on
    int rem0_ = 0;
    std::uint32_t window0_ = 0;
    CountMemo memo_;
};

}  // namespace

std::optional<std::vector<ShipPlacement>> uniformFleet(const RuleSet& rules,
                                                       const TakenCells& taken,
                                                       const RandomWords& random,
                                                       const UniformFleetOptions& options) {
    const Setup s = setupOf(rules, taken);
    if (plainlyImpossible(s)) {
        return std::nullopt;
    }
    // Both methods are uniform over the same layouts, so falling back from one to the other
    // doesn't tilt the result. Tries that fail prove nothing; only the exact count can tell that
    // no layout exists.
    if (auto drawn = byRejection(s, random, options.rejectionTries)) {
        return drawn;
    }
    Counter counter(s);
    if (counter.total() == 0) {
        return std::nullopt;
    }
    return counter.draw(random);
}

FleetCount countFleets(const RuleSet& rules, const TakenCells& taken) {
    const Setup s = setupOf(rules, taken);
    if (plainlyImpossible(s)) {
        return 0;
    }
    return Counter(s).total();
}

// The returned function keeps a reference to rand, which must outlive it. Four draws of 15 bits
// give 60 bits, so a fifth is needed; of the first draw only the low 4 bits stay in the word.
RandomWords wordsFrom(Rand15& rand) {
    return [&rand] {
        std::uint64_t w = 0;
        for (int k = 0; k < 5; ++k) {
            w = (w << 15) | static_cast<std::uint64_t>(rand.next());
        }
        return w;
    };
}

}  // namespace vomakl
