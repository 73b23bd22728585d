#pragma once
// Plain types shared by the whole screen layer: colours, points and rectangles. No toolkit
// type ever appears in the layer's public headers, so the game's screen code never sees one.

#include <cstdint>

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

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle by its edges; right and bottom lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect xywh(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    // Inside, edges included on all four sides (the test of a dropped file's point).
    constexpr bool containsInclusive(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace vomakl::ui
