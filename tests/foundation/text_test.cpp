/*
 * Checks the conversion between UTF-8 and CP932, the byte encoding in which the game's texts are
 * measured and cut. Known pairs must convert both ways, while damaged input must yield replacement
 * characters and keep the text around them. Cutting and case folding work on bytes, so double-byte
 * characters get their own cases.
 */
#include <gtest/gtest.h>

#include "platform/text/text.h"

using namespace vomakl;
using namespace vomakl::literals;

namespace {

struct TextCase {
    const char* utf8;
    const char* cp932;
};

TEST(Cp932, ConvertsGameTextsBothWays) {
    const TextCase cases[] = {
        {"戦艦", "\x90\xed\x8a\xcd"},
        {"１", "\x82\x50"},
        {"Ａ", "\x82\x60"},
        {"，", "\x81\x43"},
        {"　", "\x81\x40"},
        {"ｱ", "\xb1"},
        {"10", "10"},
        {"VomakL【  1回戦】", "VomakL\x81\x79  1\x89\xf1\x90\xed\x81\x7a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::toCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(text::toUtf8(c.cp932), c.utf8) << c.utf8;
    }
}

TEST(Cp932, LiteralIsConvertedOnceAndCountsBytes) {
    const std::string& a = "命中した弾はありません。"_sj;
    const std::string& b = "命中した弾はありません。"_sj;
    // Equal addresses show that both uses of the literal share one stored string. Its 12
    // characters take two bytes each, hence 24.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.size(), 24u);
    EXPECT_EQ(text::toUtf8(a), "命中した弾はありません。");
}

TEST(Cp932, InvalidOrCutBytesBecomeReplacementNotFailure) {
    // A lead byte at the end, a lead byte followed by a control byte, and a lone 0xFF.
    EXPECT_EQ(text::toUtf8("AB\x90"), "AB\xEF\xBF\xBD");
    // 0x0A cannot be a second byte, so just the lead byte is replaced and the line break survives.
    EXPECT_EQ(text::toUtf8("\x90\x0a"
                           "Z"),
              "\xEF\xBF\xBD\nZ");
    EXPECT_EQ(text::toUtf8("\xff"), "\xEF\xBF\xBD");
    // Invalid UTF-8 and characters outside CP932 become '?'.
    EXPECT_EQ(text::toCp932("a\xC3z"), "a?z");
    EXPECT_EQ(text::toCp932("a😀b"), "a?b");
}

TEST(Cp932, CutBytesMaySplitDoubleByteCharacter) {
    // Eleven letters and one double-byte character make 13 bytes; cutting at 12 leaves the lead
    // byte 0x90 at the end.
    const std::string name = text::toCp932("ABCDEFGHIJK戦");
    const std::string cut = text::cutBytes(name, 12);
    EXPECT_EQ(cut.size(), 12u);
    EXPECT_TRUE(text::isLeadByte(static_cast<unsigned char>(cut.back())));
    EXPECT_EQ(text::cutBytes("abc", 12), "abc");
}

TEST(Cp932, AsciiCaseFolding) {
    EXPECT_TRUE(text::equalsIgnoreAsciiCase("Common", "COMMON"));
    EXPECT_FALSE(text::equalsIgnoreAsciiCase("COMMON", "COMMONS"));
    // These are full-width A and a, which must stay different.
    EXPECT_FALSE(text::equalsIgnoreAsciiCase("\x82\x60", "\x82\x81"));
}

}  // namespace
