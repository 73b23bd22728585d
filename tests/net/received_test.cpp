#include <gtest/gtest.h>

#include "net/received.h"
#include "platform/text/text.h"

using namespace vomakl;
using namespace vomakl::literals;

namespace {

TEST(ReceivedMessage, WavOrTextByTheLastThreeBytes) {
    struct Case {
        std::string text;
        bool wav;
        int lines;  // for a text
    };
    const Case cases[] = {
        {"boom.WaV", true, 1},
        {"wav", true, 1},
        {"av", false, 1},
        {"", false, 1},
        {"sound.wave", false, 1},
        {std::string(23, 'x'), false, 1},
        {std::string(24, 'x'), false, 2},
        {std::string(48, 'x'), false, 3},
        {std::string(200, 'x'), false, 3},
        {"よろしく"_sj, false, 1},
    };
    for (const auto& c : cases) {
        Game g;
        g.messageText = c.text;
        const ReceivedMessage m = applyReceivedMessage(g);
        EXPECT_EQ(m.wav, c.wav) << c.text;
        if (c.wav) {
            EXPECT_EQ(m.wavName, c.text);
            EXPECT_EQ(g.balloon.mode, BALLOON_WAV);
            EXPECT_EQ(g.balloon.lineCount, 1);
            EXPECT_EQ(g.messageText, "WAVE再生"_sj);
        } else {
            EXPECT_EQ(g.balloon.mode, BALLOON_TEXT) << c.text;
            EXPECT_EQ(g.balloon.lineCount, c.lines) << c.text;
            EXPECT_EQ(g.messageText, c.text);
        }
    }
}

TEST(ReceivedMessage, WavNamesPlayOnlyFromTheProgramFolder) {
    struct Case {
        std::string name;
        const char* path;  // nullptr: nothing may be played
    };
    const Case cases[] = {
        {"hello.wav", "/games/vomakl/hello.wav"},
        {"ソ.wav"_sj, "/games/vomakl/ソ.wav"},  // its trail byte is 0x5C, no separator
        {"../../home/me/x.wav", nullptr},
        {"/etc/x.wav", nullptr},
        {"sub\\x.wav", nullptr},
        {"..", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto p = wavPathInFolder("/games/vomakl", c.name);
        if (c.path == nullptr) {
            EXPECT_FALSE(p.has_value()) << c.name;
        } else {
            ASSERT_TRUE(p.has_value()) << c.name;
            EXPECT_EQ(*p, c.path);
        }
    }
}

}  // namespace
