#pragma once
// The application: the toolkit, the event loop, the screen and its frame metrics, the
// pointer and the help viewer. One per process; every window belongs to it. Two players
// in one test process share it, each with windows of their own.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace vomakl::ui {

class Window;

namespace detail {
struct AppState;
}

// The shape of the pointer over a window: the standard arrow (empty picture), or an embedded
// picture (see Bitmap::load) whose hot spot is given in its pixels.
struct PointerShape {
    std::string_view picture;
    int hotX = 0;
    int hotY = 0;
};

class Application {
  public:
    // Starts the toolkit. argc and argv must outlive the object (the toolkit keeps them).
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const ScreenMetrics& metrics() const;
    // Milliseconds on the clock the windows' timers run on (the system's tick count, unless
    // something keeps the timers on a clock of its own); what is timed against the timers'
    // ticks reads this clock.
    std::uint32_t tickCount() const;
    // Replaces the metrics, for tests that play on a screen of their own size. Set before the
    // windows are created.
    void setMetrics(const ScreenMetrics& m);
    void setScreenSize(int width, int height);

    // Runs the event loop until postQuit; returns its exit code. The main window's destroy
    // handler posts the quit, so the loop ends when the main window is gone.
    int run();
    // Asks the loop to end with this exit code once the messages posted before it are done.
    void postQuit(int exitCode);
    // Handles every event that is waiting, then returns; may be called from any handler,
    // also from inside another call of itself. Returns true once a quit has been posted (the
    // quit stays pending for run()).
    bool processPendingEvents();
    bool quitRequested() const;

    // The window that has the keyboard focus (a dialog counts), or nullptr when no window of
    // the program has it.
    Window* focusWindow() const;

    // The pointer position in screen pixels.
    Point pointerPos() const;
    void setPointerPos(Point screen);
    // Ends the capture of Window::captureMouse, whichever window holds it.
    void releaseCapture();
    Window* captureWindow() const;

    // Shows an HTML help file (a filesystem path) in the help viewer window. A missing or
    // unreadable file shows nothing and returns false.
    bool showHelp(const std::string& path);

    // The game's text face: a Japanese gothic at 16 pixels (IPAGothic, then Noto Sans CJK JP,
    // then VL Gothic, else the default face). Empty for the default.
    std::string fontFace() const;

    detail::AppState& state() const { return *state_; }

  private:
    std::unique_ptr<detail::AppState> state_;
};

}  // namespace vomakl::ui
