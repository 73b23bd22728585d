#pragma once
// Test hooks for headless runs (QT_QPA_PLATFORM=offscreen): drive windows through their own
// mouse, command and menu handling, answer message boxes and act on dialogs as they open,
// refuse timers, run the loop, and read framebuffer pixels or compare them with golden PNGs.
// One driver per Application at a time; it removes its hooks when it goes away.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace vomakl::ui {

// What a message box showed (CP932 texts).
struct MessageBoxInfo {
    std::string text;
    std::string caption;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    Window* owner = nullptr;
};

enum class MouseButton { Left, Right };

class UiTestDriver {
  public:
    explicit UiTestDriver(Application& app);
    ~UiTestDriver();
    UiTestDriver(const UiTestDriver&) = delete;
    UiTestDriver& operator=(const UiTestDriver&) = delete;

    // The next `count` calls of Window::setTimer fail.
    void refuseTimers(int count);

    // Called inside each box's modal loop as it opens: return an answer to close it, or
    // nullopt to leave it open (answer later with answerMessageBox). Without a handler boxes
    // stay open. Every box is recorded either way.
    void onMessageBox(std::function<std::optional<BoxResult>(const MessageBoxInfo&)> handler);
    const std::vector<MessageBoxInfo>& messageBoxes() const;
    // Closes the innermost open box with this answer; false if none is open or the box has
    // no such button.
    bool answerMessageBox(BoxResult answer);
    int openMessageBoxes() const;

    // Called inside each dialog's modal loop once it is shown.
    void onDialog(std::function<void(Dialog&)> handler);
    Dialog* activeDialog() const;  // the innermost running dialog

    // Mouse input at client pixels of the window, through its own handling (the capture,
    // when a window holds it, receives the input instead, in its own client pixels).
    void press(Window& w, MouseButton b, Point client);
    void release(Window& w, MouseButton b, Point client);
    void moveMouse(Window& w, Point client);
    // A click on the control (buttons, check boxes, radio buttons, owner-drawn buttons); false
    // if it does not exist or is disabled.
    bool click(Window& w, int controlId);
    // A click with the mouse at the control's centre, through the toolkit's own mouse
    // handling of the button. secondOfDoubleClick: the press is the second one of a double
    // click, delivered as the toolkit does (a press, then the double-click event). False if
    // the control is hidden, disabled or missing.
    bool mouseClick(Window& w, int controlId, bool secondOfDoubleClick = false);
    // Chooses a menu item; false if it does not exist or is greyed.
    bool chooseMenuItem(Window& w, int id);
    // A scroll bar of a dialog reports this code, as when the player uses it.
    bool scroll(Dialog& d, int scrollBarId, ScrollCode code, int pos = 0);
    // Moves the keyboard focus to a control (edits report losing and getting it).
    bool focus(Window& w, int controlId);
    // Types CP932 text into an edit or a combo box's edit field, key by key, as the player
    // would (the edit's byte limit applies).
    bool typeText(Window& w, int controlId, std::string_view cp932);
    // Keys that dialogs handle themselves.
    void pressEnter(Dialog& d);
    void pressEscape(Dialog& d);
    // The close box of the window's caption.
    void pressCloseBox(Window& w);
    // A file (filesystem path) dropped on the dialog at a client point.
    bool dropFile(Dialog& d, const std::string& path, Point client);
    void minimise(Window& w);
    void restore(Window& w);

    // Runs the loop until done() is true or the time is up; returns done().
    bool runUntil(const std::function<bool()>& done, int timeoutMs);
    // Runs the loop for about this many milliseconds.
    void runFor(int ms);

    // Whether typing into the window (controlId -1) or one of its controls may use the input
    // method.
    bool inputMethodEnabled(const Window& w, int controlId = -1) const;

    // The framebuffer.
    Colour pixel(const Window& w, int x, int y) const;
    // How many pixels of the rectangle have exactly this colour.
    int countPixels(const Window& w, const Rect& r, Colour c) const;
    Bitmap snapshot(const Window& w) const;  // a copy of the framebuffer
    bool savePng(const Window& w, const std::string& path) const;
    // The client area as the screen shows it, controls included: a dialog's framebuffer
    // holds only its background, its buttons and texts are drawn by the toolkit.
    Bitmap screenshot(const Window& w) const;

  private:
    Application& app_;
};

// Golden images: compares a picture with a committed PNG. With the environment variable
// VOMAKL_UPDATE_GOLDEN=1 the PNG is written instead (and the check passes). On a mismatch
// the actual picture is written to the temporary folder and named in the message.
struct GoldenCheck {
    bool ok = false;
    std::string message;
};
GoldenCheck checkGolden(const Bitmap& actual, const std::string& pngPath);
GoldenCheck checkGolden(const UiTestDriver& driver, const Window& w, const std::string& pngPath);

}  // namespace vomakl::ui
