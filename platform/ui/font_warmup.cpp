#include "platform/ui/impl/font_warmup.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <system_error>

namespace vomakl::ui::detail {

FontConfigWarmup::FontConfigWarmup() {
    static std::atomic<bool> started{false};
    if (started.exchange(true)) {
        return;
    }
    try {
        // The library keeps the configuration it reads as its current one, and the toolkit's
        // font database then finds it there; reading it is safe beside other threads.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration itself, as it always can.
    }
}

FontConfigWarmup::~FontConfigWarmup() {
    wait();
}

void FontConfigWarmup::wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace vomakl::ui::detail
