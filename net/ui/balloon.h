#pragma once
// The balloon (NetWClass): a small framed child window on the main window just below the
// boards. It shows a received chat text, a waiting notice, the hit report of a round, or
// "WAVE再生" for a received WAV message. The player can drag it around with the mouse.
// It keeps what it shows; a received message is drawn from the session's messageText.

#include <string_view>

#include "game/round.h"
#include "game/state.h"
#include "net/received.h"
#include "net/session.h"
#include "net/ui/values/balloon_values.h"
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
    Balloon(ui::Application& app, const Game& game, const BoardMetrics& metrics,
            const NetSession& session)
        : ui::Window(app), game_(game), metrics_(metrics), session_(session) {}

    // Start-up: a hidden child of the main window, zero-sized, without the input method.
    bool create(ui::Window& main);

    // Messages 1030 and 1031: the notice (CP932) and "しばらくお待ちください。" in red, the
    // balloon widthInLabels label widths wide; shown and repainted at once.
    void showBalloonNotice(std::string_view noticeCp932, int widthInLabels);
    // The network poll has read a message into the session's messageText: placed, shown and
    // repainted at once. Playing a WAV message is the caller's.
    void showReceivedMessage(const ReceivedMessage& message);
    // A round's hit report: placed (moved left when the main window is narrow), shown and
    // repainted at once.
    void showHitReport(const RoundReport& report);

    const BalloonState& content() const { return content_; }

  protected:
    void onEraseBackground(ui::Canvas& canvas) override;
    void onPaint(ui::Canvas& canvas) override;
    void onLeftDown(Point p) override;
    void onMouseMove(Point p) override;
    void onLeftUp(Point p) override;

  private:
    void showAt(int x, int y, int width, int height);

    BoardGeometry geometry() const { return boardGeometry(metrics_, game_.boardSize()); }

    const Game& game_;
    const BoardMetrics& metrics_;
    const NetSession& session_;
    BalloonState content_;
    bool dragging_ = false;
    Point pressPoint_;  // client pixels
};

}  // namespace vomakl
