// The settings file on disk: what is written, what bad files read as, and that a write
// never loses what was there.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "tests/support/child_process.h"

namespace vomakl::profile {
namespace {

using test::readFile;
using test::writeFile;

TEST(ProfileFile, WritesCrlfAndReadsBackCutToTheBuffer) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    EXPECT_EQ(readString(path, "Taro", "SOUND", "dflt", 128), "dflt");
    // The size includes the terminating NUL, as in a C buffer, and the default is cut like a
    // stored value: size 3 leaves two characters.
    EXPECT_EQ(readString(path, "Taro", "SOUND", "dflt", 3), "df");

    ASSERT_TRUE(writeString(path, "Taro", "SOUND", "1"));
    ASSERT_TRUE(writeString(path, "COMMON", "NKAN", "1,1,2"));
    ASSERT_TRUE(writeString(path, "Taro", "MES00", "hello"));
    // MES00 was written after COMMON existed, yet it stands under Taro: a new key goes to the end
    // of its own section, not of the file.
    EXPECT_EQ(readFile(path), "[Taro]\r\nSOUND=1\r\nMES00=hello\r\n[COMMON]\r\nNKAN=1,1,2\r\n");

    // Section and key names are found regardless of case.
    EXPECT_EQ(readString(path, "TARO", "mes00", "", 128), "hello");
    EXPECT_EQ(readString(path, "Taro", "MES00", "", 4), "hel");
    EXPECT_EQ(readString(path, "Taro", "MES00", "", 1), "");
    // Sizes 1 and 0 leave no room for a character, and both give an empty string.
    EXPECT_EQ(readString(path, "Taro", "MES00", "", 0), "");
    EXPECT_EQ(readString(path, "Taro", "MES01", "", 128), "");

    // The length is passed because a plain C string would stop at the embedded NUL; the 16 bytes
    // are 4 for the header line and 12 for the entry with its line break.
    writeFile(path, std::string("[T]\nMES00=ab\0cd\n", 16));
    EXPECT_EQ(readString(path, "T", "MES00", "", 128), "ab");  // a C string ends at NUL
}

TEST(ProfileFile, RejectsKeysThatWouldBreakTheFile) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    EXPECT_FALSE(writeString(path, "Taro", "A=B", "1"));
    EXPECT_FALSE(writeString(path, "Taro", "A\r\nB", "1"));
    // The refused writes must put nothing into the file; readFile gives an empty string here.
    EXPECT_EQ(readFile(path), "");
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) {
        c = static_cast<char>(rng() & 0xFF);
    }
    return s;
}

TEST(ProfileFile, BadFilesReadAsMissingKeysAndKeepTheirContentWhenWritten) {
    const std::string common = "[COMMON]\r\nMASUME=8\r\n";
    // The leading line break ends whatever line the random bytes leave open; without it the header
    // would not start a line of its own.
    const std::string hanako = "\r\n[Hanako]\r\nSOUND=1\r\n";
    struct Case {
        const char* what;
        std::string content;
        std::string hanakoSound;  // what Hanako's SOUND reads as
        std::string masume;       // what COMMON's MASUME reads as
    };
    // None of these files has a Taro section. In the case of the huge header, SOUND=2 belongs to
    // that header's section, so Hanako still reads as missing; with no line breaks at all, neither
    // key is found.
    const std::vector<Case> cases = {
        {"empty", "", "", ""},
        {"binary", randomBytes(8192, 1), "", ""},
        {"binary around sections", common + randomBytes(8192, 2) + hanako, "1", "8"},
        {"10 MB", common + randomBytes(10u << 20, 3) + hanako, "1", "8"},
        {"one line of 100 KB", std::string(100 << 10, 'x'), "", ""},
        {"a value of 100 KB",
         common + "[Hanako]\r\nMES00=" + std::string(100 << 10, 'y') + "\r\nSOUND=1\r\n", "1", "8"},
        {"a header of 100 KB", "[" + std::string(100 << 10, 'z') + "]\r\nSOUND=2\r\n" + common, "",
         "8"},
        {"no line breaks", "[COMMON]MASUME=8[Hanako]SOUND=1", "", ""},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        const std::string path = dir.file("S_USER.INF");
        writeFile(path, c.content);
        EXPECT_EQ(readString(path, "Taro", "SOUND", "", 128), "") << c.what;
        EXPECT_EQ(readString(path, "Hanako", "SOUND", "", 128), c.hanakoSound) << c.what;
        EXPECT_EQ(readString(path, "COMMON", "MASUME", "", 16), c.masume) << c.what;

        ASSERT_TRUE(writeString(path, "Taro", "SOUND", "1")) << c.what;
        const std::string after = readFile(path);
        // The new section may only be added behind the old content, so the old bytes, readable or
        // not, must be an exact prefix of the new file.
        EXPECT_EQ(after.compare(0, c.content.size(), c.content), 0) << c.what;
        EXPECT_EQ(readString(path, "Taro", "SOUND", "", 128), "1") << c.what;
        EXPECT_EQ(readString(path, "Hanako", "SOUND", "", 128), c.hanakoSound) << c.what;
        EXPECT_EQ(readString(path, "COMMON", "MASUME", "", 16), c.masume) << c.what;
    }
}

TEST(ProfileFile, AFileTooLargeToBeSettingsIsNeitherReadNorRewritten) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    std::string content = "[Taro]\r\nSOUND=1\r\n";
    // One byte over the limit. The valid entry at the front would read as "1", so getting the
    // default "0" shows that the size alone turned the file away.
    content.resize(MAX_FILE_SIZE + 1, 'x');
    writeFile(path, content);
    EXPECT_EQ(readString(path, "Taro", "SOUND", "0", 128), "0");
    EXPECT_FALSE(writeString(path, "Taro", "SOUND", "0"));
    EXPECT_EQ(readFile(path), content);
}

TEST(ProfileFile, AWriteFailsAtOnceWhileAnotherDescriptorHoldsTheLock) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    ASSERT_TRUE(writeString(path, "Taro", "SOUND", "0"));
    {
        // The lock lasts until the end of this block; the same write is then tried again and must
        // succeed.
        test::HeldLock lock(path);
        ASSERT_TRUE(lock.held());
        EXPECT_FALSE(writeString(path, "Taro", "SOUND", "1"));
        EXPECT_EQ(readString(path, "Taro", "SOUND", "", 128), "0");  // readers still read
    }
    EXPECT_TRUE(writeString(path, "Taro", "SOUND", "1"));
    EXPECT_EQ(readString(path, "Taro", "SOUND", "", 128), "1");
}

TEST(ProfileFile, AWriteKeepsPermissionsAndLeavesNoTemporaryFile) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    writeFile(path, "[COMMON]\r\nMASUME=10\r\n");
    // chmod is not subject to the umask, so the mode is exactly 0664 before the write, whatever
    // the environment.
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    ASSERT_TRUE(writeString(path, "Taro", "SOUND", "1"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    // Counts the folder's entries: the settings file must be the only one, so a leftover temporary
    // or lock file would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ProfileFile, AWriteIntoAMissingFolderFails) {
    test::TempFolder dir;
    const std::string path = dir.file("gone/S_USER.INF");
    // The write must not create the folder, and the read that follows falls back to its default.
    EXPECT_FALSE(writeString(path, "Taro", "SOUND", "1"));
    EXPECT_EQ(readString(path, "Taro", "SOUND", "d", 128), "d");
}

}  // namespace
}  // namespace vomakl::profile
