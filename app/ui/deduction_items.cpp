#include "app/ui/deduction_items.h"

#include "game/computer/placement.h"
#include "game/computer/strong_fleet.h"
#include "game/computer/targeting.h"
#include "game/deduction/deduction.h"

namespace vomakl {

void DeductionItems::load(const Settings& settings) {
    overlayOn_ = settings.readSetting(SETTING_BUFFER, KEY_SUIRI) == "1";
    strongOn_ = settings.readSetting(SETTING_BUFFER, KEY_COMKYO) == "1";
}

void DeductionItems::toggleOverlay(Settings& settings) {
    overlayOn_ = !overlayOn_;
    settings.writeSetting(KEY_SUIRI, overlayOn_ ? "1" : "0");
}

void DeductionItems::toggleStrong(Settings& settings) {
    strongOn_ = !strongOn_;
    settings.writeSetting(KEY_COMKYO, strongOn_ ? "1" : "0");
}

void DeductionItems::placeComputerFleet(Game& game, Notices& notices) const {
    drawComputerStyles(game);
    if (strongOn_) {
        placeStrongFleet(game, notices);
    } else {
        vomakl::placeComputerFleet(game, notices);
    }
}

void DeductionItems::chooseComputerVolley(Game& game) {
    if (strongOn_) {
        foe_.chooseVolley(game);
        return;
    }
    vomakl::chooseComputerVolley(game);
    foe_.noteVolley(game);
}

void DeductionItems::roundStarted(const Game& game) {
    if (overlayOn_) {
        deduceNow(game);
    }
}

void DeductionItems::deduceNow(const Game& game) {
    shading_ = radarShadingOf(deduce(observe(game)));
}

}  // namespace vomakl
