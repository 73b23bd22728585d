#pragma once
// The driver's stand-in for the loop's seam: it records and answers boxes, acts on dialogs,
// refuses timers on request, and can keep the windows' timers on a clock of its own that
// moves only when the driver runs the loop.

#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/ui/impl/loop_seam.h"

namespace vomakl::ui::detail {

class TestSeam final : public LoopSeam {
  public:
    int startTimer(QObject& receiver, int periodMs) override;
    void stopTimer(QObject& receiver, int id) override;
    void boxOpening(const MessageBoxInfo& info) override;
    void boxShown(const MessageBoxInfo& info, QMessageBox& box) override;
    void dialogShown(Dialog& dialog) override;
    // On the virtual clock, the system's tick count at the driver's start plus the virtual
    // time gone by.
    std::uint32_t tickCount() override;

    // Fires the timer that is due first, if it is due by `until` (virtual milliseconds):
    // the clock moves to its time. Timers due at the same time fire in the order they were
    // started, as the toolkit's do.
    bool fireNext(long long until);
    bool hasVirtualTimers() const { return !virtualTimers_.empty(); }

    int timersToRefuse = 0;
    std::function<std::optional<BoxResult>(const MessageBoxInfo&)> messageBoxHandler;
    std::function<void(Dialog&)> dialogHandler;
    std::vector<MessageBoxInfo> boxes;
    bool virtualTime = false;
    long long now = 0;  // virtual milliseconds
    std::uint32_t startTick = clock::tickCount();

  private:
    struct VirtualTimer {
        QPointer<QObject> receiver;
        int period = 1;
        long long due = 0;
    };
    std::map<int, VirtualTimer> virtualTimers_;
    int nextId_ = 1 << 24;  // far from the toolkit's own timer ids
};

}  // namespace vomakl::ui::detail
