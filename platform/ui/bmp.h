#pragma once
// The game's own pictures are Windows bitmap files, most with a palette. Reading those here,
// rather than through the toolkit's image readers, keeps the toolkit from loading every
// image format plugin it has at start-up just to find out which one reads a bitmap. The
// 32-bit ones with alpha (the window icon, the pointer) go to the toolkit's own bitmap
// reader, named.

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

}  // namespace vomakl::ui
