#pragma once
// Where the enemy's ships may be, from what the player has seen (an Observation).
//
// Every legal fleet is equally likely beforehand: the rules' ships, each wholly on the
// board, no two sharing a cell (touching is allowed, as in the game's own placement).
// A fleet agrees with what was seen when its ships give the seen hits per type and round,
// and the volley sizes the enemy fired at (without the damage rule they tell how many ships
// of each power had sunk; with it they follow from the hits alone).
//
// The figures are exact (every agreeing fleet counted) when the count fits the work
// limit; otherwise they are frequencies over fleets drawn uniformly from the agreeing ones
// by rejection, which is unbiased.

#include <array>
#include <cstdint>

#include "game/deduction/observation.h"

namespace vomakl {

enum class DeductionMethod { Exact, Sampled };
enum class CellProof : std::uint8_t { Open, Empty, Ship };  // Ship: holds a ship in every fleet

struct DeductionOptions {
    bool forceSampling = false;
    std::uint64_t seed = 1;
    std::uint64_t samples = 6000;         // fleets to draw when sampling
    std::uint64_t maxAttempts = 3000000;  // draws tried before sampling gives up
    std::uint64_t exactWorkLimit = 60000000;  // word operations of the exact count
    std::size_t exactMemoryLimit = 4u << 20;  // bytes of its tables
    std::size_t listLimit = 250000;           // sets of one type's ships listed
};

struct Deduction {
    DeductionMethod method = DeductionMethod::Exact;
    // Exact: the agreeing fleets. Sampled: the fleets drawn. 0: no fleet agrees with what
    // was seen (or none was found), and every figure below is 0.
    std::uint64_t fleets = 0;
    // Fleets (of those counted or drawn) with a ship of type t on cell c * 10 + r.
    std::array<std::array<std::uint64_t, BOARD_CELLS>, SHIP_TYPES> counts{};
    std::array<std::array<double, BOARD_CELLS>, SHIP_TYPES> typeProbability{};
    std::array<double, BOARD_CELLS> shipProbability{};
    // Proven by logic (sampled) or by the exact count, for shot and unshot cells alike: a
    // shot cell proven Ship was a hit, one proven Empty a miss.
    std::array<CellProof, BOARD_CELLS> proof{};
    std::size_t workBytes = 0;  // the largest working memory the engine held

    bool agrees() const { return fleets > 0; }
};

Deduction deduce(const Observation& seen, const DeductionOptions& options = {});

}  // namespace vomakl
