/*
 * Sends the computer's two decisions, its fleet and its volley, to the stronger or the ordinary
 * computer, and works out the radar overlay's shading. The switches are asked at each call, so the
 * opponent can change between rounds of one match.
 */
#include "app/ui/deduction_items.h"

#include "game/computer/placement.h"
#include "game/computer/strong_fleet.h"
#include "game/computer/targeting.h"
#include "game/deduction/deduction.h"

namespace vomakl {

void DeductionItems::placeComputerFleet(Game& game, Notices& notices) const {
    drawComputerStyles(game);
    if (strongOn()) {
        placeStrongFleet(game, notices);
    } else {
        // The qualifier is needed: a bare name would find this member first and call itself
        // without end. The same holds for chooseComputerVolley below.
        vomakl::placeComputerFleet(game, notices);
    }
}

void DeductionItems::chooseComputerVolley(Game& game) {
    if (strongOn()) {
        foe_.chooseVolley(game);
        return;
    }
    vomakl::chooseComputerVolley(game);
    // Comes after the choice, since it is the volley just chosen that foe_ has to note.
    foe_.noteVolley(game);
}

void DeductionItems::roundStarted(const Game& game) {
    if (overlayOn()) {
        deduceNow(game);
    }
}

Rect DeductionItems::legendArea(const ui::Window& main, const ui::Window& panel,
                                const ui::Control& fireButton) {
    const Rect outer = panel.rect();
    // The panel's rectangle is in screen pixels and the legend's in the main window's client
    // pixels; only the corner needs converting, as the size is the same in both.
    const Point at = main.screenToClient({outer.left, outer.top});
    return overlayLegendArea(main.clientRect(),
                             Rect::xywh(at.x, at.y, outer.width(), outer.height()),
                             fireButton.rect());
}

void DeductionItems::deduceNow(const Game& game) {
    shading_ = radarShadingOf(deduce(observe(game)));
}

}  // namespace vomakl
