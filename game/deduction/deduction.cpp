/*
 * Turns what a player has seen of the enemy into ship probabilities per cell, or into sample
 * fleets. Both public functions first hold the input to range, then build one space per ship type,
 * once, before trying the volley readings from seen.reading towards Ignored. They stop at the
 * first reading that yields a fleet. In deduce the exact count or the sampler fills the raw
 * counts, which are turned into shares and proofs only after the loop.
 */
#include "game/deduction/deduction.h"

#include <algorithm>

#include "game/deduction/engine.h"
#include "game/rules.h"
#include "game/ships.h"

namespace vomakl {
namespace {

using deduction::Spaces;

// Outside input held to what a match can show: the rules in the rule dialog's ranges, the
// rounds in 0..30 and the shots on the board in the resolved rounds.
Observation heldToRange(const Observation& raw) {
    Observation seen = raw;
    seen.rules = clampRules(raw.rules);
    seen.rounds = std::clamp(raw.rounds, 0, MAX_ROUNDS);
    // Taken from the clamped rules, so the board test below can't use a size out of range.
    const int n = seen.rules.boardSize;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        auto& shot = seen.shotRound[static_cast<std::size_t>(cell)];
        const bool onBoard = cell / GRID_SIZE < n && cell % GRID_SIZE < n;
        if (!onBoard || shot < 1 || shot > seen.rounds) {
            shot = 0;
        }
    }
    return seen;
}

// With the damage rule the enemy's fire power follows from the hits alone: round r's from
// the cells intact after round r - 1.
bool damagedVolleysAgree(const Observation& seen) {
    // Ship cells of each type not yet hit, starting at ships times length.
    std::array<int, SHIP_TYPES> intact{};
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        intact[t] = shipsOfType(seen.rules, static_cast<int>(t)) * shipLength[t];
    }
    for (int r = 1; r <= seen.rounds; ++r) {
        int volley = 0;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            // Power shrinks with the share of intact cells, rounded half up per type before
            // summing. With 5 cells intact, power 3 and length 4, tenths is 150 / 4 = 37 and the
            // type adds (37 + 5) / 10 = 4 shots. The max keeps reported hits beyond the type's
            // cells from giving negative power.
            const int tenths = (std::max(0, intact[t]) * seen.rules.attackPower[t] * 10) /
                               shipLength[t];
            volley += (tenths + 5) / 10;
            // Subtracted only after the volley is taken, so round r's hits first weaken round r +
            // 1.
            intact[t] -= seen.hits[t][static_cast<std::size_t>(r)];
        }
        if (!volleyAgrees(seen, r, volley, seen.reading)) {
            return false;
        }
    }
    return true;
}

void finish(const Spaces& spaces, Deduction& out) {
    // Leaves the probabilities and proofs at their defaults and avoids dividing by zero.
    if (out.samples == 0) {
        out.counts = {};
        return;
    }
    const double all = static_cast<double>(out.samples);
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        std::uint64_t ship = 0;
        bool reachable = false;
        bool certain = false;
        for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
            // Ships never share a cell, so a fleet adds at most one here. The sum thus reaches
            // samples only when every counted fleet covers the cell.
            ship += out.counts[t][i];
            out.typeProbability[t][i] = static_cast<double>(out.counts[t][i]) / all;
            reachable = reachable || spaces[t].reach.has(cell);
            certain = certain || (spaces[t].listed && spaces[t].always.has(cell));
        }
        out.shipProbability[i] = static_cast<double>(ship) / all;
        if (out.method == DeductionMethod::Exact) {
            out.proof[i] = ship == 0            ? CellProof::Empty
                           : ship == out.samples ? CellProof::Ship
                                                : CellProof::Open;
        } else {
            // A cell that no drawn fleet covered may just have been missed, so sampled proofs rest
            // on the type spaces and not on the counts.
            out.proof[i] = !reachable ? CellProof::Empty
                           : certain  ? CellProof::Ship
                                      : CellProof::Open;
        }
    }
}

// Each type's space; false when no set of some type fits its hits.
bool buildSpaces(const Observation& seen, const DeductionOptions& options, Spaces& spaces,
                 bool& allListed, std::size_t& held) {
    allListed = true;
    held = 0;
    for (int t = 0; t < SHIP_TYPES; ++t) {
        auto& s = spaces[static_cast<std::size_t>(t)];
        if (!deduction::buildTypeSpace(seen, t, !seen.rules.damageRule, options.listLimit, s)) {
            return false;
        }
        // Only a listed type proves by an empty list that nothing fits; an unlisted one goes on to
        // the sampler.
        if (s.listed && s.configs.empty()) {
            return false;
        }
        allListed = allListed && s.listed;
        held += s.placements.capacity() * sizeof(deduction::Placement) +
                s.configs.capacity() * sizeof(deduction::Config);
    }
    return true;
}

}  // namespace

Deduction deduce(const Observation& raw, const DeductionOptions& options) {
    Observation seen = heldToRange(raw);
    Deduction out;
    Spaces spaces;
    bool allListed = true;
    std::size_t held = 0;
    if (!buildSpaces(seen, options, spaces, allListed, held)) {
        // Samples is still 0 here, so agrees() is false for the caller.
        return out;
    }
    // The readings of the enemy's volleys, strictest first, until a fleet agrees.
    for (int reading = static_cast<int>(seen.reading);
         reading <= static_cast<int>(VolleyReading::Ignored); ++reading) {
        seen.reading = static_cast<VolleyReading>(reading);
        // Under the damage rule volleysAgree accepts everything, so this is where the volleys are
        // checked. Ignored always passes.
        if (seen.rules.damageRule && !damagedVolleysAgree(seen)) {
            continue;
        }
        out = Deduction{};
        out.workBytes = held;
        out.reading = seen.reading;
        // When a limit is exceeded countExactly returns false with out untouched, and the sampler
        // takes over. A finished count of zero fleets is still exact, so it moves on to the next
        // reading without sampling.
        const bool exact = !options.forceSampling && allListed &&
                           deduction::countExactly(seen, spaces, options, out);
        if (!exact) {
            deduction::sampleFleets(seen, spaces, options, out);
        }
        if (out.agrees()) {
            break;
        }
    }
    finish(spaces, out);
    return out;
}

std::vector<std::vector<ShipPlacement>> drawFleets(const Observation& raw, std::size_t fleets,
                                                   const DeductionOptions& options) {
    Observation seen = heldToRange(raw);
    Spaces spaces;
    bool allListed = true;
    std::size_t held = 0;
    if (!buildSpaces(seen, options, spaces, allListed, held)) {
        return {};
    }
    for (int reading = static_cast<int>(seen.reading);
         reading <= static_cast<int>(VolleyReading::Ignored); ++reading) {
        seen.reading = static_cast<VolleyReading>(reading);
        if (seen.rules.damageRule && !damagedVolleysAgree(seen)) {
            continue;
        }
        // Rejected steps leave the fleet as it was, so fleets are taken 8 steps apart. Time or
        // steps may run out first, giving fewer than asked.
        auto drawn = deduction::chainFleets(seen, spaces, fleets, 8, options);
        if (!drawn.empty()) {
            return drawn;
        }
    }
    return {};
}

}  // namespace vomakl
