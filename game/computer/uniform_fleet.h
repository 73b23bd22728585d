#pragma once
// A fleet laid out uniformly at random among every legal layout: each of the rules' ships
// wholly on the board, no two sharing a cell (touching is allowed), none on a taken cell.
// Every legal layout is exactly as likely as any other, so nothing about the layout can be
// read from how it was made.
//
// Loose fleets are drawn by rejection (each ship uniform over its type's free placements,
// the draw kept only when no two overlap); when that keeps failing, the layouts are counted
// exactly, cell by cell with the cells the next three rows already hold as the state, and
// one is drawn by its count. Both ways give the same, uniform, distribution, and the count
// tells at once when no layout exists.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/state.h"

namespace vomakl {

// Cells that no ship may cover, addressed c * 10 + r as in Grid.
using TakenCells = std::array<bool, GRID_SIZE * GRID_SIZE>;

// A source of uniformly random 64-bit words.
using RandomWords = std::function<std::uint64_t()>;

struct UniformFleetOptions {
    // Rejection draws tried before the exact count. Only tests need another value: 0 counts
    // at once, which is quick on small or crowded boards but not on a loose 10 x 10.
    std::uint64_t rejectionTries = 20000;
};

// The rules' ships (board held to 4..10, 0..3 ships of a type) laid out uniformly among the
// legal layouts that avoid the taken cells: every Battleship, then every Cruiser, then every
// Destroyer, as foePlacements holds them. Nothing when no such layout exists.
std::optional<std::vector<ShipPlacement>> uniformFleet(const RuleSet& rules,
                                                       const TakenCells& taken,
                                                       const RandomWords& random,
                                                       const UniformFleetOptions& options = {});

// The number of those layouts, exact, by the count (for tests and reports on boards of up to
// about 7 x 7 or crowded ones). Nine ships of up to 180 placements each may need more than
// 64 bits.
__extension__ typedef unsigned __int128 FleetCount;
FleetCount countFleets(const RuleSet& rules, const TakenCells& taken);

// Words made of the game's own generator (five draws of 15 bits each).
RandomWords wordsFrom(Rand15& rand);

}  // namespace vomakl
