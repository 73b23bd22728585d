#pragma once
// A window's timers: the game's timer ids and the toolkit's timers behind them, started and
// stopped through the loop's seam.

#include <QObject>
#include <map>
#include <optional>

#include "platform/ui/impl/loop_seam.h"

namespace vomakl::ui::detail {

class TimerSet {
  public:
    explicit TimerSet(QObject& receiver) : receiver_(receiver) {}
    // Starts or restarts the timer; false if the seam refused it (then it is stopped).
    bool start(LoopSeam& seam, int id, int periodMs) {
        stop(seam, id);
        const int toolkitId = seam.startTimer(receiver_, periodMs);
        if (toolkitId == 0) {
            return false;
        }
        ids_[id] = toolkitId;
        return true;
    }
    void stop(LoopSeam& seam, int id) {
        auto it = ids_.find(id);
        if (it != ids_.end()) {
            seam.stopTimer(receiver_, it->second);
            ids_.erase(it);
        }
    }
    void stopAll(LoopSeam& seam) {
        for (const auto& [id, toolkitId] : ids_) {
            seam.stopTimer(receiver_, toolkitId);
        }
        ids_.clear();
    }
    bool has(int id) const { return ids_.count(id) != 0; }
    // The game's id of a toolkit timer that ticked.
    std::optional<int> idOf(int toolkitId) const {
        for (const auto& [id, t] : ids_) {
            if (t == toolkitId) {
                return id;
            }
        }
        return std::nullopt;
    }

  private:
    QObject& receiver_;
    std::map<int, int> ids_;  // ours -> the toolkit's
};

}  // namespace vomakl::ui::detail
