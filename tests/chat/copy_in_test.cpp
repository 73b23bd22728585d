// Copying a WAV message's file into the program folder, which others can write: what already
// stands there under the name is never followed or opened, and a failed copy leaves the old
// file (or none), never half of one.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/copy_in/copy_in.h"

namespace vomakl::files {
namespace {

namespace fs = std::filesystem;

// Exercises copyIntoFolder against real files in a scratch tree. A test builds a Dirs, puts a
// source under desktop() and, where needed, something under the target name in program(), then
// compares the returned CopyInResult with what is on disk afterwards. read() checks the bytes and
// names() the sorted listing, so a stray leftover shows up as an extra name. Tests share no state:
// every Dirs has its own root, which its destructor removes.
struct Dirs {
    Dirs() {
        std::string pattern = (fs::temp_directory_path() / "vomakl-copy.XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, hence the writable string. root must be
        // set before the two folders are made, because program() and desktop() derive from it.
        root = mkdtemp(pattern.data());
        fs::create_directory(program());
        fs::create_directory(desktop());
    }
    ~Dirs() {
        // With an error_code, remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path program() const { return root / "program"; }
    fs::path desktop() const { return root / "desktop"; }
    fs::path root;
};

void write(const fs::path& p, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller goes on to copy it.
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened reads as an empty string, just like an empty file; names()
    // tells the two apart.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only the names the test expects: no temporary file stays behind.
std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        out.push_back(e.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted to compare with literal
    // lists.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(CopyIntoFolder, CopiesAFileFromAnotherFolderWhole) {
    Dirs d;
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats every 256 bytes and takes in each byte value: i = 1 gives 10, a
        // newline, and i = 219 gives 1536, which is 0 as a byte. Text translation or stopping at a
        // zero byte would therefore show.
        bytes[i] = static_cast<char>(i * 7 + 3);
    }
    write(d.desktop() / "hello.wav", bytes);
    EXPECT_EQ(
        copyIntoFolder((d.desktop() / "hello.wav").string(), d.program().string(), "hello.wav"),
        CopyInResult::Copied);
    EXPECT_EQ(read(d.program() / "hello.wav"), bytes);
    EXPECT_EQ(names(d.program()), std::vector<std::string>{"hello.wav"});
}

TEST(CopyIntoFolder, ReplacesARegularFileOfTheSameName) {
    Dirs d;
    // The old content is the longer one, so writing over it without truncating would leave its
    // tail behind "new".
    write(d.program() / "a.wav", "old content, longer than the new one");
    write(d.desktop() / "a.wav", "new");
    EXPECT_EQ(copyIntoFolder((d.desktop() / "a.wav").string(), d.program().string(), "a.wav"),
              CopyInResult::Copied);
    EXPECT_EQ(read(d.program() / "a.wav"), "new");
    EXPECT_EQ(names(d.program()), std::vector<std::string>{"a.wav"});
}

TEST(CopyIntoFolder, TheFolderCopyOfItselfIsLeftAsItIs) {
    Dirs d;
    // Source and target are one file here; truncating the target before reading would destroy the
    // only copy.
    write(d.program() / "same.wav", "RIFF....");
    EXPECT_EQ(copyIntoFolder((d.program() / "same.wav").string(), d.program().string(), "same.wav"),
              CopyInResult::SameFile);
    EXPECT_EQ(read(d.program() / "same.wav"), "RIFF....");
}

TEST(CopyIntoFolder, WhatStandsUnderTheNameAndIsNoRegularFileIsNeverWrittenThrough) {
    Dirs d;
    write(d.desktop() / "x.wav", "player's sound");
    write(d.root / "victim", "outside the folder");

    fs::create_symlink(d.root / "victim", d.program() / "link.wav");
    ASSERT_EQ(mkfifo((d.program() / "fifo.wav").c_str(), 0600), 0);
    fs::create_directory(d.program() / "dir.wav");
    // Writing through this link would create "nowhere", which is why its absence is checked below.
    fs::create_symlink(d.root / "nowhere", d.program() / "dangling.wav");

    for (const char* name : {"link.wav", "fifo.wav", "dir.wav", "dangling.wav"}) {
        EXPECT_EQ(copyIntoFolder((d.desktop() / "x.wav").string(), d.program().string(), name),
                  CopyInResult::TargetUnusable)
            << name;
    }
    EXPECT_EQ(read(d.root / "victim"), "outside the folder");
    EXPECT_FALSE(fs::exists(d.root / "nowhere"));
    // is_symlink looks at the link itself, so this also fails if the link had been replaced by a
    // regular file.
    EXPECT_TRUE(fs::is_symlink(d.program() / "link.wav"));
    EXPECT_TRUE(fs::is_fifo(d.program() / "fifo.wav"));
    EXPECT_EQ(names(d.program()),
              (std::vector<std::string>{"dangling.wav", "dir.wav", "fifo.wav", "link.wav"}));
}

TEST(CopyIntoFolder, TheSourceMustBeARegularFileItselfAndAPipeNeverBlocks) {
    Dirs d;
    write(d.root / "secret.wav", "not to be copied");
    // The link leads to a readable regular file, so only a check of the link itself can refuse it.
    fs::create_symlink(d.root / "secret.wav", d.desktop() / "link.wav");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test
    // here.
    ASSERT_EQ(mkfifo((d.desktop() / "pipe.wav").c_str(), 0600), 0);
    fs::create_directory(d.desktop() / "folder.wav");

    for (const char* name : {"link.wav", "pipe.wav", "folder.wav", "missing.wav"}) {
        EXPECT_EQ(copyIntoFolder((d.desktop() / name).string(), d.program().string(), "out.wav"),
                  CopyInResult::SourceUnusable)
            << name;
    }
    EXPECT_TRUE(names(d.program()).empty());
}

TEST(CopyIntoFolder, NamesThatLeaveTheFolderAreRefused) {
    Dirs d;
    write(d.desktop() / "x.wav", "sound");
    // The explicit length 7 keeps the zero byte inside the last name; built from the bare literal
    // it would end after "a" and be a valid name.
    const std::string names_[] = {
        "", ".", "..", "../x.wav", "sub/x.wav", "/tmp/x.wav", std::string("a\0b.wav", 7)};
    for (const std::string& name : names_) {
        EXPECT_EQ(copyIntoFolder((d.desktop() / "x.wav").string(), d.program().string(), name),
                  CopyInResult::BadName)
            << name;
    }
    EXPECT_TRUE(names(d.program()).empty());
    // "../x.wav" would land beside the two folders, so the root is listed as well as the program
    // folder.
    EXPECT_EQ(names(d.root), (std::vector<std::string>{"desktop", "program"}));
}

TEST(CopyIntoFolder, AReadFailingHalfwayKeepsTheOldFileAndLeavesNoTemporary) {
    Dirs d;
    write(d.program() / "keep.wav", "the old sound");
    // A regular file whose every read fails.
    ASSERT_TRUE(fs::is_regular_file("/proc/self/mem"));
    // The file opens normally, but reading starts at address 0, which is not mapped, so the error
    // comes only once copying has begun.
    EXPECT_EQ(copyIntoFolder("/proc/self/mem", d.program().string(), "keep.wav"),
              CopyInResult::Failed);
    EXPECT_EQ(read(d.program() / "keep.wav"), "the old sound");
    EXPECT_EQ(names(d.program()), std::vector<std::string>{"keep.wav"});
}

TEST(CopyIntoFolder, AMissingFolderFails) {
    Dirs d;
    write(d.desktop() / "x.wav", "sound");
    // Source and name are both good, so the result can only come from the folder that does not
    // exist.
    EXPECT_EQ(copyIntoFolder((d.desktop() / "x.wav").string(), (d.root / "gone").string(), "x.wav"),
              CopyInResult::Failed);
}

}  // namespace
}  // namespace vomakl::files
