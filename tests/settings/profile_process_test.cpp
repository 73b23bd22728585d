// Real processes on one settings file: two writers at once, and a writer killed at random
// moments.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile/profile.h"
#include "tests/support/child_process.h"

namespace vomakl::profile {
namespace {

const std::string writer = PROFILE_WRITER;

std::string key(long i) {
    return "K" + std::to_string(i);
}
std::string value(long i) {
    return "V" + std::to_string(i);
}

// Runs two writers of keys K0.. into the sections Taro and Hanako of one file at once, each
// write retried until the writer is told it succeeded, and counts the keys that are not
// there afterwards. (Whether the game's own 100 attempts suffice depends on how busy the
// other writer keeps the file; what must never happen is a completed write going missing.)
long lostByTwoWriters(long keys, const std::vector<std::string>& env) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, "[COMMON]\r\nMASUME=10\r\n");
    test::Child a(writer, {"plain", path, "Taro", "0", std::to_string(keys)}, env);
    test::Child b(writer, {"plain", path, "Hanako", "0", std::to_string(keys)}, env);
    EXPECT_EQ(a.wait(), 0);
    EXPECT_EQ(b.wait(), 0);
    // No temporary or pending file stays.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    long lost = readString(path, "COMMON", "MASUME", "", 16) == "10" ? 0 : 1;
    for (long i = 0; i < keys; ++i) {
        for (const char* section : {"Taro", "Hanako"}) {
            if (readString(path, section, key(i), "", 128) != value(i)) {
                ++lost;
            }
        }
    }
    return lost;
}

TEST(ProfileProcesses, TwoWritersOfDifferentSectionsLoseNothing) {
    EXPECT_EQ(lostByTwoWriters(1000, {}), 0);
}

// A writer that opened the file just before the other renamed its new file over it, and
// locks afterwards, holds the lock of a file nobody reads any more: it must start over.
TEST(ProfileProcesses, AWriterLockingAReplacedFileStartsOver) {
    EXPECT_EQ(lostByTwoWriters(300, {"PROFILE_WRITER_LOCK_DELAY_US=2000"}), 0);
}

// An SMB server may refuse the rename over the open file: the writers then rewrite it in
// place under their lock, and still lose nothing of each other's and leave nothing behind.
TEST(ProfileProcesses, TwoWritersWhoseRenamesAreRefusedLoseNothing) {
    EXPECT_EQ(lostByTwoWriters(300, {"PROFILE_WRITER_REFUSE_RENAME=1"}), 0);
}

// Every line the writer produces is a header or a key line ending in CRLF.
bool wellFormed(const std::string& content) {
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t lf = content.find('\n', pos);
        if (lf == std::string::npos || lf == pos || content[lf - 1] != '\r') {
            return false;
        }
        const std::string line = content.substr(pos, lf - 1 - pos);
        const bool header = line.size() >= 2 && line.front() == '[' && line.back() == ']';
        if (!header && line.find('=') == std::string::npos) {
            return false;
        }
        pos = lf + 1;
    }
    return true;
}

TEST(ProfileProcesses, AWriterKilledAtRandomMomentsKeepsEveryCompletedWrite) {
    test::TempFolder dir;
    const std::string path = dir.file("S_USER.INF");
    test::writeFile(path, "[COMMON]\r\nNKAN=1,1,2\r\nMASUME=10\r\n");
    std::mt19937 rng(20240611);
    std::vector<long> completed;
    long next = 0;
    for (int run = 0; run < 100; ++run) {
        test::Child child(writer, {"plain", path, "Taro", std::to_string(next), "100000"});
        // Once the writer is under way, kill it at a random moment of its writes.
        const std::optional<std::string> firstWrite = child.readLine();
        ASSERT_TRUE(firstWrite) << "run " << run;
        long last = std::stol(*firstWrite);
        completed.push_back(last);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 10000));
        child.kill(SIGKILL);
        while (const auto line = child.readLine()) {
            last = std::stol(*line);
            completed.push_back(last);
        }
        EXPECT_EQ(child.wait(), 128 + SIGKILL);
        // The next run starts after every key this one may have written unreported.
        next = last + 2;

        const std::string content = test::readFile(path);
        ASSERT_TRUE(wellFormed(content)) << "run " << run;
        ASSERT_EQ(readString(path, "COMMON", "NKAN", "", 16), "1,1,2") << "run " << run;
        ASSERT_EQ(readString(path, "COMMON", "MASUME", "", 16), "10") << "run " << run;
    }
    long missing = 0;
    for (long i : completed) {
        if (readString(path, "Taro", key(i), "", 128) != value(i)) {
            ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
}

// After a writer is killed at a random moment of a write, this program's own writes go on
// succeeding within the game's hundred tries, and a pending file the killed writer left is
// gone after the first of them. Where renames over the file are refused (as on a share) the
// writes go in place, so kills often land in a rewrite in place and leave its pending file.
TEST(ProfileProcesses, WritesAfterAKilledWriterSucceed) {
    for (const bool refuseRename : {false, true}) {
        test::TempFolder dir;
        const std::string path = dir.file("S_USER.INF");
        test::writeFile(path, "[COMMON]\r\nMASUME=10\r\n");
        const std::vector<std::string> env = {refuseRename ? "PROFILE_WRITER_REFUSE_RENAME=1"
                                                           : "PROFILE_WRITER_REFUSE_RENAME"};
        std::mt19937 rng(20270102);
        for (int run = 0; run < 30; ++run) {
            test::Child child(writer, {"plain", path, "Taro", std::to_string(run * 1000), "1000"},
                              env);
            ASSERT_TRUE(child.readLine()) << "run " << run;
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 10000));
            child.kill(SIGKILL);
            child.wait();
            const std::string key = "MINE" + std::to_string(run);
            int tries = 0;
            while (!writeString(path, "Hanako", key, "1") && ++tries < 100) {
                std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 10));
            }
            ASSERT_LT(tries, 100) << "run " << run << (refuseRename ? " in place" : "");
            EXPECT_EQ(readString(path, "Hanako", key, "", 16), "1") << "run " << run;
            EXPECT_FALSE(std::filesystem::exists(path + ".pending")) << "run " << run;
        }
        EXPECT_EQ(readString(path, "COMMON", "MASUME", "", 16), "10");
    }
}

}  // namespace
}  // namespace vomakl::profile
