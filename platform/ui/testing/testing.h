#pragma once
// The headless test driver and the golden-image check: the test library platform_ui_testing,
// linked by tests and benchmarks only (QT_QPA_PLATFORM=offscreen). It drives windows through
// their own mouse, command and menu handling, answers message boxes and acts on dialogs as
// they open, refuses timers, runs the loop (on the real clock or on a virtual one), and reads
// framebuffer pixels or compares them with golden PNGs. One driver per Application at a
// time; it takes its part of the loop back when it goes away.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace vomakl::ui {

namespace detail {
class TestSeam;
}

enum class MouseButton { Left, Right };

// Real: the windows' timers are the toolkit's. Virtual: timers started while the driver is
// there run on the driver's own clock, which moves only inside runUntil and runFor: when
// everything posted has been handled, the clock jumps to the next timer that is due. Ticks
// and messages come in the same order as on the real clock, without the waiting. Windows
// whose timers run on it end before the driver does.
enum class TestClock { Real, Virtual };

class UiTestDriver {
  public:
    explicit UiTestDriver(Application& app, TestClock clock = TestClock::Real);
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
    // The same click queued as the window system queues input: its press and release are
    // handled when the loop next runs, also inside a wait that runs the loop meanwhile.
    bool queueMouseClick(Window& w, int controlId);
    // Chooses a menu item; false if it does not exist or is greyed.
    bool chooseMenuItem(Window& w, int id);
    // The window's menu bar as the toolkit shows it, in order: each pop-up's title (depth 0)
    // followed by its entries (depth 1). Texts are UTF-8 in the toolkit's form, "&" before the
    // mnemonic letter; a separator is "-" with id 0.
    struct ShownMenuEntry {
        int depth = 0;
        std::string text;
        int id = 0;
        bool enabled = true;
        bool operator==(const ShownMenuEntry&) const = default;
    };
    std::vector<ShownMenuEntry> shownMenu(const Window& w) const;
    // A scroll bar of a dialog reports this code, as when the player uses it.
    bool scroll(Dialog& d, int scrollBarId, ScrollCode code, int pos = 0);
    // Moves the keyboard focus to a control (edits report losing and getting it).
    bool focus(Window& w, int controlId);
    // Types CP932 text into an edit or a combo box's edit field, key by key, as the player
    // would (the edit's byte limit applies).
    bool typeText(Window& w, int controlId, std::string_view cp932);
    // Chooses entry `index` of a combo box or drop-down list, as a click on it in the opened
    // list would; false if there is no such control or entry, or it is disabled.
    bool chooseListEntry(Window& w, int controlId, int index);
    // Keys that dialogs handle themselves.
    void pressEnter(Dialog& d);
    void pressEscape(Dialog& d);
    // Tab (Shift+Tab when backwards) to the widget with the focus: the focus moves on.
    void pressTab(Dialog& d, bool backwards = false);
    // A key, named as in a key sequence ("Left", "PgDown", "Home", "Ctrl+W"), pressed and
    // let go in the window (its control with the focus, if any) as the keyboard sends it;
    // false if the name is no key.
    bool pressKey(Window& w, std::string_view key);
    // The help viewer: whether it is on the screen, and a key pressed in it as above (to the
    // part of it that has the focus); false if it is not shown or the name is no key.
    bool helpViewerShown() const;
    bool pressKeyInHelpViewer(std::string_view key);
    // Clicks the help viewer's button; false if it is not shown.
    bool clickHelpViewerClose();
    // The close box of the window's caption.
    void pressCloseBox(Window& w);
    // A file (filesystem path) dropped on the dialog at a client point.
    bool dropFile(Dialog& d, const std::string& path, Point client);
    void minimise(Window& w);
    void restore(Window& w);

    // Runs the loop until done() is true or the time is up; returns done(). On the virtual
    // clock the time is virtual, and also bounded in real time; when no timer runs, it waits
    // in real time for what comes from outside (a sound's end, another process).
    bool runUntil(const std::function<bool()>& done, int timeoutMs);
    // Runs the loop for about this many milliseconds; on the virtual clock it moves the clock
    // on by as much, with every tick due on the way, and does not wait.
    void runFor(int ms);
    // Milliseconds of the virtual clock since the driver started (0 on the real clock).
    long long virtualNow() const;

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
    std::unique_ptr<detail::TestSeam> seam_;
};

// Golden images: compares a picture with a committed PNG. With the environment variable
// VOMAKL_UPDATE_GOLDEN=1 the PNG is written instead (and the check passes). On a mismatch
// the actual picture is written to the temporary folder and named in the message. The
// golden images are drawn in IPAGothic: with another face in use the check compares
// nothing, says so, and marks the running test as skipped.
struct GoldenCheck {
    bool ok = false;
    std::string message;
};
GoldenCheck checkGolden(const Bitmap& actual, const std::string& pngPath);
GoldenCheck checkGolden(const UiTestDriver& driver, const Window& w, const std::string& pngPath);
// Empty when the face the golden images were drawn in is the one in use, else why not.
std::string goldenFontProblem();

// For checking the layer's own picture reader against the toolkit's: the names of the
// embedded pictures, and one of them as the toolkit's image readers decode it (read) and as
// the layer hands it to the toolkit for icons, pointers and static pictures (handedOver),
// each made into a bitmap the way Bitmap::load makes one (null when nothing was read).
// Bitmaps hold no alpha: sameArgb says whether the two, as the toolkit gets them, have the
// same size and the same 0xAARRGGBB value at every pixel.
std::vector<std::string> embeddedPictureNames();
struct ToolkitPicture {
    Bitmap read;
    Bitmap handedOver;
    bool sameArgb = false;
};
ToolkitPicture toolkitPicture(std::string_view name);
// For its lifetime, folder is the first place the toolkit looks for its plugins, each kind in
// a subfolder of its own ("imageformats" for image readers).
class PluginSearchFolder {
  public:
    explicit PluginSearchFolder(const std::string& folder);
    ~PluginSearchFolder();
    PluginSearchFolder(const PluginSearchFolder&) = delete;
    PluginSearchFolder& operator=(const PluginSearchFolder&) = delete;

  private:
    std::string folder_;
};

}  // namespace vomakl::ui
