#pragma once
// The balloon (NetWClass): a small framed child window on the main window just below the
// boards. It shows a received chat text, a waiting notice, the hit report of a round, or
// "WAVE再生" for a received WAV message. The player can drag it around with the mouse.
// Its content is the game's balloon state and messageText; it keeps only the drag.

#include <string_view>

#include "game/state.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/types.h"
#include "platform/ui/window.h"

namespace vomakl {

// The text colour of a balloon mode: black for texts and WAV messages, red for the waiting
// notices, blue for the hit report.
ui::Colour balloonTextColour(int mode);

class Balloon : public ui::Window {
  public:
    Balloon(ui::Application& app, Game& game) : ui::Window(app), game_(game) {}

    // Start-up: a hidden child of the main window, zero-sized, without the input method.
    bool create(ui::Window& main);

    // Messages 1030 and 1031: the notice (CP932) and "しばらくお待ちください。" in red, the
    // balloon widthInLabels label widths wide; shown and repainted at once.
    void showBalloonNotice(std::string_view noticeCp932, int widthInLabels);
    // The network poll has read a message into messageText and set the balloon's mode and
    // lines (applyReceivedMessage): placed, shown and repainted at once. Playing a WAV
    // message is the caller's.
    void showReceivedMessage();
    // resolveVolley has written the hit report into the balloon state: placed (moved left
    // when the main window is narrow), shown and repainted at once.
    void showHitReport();

  protected:
    void onEraseBackground(ui::Canvas& canvas) override;
    void onPaint(ui::Canvas& canvas) override;
    void onLeftDown(Point p) override;
    void onMouseMove(Point p) override;
    void onLeftUp(Point p) override;

  private:
    void showAt(int x, int y, int width, int height);

    Game& game_;
    bool dragging_ = false;
    Point pressPoint_;  // client pixels
};

}  // namespace vomakl
