/*
 * The dialog edits the caller's speed through a reference, so there is no separate copy to accept
 * or discard. A scroll message runs through scrolledValue, and the result goes to that variable,
 * the bar and the number beside it. The SPEED_OK command hands the final value to the writer and
 * ends the dialog, after which ended_ keeps both handlers from acting.
 */
#include "board/ui/speed_dialog.h"

#include <string>

#include "board/ui/scroll_steps.h"
#include "screen/ui/placement.h"

namespace vomakl {
namespace {

constexpr ScrollSteps STEPS{.min = SPEED_MIN, .max = SPEED_MAX, .page = 2, .jumpsToEnds = false};

class SpeedDialog : public ui::Dialog {
  public:
    // Speed and writer are kept as references, so both must outlive the dialog; runSpeedDialog
    // meets this by running it from a local object.
    SpeedDialog(ui::Application& app, ui::Window& main, int& speed, const WriteSetting& write)
        : ui::Dialog(app), main_(main), speed_(speed), write_(write) {}

  protected:
    bool onInit() override {
        centreOverMain(*this, main_);
        ui::Control bar = item(SPEED_BAR);
        bar.setScrollRange(SPEED_MIN, SPEED_MAX);
        bar.setScrollPos(speed_);
        // A hand-written value above 10 stands here until the first scroll message.
        item(SPEED_VALUE).setText(std::to_string(speed_));
        setInputMethodEnabled(false);
        pointToDefaultButton(*this);
        return true;
    }

    bool onControlColour(int) override { return true; }

    void onHScroll(int id, ui::ScrollCode code, int pos) override {
        if (id != SPEED_BAR || ended_) {
            return;
        }
        // Every code, the end of scrolling too, holds a hand-written value to the range.
        speed_ = scrolledValue(speed_, code, pos, STEPS).value_or(speed_);
        item(SPEED_BAR).setScrollPos(speed_);
        item(SPEED_VALUE).setText(std::to_string(speed_));
    }

    void onCommand(int id, int) override {
        if (id != SPEED_OK || ended_) {
            return;  // Escape included
        }
        // Set before the write, so that a message handled during write_ or end cannot change the
        // speed after it was stored.
        ended_ = true;
        if (write_) {
            write_("SPEED", std::to_string(speed_));
        }
        end(1);
    }

  private:
    ui::Window& main_;
    int& speed_;
    const WriteSetting& write_;
    bool ended_ = false;
};

}  // namespace

void runSpeedDialog(ui::Application& app, ui::Window& main, int& returnSpeed,
                    const WriteSetting& writeSetting) {
    SpeedDialog dialog(app, main, returnSpeed, writeSetting);
    dialog.run(SPEED_TEMPLATE, &main);
}

}  // namespace vomakl
