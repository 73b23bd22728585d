#pragma once
// Where the enemy's ships may be, from what the player has been told (an Observation).
//
// Every legal fleet is equally likely beforehand: the rules' ships, each wholly on the
// board, no two sharing a cell (touching is allowed, as in the game's own placement).
// A fleet agrees with what was told when its ships give the reported hits per type and
// round, and the enemy's fire power of every round fits the shots that landed (without the
// damage rule it tells how many ships of each power had sunk; with it, it follows from the
// hits alone). A count the enemy could not have fired under one reading of its volleys
// moves the deduction to the next (see VolleyReading).
//
// The figures are exact (every agreeing fleet counted) when the count fits the work
// limit. Otherwise they are frequencies over fleets drawn by a Markov chain among the
// agreeing ones for a capped time: each step proposes a new fleet, a new set of one type's
// ships or one ship moved to a place with the same shots, and keeps it when it agrees, so
// the chain stays uniform over the agreeing fleets. The number of agreeing fleets is then
// estimated from fleets drawn independently, and both estimates carry their error.

#include <array>
#include <cstdint>
#include <vector>

#include "game/deduction/observation.h"

namespace vomakl {

enum class DeductionMethod { Exact, Sampled };
enum class CellProof : std::uint8_t { Open, Empty, Ship };  // Ship: holds a ship in every fleet

struct DeductionOptions {
    bool forceSampling = false;
    std::uint64_t seed = 1;
    double sampleMs = 8.0;                // the sampler's time; it stops at maxSteps too
    std::uint64_t maxSteps = 4000000;     // the chain's steps
    std::uint64_t maxSamples = 0;         // when not 0: stop after this many fleets drawn
    std::uint64_t exactWorkLimit = 60000000;  // word operations of the exact count
    std::size_t exactMemoryLimit = 4u << 20;  // bytes of its tables
    std::size_t listLimit = 250000;           // sets of one type's ships listed
};

struct Deduction {
    DeductionMethod method = DeductionMethod::Exact;
    VolleyReading reading = VolleyReading::Full;  // the reading the figures hold under
    // Exact: the agreeing fleets. Sampled: their estimated number (0 when no fleet was
    // found, or none of the independent draws agreed, so no estimate could be made).
    std::uint64_t fleets = 0;
    // The fleets the figures are counted over: every agreeing fleet (exact) or the fleets
    // the chain drew. 0: no fleet agrees with what was told (or none was found), and every
    // figure below is 0.
    std::uint64_t samples = 0;
    // Sampled only: the relative standard error of `fleets` (infinite when not estimated),
    // and the largest standard error of a cell's probability, from batches of the chain.
    double fleetsError = 0.0;
    double probabilityError = 0.0;
    // Fleets (of those counted or drawn) with a ship of type t on cell c * 10 + r.
    std::array<std::array<std::uint64_t, BOARD_CELLS>, SHIP_TYPES> counts{};
    std::array<std::array<double, BOARD_CELLS>, SHIP_TYPES> typeProbability{};
    std::array<double, BOARD_CELLS> shipProbability{};
    // Proven by logic (sampled) or by the exact count, for shot and unshot cells alike: a
    // shot cell proven Ship was a hit, one proven Empty a miss.
    std::array<CellProof, BOARD_CELLS> proof{};
    std::size_t workBytes = 0;  // the largest working memory the engine held

    bool agrees() const { return samples > 0; }
};

Deduction deduce(const Observation& seen, const DeductionOptions& options = {});

// Up to `fleets` fleets drawn among the agreeing ones (uniformly, by the chain above, some
// steps apart; within the sampler's time and steps), each as its ships in type order. Under
// the same readings as deduce; empty when no fleet was found.
std::vector<std::vector<ShipPlacement>> drawFleets(const Observation& seen, std::size_t fleets,
                                                   const DeductionOptions& options = {});

}  // namespace vomakl
