#pragma once
// Rectangles of windows in screen pixels, in the two forms the game uses.

namespace vomakl {

// A position and a size, as windows are created and moved.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Edges, as a window's outer rectangle is read back (right and bottom exclusive).
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace vomakl
