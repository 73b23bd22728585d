#pragma once
// Numbers as the panels print them: "%2d", the number right-aligned in two characters.

#include <cstdio>
#include <string>

namespace vomakl {

inline std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2d", value);
    return buffer;
}

}  // namespace vomakl
