#pragma once
// The judgement panel (HanteiWClass): a small child window under the radar board that shows
// the shots still to mark in this round and how much of each type of the opponent's fleet
// is left. It has no state of its own and reads the game each time it paints.

#include "game/state.h"
#include "geometry/geometry.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/window.h"

namespace vomakl {

class JudgementPanel : public ui::Window {
  public:
    JudgementPanel(ui::Application& app, const Game& game, const BoardMetrics& metrics)
        : ui::Window(app), game_(game), metrics_(metrics) {}

    // Start-up: a hidden child of the main window, zero-sized, without the input method.
    bool create(ui::Window& main);
    // Game set-up: under the radar board, still hidden (the placement confirmation shows it).
    void place();
    // startRound and every marking or unmarking of a target: repainted at once.
    void repaintNow();

  protected:
    void onEraseBackground(ui::Canvas& canvas) override;
    void onPaint(ui::Canvas& canvas) override;

  private:
    const Game& game_;
    const BoardMetrics& metrics_;
};

}  // namespace vomakl
