#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "game/rules.h"

using namespace vomakl;

namespace {

RuleSet rules(int n, std::array<int, 3> counts, std::array<int, 3> powers, int k, bool damage) {
    RuleSet r;
    r.boardSize = n;
    r.shipCount = counts;
    r.attackPower = powers;
    r.roundLimit = k;
    r.damageRule = damage;
    return r;
}

const RuleSet kDefaults = rules(10, {1, 1, 2}, {3, 2, 2}, 21, false);

struct StoredCase {
    const char* name;
    StoredRules stored;
    RuleSet expect;
};

TEST(RulesFromStored, KeepsHandWrittenValuesThatTheGameCanServe) {
    // The other player's program plays these as written, so ours must too: a round count
    // that is no multiple of 3, fewer rounds than the dialog offers, no ships of a type,
    // powers of 0 or more than 3, a 4 x 4 board.
    const StoredCase cases[] = {
        {"defaults", {}, kDefaults},
        {"blank after a comma",
         {"2, 1,3", "1,2,3", "7", "12", "1"},
         rules(7, {2, 1, 3}, {1, 2, 3}, 12, true)},
        {"runs and leading commas",
         {",,2,,,3,1", ",3,,2,1", "5", "30", "0"},
         rules(5, {2, 3, 1}, {3, 2, 1}, 30, false)},
        {"signs, blanks and trailing text",
         {"+2,\t3x,1.9", " -1,2,3", " 8 cells", "+9", "1x"},
         rules(8, {2, 3, 1}, {-1, 2, 3}, 9, true)},
        {"twenty rounds stay twenty", {"1,1,2", "3,2,2", "10", "20", "0"},
         rules(10, {1, 1, 2}, {3, 2, 2}, 20, false)},
        {"rounds below the dialog's six", {"1,1,2", "3,2,2", "10", "1", "0"},
         rules(10, {1, 1, 2}, {3, 2, 2}, 1, false)},
        {"zero ships and zero powers", {"0,0,1", "0,5,0", "6", "29", "0"},
         rules(6, {0, 0, 1}, {0, 5, 0}, 29, false)},
        {"the lowest board", {"1,1,2", "3,2,2", "4", "21", "0"},
         rules(4, {1, 1, 2}, {3, 2, 2}, 21, false)},
        {"large powers", {"1,1,2", "400,1000,-1000", "10", "21", "0"},
         rules(10, {1, 1, 2}, {400, 1000, -1000}, 21, false)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rulesFromStored(c.stored), c.expect) << c.name;
    }
}

TEST(RulesFromStored, HoldsOnlyWhatWouldOverrunToTheNearestServedValue) {
    const StoredCase cases[] = {
        // More than 3 ships of a type would need more than the nine fleet records, more
        // than 30 rounds more than the round tables, a board above 10 more than the grids.
        {"above what the arrays hold",
         {"5,9,4", "4,7,99", "12", "31", "10"},
         rules(10, {3, 3, 3}, {4, 7, 99}, 30, true)},
        // Negative counts mean no ships; a board below 4 holds no Battleship; a round count
        // of 0 or less plays one round and draws, as it does in the other program.
        {"below", {"0,-1,-99", "0,0,0", "3", "0", "true"},
         rules(4, {0, 0, 0}, {0, 0, 0}, 1, false)},
        {"bad input of the settings file", {",,", "3,2,2", "-5", "abc", "0"},
         rules(4, {1, 1, 2}, {3, 2, 2}, 1, false)},
        {"powers beyond the bound", {"1,1,2", "99999,-1001,1001", "10", "21", "0"},
         rules(10, {1, 1, 2}, {1000, -1000, 1000}, 21, false)},
        // Numbers missing from the end of a list keep the defaults of their places.
        {"short lists and empty values",
         {"2", "", "", "", ""},
         rules(4, {2, 1, 2}, {3, 2, 2}, 1, false)},
        {"no digits", {"a,b,c", ",,,", "x", "-", " "}, rules(4, {0, 0, 0}, {3, 2, 2}, 1, false)},
        {"numbers too large for an int",
         {"99999999999999", "-99999999999999,2", "4294967306", "-4294967290", "1"},
         rules(10, {3, 1, 2}, {-1000, 2, 2}, 1, true)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rulesFromStored(c.stored), c.expect) << c.name;
    }
}

// A settings file in a folder of its own, removed afterwards.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        do {
            dir_ = base / ("vomakl-rules-" + std::to_string(rd()));
        } while (!std::filesystem::create_directory(dir_));
        path_ = (dir_ / "S_USER.INF").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void write(const std::string& content) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
    }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(SettingsFile, MissingFileOrSectionGivesTheDefaults) {
    EXPECT_EQ(readRules(path_), kDefaults);
    write("[Taro]\r\nSOUND=1\r\nNKAN=3,3,3\r\nMASUME=5\r\n");
    EXPECT_EQ(readRules(path_), kDefaults);
}

TEST_F(SettingsFile, ReadsTheCommonSectionBesidePlayers) {
    write(
        "[Taro]\r\nMASUME=6\r\n[common]\r\nnkan=2, 1,3\r\nAKAN=1,1,3\r\nMASUME=7\r\n"
        "KAISEN=12\r\nDAMAGE=10\r\n[Hanako]\r\nKAISEN=30\r\n");
    EXPECT_EQ(readRules(path_), rules(7, {2, 1, 3}, {1, 1, 3}, 12, true));
}

TEST_F(SettingsFile, MissingKeysKeepTheirDefaultsAndEachValueIsCutAt15Bytes) {
    // Without the cut the third count would read 3; cut after 15 bytes it reads 0.
    write("[COMMON]\nNKAN=1,2,000000000003\nKAISEN=33\nDAMAGE=true\n");
    EXPECT_EQ(readRules(path_), rules(10, {1, 2, 0}, {3, 2, 2}, 30, false));
}

TEST_F(SettingsFile, DamageOnlyByItsFirstCharacter) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true},     {"10", true}, {"1abc", true}, {"0", false},
        {"true", false}, {"", false},  {"01", false},  {"2", false},
    };
    for (const auto& [value, on] : cases) {
        write(std::string("[COMMON]\r\nDAMAGE=") + value + "\r\n");
        EXPECT_EQ(readRules(path_).damageRule, on) << value;
    }
}

TEST_F(SettingsFile, WrittenRulesLandInCommonInTheDialogsOrderAndReadBack) {
    write("[Taro]\r\nSOUND=1\r\n[COMMON]\r\nKAISEN=9\r\n");
    const RuleSet r = rules(6, {3, 0, 2}, {1, 2, 3}, 20, true);
    writeRules(path_, r);
    std::ifstream in(path_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The key already there is rewritten in place, the others follow in the order written.
    EXPECT_EQ(text,
              "[Taro]\r\nSOUND=1\r\n[COMMON]\r\nKAISEN=20\r\nNKAN=3,0,2\r\nAKAN=1,2,3\r\n"
              "MASUME=6\r\nDAMAGE=1\r\n");
    EXPECT_EQ(readRules(path_), r);
}

}  // namespace
