#pragma once
// The match table (RoundWClass, "対戦結果"): a captioned pop-up that lists round by round
// how many shots of the player's volley hit each type of the opponent's fleet. Shown and
// hidden by the player; where it stood is remembered between runs ("RWIN").

#include <optional>
#include <string_view>

#include "game/state.h"
#include "geometry/geometry.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/window.h"
#include "screen/pull_on_screen.h"

namespace vomakl {

class MatchTable : public ui::Window {
  public:
    MatchTable(ui::Application& app, const Game& game, const BoardMetrics& metrics)
        : ui::Window(app), game_(game), metrics_(metrics) {}

    // Start-up: a hidden pop-up owned by the main window at (0, 0), half as wide again as
    // the table, without the input method. The rules must be read already.
    bool create(ui::Window& main);
    // Game set-up: to the stored "RWIN" corner with the fitted width, or centred over the
    // main window with the size it has; still hidden.
    void placeForMatch(std::string_view rwin, const ui::Window& main);
    // resolveVolley, while currentRound is still the round just resolved.
    void repaintNow();

    // The outer rectangle (screen pixels) of the last move while not minimised, for "RWIN"
    // at closing (rwinValue). Nothing before the game set-up has placed the window.
    const std::optional<Rect>& recordedRect() const { return recorded_; }

  protected:
    void onMove(int x, int y) override;
    void onEraseBackground(ui::Canvas& canvas) override;
    void onPaint(ui::Canvas& canvas) override;

  private:
    void record();

    const Game& game_;
    const BoardMetrics& metrics_;
    bool created_ = false;  // the move at creation is no placement
    std::optional<Rect> recorded_;
};

}  // namespace vomakl
