#pragma once
// Plain types shared by the whole screen layer: colours, and the points and rectangles of
// the game's own geometry. No toolkit type ever appears in the layer's public headers, so
// the game's screen code never sees one.

#include <cstdint>

#include "platform/geometry/geometry.h"

namespace vomakl::ui {

// A colour as the game hands it over: red + 256 x green + 65536 x blue.
using Colour = std::uint32_t;

// Each component is taken modulo 256, as the game's colour values always were.
constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 255) | ((green & 255) << 8) | ((blue & 255) << 16));
}
constexpr int redOf(Colour c) {
    return static_cast<int>(c & 255);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 255);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 255);
}

inline constexpr Colour BLACK = rgb(0, 0, 0);
inline constexpr Colour WHITE = rgb(255, 255, 255);
inline constexpr Colour LIGHT_GREY = rgb(192, 192, 192);  // the stock light grey brush

// The keys a window of the game may take (Window::onKeyDown); every other key, and any key
// held with Ctrl, Alt or the logo key, is Other. The keypad's keys count as the main ones.
enum class Key { Other, Left, Right, Up, Down, Space, Enter, Escape, R };

}  // namespace vomakl::ui
