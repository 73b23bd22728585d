// The chat windows' plain rules: the message window's place and layout, which messages the
// list offers, what a field stores, where a dropped file lands, the diagnostics texts.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "net/ui/values/message_values.h"
#include "platform/text/text.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// Only the frame values F, G and K count in these layouts.
ScreenMetrics frames(int cxDlgFrame, int cyDlgFrame, int cyCaption) {
    return {.cyCaption = cyCaption, .cxDlgFrame = cxDlgFrame, .cyDlgFrame = cyDlgFrame};
}

TEST(MessageWindowPlace, BottomRightOnTheMainWindowAndPulledOntoTheScreen) {
    const ScreenMetrics f = frames(3, 3, 18);
    // 33 x 8 = 264 wide, 18 + 2 x 16 + 30 = 80 high.
    struct Case {
        WindowRect main;
        WindowRect expected;
    } cases[] = {
        {{65, 58, 894, 651}, {695, 629, 264, 80}},
        {{900, 700, 300, 200}, {760, 688, 264, 80}},  // past the screen's right and bottom
        {{-50, -40, 100, 60}, {0, 0, 264, 80}},       // a corner before the screen's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageWindowRect(c.main, 1024, 768, 8, 16, f), c.expected);
    }
}

TEST(MessageWindowPlace, ControlsFromTheOuterSize) {
    const MessageWindowLayout l = messageWindowLayout(264, 80, 8, 16, frames(3, 3, 18));
    // Hc = 62: buttons at 62 - 12 - 16 = 34, 16 + 6 high, 40 + 6 wide.
    EXPECT_EQ(l.list, (WindowRect{3, 3, 252, 160}));
    EXPECT_EQ(l.create, (WindowRect{12, 34, 46, 22}));
    EXPECT_EQ(l.send, (WindowRect{206, 34, 46, 22}));
    // The buttons end exactly at the client area's bottom (80 - 18 - 2 x 3).
    EXPECT_EQ(l.send.y + l.send.height, 80 - 18 - 6);
}

TEST(MessageList, NonEmptyMessagesInKeyOrder) {
    std::array<std::string, MESSAGE_ROWS> m{};
    EXPECT_TRUE(listedRows(m).empty());
    m[1] = "hello";
    EXPECT_EQ(listedRows(m), std::vector<int>{1});
    m[9] = "last";
    m[4] = "x.wav";
    EXPECT_EQ(listedRows(m), (std::vector<int>{1, 4, 9}));
}

TEST(StoredField, WavTextsStoreTheirBareNameAndCopyTheWholePath) {
    struct Case {
        std::string field;
        std::string value;
        std::optional<std::string> copyFrom;
    } cases[] = {
        {"/home/taro/sounds/hello.wav", "hello.wav", "/home/taro/sounds/hello.wav"},
        {"C:\\GAMES\\SOUND\\Ping.WaV", "Ping.WaV", "C:\\GAMES\\SOUND\\Ping.WaV"},
        {"..\\..\\x.wav", "x.wav", "..\\..\\x.wav"},
        {"../x.wav", "x.wav", "../x.wav"},
        {"/x.wav", "x.wav", "/x.wav"},  // a separator in the first byte is one too
        {"bare.wav", "bare.wav", "bare.wav"},
        {"wav", "wav", "wav"},
        // The second byte of ソ (0x83 0x5C) is no separator.
        {"d/"_sj + "ソ.wav"_sj, "ソ.wav"_sj, "d/"_sj + "ソ.wav"_sj},
        {"/home/taro/notes.txt", "/home/taro/notes.txt", std::nullopt},
        {"sound.wave", "sound.wave", std::nullopt},
        {"よろしく"_sj, "よろしく"_sj, std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const StoredField f = storedField(c.field);
        EXPECT_EQ(f.value, c.value) << c.field;
        EXPECT_EQ(f.copyFrom, c.copyFrom) << c.field;
    }
}

TEST(DroppedFilePoint, ClientToScreenAsTheGameComputesIt) {
    // x + F + left; y + K + 2G + top.
    const Point p = dropScreenPoint(10, 20, 100, 200, frames(3, 4, 18));
    EXPECT_EQ(p.x, 113);
    EXPECT_EQ(p.y, 246);
}

TEST(DiagnosticsTexts, RightAlignedInThreeCharactersAndMinus999InFour) {
    EXPECT_EQ(slotDisplayText(0, -999), "参加=-999"_sj);
    EXPECT_EQ(slotDisplayText(0, 0), "参加=  0"_sj);
    EXPECT_EQ(slotDisplayText(1, 1), "S配置=  1"_sj);
    EXPECT_EQ(slotDisplayText(2, 2), "G配置=  2"_sj);
    EXPECT_EQ(slotDisplayText(3, 12), "S弾= 12"_sj);
    EXPECT_EQ(slotDisplayText(4, 123456), "G弾=123456"_sj);
    EXPECT_EQ(slotDisplayText(5, 1), "");
    EXPECT_EQ(slotDisplayText(-1, 1), "");
}

}  // namespace
}  // namespace vomakl
