/*
 * Edits six colour numbers in the caller's BoardColours while a modal dialog is open. A scroll bar
 * or a typed field changes one number of the current target (board or background), after which the
 * bar, the field and the preview are all brought into line with it. Choosing the other radio
 * button reloads the same three bars and fields from the other colour. Both ways out pass through
 * leave(), which writes the settings line and then ends the dialog.
 */
#include "board/ui/colour_dialog.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "board/ui/scroll_steps.h"
#include "platform/ui/canvas.h"
#include "screen/ui/placement.h"

namespace vomakl {
namespace {

constexpr int COMPONENTS = 3;
// The limits have to agree with setScrollRange in onInit and with the clamp in typedValue.
constexpr ScrollSteps STEPS{.min = 0, .max = 255, .page = 32, .jumpsToEnds = true};

// Colour number 3 x target + component: board red, green, blue, background red, green, blue.
int& colourNumber(BoardColours& c, int number) {
    // Number 4, for example, is not below 3, so it picks the background, and 4 % 3 = 1 picks
    // green. The result is a reference, so assigning to it changes the live colour.
    Rgb& rgb = number < COMPONENTS ? c.board : c.background;
    switch (number % COMPONENTS) {
        case 0:
            return rgb.red;
        case 1:
            return rgb.green;
        default:
            return rgb.blue;
    }
}

std::string plainNumber(int v) {
    return std::to_string(v);
}

// Pads with blanks on the left, so 7 becomes two blanks and "7"; typedValue skips those blanks
// when the field is read again.
std::string paddedNumber(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", v);
    return text;
}

// What a typed field holds: of its first three characters, blanks skipped, then the digits
// that follow (none: 0), held to 0..255.
int typedValue(const std::string& text) {
    // Three characters keep v at 999 or less, so it cannot overflow. "1234" gives 123, "300" is
    // held to 255, and "-5" or an empty field gives 0.
    const std::string head = text.substr(0, 3);
    std::size_t i = 0;
    while (i < head.size() && head[i] == ' ') {
        ++i;
    }
    int v = 0;
    for (; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i) {
        v = v * 10 + (head[i] - '0');
    }
    return std::clamp(v, 0, 255);
}

// Keeps references to the main window, the colours and the settings writer, so all three must
// outlive the dialog.
class ColourDialog : public ui::Dialog {
  public:
    ColourDialog(ui::Application& app, ui::Window& main, BoardColours& colours,
                 const WriteSetting& writeSetting)
        : ui::Dialog(app), main_(main), colours_(colours), write_(writeSetting) {}

  protected:
    bool onInit() override {
        // Taken before anything can be edited, since "取消" restores from this copy.
        backup_ = colours_;
        for (int c = 0; c < COMPONENTS; ++c) {
            ui::Control bar = item(SELPAT_BAR_FIRST + c);
            bar.setScrollRange(0, 255);
            // Numbers 0 to 2 are the board's, matching target_ = 0 set below.
            bar.setScrollPos(colourNumber(colours_, c));
            item(SELPAT_EDIT_FIRST + c).setText(plainNumber(colourNumber(colours_, c)));
        }
        target_ = 0;
        item(SELPAT_BOARD).setChecked(true);
        item(SELPAT_BACKGROUND).setChecked(false);
        // Once on the screen the preview is painted by the selection running again.
        postCommand(SELPAT_BOARD);
        setInputMethodEnabled(false);
        centreOverMain(*this, main_);
        pointToDefaultButton(*this);
        return true;
    }

    bool onControlColour(int id) override { return id == SELPAT_BOARD || id == SELPAT_BACKGROUND; }

    void onDrawItem(int id, ui::Canvas& canvas, const Rect& r) override {
        ui::Colour fill;
        switch (id) {
            case SELPAT_SWATCH_FIRST:
                fill = ui::rgb(255, 0, 0);
                break;
            case SELPAT_SWATCH_FIRST + 1:
                fill = ui::rgb(0, 255, 0);
                break;
            case SELPAT_SWATCH_FIRST + 2:
                fill = ui::rgb(0, 0, 255);
                break;
            case SELPAT_PREVIEW:
                // Read afresh at every repaint, so a redrawn preview agrees with what paintPreview
                // last put there.
                fill = editedColour();
                break;
            default:
                return;
        }
        const ui::Brush old = canvas.selectBrush({fill});
        canvas.rectangle(r.left, r.top, r.right, r.bottom);
        canvas.selectBrush(old);
    }

    void onHScroll(int id, ui::ScrollCode code, int pos) override {
        const int c = id - SELPAT_BAR_FIRST;
        if (ended_ || c < 0 || c >= COMPONENTS) {
            return;
        }
        // Background green, for example, is 3 * 1 + 1 = 4.
        int& v = colourNumber(colours_, COMPONENTS * target_ + c);
        const std::optional<int> next = scrolledValue(v, code, pos, STEPS);
        if (!next) {
            return;
        }
        // Stored before paintPreview runs, because the preview reads its colour from colours_.
        v = *next;
        item(SELPAT_BAR_FIRST + c).setScrollPos(v);
        item(SELPAT_EDIT_FIRST + c).setText(paddedNumber(v));
        paintPreview();
    }

    void onCommand(int id, int code) override {
        if (ended_) {
            return;  // an edit losing the focus as the dialog goes away changes nothing
        }
        if (id == SELPAT_BOARD || id == SELPAT_BACKGROUND) {
            selectTarget(id == SELPAT_BOARD ? 0 : 1);
        } else if (id >= SELPAT_EDIT_FIRST && id < SELPAT_EDIT_FIRST + COMPONENTS) {
            // Other notifications from a field are ignored, so a half-typed number does not reach
            // the colours.
            if (code == ui::NOTIFY_KILL_FOCUS) {
                takeTyped(id - SELPAT_EDIT_FIRST);
            }
        } else if (id == SELPAT_OK) {
            // Enter in a field presses "了解" while the field still has the focus: its
            // number counts first, as it would had the field been left.
            for (int c = 0; c < COMPONENTS; ++c) {
                if (item(SELPAT_EDIT_FIRST + c).hasFocus()) {
                    takeTyped(c);
                }
            }
            leave();
        } else if (id == SELPAT_CANCEL) {
            // Both colours go back, whichever target was being edited, and before leave(), which
            // writes whatever colours_ holds.
            colours_ = backup_;
            leave();
        }
        // Escape and everything else: nothing.
    }

  private:
    ui::Colour editedColour() const {
        return colourRef(target_ == 0 ? colours_.board : colours_.background);
    }

    // Straight onto the control, not through a repaint.
    void paintPreview() {
        ui::Control preview = item(SELPAT_PREVIEW);
        ui::Canvas canvas = preview.canvas();
        const Rect r = preview.rect();
        const ui::Brush old = canvas.selectBrush({editedColour()});
        canvas.rectangle(0, 0, r.width(), r.height());
        canvas.selectBrush(old);
    }

    void selectTarget(int target) {
        // Set first, because paintPreview and the loop below both read target_ to choose the
        // colour.
        target_ = target;
        item(SELPAT_BOARD).setChecked(target == 0);
        item(SELPAT_BACKGROUND).setChecked(target == 1);
        paintPreview();
        for (int c = 0; c < COMPONENTS; ++c) {
            const int v = colourNumber(colours_, COMPONENTS * target_ + c);
            item(SELPAT_BAR_FIRST + c).setScrollPos(v);
            item(SELPAT_EDIT_FIRST + c).setText(plainNumber(v));
        }
    }

    void takeTyped(int c) {
        const int v = typedValue(item(SELPAT_EDIT_FIRST + c).text());
        colourNumber(colours_, COMPONENTS * target_ + c) = v;
        item(SELPAT_BAR_FIRST + c).setScrollPos(v);
        // Writes the accepted value back, so a typed "300" shows as 255 and an emptied field as 0.
        item(SELPAT_EDIT_FIRST + c).setText(paddedNumber(v));
        paintPreview();
    }

    void leave() {
        // Even six ints of 11 characters with five commas and the terminator take 72 bytes.
        char text[96];
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", colours_.board.red,
                      colours_.board.green, colours_.board.blue, colours_.background.red,
                      colours_.background.green, colours_.background.blue);
        // Set before end(), so that notifications arriving while the dialog closes are dropped by
        // onCommand and onHScroll.
        ended_ = true;
        // An empty std::function would throw when called, so without a writer the colours are just
        // not stored.
        if (write_) {
            write_("BANIRO", text);
        }
        end(1);
    }

    ui::Window& main_;
    BoardColours& colours_;
    const WriteSetting& write_;
    BoardColours backup_;
    // 0 edits the board and 1 the background; it is multiplied by COMPONENTS to reach a colour
    // number.
    int target_ = 0;
    bool ended_ = false;
};

}  // namespace

void runColourDialog(ui::Application& app, ui::Window& main, BoardColours& colours,
                     const WriteSetting& writeSetting) {
    ColourDialog dialog(app, main, colours, writeSetting);
    dialog.run(SELPAT_TEMPLATE, &main);
}

}  // namespace vomakl
