#pragma once
// A window of the game: a C++ object whose virtual handlers receive what happens to it.
// Every window owns a retained 32-bit framebuffer of its client area; the paint handlers and
// the direct drawing done outside painting (Window::canvas) work on the same pixels, and
// the screen only shows copies of them.
//
// Painting: invalidate() collects an area to repaint. The repaint comes when the posted
// messages are done, or at once with updateNow(): the erase handler (if any invalidate asked
// to erase), then the paint handler, both clipped to the area, then the pixels are shown.
// A window is painted only while it is shown; showing it repaints it whole.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu.h"
#include "platform/ui/types.h"

namespace vomakl::ui {

namespace detail {
class WindowHost;
}

enum class WindowKind {
    Main,   // top-level with caption, system menu and minimise box; fixed size; optional menu
    Popup,  // owned by another window, stays above it; with or without a caption
    Child,  // inside another window's client area; clips its siblings; no frame
};

struct WindowStyle {
    WindowKind kind = WindowKind::Child;
    bool caption = false;               // Popup: a caption without system menu or close box
    Colour background = LIGHT_GREY;     // what the default erase handler fills with
    std::span<const MenuEntry> menu{};  // Main: the menu bar's template
    // The client area takes the keyboard: its keys go to onKeyDown, and the window's
    // controls never take the focus from it (a key never reaches a button behind it).
    bool keys = false;
};

enum class SizeKind { Restored, Minimised };

class Window {
  public:
    explicit Window(Application& app);
    virtual ~Window();  // destroys the window if it still exists (without its destroy handler)
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window, hidden, with its outer rectangle (screen pixels; a child's in its
    // parent's client pixels). A Child needs an existing parent; a Popup's owner is
    // optional. The text face is the game's 16 pixel gothic. Runs onCreate
    // inside; if that returns false the window is gone again and create returns false. Then
    // the size handler (Restored) and the move handler run, as for any new window.
    bool create(const WindowStyle& style, std::string_view captionCp932, int x, int y, int w, int h,
                Window* ownerOrParent = nullptr);
    // Runs the destroy handlers (this window's first, then its children's and owned
    // windows') and removes the window. Safe from inside the window's own handlers.
    void destroy();
    bool exists() const;
    Application& app() const { return app_; }
    Window* parent() const;  // the owner of a Popup, the parent of a Child

    // The outer rectangle in screen pixels, and the client rectangle (0, 0, width, height).
    // The frame: Main and captioned Popup windows and dialogs have cxDlgFrame/cyDlgFrame on
    // each side and cyCaption above (plus cyMenu with a menu bar); uncaptioned Popups and
    // Child windows have none.
    Rect rect() const;
    Rect clientRect() const;
    // New outer rectangle: screen pixels, for a Child its parent's client pixels. A change of
    // size repaints the whole window.
    void move(int x, int y, int w, int h);
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;

    void show();
    void hide();
    bool isVisible() const;  // shown, and its parent too
    bool isMinimised() const;
    // To the top of its siblings (or above the program's other windows), not activated.
    void raise();
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void setCaption(std::string_view cp932);
    std::string caption() const;  // CP932
    void setIcon(std::string_view pictureName);
    void setFocus();
    bool hasFocus() const;
    // Off: no input method for the window and its controls (the Japanese editor stays out).
    void setInputMethodEnabled(bool enabled);
    // The pointer's shape while over the client area.
    void setPointer(const PointerShape& shape);
    std::string pointerPicture() const;  // empty for the arrow

    // Timers: onTimer(id) every period; setting an id again restarts it. setTimer may be
    // refused (false), as the game must expect.
    bool setTimer(int id, int periodMs);
    void killTimer(int id);
    bool hasTimer(int id) const;

    // Messages, first in first out, handled when the loop next runs (also under modal
    // dialogs and message boxes).
    void post(int message, std::intptr_t w = 0, std::intptr_t l = 0);
    void postCommand(int id, int code = NOTIFY_CLICKED);
    void postClose();
    void close();  // runs the close handler now

    void invalidate(bool erase);  // the whole client area
    void invalidate(const Rect& r, bool erase);
    void updateNow();
    // A canvas on the framebuffer, for drawing outside painting; shown on flush or when the
    // canvas goes away (at most every few milliseconds at once, else with the next loop).
    // Defaults as a memory canvas, with the window's font.
    Canvas canvas();

    // All mouse input goes to this window until Application::releaseCapture.
    void captureMouse();

    // The menu bar (Main windows with a menu template).
    void checkMenuItem(int id, bool checked);
    bool isMenuItemChecked(int id) const;
    void enableMenuItem(int id, bool enabled);
    bool isMenuItemEnabled(int id) const;
    void setMenuItemText(int id, std::string_view cp932);  // mnemonic groups as in templates
    std::string menuItemText(int id) const;                // CP932, as last set

    // A control on this window, in client pixels; its commands arrive at onCommand.
    Control addControl(const ControlTemplate& t);
    Control item(int id) const;  // a null Control if there is none

    detail::WindowHost* host() const { return host_.get(); }

  protected:
    // Used by Dialog.
    Window(Application& app, bool isDialog);

    // Return false to make the creation fail.
    virtual bool onCreate() { return true; }
    // Default: fills the area with the style's background colour.
    virtual void onEraseBackground(Canvas& canvas);
    virtual void onPaint(Canvas& canvas) { (void)canvas; }
    virtual void onSize(SizeKind kind, int clientWidth, int clientHeight);
    // The outer rectangle's new top-left corner (as rect() gives it).
    virtual void onMove(int x, int y);
    virtual void onTimer(int id) { (void)id; }
    virtual void onCommand(int id, int code);
    // Mouse input in client pixels; with the capture, points may lie outside the window.
    virtual void onLeftDown(Point p) { (void)p; }
    virtual void onLeftUp(Point p) { (void)p; }
    virtual void onRightDown(Point p) { (void)p; }
    virtual void onMouseMove(Point p) { (void)p; }
    // A key pressed (or repeated while held) in a window whose style takes keys.
    virtual void onKeyDown(Key key) { (void)key; }
    // The close box and close()/postClose(). Default: destroy().
    virtual void onClose() { destroy(); }
    virtual void onDestroy() {}
    // The game's numbered messages (post).
    virtual void onMessage(int message, std::intptr_t w, std::intptr_t l);

  private:
    friend class detail::WindowHost;
    Application& app_;
    std::unique_ptr<detail::WindowHost> host_;
};

}  // namespace vomakl::ui
