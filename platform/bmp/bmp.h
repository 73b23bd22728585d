#pragma once
// The game's own pictures are Windows bitmap files, most with a palette, the window icon and
// the pointer 32 bits with alpha. Reading them here, rather than through the toolkit's image
// readers, keeps the toolkit from looking through every image format plugin it has at
// start-up (it does so before any read, even of a format it reads itself).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vomakl::ui {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;                // 1, 4 or 8
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint8_t> indices;   // one palette index a pixel, the top row first
};

// An uncompressed bitmap file of 1, 4 or 8 bits a pixel, rows bottom-up or top-down;
// nullopt for any other kind and for a file whose header or pixels do not add up (sizes
// beyond the file, an index past the palette).
std::optional<IndexedPicture> decodeBmp(std::span<const std::uint8_t> file);

struct AlphaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, not premultiplied, the top row first
};

// An uncompressed 32-bit bitmap file whose header (version 3 or later) gives the channel
// masks 0xFF000000 alpha, 0xFF0000 red, 0xFF00 green and 0xFF blue, rows bottom-up or
// top-down; nullopt for any other kind and for sizes that do not add up.
std::optional<AlphaPicture> decodeAlphaBmp(std::span<const std::uint8_t> file);

}  // namespace vomakl::ui
