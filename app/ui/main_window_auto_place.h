#pragma once
// おまかせ配置: the ships still in the dock placed for the player, at a layout chosen
// uniformly among every layout that fits beside the ships already on the board.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/ui/board_view.h"
#include "game/computer/uniform_fleet.h"
#include "game/state.h"

namespace vomakl {

// Each ship of the dock (by record, in record order) with the cell and orientation it goes
// to: no ship off the board, none on a cell a placed ship takes, no two on one cell. An
// empty list when the dock is empty; nothing when the ships cannot all be placed.
using DockPlacements = std::vector<std::pair<int, ShipPlacement>>;
std::optional<DockPlacements> chooseDockPlacements(const Table& table, const RandomWords& random);

// The notice when they cannot (CP932): "残りの艦を置ける場所がありません".
std::string dockCannotBePlacedText();

}  // namespace vomakl
