#pragma once
// One player's boards as the main window lays them out: the game they show, the measures
// they are drawn by, and the own ships as sprites. The game itself knows its ships only by
// their cells (Game::ownPlacements); the board writes them there from the sprites.

#include <array>

#include "game/state.h"
#include "geometry/geometry.h"

namespace vomakl {

// One own ship as a sprite. The saved background of the sprite belongs to the screen side,
// which keeps it beside the record by index.
struct ShipRecord {
    int type = -1;  // ShipType, or -1 for an empty entry
    int attackPower = 0;
    int orientation = HORIZONTAL;  // any value other than 0 reads as vertical
    int posX = 0, posY = 0;        // top-left corner of the sprite, main window client pixels
    int homeX = 0, homeY = 0;      // home position in the dock
};

inline constexpr int REVEAL_RECORD = 9;  // fleetRecords[9] draws the opponent's ships

struct Table {
    explicit Table(Game& g) : game(g) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Game& game;
    BoardMetrics metrics;                       // fixed at start-up
    std::array<ShipRecord, 10> fleetRecords{};  // 0..8 own ships, 9 the reveal record

    BoardGeometry geometry() const { return boardGeometry(metrics, game.boardSize()); }
    ShipRecord& record(int index) { return fleetRecords[static_cast<std::size_t>(index)]; }
    const ShipRecord& record(int index) const {
        return fleetRecords[static_cast<std::size_t>(index)];
    }
};

// The own placements from the sprites, as the fleet file gives them: each record's type and
// orientation and the fleet cell nearest to its sprite (snapToFleetCell), empty records too.
void noteOwnPlacements(Table& table);

}  // namespace vomakl
