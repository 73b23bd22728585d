// The paths of the game's files from the executable's path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/paths.h"
#include "platform/paths/paths.h"

namespace vomakl {
namespace {

TEST(ProgramPaths, FollowTheExecutable) {
    struct Case {
        std::string exe;
        std::string folder;
        std::string help;
    };
    // A folder name of 300 characters has to come through uncut.
    const std::string longFolder = "/" + std::string(300, 'd');
    // Only the last dot of the file name starts the extension: dots in folders do not count, and
    // neither does a leading one, as in ".vomakl". A program in the root has an empty folder, so
    // adding "/S_USER.INF" still gives an absolute path. A bare name gets "." as its folder, but
    // its help path has no prefix.
    const std::vector<Case> cases = {
        {"/x/VK.EXE", "/x", "/x/VK.hlp"},
        {"/games/vomakl/vomakl", "/games/vomakl", "/games/vomakl/vomakl.hlp"},
        {"/opt/v1.2/vomakl", "/opt/v1.2", "/opt/v1.2/vomakl.hlp"},
        {"/opt/v1.2/VK.bin.x", "/opt/v1.2", "/opt/v1.2/VK.bin.hlp"},
        {"/x/VK.", "/x", "/x/VK.hlp"},
        {"/x/.vomakl", "/x", "/x/.vomakl.hlp"},
        {"/vomakl", "", "/vomakl.hlp"},
        {"vomakl", ".", "vomakl.hlp"},
        {longFolder + "/VK.EXE", longFolder, longFolder + "/VK.hlp"},
    };
    for (const Case& c : cases) {
        const ProgramPaths p = programPaths(c.exe);
        EXPECT_EQ(p.programFolder, c.folder) << c.exe;
        EXPECT_EQ(p.helpFilePath, c.help) << c.exe;
        EXPECT_EQ(p.settingsFilePath, c.folder + "/S_USER.INF") << c.exe;
        EXPECT_EQ(p.slotFilePath, c.folder + "/S_GAME.INF") << c.exe;
        EXPECT_EQ(p.inProgramFolder("SENTE.kan"), c.folder + "/SENTE.kan") << c.exe;
    }
}

TEST(ProgramPaths, TheRunningExecutableIsFound) {
    const std::string exe = paths::executablePath();
    // Checked with ASSERT, as front() on an empty string is undefined.
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), '/');
    // Renaming the test program breaks this check.
    EXPECT_TRUE(exe.ends_with("/startup_tests")) << exe;
}

}  // namespace
}  // namespace vomakl
