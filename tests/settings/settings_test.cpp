// The player's settings: value parsers, what the game set-up reads from a section, and
// the write retry loop.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/toggles.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_notices.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// Checks the value parsers by table, then runs Settings against a real file in a temporary folder.
// The file tests usually write the text first, set the player name, which selects the section, and
// then read settings or switches from it. The fixture supplies the random source, the recorder of
// notices and a sleep function that only notes its argument, so retries take no real pauses. The
// last two tests hold a lock on the file to make writes fail, and check the pauses, the result and
// the caution shown.
TEST(SettingValues, ParseDigits) {
    // Reading starts at the first character and stops at the first that is not a digit, so a
    // leading blank or sign gives 0. Long numbers are not clamped: 1000 still takes another digit
    // and gives 10009, but from 1234 or 9999 the next digit starts a new number. So 99999 reaches
    // 9999 and ends as 9, and the twenty-digit row ends with its last group, 7890.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},          {"0", 0},
        {"1", 1},         {"1abc", 1},
        {"x1", 0},        {" 1", 0},
        {"-1", 0},        {"+1", 0},
        {"1000", 1000},   {"10009", 10009},
        {"99999", 9},     {"100099", 9},
        {"1001 2", 1001}, {"12345678901234567890", 7890},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseDigits(text), expected) << '"' << text << '"';
    }
}

TEST(SettingValues, ParseDecimal) {
    // Unlike parseDigits, this skips leading blanks and tabs, takes one sign directly before the
    // digits, and stops at the int limits instead of starting over.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"5", 5},
        {" \t42", 42},
        {"-3", -3},
        {"+7x", 7},
        {"x7", 0},
        {"- 7", 0},
        {"0", 0},
        {"2147483647", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseDecimal(text), expected) << '"' << text << '"';
    }
}

TEST(SettingValues, ParseNumberList) {
    struct Case {
        std::string text;
        int count;
        std::vector<int> expected;
    };
    // The result holds exactly count numbers: extra ones are dropped and missing ones are 0. Empty
    // fields are skipped, so "10,,20" gives 10 and 20, but a field with text that is no number
    // takes a place as 0. Whatever follows the number within a field is ignored, as in "1 2,3".
    const std::vector<Case> cases = {
        {"10,,20,30,40,50,60", 6, {10, 20, 30, 40, 50, 60}},
        {"0,128,255,128,255,128", 6, {0, 128, 255, 128, 255, 128}},
        {",,1,2", 2, {1, 2}},
        {"2, 1, 3", 3, {2, 1, 3}},
        {"1,2", 6, {1, 2, 0, 0, 0, 0}},
        {"", 3, {0, 0, 0}},
        {",,,", 3, {0, 0, 0}},
        {"1,2,3,4", 3, {1, 2, 3}},
        {"a,-5,+6", 3, {0, -5, 6}},
        {"1 2,3", 2, {1, 3}},
        {"1,2", 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseNumberList(c.text, c.count), c.expected) << '"' << c.text << '"';
    }
}

TEST(SettingValues, ParseWindowRectOnA1024x768Screen) {
    // The numbers are x, y, width and height, with a single character of any kind between them. In
    // "--5 1 2 3" the first minus has no digits and gives 0, the second is the separator, and 5
    // follows. The position is moved to keep the window on the screen: x 5000 with width 186
    // becomes 1024 - 186 = 838. A window larger than the screen goes to 0,0. Without a positive
    // size nothing is moved, and a width of -5 leaves y alone too, although the height is 100.
    const std::vector<std::pair<std::string, WindowRect>> cases = {
        {"312 240 186 232", {312, 240, 186, 232}},
        {"0,0,0,0", {0, 0, 0, 0}},
        {"0 0 186 232", {0, 0, 186, 232}},
        {"5000 100 186 232", {838, 100, 186, 232}},
        {"100 5000 186 232", {100, 536, 186, 232}},
        {"-50 -20 186 232", {0, 0, 186, 232}},
        {"-50 -20 0 0", {-50, -20, 0, 0}},
        {"-50 -20 -5 100", {-50, -20, -5, 100}},
        {"2000 2000 2000 2000", {0, 0, 2000, 2000}},
        {"312x240y186z232", {312, 240, 186, 232}},
        {"312  240 186 232", {312, 0, 240, 186}},  // the second blank is read as a number
        {"--5 1 2 3", {0, 5, 1, 2}},
        {"312 240", {312, 240, 0, 0}},
        {"312 240 186", {312, 240, 186, 0}},
        {"", {0, 0, 0, 0}},
        {"99999999999 99999999999 100 100", {924, 668, 100, 100}},
        {"-99999999999 5 -99999999999 -99999999999", {-INT_MAX, 5, -INT_MAX, -INT_MAX}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseWindowRect(text, 1024, 768), expected) << '"' << text << '"';
    }
}

TEST(SettingValues, RwinIsWrittenOnlyForARecordedRectangleRightOfZero) {
    // The recorded rectangle has left, top, right and bottom, but the text has width and height:
    // 498 - 312 = 186 and 472 - 240 = 232. A right edge of exactly 0 already counts as nothing to
    // write.
    const std::vector<std::pair<std::optional<Rect>, std::optional<std::string>>> cases = {
        {std::nullopt, std::nullopt},
        {Rect{312, 240, 498, 472}, "312 240 186 232"},
        {Rect{-50, -20, 136, 212}, "-50 -20 186 232"},
        {Rect{-186, 0, 0, 232}, std::nullopt},
        {Rect{-300, 0, -114, 232}, std::nullopt},
    };
    for (const auto& [recorded, expected] : cases) {
        EXPECT_EQ(rwinValue(recorded), expected);
        if (expected) {
            // Only the width is compared, because reading moves the position onto the screen: the
            // row at -50 -20 comes back at 0 0.
            EXPECT_EQ(parseWindowRect(*expected, 1024, 768).width,
                      recorded->right - recorded->left);
        }
    }
}

// Members are initialised in the order declared, so the folder must come before the path, and the
// path, random source and notices before the Settings object built from them.
class SettingsFile : public ::testing::Test {
  protected:
    test::TempFolder dir;
    std::string path = dir.file("S_USER.INF");
    Rand15 rand;
    RecordingNotices notices;
    std::vector<int> sleeps;
    Settings settings{path, rand, notices, [this](int ms) { sleeps.push_back(ms); }};
};

PlayerSettings defaults() {
    return {};
}

TEST_F(SettingsFile, TheGameSetUpReadsThePlayersSectionWithDefaults) {
    struct Case {
        const char* what;
        std::string file;
        PlayerSettings expected;
    };
    // Starts from the defaults and applies one change, so each row also requires every other field
    // to keep its default.
    const auto with = [](auto change) {
        PlayerSettings s;
        change(s);
        return s;
    };
    const std::string example =
        "[Taro]\r\nSOUND=1\r\nBANIRO=0,128,255,128,255,128\r\nSPEED=5\r\n"
        "MES00=" +
        "こんにちは"_sj +
        "\r\nMES01=ready.wav\r\n"
        "RWIN=312 240 186 232\r\n[COMMON]\r\nNKAN=1,1,2\r\n"
        "AKAN=3,2,2\r\nMASUME=10\r\nKAISEN=21\r\nDAMAGE=0\r\n"
        "[Hanako]\r\nSOUND=0\r\n";
    // An empty BANIRO counts as missing and gives the defaults, while a short one is filled up
    // with zeros. A SPEED of 0 or below also falls back to the default. A message of 300 bytes is
    // cut to 254.
    const std::vector<Case> cases = {
        {"no file", "", defaults()},
        {"a new player", "[Hanako]\r\nSOUND=1\r\nSPEED=4\r\n", defaults()},
        {"the example file", example, with([](PlayerSettings& s) {
             s.boardColours = std::array<int, 6>{0, 128, 255, 128, 255, 128};
             s.matchTable = {312, 240, 186, 232};
             s.returnSpeed = 5;
             s.messages[0] = "こんにちは"_sj;
             s.messages[1] = "ready.wav";
         })},
        {"BANIRO with a double comma", "[Taro]\nBANIRO=10,,20,30,40,50,60\n",
         with([](PlayerSettings& s) {
             s.boardColours = std::array<int, 6>{10, 20, 30, 40, 50, 60};
         })},
        {"BANIRO short", "[Taro]\nBANIRO=1,2\n",
         with([](PlayerSettings& s) { s.boardColours = std::array<int, 6>{1, 2, 0, 0, 0, 0}; })},
        {"BANIRO empty", "[Taro]\nBANIRO=\n", defaults()},
        {"RWIN with commas", "[Taro]\nRWIN=0,0,186,232\n", with([](PlayerSettings& s) {
             s.matchTable = {0, 0, 186, 232};
         })},
        {"RWIN past the right edge", "[Taro]\nRWIN=5000 100 186 232\n", with([](PlayerSettings& s) {
             s.matchTable = {838, 100, 186, 232};
         })},
        {"RWIN left of the screen", "[Taro]\nRWIN=-50 -20 186 232\n", with([](PlayerSettings& s) {
             s.matchTable = {0, 0, 186, 232};
         })},
        {"RWIN without a size", "[Taro]\nRWIN=-50 -20 0 0\n", with([](PlayerSettings& s) {
             s.matchTable = {-50, -20, 0, 0};
         })},
        {"SPEED 0", "[Taro]\nSPEED=0\n", defaults()},
        {"SPEED -3", "[Taro]\nSPEED=-3\n", defaults()},
        {"SPEED 7", "[Taro]\nSPEED= 7\n", with([](PlayerSettings& s) { s.returnSpeed = 7; })},
        {"MES09 only", "[Taro]\nMES09=bye\n",
         with([](PlayerSettings& s) { s.messages[9] = "bye"; })},
        {"a message longer than its buffer", "[Taro]\nMES03=" + std::string(300, 'm') + "\n",
         with([](PlayerSettings& s) { s.messages[3] = std::string(254, 'm'); })},
    };
    // One Settings object serves all rows while the file changes under it, so each call has to see
    // the file's present text rather than values from an earlier row.
    settings.setPlayerName("Taro");
    for (const Case& c : cases) {
        test::writeFile(path, c.file);
        EXPECT_EQ(readPlayerSettings(settings, 1024, 768), c.expected) << c.what;
    }
}

// The player's switches: each is on when its key holds digits other than 0, off when it is
// missing; before the set-up has read them only the sound is on. A flip stores "1" or "0".
TEST_F(SettingsFile, EveryPlayerSwitchReadsAnyDigitsButZeroAsOn) {
    EXPECT_TRUE(PlayerToggles().on(Toggle::Sound));
    EXPECT_FALSE(PlayerToggles().on(Toggle::Deduction));
    EXPECT_FALSE(PlayerToggles().on(Toggle::StrongComputer));
    // The value " 2" counts as on, although parseDigits alone would give 0 for a leading blank,
    // because the lookup has already removed the blanks around it.
    const struct {
        const char* file;
        bool sound, deduction, strong;
    } cases[] = {
        {"", false, false, false},
        {"[Taro]\nSOUND=1\nSUIRI=1\nCOMKYO=1\n", true, true, true},
        {"[Taro]\nSOUND=1abc\nSUIRI=0\nCOMKYO=x1\n", true, false, false},
        {"[Taro]\nsound=0\nsuiri= 2\ncomkyo=\n", false, true, false},
        {"[Hanako]\nSOUND=1\nSUIRI=1\n", false, false, false},
    };
    settings.setPlayerName("Taro");
    for (const auto& c : cases) {
        test::writeFile(path, c.file);
        // A new object for each row starts with the sound on, so the rows that expect it off show
        // that load replaces that state even when the key is missing.
        PlayerToggles toggles;
        toggles.load(settings);
        EXPECT_EQ(toggles.on(Toggle::Sound), c.sound) << c.file;
        EXPECT_EQ(toggles.on(Toggle::Deduction), c.deduction) << c.file;
        EXPECT_EQ(toggles.on(Toggle::StrongComputer), c.strong) << c.file;
    }
    // With an empty file load turns all three switches off, so the first flip of each stores "1"
    // and the second flip of the sound stores "0".
    test::writeFile(path, "");
    PlayerToggles toggles;
    toggles.load(settings);
    toggles.flip(Toggle::StrongComputer, settings);
    toggles.flip(Toggle::Sound, settings);
    EXPECT_EQ(settings.readSetting(SETTING_BUFFER, KEY_COMKYO), "1");
    EXPECT_EQ(settings.readSetting(SETTING_BUFFER, KEY_SOUND), "1");
    toggles.flip(Toggle::Sound, settings);
    EXPECT_EQ(settings.readSetting(SETTING_BUFFER, KEY_SOUND), "0");
    // Either item of the sound's pair is the switch; the others are their own.
    EXPECT_EQ(toggleOfItem(MENU_SOUND_ON)->toggle, Toggle::Sound);
    EXPECT_EQ(toggleOfItem(MENU_SOUND_OFF)->toggle, Toggle::Sound);
    EXPECT_EQ(toggleOfItem(MENU_DEDUCTION)->toggle, Toggle::Deduction);
    EXPECT_EQ(toggleOfItem(MENU_STRONG_COMPUTER)->toggle, Toggle::StrongComputer);
    EXPECT_EQ(toggleOfItem(MENU_RULES), nullptr);
    EXPECT_EQ(toggleOfItem(0), nullptr);
}

TEST_F(SettingsFile, WritesBeforeThePlayerNameIsSetGoToTheSectionWithTheEmptyName) {
    ASSERT_TRUE(settings.writeSetting(KEY_SOUND, "1"));
    EXPECT_EQ(test::readFile(path), "[]\r\nSOUND=1\r\n");
    settings.setPlayerName("Taro");
    // The value written under the empty name must not show through once the section is Taro; a
    // missing key reads as an empty string.
    EXPECT_EQ(settings.readSetting(SETTING_BUFFER, KEY_SOUND), "");
    PlayerToggles toggles;
    toggles.load(settings);
    EXPECT_FALSE(toggles.on(Toggle::Sound));
    ASSERT_TRUE(settings.writeSetting(KEY_SOUND, "0"));
    // Back under the empty name the first "1" is still there, so the "0" went to Taro's section
    // only.
    settings.setPlayerName("");
    EXPECT_EQ(settings.readSetting(SETTING_BUFFER, KEY_SOUND), "1");
}

TEST_F(SettingsFile, APlayerNameOrMessageCannotReachTheRules) {
    profile::writeString(path, "COMMON", "MASUME", "10");
    settings.setPlayerName("x]\r\n[COMMON]\r\nMASUME=5\r\n[");
    ASSERT_TRUE(settings.writeSetting(messageKey(0), "hi\r\n[COMMON]\r\nMASUME=6"));
    EXPECT_EQ(profile::readString(path, "COMMON", "MASUME", "", 16), "10");
    // The section is found again by the same raw name, and the CR and LF are each stored as a
    // blank, which gives two blanks on either side of [COMMON].
    EXPECT_EQ(settings.readSetting(MESSAGE_BUFFER, "MES00"), "hi  [COMMON]  MASUME=6");
}

TEST_F(SettingsFile, TheRetryLoopSleepsFromTheSixthAttemptAndReportsAfterTheHundredth) {
    struct Case {
        const char* what;
        int releaseAtSleep;  // 0: no lock at all; -1: never released
        std::size_t sleeps;
        bool written;
    };
    // From the sixth attempt on a pause follows each attempt, even one that succeeds. With the
    // lock freed in pause 1, the seventh attempt writes and pause 2 still follows. Freed in pause
    // 94, after attempt 99, the hundredth writes and makes it 95. If never freed, attempts 6 to
    // 100 also give 95.
    const std::vector<Case> cases = {
        {"no other writer", 0, 0, true},
        {"free during the first pause", 1, 2, true},
        {"free for the hundredth attempt", 94, 95, true},
        {"never free", -1, 95, false},
    };
    for (const Case& c : cases) {
        test::writeFile(path, "[Taro]\r\nSOUND=0\r\n");
        settings.setPlayerName("Taro");
        // A copy of the generator, taken anew for each row, foretells the draws. Each pause must
        // be the next draw modulo 10, and the equal states at the end show that nothing else was
        // drawn.
        Rand15 reference = rand;
        sleeps.clear();
        notices.cautions.clear();
        std::optional<test::HeldLock> lock;
        if (c.releaseAtSleep != 0) {
            lock.emplace(path);
            ASSERT_TRUE(lock->held());
        }
        Settings s(path, rand, notices, [&](int ms) {
            sleeps.push_back(ms);
            // The pause is recorded before the test, so the size is its number counted from 1. It
            // can equal neither 0 nor -1, so release is not called in the row that has no lock.
            if (static_cast<int>(sleeps.size()) == c.releaseAtSleep) {
                lock->release();
            }
        });
        s.setPlayerName("Taro");

        EXPECT_EQ(s.writeSetting(KEY_SOUND, "1"), c.written) << c.what;
        ASSERT_EQ(sleeps.size(), c.sleeps) << c.what;
        for (int ms : sleeps) {
            EXPECT_EQ(ms, reference.next() % 10) << c.what;
        }
        EXPECT_EQ(rand.state(), reference.state()) << c.what;
        // In the last row the lock is still held here, so reading has to work while writing is
        // refused, and must show the old "0".
        EXPECT_EQ(profile::readString(path, "Taro", "SOUND", "", 128), c.written ? "1" : "0")
            << c.what;
        const std::vector<std::string> expected =
            c.written ? std::vector<std::string>{} : std::vector<std::string>{"書き込み異常"_sj};
        EXPECT_EQ(notices.cautions, expected) << c.what;
    }
}

// Both writes run through all their attempts against the held lock; the first failure must not
// silence the caution for the second.
TEST_F(SettingsFile, EveryFailedWriteIsReportedAgain) {
    test::HeldLock lock(path);
    ASSERT_TRUE(lock.held());
    EXPECT_FALSE(settings.writeSetting(KEY_SPEED, "3"));
    EXPECT_FALSE(settings.writeSetting(KEY_SPEED, "4"));
    EXPECT_EQ(notices.cautions.size(), 2u);
}

}  // namespace
}  // namespace vomakl
