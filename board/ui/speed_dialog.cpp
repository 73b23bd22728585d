/*
 * Runs a modal dialog with one scroll bar that changes the caller's speed in place. A scroll
 * message is turned into a new value, clamped to SPEED_MIN..SPEED_MAX and shown again by bar and
 * number. There is no way back to the opening value: SPEED_OK is the sole command acted on, and it
 * stores the speed and closes the dialog.
 */
#include "board/ui/speed_dialog.h"

#include <algorithm>
#include <string>

#include "screen/ui/placement.h"

namespace vomakl {
namespace {

constexpr int PAGE = 2;

class SpeedDialog : public ui::Dialog {
  public:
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
        // Wide arithmetic: the stored value may be as large as an int gets.
        long long next = speed_;
        switch (code) {
            case ui::ScrollCode::LineLeft:
                next -= 1;
                break;
            case ui::ScrollCode::LineRight:
                next += 1;
                break;
            case ui::ScrollCode::PageLeft:
                next -= PAGE;
                break;
            case ui::ScrollCode::PageRight:
                next += PAGE;
                break;
            case ui::ScrollCode::ThumbPosition:
            case ui::ScrollCode::ThumbTrack:
                next = pos;
                break;
            default:
                break;  // to the ends and the end of scrolling: no step, but the clamp
        }
        // 9 with a page to the right is 11 and becomes 10. A stored 40 becomes 10 even on a
        // message without a step, because the clamp runs for every code.
        speed_ = static_cast<int>(std::clamp<long long>(next, SPEED_MIN, SPEED_MAX));
        item(SPEED_BAR).setScrollPos(speed_);
        item(SPEED_VALUE).setText(std::to_string(speed_));
    }

    void onCommand(int id, int) override {
        if (id != SPEED_OK || ended_) {
            return;  // Escape included
        }
        // From here on scroll messages and a second SPEED_OK are ignored, so the value written is
        // the one that stays.
        ended_ = true;
        if (write_) {
            // Without a scroll message before it, the value is written as it was found, even above
            // SPEED_MAX.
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
