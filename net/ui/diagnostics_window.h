#pragma once
// The diagnostics window (TestWClass), in test mode only: fourteen buttons in a column, of
// which the first five show slots 0 to 4 of the slot file every five seconds, so that the
// progress of a match can be watched. It can be dragged by the strips the buttons leave
// free on its right and at its bottom.

#include "geometry/geometry.h"
#include "net/session.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/types.h"
#include "platform/ui/window.h"

namespace vomakl {

inline constexpr int DIAGNOSTIC_BUTTONS = 14;
inline constexpr int DIAGNOSTIC_TIMER = 1;
inline constexpr int DIAGNOSTIC_PERIOD_MS = 5000;

class DiagnosticsWindow final : public ui::Window {
  public:
    DiagnosticsWindow(ui::Application& app, const BoardMetrics& metrics, NetSession& session)
        : ui::Window(app), metrics_(metrics), session_(session) {}

    // Start-up in test mode: an uncaptioned pop-up owned by the main window at the screen's
    // top left corner, shown, with its 5 s timer. While the timer is refused the box
    // "時計またはタイマーを使いすぎています" offers Retry and Cancel; Cancel closes the main
    // window. False when the window could not be made.
    bool create(ui::Window& main);

    // One tick: slots 0 to 4 onto buttons 0 to 4, the window in front, repainted.
    void showSlots();

    ui::Control button(int i) const { return item(i); }

  protected:
    bool onCreate() override;
    void onTimer(int id) override;
    void onCommand(int id, int code) override;
    void onLeftDown(Point p) override;
    void onMouseMove(Point p) override;
    void onLeftUp(Point p) override;

  private:
    const BoardMetrics& metrics_;
    NetSession& session_;
    bool dragging_ = false;
    Point pressPoint_;  // client pixels
};

}  // namespace vomakl
