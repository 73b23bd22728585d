// The paths of the game's files from the executable's path, the /F: folder and what the
// system says of the folders around the executable.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/paths.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// Checks where the game looks for its files. programPaths derives the names from the executable's
// path alone; gamePaths adds the folder switch and a FolderFacts, whose callbacks answer for the
// file system, so those cases need no real folders. The data folder and the shared folder are
// chosen independently: the help file follows the first, the settings, slot and exchange files the
// second. The last test asks the system itself for the path of the running executable.
TEST(ProgramPaths, FollowTheExecutable) {
    struct Case {
        std::string exe;
        std::string folder;
        std::string help;
    };
    const std::string longFolder = "/" + std::string(300, 'd');
    // The help file's name replaces what follows the last dot of the file name. A dot in a folder,
    // as in v1.2, does not count, nor does one that begins the name, so .vomakl gives .vomakl.hlp.
    // A program in the root has an empty folder, so adding /S_USER.INF gives no doubled slash. The
    // folder of 301 bytes must come through uncut.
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
        EXPECT_EQ(p.dataFolder, c.folder) << c.exe;
        EXPECT_EQ(p.sharedFolder, c.folder) << c.exe;
        EXPECT_EQ(p.helpFilePath, c.help) << c.exe;
        EXPECT_EQ(p.settingsFilePath, c.folder + "/S_USER.INF") << c.exe;
        EXPECT_EQ(p.slotFilePath, c.folder + "/S_GAME.INF") << c.exe;
        EXPECT_EQ(p.inSharedFolder("SENTE.kan"), c.folder + "/SENTE.kan") << c.exe;
    }
}

// The game's own files lie where the data folder is; what the players share lies in the
// shared folder: the settings, the slot file and (inSharedFolder) the exchange files and the
// registered message WAV files.
TEST(GamePaths, EachFileByTheSwitchAndWhetherTheProgramFolderIsWritable) {
    const std::string installed = "../share/games/vomakl";
    struct Layout {
        const char* what;
        std::string exe;
        std::string dataFromProgram;
        std::set<std::string> holdingGameFiles;
        std::string data;  // expected data folder
    };
    // The second path is relative to the program's folder: /usr/games with ../share/games/vomakl
    // gives /usr/share/games/vomakl. Where the folder found so does not hold the game files, as
    // /b/share/games/vomakl in the build tree, the program's folder becomes the data folder.
    const std::vector<Layout> layouts = {
        {"program folder",
         "/srv/games/vomakl/vomakl",
         ".",
         {"/srv/games/vomakl"},
         "/srv/games/vomakl"},
        {"system install",
         "/usr/games/vomakl",
         installed,
         {"/usr/share/games/vomakl"},
         "/usr/share/games/vomakl"},
        {"system install unpacked elsewhere",
         "/tmp/r/usr/games/vomakl",
         installed,
         {"/tmp/r/usr/share/games/vomakl"},
         "/tmp/r/usr/share/games/vomakl"},
        {"build tree of a system build",
         "/b/program/vomakl",
         installed,
         {"/b/program"},
         "/b/program"},
        {"game files nowhere", "/usr/games/vomakl", installed, {}, "/usr/games"},
    };
    struct Case {
        const char* folderSwitch;  // empty: none
        bool programWritable;
        SharedFrom from;
    };
    // A switch wins whether or not the program's folder can be written. Without one, a writable
    // program folder is shared, and only a read-only one sends the shared files to the data home.
    const std::vector<Case> cases = {
        {"", true, SharedFrom::PROGRAM_FOLDER},
        {"", false, SharedFrom::DATA_HOME},
        {"/mnt/share", true, SharedFrom::SWITCH},
        {"/mnt/share", false, SharedFrom::SWITCH},
    };
    for (const Layout& l : layouts) {
        const std::string programFolder = l.exe.substr(0, l.exe.rfind('/'));
        for (const Case& c : cases) {
            FolderFacts facts;
            facts.dataFromProgram = l.dataFromProgram;
            // The lookup compares exact strings, so gamePaths has to resolve the .. before it
            // asks: /usr/games/../share/games/vomakl would not be found here.
            facts.holdsGameFiles = [&](const std::string& f) {
                return l.holdingGameFiles.count(f) > 0;
            };
            facts.writable = [&](const std::string& f) {
                return f != programFolder || c.programWritable;
            };
            facts.dataHome = "/home/aoi/.local/share";
            const ProgramPaths p = gamePaths(l.exe, c.folderSwitch, facts);
            // The data folder is no candidate, even though it counts as writable here. The system
            // install without a switch shares /usr/games, or vomakl under the data home, but not
            // /usr/share/games/vomakl.
            const std::string shared = c.from == SharedFrom::SWITCH ? std::string(c.folderSwitch)
                                       : c.from == SharedFrom::DATA_HOME
                                           ? "/home/aoi/.local/share/vomakl"
                                           : programFolder;
            const std::string what = std::string(l.what) + ", switch '" + c.folderSwitch +
                                     "', writable " + (c.programWritable ? "yes" : "no");
            EXPECT_EQ(p.programFolder, programFolder) << what;
            EXPECT_EQ(p.dataFolder, l.data) << what;
            EXPECT_EQ(p.helpFilePath, l.data + "/vomakl.hlp") << what;
            EXPECT_EQ(p.sharedFrom, c.from) << what;
            EXPECT_EQ(p.sharedFolder, shared) << what;
            EXPECT_EQ(p.settingsFilePath, shared + "/S_USER.INF") << what;
            EXPECT_EQ(p.slotFilePath, shared + "/S_GAME.INF") << what;
            EXPECT_EQ(p.inSharedFolder("SENTE.kan"), shared + "/SENTE.kan") << what;
        }
    }
}

TEST(GamePaths, TheSwitchNamesAFolderAsTheFileSystemSpellsIt) {
    FolderFacts facts;
    facts.holdsGameFiles = [](const std::string&) { return true; };
    facts.writable = [](const std::string&) { return true; };
    // The command line is CP932; file names are UTF-8.
    EXPECT_EQ(gamePaths("/g/vomakl", "/mnt/"_sj + "共有"_sj, facts).sharedFolder, "/mnt/共有");
    // A relative folder stays relative to the working folder.
    EXPECT_EQ(gamePaths("/g/vomakl", "share", facts).settingsFilePath, "share/S_USER.INF");
}

// dataHome is not set here. The same refusal led to DATA_HOME in the table above; with nothing to
// fall back on, the result is a folder already reported as not writable, so the caller has to
// check it.
TEST(GamePaths, WithoutADataHomeAReadOnlyProgramFolderStaysTheSharedOne) {
    FolderFacts facts;
    facts.holdsGameFiles = [](const std::string&) { return true; };
    facts.writable = [](const std::string&) { return false; };
    const ProgramPaths p = gamePaths("/usr/games/vomakl", "", facts);
    // Start-up then finds it cannot be written and says so.
    EXPECT_EQ(p.sharedFolder, "/usr/games");
    EXPECT_EQ(p.sharedFrom, SharedFrom::PROGRAM_FOLDER);
}

TEST(GamePaths, TheCautionNamesTheFolderOnALineOfItsOwn) {
    // The folder comes in as UTF-8 and the caution goes out as CP932, the reverse of what
    // gamePaths does with the switch.
    EXPECT_EQ(folderFaultText(FolderFault::MISSING, "/mnt/共有"),
              "フォルダが見つかりません"_sj + "\n/mnt/" + "共有"_sj);
    EXPECT_EQ(folderFaultText(FolderFault::NOT_WRITABLE, "/mnt/x"),
              "フォルダに書き込めません"_sj + "\n/mnt/x");
}

TEST(ProgramPaths, TheRunningExecutableIsFound) {
    const std::string exe = paths::executablePath();
    // This has to end the test on failure, since front() on an empty string is undefined.
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), '/');
    // This is the file name of the test program itself, so the test depends on the name it is
    // built under.
    EXPECT_TRUE(exe.ends_with("/startup_tests")) << exe;
}

}  // namespace
}  // namespace vomakl
