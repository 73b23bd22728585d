#pragma once
// The board and background colours, edited by the colour dialog and stored as "BANIRO".

#include <cstdint>

namespace vomakl {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct BoardColours {
    Rgb board{0, 128, 255};
    Rgb background{128, 255, 128};
    bool operator==(const BoardColours&) const = default;
};

// A colour as the platform takes it: red + 256 x green + 65536 x blue, each modulo 256, so
// a stored value out of range never spills into the next component.
constexpr std::uint32_t colourRef(Rgb c) {
    const auto byte = [](int v) { return static_cast<std::uint32_t>(v) & 0xFFu; };
    return byte(c.red) | byte(c.green) << 8 | byte(c.blue) << 16;
}

}  // namespace vomakl
