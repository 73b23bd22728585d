// A bitmap file: whatever it holds, a paletted picture read from it has sane sides, one
// index a pixel and every index inside its palette; a 32-bit one sane sides and one value a
// pixel.

#include <cstdint>
#include <span>

#include "platform/bmp/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    if (const auto a = vomakl::ui::decodeAlphaBmp(file)) {
        if (a->width < 1 || a->height < 1 ||
            a->pixels.size() != static_cast<std::size_t>(a->width) * a->height) {
            __builtin_trap();
        }
    }
    const auto p = vomakl::ui::decodeBmp(file);
    if (!p) {
        return 0;
    }
    const bool bitsOk = p->bitsPerPixel == 1 || p->bitsPerPixel == 4 || p->bitsPerPixel == 8;
    const bool sizeOk = p->width > 0 && p->height > 0 &&
                        p->indices.size() == static_cast<std::size_t>(p->width) * p->height;
    const bool paletteOk = !p->palette.empty() && p->palette.size() <= (1u << p->bitsPerPixel);
    if (!bitsOk || !sizeOk || !paletteOk) {
        __builtin_trap();
    }
    for (const std::uint8_t i : p->indices) {
        if (i >= p->palette.size()) {
            __builtin_trap();
        }
    }
    return 0;
}
