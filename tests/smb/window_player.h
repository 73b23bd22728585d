#pragma once
// A player at a game window against a vomakl-robot process: joins as the network player,
// places the fleet upright in column 9 of a 10 x 10 board, and fires whole volleys along
// the rows, never twice at a cell. For the window's match on a share and its benchmark.

#include "net/ui/entry_dialog.h"
#include "tests/main_window/run_fixture.h"

namespace vomakl::runtest {

inline bool joinAndPlace(Player& p, ui::UiTestDriver& d, Answers& answers) {
    answers.entryButton(p.main(), ENTRY_NETWORK_BUTTON);
    if (!d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 20000)) {
        return false;
    }
    p.dragShip(d, 0, 9, 0, true);
    p.dragShip(d, 1, 9, 4, true);
    p.dragShip(d, 2, 9, 7, true);
    return p.fire(d) && p.game().phase == PHASE_WAIT_FLEET;
}

// Marks the round's whole volley from cell number next on and fires it.
inline bool fireAlongTheRows(Player& p, ui::UiTestDriver& d, int& next) {
    for (int k = 0; k < p.game().volleySize && next < 100; ++k, ++next) {
        d.press(p.main(), ui::MouseButton::Left, p.radarCell(next % 10, next / 10));
    }
    return p.fire(d);
}

}  // namespace vomakl::runtest
