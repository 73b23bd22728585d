#pragma once
// The two items of the settings menu beyond the original game, both stored per player and
// off by default: the deduction overlay on the radar board ("推理表示", key SUIRI) and the
// stronger computer as the opponent ("コンピュータ：強", key COMKYO). With both off the
// match is played and drawn exactly as without them.

#include "app/toggles.h"
#include "board/ui/radar_overlay.h"
#include "game/computer/strong_foe.h"
#include "game/deduction/observation.h"
#include "game/notices.h"
#include "game/state.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace vomakl {

class DeductionItems {
  public:
    // The items are the player's switches Toggle::Deduction and Toggle::StrongComputer.
    explicit DeductionItems(const PlayerToggles& toggles) : toggles_(toggles) {}
    bool overlayOn() const { return toggles_.on(Toggle::Deduction); }
    bool strongOn() const { return toggles_.on(Toggle::StrongComputer); }

    // The computer's fleet at match start: its styles drawn, then the stronger computer's
    // uniform layout when its item is on, else the game's own placement.
    void placeComputerFleet(Game& game, Notices& notices) const;

    // The computer's volley of the round: the stronger computer's when its item is on,
    // else the game's own computer's, whose hits are kept so that the stronger one can take
    // over in a later round.
    void chooseComputerVolley(Game& game);

    // After startRound (round 1 and every resolution): with the overlay on, deduces anew
    // from what the player has been told.
    void roundStarted(const Game& game);

    // The overlay's figures, or none while it is off.
    const RadarShading* shading() const { return overlayOn() ? &shading_ : nullptr; }

    // Where the overlay's legend may stand on the main window: below the judgement panel
    // and left of the fire button, as they stand now.
    static Rect legendArea(const ui::Window& main, const ui::Window& panel,
                           const ui::Control& fireButton);

  private:
    void deduceNow(const Game& game);

    const PlayerToggles& toggles_;
    RadarShading shading_{};
    StrongFoe foe_;
};

}  // namespace vomakl
