#pragma once
// A failed property ends the fuzz run as a crash, so that the fuzzer keeps the input.

#include <cstdlib>

namespace vomakl::fuzz {

inline void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace vomakl::fuzz
