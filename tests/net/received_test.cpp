/*
 * Runs a table of received names through wavPathInFolder: a bare file name must give a path
 * directly inside the given folder, while an empty name, a bare dot-dot or a name with a separator
 * must give none.
 */
#include <gtest/gtest.h>

#include "net/received.h"
#include "platform/text/text.h"

using namespace vomakl;
using namespace vomakl::literals;

namespace {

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
            // Must be fatal, unlike the EXPECT above: the next line dereferences p, which is
            // undefined for an empty optional.
            ASSERT_TRUE(p.has_value()) << c.name;
            EXPECT_EQ(*p, c.path);
        }
    }
}

}  // namespace
