#pragma once
// Time as the game uses it: a millisecond tick count, sleeping, and the local hour.

#include <cstdint>

namespace vomakl::clock {

// Milliseconds since an arbitrary start (the system's boot), wrapping at 2^32 like the
// tick count the game seeds its generator with.
std::uint32_t tickCount();

// Sleeps for ms milliseconds (0 yields the processor).
void sleepMs(int ms);

// The local hour of the day, 0 to 23.
int localHour();

}  // namespace vomakl::clock
