// A bitmap file: whatever it holds, a picture read from it has sane sides, one index a
// pixel, and every index inside its palette.

#include <cstdint>
#include <span>

#include "platform/ui/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto p = vomakl::ui::decodeBmp(std::span<const std::uint8_t>(data, size));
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
