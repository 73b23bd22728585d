#pragma once
// What the windows ask of their surroundings while the loop runs: the toolkit's timers, and
// a word once a modal box or dialog is up and its nested loop running. The program uses the
// plain version below; another one may stand in (a headless driver that keeps its own clock
// and answers the boxes).

#include <QMessageBox>
#include <QObject>
#include <cstdint>

#include "platform/clock/clock.h"

#include "platform/ui/message_box.h"

namespace vomakl::ui {
class Dialog;
}

namespace vomakl::ui::detail {

class LoopSeam {
  public:
    virtual ~LoopSeam() = default;
    // A timer that sends QTimerEvents with the returned id to the receiver every period;
    // 0 if it cannot be had.
    virtual int startTimer(QObject& receiver, int periodMs) {
        return receiver.startTimer(periodMs, Qt::PreciseTimer);
    }
    virtual void stopTimer(QObject& receiver, int id) { receiver.killTimer(id); }
    // A box is about to open; then, inside the box's or the dialog's nested loop, it runs.
    virtual void boxOpening(const MessageBoxInfo& info) { (void)info; }
    virtual void boxShown(const MessageBoxInfo& info, QMessageBox& box) {
        (void)info;
        (void)box;
    }
    virtual void dialogShown(Dialog& dialog) { (void)dialog; }
    // The milliseconds the timers run on, wrapping like the system's tick count.
    virtual std::uint32_t tickCount() { return clock::tickCount(); }
};

}  // namespace vomakl::ui::detail
