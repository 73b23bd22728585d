// The reader of the game's bitmap pictures on files made here: row order, pixel order in a
// byte, 32 bits with alpha, and the refusal of headers that do not add up.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/bmp/bmp.h"

namespace vomakl::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as bitmap headers store numbers: 118 in four bytes becomes 76 00 00
// 00 in hex. The buffer must already reach to at + bytes.
void put(Bytes& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// A bitmap file of these rows of palette indices (top row first), stored bottom-up unless
// topDown, with a palette of 1 << bits entries whose entry i is (i, 2i, 3i).
Bytes bitmapFile(int bits, const std::vector<std::vector<int>>& rows, bool topDown = false) {
    // The first row sets the width, so there must be at least one row and all rows must be equally
    // long.
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    const int colours = 1 << bits;
    // Rounds each row up to whole groups of 32 bits. Nine pixels of 1 bit take 4 bytes, and five
    // pixels of 8 bits take (40 + 31) / 32 * 4 = 8.
    const int stride = (width * bits + 31) / 32 * 4;
    // A 14-byte file header, a 40-byte info header and four bytes for each palette entry: at 4
    // bits the pixels start at 54 + 64 = 118.
    const std::size_t pixelsAt = 14 + 40 + colours * 4;
    Bytes b(pixelsAt + static_cast<std::size_t>(stride) * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    put(b, 10, static_cast<std::uint32_t>(pixelsAt), 4);
    put(b, 14, 40, 4);
    put(b, 18, static_cast<std::uint32_t>(width), 4);
    // The format marks top-down rows by a negative height, which put stores as its two's
    // complement bits.
    put(b, 22, static_cast<std::uint32_t>(topDown ? -height : height), 4);
    put(b, 26, 1, 2);
    put(b, 28, static_cast<std::uint32_t>(bits), 2);
    for (int i = 0; i < colours; ++i) {
        b[54 + i * 4] = static_cast<std::uint8_t>(3 * i);      // blue
        b[54 + i * 4 + 1] = static_cast<std::uint8_t>(2 * i);  // green
        b[54 + i * 4 + 2] = static_cast<std::uint8_t>(i);      // red
    }
    for (int y = 0; y < height; ++y) {
        // Bottom-up files hold the last row first, so with two rows y = 0 goes to the second
        // stride.
        const std::size_t row = pixelsAt + static_cast<std::size_t>(topDown ? y : height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const int bitAt = x * bits;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 is shifted by 4 and x
            // = 1 by 0, both into the same byte; the OR keeps the neighbours already written,
            // which works because the buffer starts as zeros.
            b[row + bitAt / 8] = static_cast<std::uint8_t>(
                b[row + bitAt / 8] | rows[y][x] << (8 - bits - bitAt % 8));
        }
    }
    return b;
}

// The decoded indices run row by row from the top without padding. Splitting them at the width
// gives the shape bitmapFile took, so a test can compare the two directly.
std::vector<std::vector<int>> rowsOf(const IndexedPicture& p) {
    std::vector<std::vector<int>> rows(p.height);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            rows[y].push_back(p.indices[static_cast<std::size_t>(y) * p.width + x]);
        }
    }
    return rows;
}

TEST(BmpReader, ReadsEachDepthInBothRowOrders) {
    struct Case {
        int bits;
        std::vector<std::vector<int>> rows;
    };
    // Widths that end inside a byte and rows padded to four bytes.
    const Case cases[] = {
        {1, {{1, 0, 1, 1, 0, 0, 0, 1, 1}, {0, 1, 0, 0, 1, 1, 1, 0, 0}}},
        {4, {{0, 15, 3}, {7, 8, 1}, {12, 0, 9}}},
        {8, {{200, 1, 0, 255, 17}, {3, 4, 5, 6, 7}}},
    };
    // Both files of a case must decode to the same rows: the reader has to undo the storage order
    // as well as the padding.
    for (const Case& c : cases) {
        for (const bool topDown : {false, true}) {
            const Bytes file = bitmapFile(c.bits, c.rows, topDown);
            const auto p = decodeBmp(file);
            ASSERT_TRUE(p) << c.bits << " bits, top-down " << topDown;
            EXPECT_EQ(p->bitsPerPixel, c.bits);
            EXPECT_EQ(p->width, static_cast<int>(c.rows[0].size()));
            EXPECT_EQ(rowsOf(*p), c.rows) << c.bits << " bits, top-down " << topDown;
            ASSERT_EQ(p->palette.size(), 1u << c.bits);
            // Entry 1 is stored as the bytes 3, 2, 1 for blue, green and red, so a palette value
            // reads as 0xRRGGBB.
            EXPECT_EQ(p->palette[1], 0x010203u);
        }
    }
}

TEST(BmpReader, TakesAShorterPaletteWhileEveryIndexIsInIt) {
    Bytes file = bitmapFile(4, {{0, 1, 2}});
    // Offset 46 holds the number of colours used. bitmapFile leaves it 0, which stands for the
    // full 16 at this depth.
    put(file, 46, 3, 4);  // three colours used
    const auto p = decodeBmp(file);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->palette.size(), 3u);
    put(file, 46, 2, 4);  // index 2 now lies past the palette
    EXPECT_FALSE(decodeBmp(file));
}

// One field of a good file changed.
struct Change {
    // Shown when the changed file is wrongly accepted, to tell the table's rows apart.
    const char* what;
    std::size_t at;
    std::uint32_t value;
    int bytes;
};

// The good file is read; each change of it, and the file cut to each size, is refused.
template <typename Decode>
void expectEachRefused(const Bytes& good, std::span<const Change> changes,
                       std::initializer_list<std::size_t> cuts, Decode decode) {
    // If the unchanged file were refused, the refusals below would prove nothing, so the helper
    // stops here.
    ASSERT_TRUE(decode(good));
    for (const Change& c : changes) {
        // A fresh copy for each change, so that a refusal comes from that one field alone.
        Bytes file = good;
        put(file, c.at, c.value, c.bytes);
        EXPECT_FALSE(decode(file)) << c.what;
    }
    for (const std::size_t size : cuts) {
        // The span covers the first size bytes of the good file, so a cut must not exceed its
        // length.
        EXPECT_FALSE(decode(std::span(good.data(), size))) << "cut to " << size << " bytes";
    }
}

TEST(BmpReader, RefusesHeadersThatDoNotAddUp) {
    // Two rows of 4 bytes follow the 118 bytes of headers and palette, 126 in all. A third row
    // would need 130, and an offset of 60 lies inside the palette, which starts at 54.
    const Bytes good = bitmapFile(4, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    const Change changes[] = {
        {"not a bitmap file", 0, 'P', 1},
        {"an OS/2 core header", 14, 12, 4},
        {"an info header past the file's end", 14, 0x7FFFFFFF, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFF, 4},
        {"a width beyond any screen", 18, 40000, 4},
        {"zero height", 22, 0, 4},
        {"the most negative height", 22, 0x80000000, 4},
        {"more rows than the file holds", 22, 3, 4},
        {"two planes", 26, 2, 2},
        {"2 bits a pixel", 28, 2, 2},
        {"24 bits a pixel", 28, 24, 2},
        {"run-length compression", 30, 2, 4},
        {"more colours than the depth has", 46, 17, 4},
        {"pixels before the palette's end", 10, 60, 4},
        {"pixels past the file's end", 10, 0xFFFFFFF0, 4},
    };
    // The cuts leave nothing, a header that breaks off inside the width field, and a last row
    // short of one byte.
    expectEachRefused(good, changes, {0, 20, good.size() - 1},
                      [](std::span<const std::uint8_t> f) { return decodeBmp(f).has_value(); });
}

// A 32-bit bitmap file of these 0xAARRGGBB rows (top row first) with an info header of
// headerSize bytes holding the usual channel masks, stored bottom-up unless topDown.
Bytes alphaBitmapFile(const std::vector<std::vector<std::uint32_t>>& rows, bool topDown = false,
                      std::size_t headerSize = 124) {
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    // There is no palette, so the pixels follow the header directly, at 138 for the 124-byte one.
    // Four bytes a pixel make every row a multiple of four without padding.
    const std::size_t pixelsAt = 14 + headerSize;
    Bytes b(pixelsAt + static_cast<std::size_t>(width) * height * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    put(b, 10, static_cast<std::uint32_t>(pixelsAt), 4);
    put(b, 14, static_cast<std::uint32_t>(headerSize), 4);
    put(b, 18, static_cast<std::uint32_t>(width), 4);
    put(b, 22, static_cast<std::uint32_t>(topDown ? -height : height), 4);
    put(b, 26, 1, 2);
    put(b, 28, 32, 2);
    put(b, 30, 3, 4);  // bit fields
    // The four masks fill the bytes from 54 up to 70. The header must therefore be at least 56
    // bytes long (14 + 56 = 70), or the masks would run into the pixels.
    put(b, 54, 0x00FF0000, 4);
    put(b, 58, 0x0000FF00, 4);
    put(b, 62, 0x000000FF, 4);
    put(b, 66, 0xFF000000, 4);
    for (int y = 0; y < height; ++y) {
        const std::size_t row =
            pixelsAt + static_cast<std::size_t>(topDown ? y : height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            put(b, row + static_cast<std::size_t>(x) * 4, rows[y][x], 4);
        }
    }
    return b;
}

// Full, partial and zero alpha, and one pixel whose four channels all differ, so that swapped
// channels would show.
const std::vector<std::vector<std::uint32_t>> kAlphaRows = {
    {0x00000000, 0x80FF0000, 0xFF00FF00},
    {0x400000FF, 0xFFFFFFFF, 0x01020304},
};

TEST(BmpReader, ReadsThirtyTwoBitsWithAlphaInBothRowOrders) {
    // The smallest header ends right after the alpha mask; the longer ones keep the masks at the
    // same offsets and only move the pixels.
    for (const std::size_t header : {std::size_t{56}, std::size_t{108}, std::size_t{124}}) {
        for (const bool topDown : {false, true}) {
            const auto p = decodeAlphaBmp(alphaBitmapFile(kAlphaRows, topDown, header));
            ASSERT_TRUE(p) << header << "-byte header, top-down " << topDown;
            EXPECT_EQ(p->width, 3);
            EXPECT_EQ(p->height, 2);
            // The values come back exactly as stored: 0x80FF0000 keeps its full red, so colours
            // are not multiplied by alpha.
            EXPECT_EQ(p->pixels, (std::vector<std::uint32_t>{0x00000000, 0x80FF0000, 0xFF00FF00,
                                                             0x400000FF, 0xFFFFFFFF, 0x01020304}))
                << header << "-byte header, top-down " << topDown;
        }
    }
    // The paletted reader leaves these, and this one leaves paletted files.
    EXPECT_FALSE(decodeBmp(alphaBitmapFile(kAlphaRows)));
    EXPECT_FALSE(decodeAlphaBmp(bitmapFile(8, {{1, 2}})));
}

TEST(BmpReader, RefusesThirtyTwoBitHeadersItDoesNotRead) {
    // Six pixels of 4 bytes after 138 make 162 bytes; three rows would need 174. An offset of 100
    // falls inside the 124-byte header.
    const Bytes good = alphaBitmapFile(kAlphaRows);
    const Change changes[] = {
        {"an info header without the masks", 14, 40, 4},
        {"24 bits a pixel", 28, 24, 2},
        {"plain rows", 30, 0, 4},
        {"red and blue masks swapped", 54, 0x000000FF, 4},
        {"no alpha mask", 66, 0, 4},
        {"zero width", 18, 0, 4},
        {"the most negative height", 22, 0x80000000, 4},
        {"more rows than the file holds", 22, 3, 4},
        {"pixels inside the header", 10, 100, 4},
        {"pixels past the file's end", 10, 0xFFFFFFF0, 4},
    };
    // A cut to 69 bytes takes away the last byte of the alpha mask.
    expectEachRefused(good, changes, {0, 69, good.size() - 1}, [](std::span<const std::uint8_t> f) {
        return decodeAlphaBmp(f).has_value();
    });
}

}  // namespace
}  // namespace vomakl::ui
