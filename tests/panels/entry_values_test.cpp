/*
 * Checks the greeting and the player's name as plain functions of their inputs: an hour, an open
 * or full folder, the command line's name and the login name. Greetings come back in CP932 and are
 * compared as UTF-8, names byte for byte. The last test asks the running system through a shell
 * command.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "net/ui/values/entry_values.h"
#include "platform/text/text.h"
#include "platform/user/login_name.h"

// The match entry's greeting and the player's name.

using namespace vomakl;
using namespace vomakl::literals;

namespace {

TEST(EntryGreeting, GreetingOfTheHour) {
    // The rows sit on both sides of each change: 3:59 and 4:00, 9:59 and 10:00, 18:59 and 19:00.
    // Only the hour is passed on; the minute serves the failure message.
    const struct {
        int hour, minute;
        const char* greeting;
    } cases[] = {
        {8, 30, "お早うございます"}, {18, 59, "今日は"},         {19, 0, "今晩は"},
        {3, 59, "今晩は"},           {4, 0, "お早うございます"}, {10, 0, "今日は"},
        {9, 59, "お早うございます"}, {23, 59, "今晩は"},         {0, 0, "今晩は"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::toUtf8(hourGreeting(c.hour)), c.greeting) << c.hour << ":" << c.minute;
        // The whole greeting carries it between the name and the full stop.
        EXPECT_EQ(text::toUtf8(entryGreeting("ABC", c.hour, false)),
                  std::string("ABCさん，") + c.greeting + "。\n　ゲームに参加できます。　")
            << c.hour << ":" << c.minute;
    }
}

TEST(EntryGreeting, FullFolderSaysTwoPlayersAreThere) {
    const std::string name = "山田"_sj;
    EXPECT_EQ(text::toUtf8(entryGreeting(name, 20, true)),
              "山田さん，今晩は。\n　参加者が既に２人います。　");
    EXPECT_EQ(text::toUtf8(leaveButtonText()), "不参加");
}

TEST(PlayerName, CommandLineThenLoginThenUnknown) {
    std::string kanji64, kanji63;  // in CP932: 128 and 126 bytes
    for (int i = 0; i < 64; ++i) {
        kanji64 += "山";
        // kanji64 goes in as a UTF-8 login name, kanji63 is the answer in CP932. At two bytes
        // each, 64 characters make 128, one over the limit of 127; a cut at 127 would split the
        // last one, so 63 remain.
        kanji63 += i < 63 ? "山"_sj : "";
    }
    const struct {
        const char* name;
        std::string commandLine;  // CP932
        std::optional<std::string> login;
        std::string expected;  // CP932
    } cases[] = {
        {"the /N: name wins", "ABC", "taro", "ABC"},
        {"the login name", "", "taro", "taro"},
        {"no login name", "", std::nullopt, "Unknown"},
        {"an empty login name", "", "", "Unknown"},
        {"a Japanese login name in CP932", "", "山田", "山田"_sj},
        {"what CP932 cannot hold", "", "jürgen", "j?rgen"},
        {"cut to 127 bytes", "", std::string(200, 'a'), std::string(127, 'a')},
        {"never half a character", "", kanji64, kanji63},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decidePlayerName(c.commandLine, c.login), c.expected) << c.name;
    }
}

// The login name is the one the system's own tools report for this user.
TEST(LoginName, MatchesTheSystemsAnswer) {
    std::FILE* pipe = popen("id -un 2>/dev/null", "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    pclose(pipe);
    std::string expected(buffer, n);
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) {
        expected.pop_back();
    }
    // The shell starts even where id is missing, and its error text is thrown away, so an empty
    // answer is the sign that there is nothing to compare with.
    if (expected.empty()) {
        GTEST_SKIP() << "id -un gives no name here";
    }
    EXPECT_EQ(user::loginName(), std::optional<std::string>(expected));
}

}  // namespace
