/*
 * Runs timers and the tick count either on the real loop or on a virtual clock, as virtualTime
 * says. On the virtual clock startTimer only records an entry, and time stands still until
 * fireNext moves it to the earliest due entry and sends the tick straight to the receiver. Boxes
 * and dialogs go to the handlers the driver has set, if there are any.
 */
#include "platform/ui/testing/test_seam.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include "platform/ui/dialog.h"
#include "platform/ui/impl/app_state.h"

namespace vomakl::ui::detail {

int TestSeam::startTimer(QObject& receiver, int periodMs) {
    // Refusals are counted before the clock is chosen, so they work on both; 0 is what Qt's
    // startTimer returns on failure.
    if (timersToRefuse > 0) {
        --timersToRefuse;
        return 0;
    }
    if (!virtualTime) {
        return LoopSeam::startTimer(receiver, periodMs);
    }
    const int id = nextId_++;
    virtualTimers_[id] = VirtualTimer{&receiver, periodMs, now + periodMs};
    return id;
}

void TestSeam::stopTimer(QObject& receiver, int id) {
    if (virtualTimers_.erase(id) == 0) {
        LoopSeam::stopTimer(receiver, id);
    }
}

bool TestSeam::fireNext(long long until) {
    auto next = virtualTimers_.end();
    for (auto it = virtualTimers_.begin(); it != virtualTimers_.end();) {
        if (!it->second.receiver) {
            it = virtualTimers_.erase(it);
            continue;
        }
        // The map runs in order of id and ids only grow, so the strict comparison leaves a tie to
        // the timer started first.
        if (next == virtualTimers_.end() || it->second.due < next->second.due) {
            next = it;
        }
        ++it;
    }
    if (next == virtualTimers_.end() || next->second.due > until) {
        return false;
    }
    now = next->second.due;
    // The next due time is set before the tick is sent, because the handler may stop this timer
    // and erase the entry. It counts from the due time: due 100 with period 50 gives 150.
    next->second.due += next->second.period;
    const int id = next->first;
    QTimerEvent tick(id);
    QCoreApplication::sendEvent(next->second.receiver.data(), &tick);
    return true;
}

void TestSeam::boxOpening(const MessageBoxInfo& info) {
    boxes.push_back(info);
}

void TestSeam::boxShown(const MessageBoxInfo& info, QMessageBox& box) {
    if (!messageBoxHandler) {
        return;
    }
    if (const auto answer = messageBoxHandler(info)) {
        answerBox(box, *answer);
    }
}

std::uint32_t TestSeam::tickCount() {
    return virtualTime ? startTick + static_cast<std::uint32_t>(now) : clock::tickCount();
}

void TestSeam::dialogShown(Dialog& dialog) {
    // Let the dialog become the active window first, as the player would see it.
    QCoreApplication::processEvents();
    if (dialog.isRunning() && dialogHandler) {
        dialogHandler(dialog);
    }
}

}  // namespace vomakl::ui::detail
