/*
 * Decodes two kinds of BMP from bytes in memory: uncompressed pictures of 1, 4 or 8 bits with a
 * palette, and 32-bit pictures with one fixed set of channel masks. Both decoders first have the
 * shared header fields read and checked, then prove that the palette or pixel ranges lie inside
 * the file, and only then allocate and copy. Rows come out top-down whichever way the file stores
 * them. Anything that does not fit gives an empty result, never a partial picture.
 */
#include "platform/bmp/bmp.h"

#include <algorithm>
#include <cstddef>

namespace vomakl::ui {

namespace {

constexpr std::size_t FILE_HEADER = 14;
constexpr std::size_t INFO_HEADER = 40;  // BITMAPINFOHEADER; the later versions only add to it
// Keeps the sizes small enough that row length times height cannot wrap in 64 bits, and that both
// sides fit an int.
constexpr std::int64_t MAX_SIDE = 32767;
constexpr std::uint32_t BITFIELDS = 3;
constexpr std::size_t MASKS_HEADER = 56;  // the info header with its four channel masks

// Puts the bytes together one by one, so neither alignment nor the machine's byte order matters.
// There is no bounds check: the caller must know that at + 4 is within the file.
std::uint32_t u32(std::span<const std::uint8_t> f, std::size_t at) {
    return static_cast<std::uint32_t>(f[at]) | static_cast<std::uint32_t>(f[at + 1]) << 8 |
           static_cast<std::uint32_t>(f[at + 2]) << 16 |
           static_cast<std::uint32_t>(f[at + 3]) << 24;
}

std::uint16_t u16(std::span<const std::uint8_t> f, std::size_t at) {
    return static_cast<std::uint16_t>(f[at] | f[at + 1] << 8);
}

std::int32_t s32(std::span<const std::uint8_t> f, std::size_t at) {
    return static_cast<std::int32_t>(u32(f, at));
}

// The fields both readers share, from a file of one plane with an info header of at least
// minInfo bytes and a size in range.
struct Header {
    std::uint64_t pixelsAt = 0;
    std::uint64_t infoSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = 0;
};

// The size check comes first and covers the fixed fields read below as well as those the callers
// read within minInfo bytes of the info header.
std::optional<Header> readHeader(std::span<const std::uint8_t> file, std::size_t minInfo) {
    if (file.size() < FILE_HEADER + minInfo || file[0] != 'B' || file[1] != 'M') {
        return std::nullopt;
    }
    Header h;
    h.pixelsAt = u32(file, 10);
    h.infoSize = u32(file, 14);
    h.width = s32(file, 18);
    const std::int64_t signedHeight = s32(file, 22);
    h.bits = u16(file, 28);
    h.compression = u32(file, 30);
    // A negative height stores the rows top-down.
    h.topDown = signedHeight < 0;
    // Negated in 64 bits, so even the lowest 32-bit value has a positive counterpart, which the
    // range check then refuses.
    h.height = h.topDown ? -signedHeight : signedHeight;
    if (h.infoSize < minInfo || u16(file, 26) != 1 || h.width < 1 || h.width > MAX_SIDE ||
        h.height < 1 || h.height > MAX_SIDE) {
        return std::nullopt;
    }
    return h;
}

}  // namespace

std::optional<IndexedPicture> decodeBmp(std::span<const std::uint8_t> file) {
    const std::optional<Header> h = readHeader(file, INFO_HEADER);
    // Compression 0: plain rows, no run lengths and no bit fields.
    if (!h || h->compression != 0 || (h->bits != 1 && h->bits != 4 && h->bits != 8)) {
        return std::nullopt;
    }
    const auto [pixelsAt, infoSize, width, height, topDown, bits, compression] = *h;
    const std::uint32_t coloursUsed = u32(file, 46);
    const std::uint32_t maxColours = 1u << bits;
    // A count of 0 stands for the full palette, 2, 16 or 256 colours by depth.
    const std::uint32_t colours = coloursUsed == 0 ? maxColours : coloursUsed;
    if (colours > maxColours) {
        return std::nullopt;
    }
    const std::uint64_t paletteAt = FILE_HEADER + infoSize;
    const std::uint64_t paletteEnd = paletteAt + std::uint64_t{colours} * 4;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 4 bits are 20 bits, (20 + 31) / 32 = 1
    // unit, so 4 bytes.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    const std::uint64_t pixelsEnd = pixelsAt + stride * static_cast<std::uint64_t>(height);
    // The sums are 64-bit, so large offsets from the file cannot wrap past this check. It also
    // guards the unchecked reads below and ties the memory allocated to the file's real size.
    if (paletteEnd > file.size() || pixelsAt < paletteEnd || pixelsEnd > file.size()) {
        return std::nullopt;
    }

    IndexedPicture p;
    p.width = static_cast<int>(width);
    p.height = static_cast<int>(height);
    p.bitsPerPixel = bits;
    p.palette.reserve(colours);
    for (std::uint32_t i = 0; i < colours; ++i) {
        // Stored blue, green, red, unused.
        const std::size_t at = static_cast<std::size_t>(paletteAt) + i * 4;
        p.palette.push_back(std::uint32_t{file[at + 2]} << 16 | std::uint32_t{file[at + 1]} << 8 |
                            file[at]);
    }
    p.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const unsigned mask = maxColours - 1;
    for (std::int64_t y = 0; y < height; ++y) {
        // Bottom-up files hold the last row first: with a height of 3, row 0 of the picture is
        // stored row 2.
        const std::int64_t stored = topDown ? y : height - 1 - y;
        const std::uint8_t* in =
            file.data() + pixelsAt + stride * static_cast<std::uint64_t>(stored);
        std::uint8_t* out = p.indices.data() + y * width;
        // The leftmost pixel sits in the highest bits of its byte.
        int shift = 8 - bits;
        for (std::int64_t x = 0; x < width; ++x) {
            // At 4 bits the byte 0x3A gives 3 with shift 4, then 10 with shift 0, after which the
            // next byte follows. At 8 bits the shift stays 0 and each pixel takes a byte. Padding
            // is skipped because the pointer is set anew for each row.
            out[x] = static_cast<std::uint8_t>((*in >> shift) & mask);
            if (shift == 0) {
                shift = 8 - bits;
                ++in;
            } else {
                shift -= bits;
            }
        }
    }
    // A short palette leaves bit patterns without a colour, such as index 12 with 10 colours at 4
    // bits; refusing them means that an index in the result is always within the palette. With a
    // full palette the mask already ensures this.
    if (colours < maxColours && std::any_of(p.indices.begin(), p.indices.end(),
                                            [&](std::uint8_t i) { return i >= colours; })) {
        return std::nullopt;
    }
    return p;
}

std::optional<AlphaPicture> decodeAlphaBmp(std::span<const std::uint8_t> file) {
    const std::optional<Header> h = readHeader(file, MASKS_HEADER);
    const std::size_t masks = FILE_HEADER + INFO_HEADER;
    // The masks occupy bytes 54 to 69, just inside the 70 bytes the header check demands, and are
    // read only once that check has passed. Other channel orders are refused, not converted.
    if (!h || h->bits != 32 || h->compression != BITFIELDS || u32(file, masks) != 0x00FF0000u ||
        u32(file, masks + 4) != 0x0000FF00u || u32(file, masks + 8) != 0x000000FFu ||
        u32(file, masks + 12) != 0xFF000000u) {
        return std::nullopt;
    }
    const auto [pixelsAt, infoSize, width, height, topDown, bits, compression] = *h;
    // Four bytes a pixel is already a multiple of 4, so these rows need no padding.
    const std::uint64_t stride = static_cast<std::uint64_t>(width) * 4;
    if (pixelsAt < FILE_HEADER + infoSize ||
        pixelsAt + stride * static_cast<std::uint64_t>(height) > file.size()) {
        return std::nullopt;
    }
    AlphaPicture p;
    p.width = static_cast<int>(width);
    p.height = static_cast<int>(height);
    p.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int64_t y = 0; y < height; ++y) {
        const std::int64_t stored = topDown ? y : height - 1 - y;
        const std::size_t row =
            static_cast<std::size_t>(pixelsAt + stride * static_cast<std::uint64_t>(stored));
        for (std::int64_t x = 0; x < width; ++x) {
            // Stored blue, green, red, alpha: with these masks, the value as it is.
            p.pixels[static_cast<std::size_t>(y * width + x)] =
                u32(file, row + static_cast<std::size_t>(x) * 4);
        }
    }
    return p;
}

}  // namespace vomakl::ui
