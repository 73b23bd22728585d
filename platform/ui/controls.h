#pragma once
// Controls: push buttons, static texts and icons, edits, combo boxes, drop-down lists,
// horizontal scroll bars, check boxes, radio buttons and owner-drawn buttons. They live in
// dialogs (from templates in dialog units) and on ordinary windows (in client pixels). A
// Control is a small handle, safe to keep: once its window has ended (or been built anew)
// it is false, and every call does nothing and answers false, 0, -1 or empty.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace vomakl::ui {

class Canvas;
class Window;

namespace detail {
class ControlHost;
}

enum class ControlKind {
    PushButton,
    DefaultPushButton,  // in a dialog, Enter presses it
    Static,             // text; alignment from the style bits; wraps at word breaks
    StaticIcon,         // an embedded picture named by the text, at its own size
    Edit,               // single line
    ComboBox,           // drop-down with an edit field
    DropDownList,       // drop-down without an edit field
    HScrollBar,
    CheckBox,     // automatic: a click toggles it
    RadioButton,  // automatic: a click checks it and clears the others of its group
    OwnerDrawButton,
};

// Style bits of a control.
namespace style {
inline constexpr unsigned TAB_STOP = 1u << 0;
inline constexpr unsigned GROUP = 1u << 1;         // starts a group of radio buttons
inline constexpr unsigned CENTRE = 1u << 2;        // static text centred
inline constexpr unsigned RIGHT = 1u << 3;         // static text right-aligned
inline constexpr unsigned BORDER = 1u << 4;        // edit with a border
inline constexpr unsigned AUTO_HSCROLL = 1u << 5;  // edit scrolls as the text grows
inline constexpr unsigned SORTED = 1u << 6;        // combo box or list sorts its entries
inline constexpr unsigned VSCROLL = 1u << 7;       // list with a vertical scroll bar
inline constexpr unsigned HIDDEN = 1u << 8;
inline constexpr unsigned DISABLED = 1u << 9;
// Push button: the second click of a double click is no click (a button that hides itself
// at the first click and comes back must not take the second as a new one).
inline constexpr unsigned SINGLE_CLICK = 1u << 10;
}  // namespace style

// Notification codes carried by commands.
inline constexpr int NOTIFY_CLICKED = 0;         // also menu choices and Enter on a default button
inline constexpr int NOTIFY_SET_FOCUS = 0x100;   // an edit got the focus
inline constexpr int NOTIFY_KILL_FOCUS = 0x200;  // an edit lost the focus

// Command ids with a meaning of their own.
inline constexpr int ID_OK = 1;
inline constexpr int ID_CANCEL = 2;  // Escape and the close box of a dialog

// One control of a template. In a dialog template x, y, w, h are dialog units; for
// Window::addControl they are client pixels. For a combo box or list, h is the height of the
// opened list. Texts of templates are UTF-8 source literals; texts set at run time are CP932.
struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::string_view text;
    unsigned style = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

class Control {
  public:
    Control() = default;  // no control
    explicit operator bool() const;  // the control still exists
    int id() const;
    ControlKind kind() const;

    // Text in CP932 (the caption of a button, the text of a static or an edit).
    void setText(std::string_view cp932);
    std::string text() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void setVisible(bool visible);
    bool isVisible() const;
    // Rectangle in the parent's client pixels.
    void move(int x, int y, int w, int h);
    Rect rect() const;
    Rect screenRect() const;
    void setFocus();
    bool hasFocus() const;

    // Check box, radio button.
    void setChecked(bool checked);
    bool isChecked() const;

    // Combo box, drop-down list. Entries are CP932; a sorted control keeps them in byte order
    // with ASCII letters compared without case. Index -1 means no selection.
    int addString(std::string_view cp932);  // returns the entry's index
    void clearList();
    int count() const;
    std::string itemText(int index) const;
    void select(int index);
    int selection() const;  // typed text that is no entry leaves no selection

    // Edit: the most CP932 bytes the player may type (the text set by the game is kept whole).
    void setTextLimit(int bytes);

    // Horizontal scroll bar. The bar never moves by itself: the owner's scroll handler sets
    // the position it wants.
    void setScrollRange(int min, int max);
    void setScrollPos(int pos);
    int scrollPos() const;

    // Owner-drawn button: a canvas on its pixels, for drawing on it at once.
    Canvas canvas();

    // The control's toolkit side while it exists, else nullptr.
    detail::ControlHost* host() const;

  private:
    friend class Window;
    explicit Control(std::weak_ptr<detail::ControlHost> host) : host_(std::move(host)) {}
    std::weak_ptr<detail::ControlHost> host_;
};

}  // namespace vomakl::ui
