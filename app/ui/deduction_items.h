#pragma once
// The two items of the settings menu beyond the original game, both stored per player and
// off by default: the deduction overlay on the radar board ("推理表示", key SUIRI) and the
// stronger computer as the opponent ("コンピュータ：強", key COMKYO). With both off the
// match is played and drawn exactly as without them.

#include "app/settings.h"
#include "board/ui/radar_overlay.h"
#include "game/computer/strong_foe.h"
#include "game/notices.h"
#include "game/deduction/observation.h"
#include "game/state.h"

namespace vomakl {

class DeductionItems {
  public:
    // Game set-up: both items as the player's section holds them ("1" is on).
    void load(const Settings& settings);
    bool overlayOn() const { return overlayOn_; }
    bool strongOn() const { return strongOn_; }
    // The menu: flips an item and stores it.
    void toggleOverlay(Settings& settings);
    void toggleStrong(Settings& settings);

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
    const RadarShading* shading() const { return overlayOn_ ? &shading_ : nullptr; }

  private:
    void deduceNow(const Game& game);

    bool overlayOn_ = false;
    bool strongOn_ = false;
    RadarShading shading_{};
    StrongFoe foe_;
};

}  // namespace vomakl
