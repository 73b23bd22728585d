#pragma once
// Points, sizes and rectangles in pixels, and the screen's size and frame metrics: the one
// set of geometry values shared by the game's plain code and the screen layer alike. Plain
// values, no toolkit type, no code to link.

namespace vomakl {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// A rectangle by its edges, as a window's outer rectangle is read back; right and bottom
// lie just outside it.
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

// A position and a size in pixels: a sprite on its sheet, a window as it is created and
// moved, a window rectangle as the settings file stores it. Kept apart from the edges: a
// stored position and size may each be anything an int holds, and their sum need not be.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The screen size and the frame metrics every outer and client rectangle is computed with.
// The frame values are fixed classic ones of our own; the screen size is the real one
// unless a test sets another (1024 x 768 gives cell size 40, 800 x 600 cell size 26).
struct ScreenMetrics {
    int screenWidth = 1024;
    int screenHeight = 768;
    int cxFrame = 4;  // sizing frame; the game's size formulas use it
    int cyFrame = 4;
    int cyCaption = 18;
    int cxDlgFrame = 3;  // the frame of captioned windows and dialogs
    int cyDlgFrame = 3;
    int cxBorder = 1;
    int cyBorder = 1;
    int cyMenu = 20;  // height of a menu bar
};

}  // namespace vomakl
