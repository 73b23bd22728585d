// The settings writer on a folder that refuses to remove or rename open files: the rename
// over the settings file, which the writer holds, is refused, so every write goes in place
// through the pending file; and a pending file that a killed writer left is finished.

#include <gtest/gtest.h>

#include "platform/profile/profile.h"
#include "platform/profile/profile_pending.h"
#include "platform/profile/profile_store.h"
#include "tests/net/support.h"
#include "tests/support/share_semantics.h"

using namespace vomakl;
using namespace vomakl::profile;
using vomakl::nettest::TempFolder;
using vomakl::test::ShareSemantics;

namespace {

const std::string common = "[COMMON]\r\nMASUME=10\r\n";

TEST(SettingsOnAShare, WritesGoInPlaceAndLeaveNothingBehind) {
    TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    nettest::writeBytes(path, common);
    ShareSemantics smb;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(writeString(path, "Taro", "K" + std::to_string(i), "V" + std::to_string(i)));
    }
    EXPECT_GE(smb.refusals, 5);  // every rename over the held file
    EXPECT_EQ(dir.names(), std::vector<std::string>{"S_USER.INF"});
    EXPECT_EQ(readString(path, "COMMON", "MASUME", "", 16), "10");
    EXPECT_EQ(readString(path, "Taro", "K4", "", 16), "V4");
}

// A writer killed in the middle of a rewrite in place leaves the pending file: the next
// write finishes that rewrite, removes the pending file, and every later write succeeds.
TEST(SettingsOnAShare, WritesAfterAKilledRewriteSucceed) {
    TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    const std::string next = common + "[Taro]\r\nLEFT=1\r\n";
    // Killed after the first ten bytes of the new text went over the old.
    nettest::writeBytes(path, next.substr(0, 10) + common.substr(10));
    nettest::writeBytes(store::pendingPath(path), store::pendingImage(common, next));
    ShareSemantics smb;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(writeString(path, "Hanako", "K" + std::to_string(i), "V")) << i;
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"S_USER.INF"});
    EXPECT_EQ(readString(path, "Taro", "LEFT", "", 16), "1");
    EXPECT_EQ(readString(path, "Hanako", "K19", "", 16), "V");
    EXPECT_EQ(readString(path, "COMMON", "MASUME", "", 16), "10");
}

}  // namespace
