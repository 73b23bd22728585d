#pragma once
// Windows in screen pixels: their rectangles, and pulling a window onto the screen.

#include <algorithm>
#include <cstdint>

#include "platform/geometry/geometry.h"

namespace vomakl {

// A window's position on one axis pulled onto the screen: first so that its far edge is
// not past the screen's, then so that it is not below 0; a window larger than the screen
// so keeps its top left corner on it. Wide arithmetic: values read from files may be huge.
constexpr int pullOnScreen(int pos, int size, int screen) {
    const std::int64_t limit = std::int64_t{screen} - size;
    return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(pos, limit), 0));
}

}  // namespace vomakl
