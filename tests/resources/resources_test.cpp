// The committed pictures as the game reads them: sizes, colour depths, the sheet layout
// and its see-through white, the icons and pointer, the help text and the menu entry.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace vomakl {
namespace {

// A file that cannot be opened yields an empty string, not an error, so callers check the size or
// emptiness before relying on the content.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string resource(const std::string& rel) {
    return std::string(VOMAKL_RESOURCES_DIR) + "/" + rel;
}

// Reads a little-endian number by going from the highest byte down: 08 01 00 00 becomes 0x108, or
// 264. A position past the end throws from at() instead of reading stray memory.
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b.at(at + i));
    return v;
}

// PNG stores its numbers with the highest byte first, so the bytes are taken in file order: 00 00
// 01 00 is 256.
uint32_t be32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint8_t>(b.at(at + i));
    return v;
}

struct Rgb {
    int r, g, b;
    bool white() const { return r == 255 && g == 255 && b == 255; }
};

// An uncompressed Windows bitmap decoded to colours, top row first.
struct Bitmap {
    int width = 0, height = 0, bits = 0;
    std::vector<Rgb> palette;
    std::vector<Rgb> pixels;
    // Only the combined index is range-checked: an x beyond the width lands in a later row instead
    // of throwing, so callers assert the picture's size first.
    const Rgb& at(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
};

// Problems are recorded as test failures and whatever was decoded so far is returned. A file too
// short for its headers gives width 0, one too short for its rows gives the size and palette but
// no pixels. The decoding takes each index from a single byte, so it suits palette pictures of 1,
// 2, 4 or 8 bits.
Bitmap readBmp(const std::string& path) {
    const std::string b = readFile(path);
    Bitmap bmp;
    EXPECT_GE(b.size(), 54u) << path;
    if (b.size() < 54)
        return bmp;
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(le(b, 2, 4), b.size()) << "file size field";
    EXPECT_EQ(le(b, 14, 4), 40u) << "info header size";
    bmp.width = static_cast<int32_t>(le(b, 18, 4));
    // The height is signed in this format, and a negative one means rows stored top-down, which
    // the row arithmetic below does not handle.
    const int32_t h = static_cast<int32_t>(le(b, 22, 4));
    EXPECT_GT(h, 0) << "rows stored bottom-up";
    bmp.height = h;
    EXPECT_EQ(le(b, 26, 2), 1u);
    bmp.bits = static_cast<int>(le(b, 28, 2));
    EXPECT_EQ(le(b, 30, 4), 0u) << "uncompressed";
    // A count of zero stands for the full palette of the depth, so 16 colours at 4 bits.
    uint32_t colours = le(b, 46, 4);
    if (colours == 0)
        colours = 1u << bmp.bits;
    for (uint32_t i = 0; i < colours; ++i) {
        // The palette follows the 14-byte file header and the 40-byte info header. Each entry
        // takes four bytes, in the order blue, green, red, unused.
        const size_t at = 54 + 4 * i;
        bmp.palette.push_back({static_cast<uint8_t>(b.at(at + 2)),
                               static_cast<uint8_t>(b.at(at + 1)), static_cast<uint8_t>(b.at(at))});
    }
    const size_t offset = le(b, 10, 4);
    // Each stored row is padded to a multiple of four bytes: 260 pixels at 4 bits need 130 bytes
    // but occupy 132.
    const size_t rowBytes = ((static_cast<size_t>(bmp.width) * bmp.bits + 31) / 32) * 4;
    EXPECT_EQ(b.size(), offset + rowBytes * bmp.height) << path;
    if (b.size() < offset + rowBytes * bmp.height)
        return bmp;
    for (int y = 0; y < bmp.height; ++y) {
        // The last stored row is the top of the picture, so y = 0 reads from the end of the data.
        const size_t row = offset + rowBytes * (bmp.height - 1 - y);
        for (int x = 0; x < bmp.width; ++x) {
            const int bitPos = x * bmp.bits;
            const uint8_t byte = static_cast<uint8_t>(b[row + bitPos / 8]);
            // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 shifts by
            // 4 and x = 1 by 0.
            const int shift = 8 - bmp.bits - bitPos % 8;
            const unsigned index = (byte >> shift) & ((1u << bmp.bits) - 1);
            bmp.pixels.push_back(bmp.palette.at(index));
        }
    }
    return bmp;
}

bool cellBlank(const Bitmap& s, int c, int col, int row) {
    for (int y = row * c; y < (row + 1) * c; ++y)
        for (int x = col * c; x < (col + 1) * c; ++x)
            if (!s.at(x, y).white())
                return false;
    return true;
}

// The first number is the cell size in pixels, the second picks the picture: 0 for LKOMA,
// otherwise MKOMA.
class ShipSheet : public ::testing::TestWithParam<std::array<int, 2>> {};

TEST_P(ShipSheet, HasTheSizeDepthAndLayoutTheGameCutsFrom) {
    const int c = GetParam()[0];
    const std::string name = GetParam()[1] == 0 ? "LKOMA" : "MKOMA";
    const Bitmap s = readBmp(resource("pictures/" + name + ".bmp"));
    ASSERT_EQ(s.width, 10 * c);
    ASSERT_EQ(s.height, 7 * c);
    EXPECT_EQ(s.bits, 4);
    ASSERT_EQ(s.palette.size(), 16u);
    int whites = 0;
    for (const Rgb& p : s.palette)
        whites += p.white();
    EXPECT_EQ(whites, 1) << "exactly one colour is see-through";

    // Cells holding a ship, a marker or a round number; all others must stay white.
    std::set<std::pair<int, int>> used;
    // Ship type t lies flat in row t from column 0 and stands upright in column 4 + t from row 0.
    // The longest flat ship ends at column 3, so the two groups never overlap.
    const int lengths[3] = {4, 3, 2};
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < lengths[t]; ++k) {
            used.insert({k, t});
            used.insert({4 + t, k});
        }
    }
    for (int m = 0; m < 4; ++m)
        used.insert({m, 3});
    // Numbers run ten to a row from row 4 on: 13 is at column 2, row 5, and 30 at column 9, row 6.
    for (int r = 1; r <= 30; ++r)
        used.insert({(r - 1) % 10, 4 + (r - 1) / 10});
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 10; ++col) {
            // Works both ways: a stray pixel in an unused cell fails, and so does a used cell left
            // white.
            EXPECT_EQ(cellBlank(s, c, col, row), used.count({col, row}) == 0)
                << name << " cell (" << col << ", " << row << ")";
        }
    }
}

TEST_P(ShipSheet, UprightShipsAreTheFlatOnesTurnedBowUp) {
    const int c = GetParam()[0];
    const Bitmap s =
        readBmp(resource(GetParam()[1] == 0 ? "pictures/LKOMA.bmp" : "pictures/MKOMA.bmp"));
    ASSERT_EQ(s.width, 10 * c);
    const int lengths[3] = {4, 3, 2};
    for (int t = 0; t < 3; ++t) {
        const int w = lengths[t] * c;
        int mismatches = 0;
        for (int y = 0; y < c; ++y) {
            for (int x = 0; x < w; ++x) {
                const Rgb& flat = s.at(x, t * c + y);
                // A quarter turn to the left: the flat ship's right end becomes the top. With
                // 40-pixel cells and type 0, w is 160 and flat pixel (159, 0) must match upright
                // pixel (160, 0).
                const Rgb& upright = s.at((4 + t) * c + y, w - 1 - x);
                mismatches += flat.r != upright.r || flat.g != upright.g || flat.b != upright.b;
            }
        }
        EXPECT_EQ(mismatches, 0) << "ship type " << t;
    }
}

TEST_P(ShipSheet, MarksAndNumbersLeaveTheGridLinesVisible) {
    // Marks are drawn at a cell's corner, on top of the board's 2-pixel grid lines.
    const int c = GetParam()[0];
    const Bitmap s =
        readBmp(resource(GetParam()[1] == 0 ? "pictures/LKOMA.bmp" : "pictures/MKOMA.bmp"));
    ASSERT_EQ(s.height, 7 * c);
    for (int row = 3; row < 7; ++row) {
        for (int col = 0; col < (row == 3 ? 4 : 10); ++col) {
            for (int i = 0; i < c; ++i) {
                // The two outermost pixels on every side must be see-through, in 40-pixel cells 0,
                // 1, 38 and 39. Row 3 is checked for its four marks only, the rows below for all
                // ten numbers.
                for (int edge : {0, 1, c - 2, c - 1}) {
                    EXPECT_TRUE(s.at(col * c + i, row * c + edge).white()) << col << "," << row;
                    EXPECT_TRUE(s.at(col * c + edge, row * c + i).white()) << col << "," << row;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ShipSheet,
                         ::testing::Values(std::array<int, 2>{40, 0}, std::array<int, 2>{26, 1}));

TEST(MonochromePictures, TitleAndSignatureHaveTheirSizesAndBothColours) {
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case& k :
         {Case{"pictures/title.bmp", 264, 72}, Case{"pictures/kedori.bmp", 120, 20}}) {
        const Bitmap b = readBmp(resource(k.file));
        EXPECT_EQ(b.width, k.width) << k.file;
        EXPECT_EQ(b.height, k.height) << k.file;
        EXPECT_EQ(b.bits, 1) << k.file;
        ASSERT_EQ(b.palette.size(), 2u) << k.file;
        EXPECT_FALSE(b.palette[0].white()) << "index 0 is black, the text colour";
        EXPECT_TRUE(b.palette[1].white()) << "index 1 is white, the background colour";
        int ink = 0;
        for (const Rgb& p : b.pixels)
            ink += !p.white();
        // These bounds catch an empty picture and one with ink and background swapped. The title
        // has 19008 pixels, so its ink must stay below 9504.
        EXPECT_GT(ink, 0) << k.file;
        EXPECT_LT(ink, static_cast<int>(b.pixels.size()) / 2) << k.file << " is mostly background";
    }
}

struct PngHeader {
    uint32_t width = 0, height = 0;
    int depth = 0, colourType = 0;
};

// The 33 bytes are the 8-byte signature plus the whole IHDR chunk: length, type, 13 data bytes and
// checksum. A shorter file returns zeros, which then fail the callers' size checks too.
PngHeader readPngHeader(const std::string& path) {
    const std::string b = readFile(path);
    PngHeader h;
    EXPECT_GE(b.size(), 33u) << path;
    if (b.size() < 33)
        return h;
    EXPECT_EQ(b.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
    EXPECT_EQ(b.substr(12, 4), "IHDR") << path;
    h.width = be32(b, 16);
    h.height = be32(b, 20);
    h.depth = static_cast<uint8_t>(b[24]);
    h.colourType = static_cast<uint8_t>(b[25]);
    return h;
}

TEST(Icons, EveryDesktopSizeAndThePointerHaveAlpha) {
    for (uint32_t size : {16u, 32u, 48u, 64u, 128u, 256u}) {
        const PngHeader h =
            readPngHeader(resource("icons/vomakl-" + std::to_string(size) + ".png"));
        EXPECT_EQ(h.width, size);
        EXPECT_EQ(h.height, size);
        EXPECT_EQ(h.depth, 8);
        EXPECT_EQ(h.colourType, 6) << "RGBA";
    }
    const PngHeader cursor = readPngHeader(resource("icons/vomakcur.png"));
    EXPECT_EQ(cursor.width, 32u);
    EXPECT_EQ(cursor.height, 32u);
    EXPECT_EQ(cursor.colourType, 6);
    // The hot spot is set at build time, apart from the picture, so it is checked here to lie
    // inside the 32 by 32 pointer.
    EXPECT_GE(VOMAKL_HOTSPOT_X, 0);
    EXPECT_LT(VOMAKL_HOTSPOT_X, 32);
    EXPECT_GE(VOMAKL_HOTSPOT_Y, 0);
    EXPECT_LT(VOMAKL_HOTSPOT_Y, 32);
}

// The top bits of a lead byte tell how many continuation bytes follow, and each of those must
// start with the bits 10. For 表, stored as E8 A1 A8, E8 >> 4 is 14, so two more are expected. Code
// point values are not examined.
bool validUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        const int extra = c < 0x80         ? 0
                          : (c >> 5) == 6  ? 1
                          : (c >> 4) == 14 ? 2
                          : (c >> 3) == 30 ? 3
                                           : -1;
        // Rejects a bad lead byte and a sequence cut off by the end of the text, before the loop
        // below indexes into it.
        if (extra < 0 || s.size() - i <= static_cast<size_t>(extra))
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<uint8_t>(s[i + k]) >> 6) != 2)
                return false;
        i += extra + 1;
    }
    return true;
}

TEST(HelpText, IsCopiedBesideTheProgramAndNamesEveryMenuItem) {
    const std::string source = readFile(resource("help/vomakl.html"));
    // Must come first: a missing source and a missing copy would both read as empty and compare
    // equal further down.
    ASSERT_FALSE(source.empty());
    EXPECT_TRUE(validUtf8(source));
    EXPECT_NE(source.find("charset=utf-8"), std::string::npos);
    for (const char* item :
         {"ファイル", "新しい対戦", "終了", "設定", "ルール", "盤色", "艦戻り速度", "メッセージ表示",
          "対戦表示", "音あり", "音無し", "ヘルプ", "遊び方", "バージョン情報", "配置完了", "試合形式",
          "ルール設定", "盤色設定", "メッセージ登録", "対戦結果", "おまかせ配置"}) {
        EXPECT_NE(source.find(item), std::string::npos) << item;
    }
    EXPECT_EQ(readFile(std::string(VOMAKL_PROGRAM_DIR) + "/vomakl.hlp"), source);
    for (const char* picture : {"vomakl_help_marks.png", "vomakl_help_ships.png",
                                 "vomakl_help_turn.png", "vomakl_help_keys.png"}) {
        EXPECT_NE(source.find(picture), std::string::npos) << picture;
        EXPECT_FALSE(readFile(std::string(VOMAKL_PROGRAM_DIR) + "/" + picture).empty()) << picture;
    }
}

TEST(DesktopEntry, StartsTheProgramFromItsFolderByAbsolutePath) {
    const std::string entry = readFile(VOMAKL_DESKTOP_FILE);
    ASSERT_FALSE(entry.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    const std::string dir = VOMAKL_PROGRAM_DIR;
    // The closing newline is part of each search, so a longer value that merely begins the same
    // way does not match.
    for (const std::string& line :
         {std::string("Name=VomakL\n"), std::string("Icon=vomakl\n"),
          std::string("Categories=Game;BoardGame;\n"), "Path=" + dir + "\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    }
    // A folder name with such characters needs quoting or escaping in Exec, so the literal line is
    // expected only for a plain path.
    const bool plain = dir.find_first_of(" \"'\\$`%") == std::string::npos;
    if (plain) {
        EXPECT_NE(entry.find("Exec=" + dir + "/vomakl\n"), std::string::npos);
    }
    EXPECT_NE(entry.find("Comment[ja]="), std::string::npos);
    EXPECT_EQ(entry.find('@'), std::string::npos) << "every placeholder filled";
}

}  // namespace
}  // namespace vomakl
