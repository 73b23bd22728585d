// What a desktop drop's text/uri-list names: the first file of this machine, decoded.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/drop_list/file_drop.h"

namespace vomakl::ui {
namespace {

TEST(FileDrop, TheFirstLocalFileOfTheList) {
    struct Case {
        std::string list;
        std::optional<std::string> path;
    } cases[] = {
        {"file:///home/taro/ring.wav\r\n", "/home/taro/ring.wav"},
        {"file:///home/taro/ring.wav", "/home/taro/ring.wav"},
        {"file://localhost/tmp/a.wav\r\n", "/tmp/a.wav"},
        {"FILE://LocalHost/tmp/a.wav\n", "/tmp/a.wav"},
        {"file:/tmp/a.wav\r\n", "/tmp/a.wav"},
        {"file:///tmp/a%20b%E3%81%82.wav\r\n", "/tmp/a b\xE3\x81\x82.wav"},
        {"# from the file manager\r\nfile:///a\r\nfile:///b\r\n", "/a"},
        {"http://example.com/x.wav\r\nfile:///local.wav\r\n", "/local.wav"},
        {"file:///tmp/x.wav?query#part", "/tmp/x.wav"},
        // Nothing local.
        {"http://example.com/x.wav\r\n", std::nullopt},
        {"file://otherhost/share/x.wav\r\n", std::nullopt},
        {"smb://server/share/x.wav", std::nullopt},
        {"file:relative.wav", std::nullopt},
        {"file://", std::nullopt},
        {"", std::nullopt},
        {"\r\n\r\n", std::nullopt},
        // Broken escapes and zero bytes name no file.
        {"file:///tmp/%zz.wav", std::nullopt},
        {"file:///tmp/a%2", std::nullopt},
        {"file:///tmp/a%", std::nullopt},
        {"file:///tmp/a%00.wav", std::nullopt},
        {"file:///tmp/%2e%2e/%2Fx", "/tmp/..//x"},
    };
    for (const Case& c : cases) {
        // Paths are decoded but not normalised: "/tmp/%2e%2e/%2Fx" comes back as "/tmp/..//x",
        // leaving its dots and double slash to the caller.
        EXPECT_EQ(firstLocalFile(c.list), c.path) << c.list;
    }
}

}  // namespace
}  // namespace vomakl::ui
