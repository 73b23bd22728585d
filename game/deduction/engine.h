#pragma once
// The two ways of the deduction over the three types' spaces.

#include <array>

#include "game/deduction/deduction.h"
#include "game/deduction/type_space.h"

namespace vomakl::deduction {

using Spaces = std::array<TypeSpace, SHIP_TYPES>;

// Whether fleets with these sink keys per type give the seen volley sizes (no damage rule).
bool volleysAgree(const Observation& seen, const std::array<std::uint16_t, SHIP_TYPES>& keys);

// The exact count over listed spaces: fills counts and fleets. Returns false (leaving out
// untouched) when it would exceed the work or memory limit.
bool countExactly(const Observation& seen, const Spaces& spaces, const DeductionOptions& options,
                  Deduction& out);

// Draws fleets uniformly among the agreeing ones: fills counts and fleets.
void sampleFleets(const Observation& seen, const Spaces& spaces, const DeductionOptions& options,
                  Deduction& out);

// Fleets drawn by the same chain, every `gap` steps apart; empty when none was found.
std::vector<std::vector<ShipPlacement>> chainFleets(const Observation& seen, const Spaces& spaces,
                                                    std::size_t fleets, std::uint64_t gap,
                                                    const DeductionOptions& options);

}  // namespace vomakl::deduction
