/*
 * Renders a finished deduction as plain text; the chances and proofs are taken as they come.
 * deductionReport appends to one string in printing order: the fleet count, the sampler's line if
 * there was sampling, the reading, the boards and the lists of certain cells. The board helper
 * owns the grid layout and asks a callback for the text of each cell, so the overall and per type
 * boards line up alike. Cells are indexed column first with a stride of GRID_SIZE, whatever the
 * board size.
 */
#include "tools/deduce/report.h"

#include <cstdio>

#include "game/rules.h"

namespace vomakl {
namespace {

// Any value other than Full and AtLeast prints as "ignored", so a new reading needs its own case
// here.
const char* readingName(VolleyReading r) {
    return r == VolleyReading::Full ? "full" : r == VolleyReading::AtLeast ? "atleast" : "ignored";
}

// cell must return text six characters wide to stay under the "%6d" column heads; the three spaces
// after the title match the "%3d" row numbers.
template <class Cell>
void board(std::string& out, const char* title, int n, Cell&& cell) {
    out += title;
    out += "\n   ";
    char buf[32];
    for (int c = 0; c < n; ++c) {
        std::snprintf(buf, sizeof buf, "%6d", c);
        out += buf;
    }
    out += "\n";
    for (int r = 0; r < n; ++r) {
        std::snprintf(buf, sizeof buf, "%3d", r);
        out += buf;
        for (int c = 0; c < n; ++c) {
            out += cell(static_cast<std::size_t>(c * GRID_SIZE + r));
        }
        out += "\n";
    }
}

// A chance from 0 to 1 fills five characters and is padded to six: 0.5 gives " 0.500". Rounding
// can show 0.9996 as 1.000, so a board alone doesn't prove a cell.
std::string chance(double p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%6.3f", p);
    return buf;
}

}  // namespace

std::string deductionReport(const Observation& seen, const Deduction& d) {
    const int n = clampRules(seen.rules).boardSize;
    std::string out;
    char buf[256];
    if (!d.agrees()) {
        return "fleets: 0 (no fleet agrees with the history)\n";
    }
    if (d.method == DeductionMethod::Exact) {
        std::snprintf(buf, sizeof buf, "fleets: %llu (exact)\n",
                      static_cast<unsigned long long>(d.fleets));
    } else if (d.fleets == 0) {
        // Printing a count of 0 here would read as no fleet agreeing, which the early return has
        // already ruled out.
        std::snprintf(buf, sizeof buf,
                      "fleets: not estimated (sampled: %llu fleets drawn, none of the "
                      "independent draws agreed)\n",
                      static_cast<unsigned long long>(d.samples));
    } else {
        // fleetsError is a fraction, so 0.05 prints as 5.0%.
        std::snprintf(buf, sizeof buf, "fleets: ~%.4g (estimated, relative error %.1f%%)\n",
                      static_cast<double>(d.fleets), 100.0 * d.fleetsError);
    }
    out += buf;
    if (d.method == DeductionMethod::Sampled) {
        std::snprintf(buf, sizeof buf,
                      "sampled: %llu fleets drawn, largest standard error of a chance %.4f\n",
                      static_cast<unsigned long long>(d.samples), d.probabilityError);
        out += buf;
    }
    out += std::string("reading: ") + readingName(d.reading) + "\n";
    out += "\n";
    board(out, "ship (column across, row down)", n, [&](std::size_t i) { return chance(d.shipProbability[i]); });
    static const char* const titles[] = {"battleship", "cruiser", "destroyer"};
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        out += "\n";
        board(out, titles[t], n, [&](std::size_t i) { return chance(d.typeProbability[t][i]); });
    }
    std::string ships, water;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const auto i = static_cast<std::size_t>(c * GRID_SIZE + r);
            std::snprintf(buf, sizeof buf, " %d,%d", c, r);
            // Certainty is taken from the proof, not from a rounded chance. Ship cells are listed
            // even when already fired at, empty ones only while shotRound is 0.
            if (d.proof[i] == CellProof::Ship) {
                ships += buf;
            } else if (d.proof[i] == CellProof::Empty && seen.shotRound[i] == 0) {
                water += buf;
            }
        }
    }
    out += "\ncertain ship cells:" + (ships.empty() ? std::string(" none") : ships) + "\n";
    out += "certain empty cells not fired at:" + (water.empty() ? std::string(" none") : water) + "\n";
    return out;
}

}  // namespace vomakl
