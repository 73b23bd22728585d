#pragma once
// Modal dialogs built from constexpr templates in dialog units. A dialog is a Window (its
// framebuffer takes the erase handler, its controls stand on it) with handlers of its own.
// Dialog units become pixels through the dialog font's base units: x * baseX / 4 and
// y * baseY / 8, rounded to the nearest pixel.
//
// Keyboard: Enter presses the default push button (a command with its id); Escape and the
// close box send the command ID_CANCEL, which the dialog may ignore; then nothing happens.
// A dialog ends only through end().

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace vomakl::ui {

namespace dialog_style {
inline constexpr unsigned CAPTION = 1u << 0;
inline constexpr unsigned SYSTEM_MENU = 1u << 1;  // a close box in the caption
inline constexpr unsigned MODAL_FRAME = 1u << 2;
inline constexpr unsigned SYSTEM_MODAL = 1u << 3;  // blocks every window of the program
}  // namespace dialog_style

// Texts are UTF-8 source literals. The face "System" (and any face that is not installed)
// is the game's gothic; "System" is 16 pixels high whatever the point size, as the classic
// system font was, other faces take their point size at 96 dpi. The position is relative to
// the owner's client area (the screen's top-left without an owner); w x h is the client area.
struct DialogTemplate {
    std::string_view caption;
    std::string_view fontFace = "System";
    int pointSize = 8;
    unsigned style = dialog_style::CAPTION | dialog_style::MODAL_FRAME;
    int x = 0, y = 0, w = 0, h = 0;
    std::span<const ControlTemplate> controls;
};

enum class ScrollCode {
    LineLeft,
    LineRight,
    PageLeft,
    PageRight,
    ThumbPosition,  // the thumb was let go at pos
    ThumbTrack,     // the thumb is being dragged, now at pos
    Left,
    Right,
    EndScroll,
};

class Dialog : public Window {
  public:
    explicit Dialog(Application& app);
    ~Dialog() override;

    // Builds the dialog, runs onInit, shows it and runs a nested loop until end(); returns
    // the result given to end(). The owner is disabled meanwhile; timers and posted messages
    // of every window keep arriving. Returns -1 if the dialog cannot be built.
    int run(const DialogTemplate& t, Window* owner);
    void end(int result);
    bool isRunning() const;

    // Dialog units to pixels with this dialog's font (valid from onInit on).
    Rect mapDialogRect(const Rect& units) const;
    int baseUnitX() const;
    int baseUnitY() const;

    // Files dropped from the desktop arrive at onFilesDropped.
    void acceptFiles(bool accept);

  protected:
    // Before the dialog is shown. Return true to give the focus to the first tab-stop
    // control, false if the handler set the focus itself.
    virtual bool onInit() { return true; }
    virtual void onHScroll(int id, ScrollCode code, int pos) {
        (void)id;
        (void)code;
        (void)pos;
    }
    // Draws an owner-drawn button whenever it needs it: rect is its client rectangle.
    virtual void onDrawItem(int id, Canvas& canvas, const Rect& rect) {
        (void)id;
        (void)canvas;
        (void)rect;
    }
    // Asked once per static text, check box, radio button and edit when the dialog opens:
    // true shows the control's text transparently on the stock light grey brush.
    virtual bool onControlColour(int id) {
        (void)id;
        return false;
    }
    // The first dropped file's path (as CP932 text) and the drop point in client pixels.
    virtual void onFilesDropped(std::string_view pathCp932, Point client) {
        (void)pathCp932;
        (void)client;
    }
    // Default: fills with the stock light grey, the dialog colour.
    void onEraseBackground(Canvas& canvas) override;

  private:
    friend class detail::WindowHost;
};

}  // namespace vomakl::ui
