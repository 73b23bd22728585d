// The exact count. The fleets agreeing with what was seen are the triples (x, y, z) of one
// listed set per type whose cells are disjoint and whose sink keys give the seen volleys.
// The sets are grouped by sink key; for every agreeing group triple, with z from the
// largest group, bitsets of the compatible z of each x and each y give the fleets through
// a pair (x, y) as a popcount, and bitsets over y give those through a pair (x, z). So the
// fleets are counted, never listed.

#include <bit>
#include <vector>

#include "game/deduction/engine.h"
#include "game/ships.h"

namespace vomakl::deduction {
namespace {

struct Group {
    std::size_t begin = 0, end = 0;
    std::uint16_t key = 0;
    std::size_t size() const { return end - begin; }
};

std::vector<Group> groupsOf(const TypeSpace& s) {
    std::vector<Group> out;
    for (std::size_t i = 0; i < s.configs.size();) {
        std::size_t j = i;
        while (j < s.configs.size() && s.configs[j].sinkKey == s.configs[i].sinkKey) {
            ++j;
        }
        out.push_back({i, j, s.configs[i].sinkKey});
        i = j;
    }
    return out;
}

std::size_t words(std::size_t bits) {
    return (bits + 63) / 64;
}

std::uint64_t workOf(std::size_t x, std::size_t y, std::size_t z) {
    return x * y * words(z) + x * z * words(y) + (x + y) * z + x * y + z * y;
}

std::size_t bytesOf(std::size_t x, std::size_t y, std::size_t z) {
    return 8 * ((x + y) * words(z) + (x + z) * words(y) + BOARD_CELLS * words(z));
}

struct Block {
    const CellMask* masks;
    std::size_t n;
    std::uint64_t* weight;
};

// rows[a * stride ...]: bit b set when sets a of `from` and b of `to` share no cell. Found
// through the sets of `to` covering each cell (cover), a few words per cell of a.
void fillCompatible(const Block& from, const Block& to, std::vector<std::uint64_t>& rows,
                    std::size_t stride, std::vector<std::uint64_t>& cover) {
    cover.assign(static_cast<std::size_t>(BOARD_CELLS) * stride, 0);
    for (std::size_t b = 0; b < to.n; ++b) {
        forEachCell(to.masks[b], [&](int cell) {
            cover[static_cast<std::size_t>(cell) * stride + b / 64] |= std::uint64_t{1} << (b % 64);
        });
    }
    const std::uint64_t lastWord =
        to.n % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to.n % 64)) - 1;
    rows.assign(from.n * stride, ~std::uint64_t{0});
    for (std::size_t a = 0; a < from.n; ++a) {
        std::uint64_t* row = rows.data() + a * stride;
        if (stride > 0) {
            row[stride - 1] = lastWord;
        }
        forEachCell(from.masks[a], [&](int cell) {
            const std::uint64_t* c = cover.data() + static_cast<std::size_t>(cell) * stride;
            for (std::size_t w = 0; w < stride; ++w) {
                row[w] &= ~c[w];
            }
        });
    }
}

// Bits set, counted in the word itself: without a popcount instruction in the baseline
// target std::popcount becomes a library call, which took half the time.
inline std::uint64_t bitsIn(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return (x * 0x0101010101010101u) >> 56;
}

std::uint64_t commonBits(const std::uint64_t* a, const std::uint64_t* b, std::size_t n) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        k += bitsIn(a[i] & b[i]);
    }
    return k;
}

struct Tables {
    std::vector<std::uint64_t> xz, yz, xy, zy, cover;
};

// Adds to each set's weight the fleets of this group triple that contain it.
void countTriple(const Block& x, const Block& y, const Block& z, Tables& t) {
    const std::size_t wz = words(z.n), wy = words(y.n);
    fillCompatible(x, z, t.xz, wz, t.cover);
    fillCompatible(y, z, t.yz, wz, t.cover);
    fillCompatible(x, y, t.xy, wy, t.cover);
    fillCompatible(z, y, t.zy, wy, t.cover);
    for (std::size_t a = 0; a < x.n; ++a) {
        const std::uint64_t* xy = t.xy.data() + a * wy;
        const std::uint64_t* xz = t.xz.data() + a * wz;
        for (std::size_t b = 0; b < y.n; ++b) {
            if ((xy[b / 64] >> (b % 64)) & 1u) {
                const std::uint64_t k = commonBits(xz, t.yz.data() + b * wz, wz);
                x.weight[a] += k;
                y.weight[b] += k;
            }
        }
        for (std::size_t w = 0; w < wz; ++w) {
            for (std::uint64_t bits = xz[w]; bits != 0; bits &= bits - 1) {
                const std::size_t c = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                z.weight[c] += commonBits(xy, t.zy.data() + c * wy, wy);
            }
        }
    }
}

}  // namespace

bool volleysAgree(const Observation& seen, const std::array<std::uint16_t, SHIP_TYPES>& keys) {
    if (seen.rules.damageRule || seen.reading == VolleyReading::Ignored) {
        return true;
    }
    // Round r's fire power: the ships still afloat after round r - 1.
    for (int r = 1; r <= seen.rounds; ++r) {
        if (seen.foeLanded[static_cast<std::size_t>(r)] < 0) {
            continue;
        }
        int power = 0;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            power += seen.rules.attackPower[t] *
                     afloatAfter(keys[t], shipsOfType(seen.rules, static_cast<int>(t)), r - 1);
        }
        if (!volleyAgrees(seen, r, power, seen.reading)) {
            return false;
        }
    }
    return true;
}

bool countExactly(const Observation& seen, const Spaces& spaces, const DeductionOptions& options,
                  Deduction& out) {
    std::array<std::vector<Group>, SHIP_TYPES> groups;
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        groups[t] = groupsOf(spaces[t]);
    }
    struct Triple {
        std::array<Group, SHIP_TYPES> g;
    };
    std::vector<Triple> triples;
    std::uint64_t work = 0;
    std::size_t bytes = 0;
    for (const Group& a : groups[0]) {
        for (const Group& b : groups[1]) {
            for (const Group& c : groups[2]) {
                if (!volleysAgree(seen, {a.key, b.key, c.key})) {
                    continue;
                }
                triples.push_back({{a, b, c}});
                work += workOf(a.size(), b.size(), c.size());
                bytes = std::max(bytes, bytesOf(a.size(), b.size(), c.size()));
                if (work > options.exactWorkLimit || bytes > options.exactMemoryLimit) {
                    return false;
                }
            }
        }
    }

    // The sets' cells and weights, for all types together within the memory limit.
    std::size_t sets = 0;
    for (const TypeSpace& s : spaces) {
        sets += s.configs.size();
    }
    if (bytes + sets * (sizeof(CellMask) + sizeof(std::uint64_t)) > options.exactMemoryLimit) {
        return false;
    }
    std::array<std::vector<std::uint64_t>, SHIP_TYPES> weight;
    std::array<std::vector<CellMask>, SHIP_TYPES> masks;
    std::size_t held = 0;
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        weight[t].assign(spaces[t].configs.size(), 0);
        masks[t].reserve(spaces[t].configs.size());
        for (const Config& k : spaces[t].configs) {
            masks[t].push_back(maskOf(spaces[t], k));
        }
        held += weight[t].size() * (sizeof(std::uint64_t) + sizeof(CellMask));
    }
    Tables tables;
    for (const Triple& tr : triples) {
        std::array<Block, SHIP_TYPES> blocks;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            blocks[t] = {masks[t].data() + tr.g[t].begin, tr.g[t].size(),
                         weight[t].data() + tr.g[t].begin};
        }
        // The largest group goes into the bitsets.
        std::size_t big = 0;
        for (std::size_t t = 1; t < SHIP_TYPES; ++t) {
            if (blocks[t].n > blocks[big].n) {
                big = t;
            }
        }
        const Block& z = blocks[big];
        const Block& x = blocks[big == 0 ? 1 : 0];
        const Block& y = blocks[big == 2 ? 1 : 2];
        countTriple(x, y, z, tables);
    }
    held += 8 * (tables.xz.capacity() + tables.yz.capacity() + tables.xy.capacity() +
                 tables.zy.capacity() + tables.cover.capacity());

    out.fleets = 0;
    for (std::uint64_t w : weight[0]) {
        out.fleets += w;
    }
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        for (std::size_t i = 0; i < masks[t].size(); ++i) {
            const std::uint64_t w = weight[t][i];
            if (w != 0) {
                forEachCell(masks[t][i], [&](int cell) {
                    out.counts[t][static_cast<std::size_t>(cell)] += w;
                });
            }
        }
    }
    out.samples = out.fleets;
    out.method = DeductionMethod::Exact;
    out.workBytes += held;
    return true;
}

}  // namespace vomakl::deduction
