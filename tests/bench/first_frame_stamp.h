#pragma once
// The moment a first-frame program's first frame is done, for the benchmark that started it:
// steady clock nanoseconds into the file VOMAKL_FIRST_FRAME_STAMP names, when it names one.

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace vomakl::bench {

inline void writeFirstFrameStamp() {
    if (const char* file = std::getenv("VOMAKL_FIRST_FRAME_STAMP")) {
        std::ofstream(file) << std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count()
                            << "\n";
    }
}

}  // namespace vomakl::bench
