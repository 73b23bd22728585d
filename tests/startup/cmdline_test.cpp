// The command line as the game scans it, and how Linux arguments become it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

#include "app/cmdline.h"
#include "platform/text/text.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// Checks the way from program arguments to switches in two steps: commandLineFromArgs joins the
// arguments with blanks into one CP932 string, and parseCommandLine scans that string into a
// CommandLine. The table test runs both steps on each row and compares the whole result, so a row
// also proves that the switches it does not name stay unset. The other two tests take one step
// each, the joining and the limit of the scan.
struct Case {
    const char* what;
    std::vector<const char*> args;  // UTF-8, as the program receives them
    CommandLine expected;
};

TEST(CommandLine, SwitchesFromTheArguments) {
    const std::string hiragana12 = "あいうえおか"_sj;  // six characters, twelve bytes
    // 1 + 10 + 1 = 12 bytes: the limit on a name counts bytes, so the cut may leave half of a
    // double-byte character at the end.
    const std::string cutLead = "A" + "あいうえお"_sj + "か"_sj.substr(0, 1);
    // The scan goes on inside a name but not inside a folder. /N:a/N:bc first gives a/N:bc, then
    // the second /N: replaces it with bc, while -F:/tmp/EJ/Taro/N:x sets the folder alone. In //T
    // the second slash is taken as the first one's letter, so T starts nothing.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"all three", {"/EJ", "/N:Taro", "/T"}, {true, "Taro", true, ""}},
        {"lower case ej does nothing", {"/ej"}, {}},
        {"E without J", {"/EX", "/E"}, {}},
        {"dash for slash", {"-N:Hanako"}, {false, "Hanako", false, ""}},
        {"lower-case n and t", {"/n:Jiro", "-t"}, {false, "Jiro", true, ""}},
        {"name cut at 12 bytes", {"/N:ABCDEFGHIJKLMNOP"}, {false, "ABCDEFGHIJKL", false, ""}},
        {"switch inside the name", {"/N:Ta-T"}, {false, "Ta-T", true, ""}},
        {"/N without colon", {"/N", "Taro"}, {}},
        {"/N: with nothing after", {"/N:"}, {}},
        {"name ends at a blank", {"/N:Taro", "Jiro"}, {false, "Taro", false, ""}},
        {"later name replaces earlier", {"/N:Taro", "/N:Jiro"}, {false, "Jiro", false, ""}},
        {"name holding a later switch", {"/N:a/N:bc"}, {false, "bc", false, ""}},
        {"switches run together", {"/EJ/T-N:x"}, {true, "x", true, ""}},
        {"letter consumed by the scan", {"//T"}, {}},
        {"Japanese name", {"/N:山田太郎"}, {false, "山田太郎"_sj, false, ""}},
        {"Japanese name of 12 bytes", {"/N:あいうえおかき"}, {false, hiragana12, false, ""}},
        {"12th byte a lead byte", {"/N:Aあいうえおか"}, {false, cutLead, false, ""}},
        {"character CP932 lacks", {"/N:a😀b"}, {false, "a?b", false, ""}},
        {"plain words around", {"play", "/T", "now"}, {false, "", true, ""}},
        // The shared folder: its own slashes start no switch, a blank before one ends it.
        {"folder", {"/F:/mnt/share"}, {false, "", false, "/mnt/share"}},
        {"folder's slashes are no switches",
         {"-F:/tmp/EJ/Taro/N:x"},
         {false, "", false, "/tmp/EJ/Taro/N:x"}},
        {"lower-case f", {"/f:share"}, {false, "", false, "share"}},
        {"folder ends before the next switch",
         {"/F:/mnt/a", "/T", "-N:Aoi"},
         {false, "Aoi", true, "/mnt/a"}},
        {"folder holding blanks", {"/F:/mnt/My Share", "/T"}, {false, "", true, "/mnt/My Share"}},
        {"one argument with blanks", {"/F:/mnt/My Share  "}, {false, "", false, "/mnt/My Share"}},
        {"folder with a dash inside", {"/F:/mnt/x -y"}, {false, "", false, "/mnt/x"}},
        {"switches before it", {"/EJ/F:dir"}, {true, "", false, "dir"}},
        {"later folder replaces earlier", {"/F:/a", "/F:/b"}, {false, "", false, "/b"}},
        {"/F without colon", {"/F", "/mnt"}, {}},
        {"/F: with nothing after", {"/F:", "/T"}, {false, "", true, ""}},
        {"Japanese folder", {"/F:/mnt/共有"}, {false, "", false, "/mnt/"s + "共有"_sj}},
    };
    for (const Case& c : cases) {
        // The count leaves out the program's own name. For the row without arguments it is 0 and
        // data() may be null, so the pointer must not be read then.
        const std::string line =
            commandLineFromArgs(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(parseCommandLine(line), c.expected) << c.what;
    }
}

TEST(CommandLine, ArgumentsAreJoinedWithBlanksInCp932) {
    const std::vector<const char*> args = {"/N:山田", "/T"};
    EXPECT_EQ(commandLineFromArgs(2, args.data()), "/N:" + "山田"_sj + " /T");
}

TEST(CommandLine, OnlyTheFirst254BytesAreScanned) {
    const std::string pad(250, 'x');
    EXPECT_TRUE(parseCommandLine(pad + "/T").reportWaveErrors);      // letter is byte 252
    EXPECT_TRUE(parseCommandLine(pad + "xx/T").reportWaveErrors);    // letter is byte 254
    EXPECT_FALSE(parseCommandLine(pad + "xxx/T").reportWaveErrors);  // letter past the end
    EXPECT_FALSE(parseCommandLine(pad + "xx/EJ").testMode);          // J past the end
    // The slash is byte 251, N 252, the colon 253 and a 254, so one letter of the name is left.
    EXPECT_EQ(parseCommandLine(pad + "/N:abcdefgh").commandLineName, "a");
    // The length of 4 is given because the string would otherwise end before the NUL and /T would
    // not reach the parser.
    EXPECT_FALSE(parseCommandLine(std::string("a\0/T", 4)).reportWaveErrors);  // ends at NUL
    EXPECT_EQ(parseCommandLine(pad + "/F:abcdefgh").sharedFolder, "a");
}

}  // namespace
}  // namespace vomakl
