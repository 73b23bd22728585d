// おまかせ配置 as the main window runs it: the choice of the layout, and the menu command.

#include "app/ui/main_window_auto_place.h"

#include "app/ui/main_window.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

std::optional<DockPlacements> chooseDockPlacements(const Table& table, const RandomWords& random) {
    const Game& game = table.game;
    RuleSet rest = game.rules;
    rest.boardSize = game.boardSize();
    rest.shipCount = {0, 0, 0};
    std::vector<int> dock;
    for (int i = 0; i < MAX_SHIPS; ++i) {
        const ShipRecord& ship = table.fleetRecords[static_cast<std::size_t>(i)];
        if (isShipType(ship.type) && ship.posX == ship.homeX && ship.posY == ship.homeY) {
            dock.push_back(i);
            ++rest.shipCount[static_cast<std::size_t>(ship.type)];
        }
    }
    DockPlacements out;
    if (dock.empty()) {
        return out;
    }
    TakenCells taken{};
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            taken[static_cast<std::size_t>(c * GRID_SIZE + r)] = game.myFleet.at(c, r) != NO_SHIP;
        }
    }
    const auto layout = uniformFleet(rest, taken, random);
    if (!layout) {
        return std::nullopt;
    }
    // The layout lists every Battleship, then every Cruiser, then every Destroyer; the dock's
    // records of a type take that type's places in order.
    std::vector<bool> used(layout->size(), false);
    for (const int i : dock) {
        const int type = table.fleetRecords[static_cast<std::size_t>(i)].type;
        for (std::size_t k = 0; k < layout->size(); ++k) {
            if (!used[k] && (*layout)[k].type == type) {
                used[k] = true;
                out.emplace_back(i, (*layout)[k]);
                break;
            }
        }
    }
    return out;
}

std::string dockCannotBePlacedText() {
    return "残りの艦を置ける場所がありません"_sj;
}

void MainWindow::placeTheDockForMe() {
    // After a drop whose click still waits: the layout is chosen beside the ship it lands.
    view_.whenDropped([this] {
        if (game_.phase != PHASE_PLACEMENT) {
            return;
        }
        const std::optional<DockPlacements> ships =
            chooseDockPlacements(view_.table(), wordsFrom(game_.rand));
        if (!ships) {
            notices_.showCaution(dockCannotBePlacedText());
            return;
        }
        view_.placeDockShips(*ships);
    });
}

}  // namespace vomakl
