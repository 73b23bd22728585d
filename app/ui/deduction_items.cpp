#include "app/ui/deduction_items.h"

#include "game/computer/targeting.h"
#include "game/deduction/deduction.h"

namespace vomakl {

void DeductionItems::chooseComputerVolley(Game& game) {
    if (strongOn()) {
        foe_.chooseVolley(game);
        return;
    }
    vomakl::chooseComputerVolley(game);
    foe_.noteVolley(game);
}

void DeductionItems::roundStarted(const Game& game) {
    seen_.note(game);
    if (overlayOn()) {
        deduceNow(game);
    }
}

void DeductionItems::deduceNow(const Game& game) {
    shading_ = radarShadingOf(deduce(observe(game, seen_)));
}

}  // namespace vomakl
