/*
 * Reads the system's clocks and sleeps the calling thread, through calls that share no state.
 */
#include "platform/clock/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace vomakl::clock {

std::uint32_t tickCount() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::uint64_t ms =
        static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    // Unsigned subtraction of two counts stays right across the wrap: 5 - 4294967290 gives 11.
    return static_cast<std::uint32_t>(ms);
}

void sleepMs(int ms) {
    if (ms <= 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int localHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

}  // namespace vomakl::clock
