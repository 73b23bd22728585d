// The arena's command line and its matches.

#include <gtest/gtest.h>

#include "tools/arena/arena.h"

using namespace vomakl;

namespace {

// Checks the arena from its argument list to its printed report. A table feeds parseArenaArgs
// lines to accept or refuse; the later tests read the parsed options, play matches and look at
// their tally. Because a match repeats exactly for the same rules, computers, flag and seed,
// results can be compared between runs.
struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
};

// The nine rule numbers are the board size, three ship counts, three attack powers, the round
// limit and the damage rule as 0 or 1. The seed 4294967296 is one more than 32 bits can hold.
const ArgsCase kArgs[] = {
    {"plain", {"--matches", "3", "strong", "default"}, true},
    {"all_options", {"--seed", "9", "--rules", "7,1,1,2,3,2,2,21,1", "--matches", "1", "default", "default"}, true},
    {"help_alone", {"--help"}, true},
    {"no_matches", {"strong", "default"}, false},
    {"zero_matches", {"--matches", "0", "strong", "default"}, false},
    {"one_computer", {"--matches", "2", "strong"}, false},
    {"unknown_computer", {"--matches", "2", "strong", "clever"}, false},
    {"eight_rule_numbers", {"--matches", "2", "--rules", "7,1,1,2,3,2,2,21", "a", "b"}, false},
    {"board_too_large", {"--matches", "2", "--rules", "11,1,1,2,3,2,2,21,0", "strong", "default"}, false},
    {"rounds_not_a_multiple_of_three",
     {"--matches", "2", "--rules", "7,1,1,2,3,2,2,20,0", "strong", "default"},
     false},
    {"damage_two", {"--matches", "2", "--rules", "7,1,1,2,3,2,2,21,2", "strong", "default"}, false},
    {"empty_rule_number", {"--matches", "2", "--rules", "7,,1,2,3,2,2,21,0", "strong", "default"}, false},
    {"seed_too_large", {"--matches", "2", "--seed", "4294967296", "strong", "default"}, false},
    {"value_missing", {"strong", "default", "--matches"}, false},
    {"unknown_option", {"--matches", "2", "--fast", "strong", "default"}, false},
};

class ArenaArgsTest : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(ArenaArgsTest, AcceptsOrRefuses) {
    const ArenaArgs a = parseArenaArgs(GetParam().args);
    EXPECT_EQ(a.ok, GetParam().ok) << a.error;
    // The error text is empty exactly when the line is accepted, so each refusal comes with a
    // reason.
    EXPECT_EQ(a.error.empty(), GetParam().ok);
}

// The case's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(CommandLines, ArenaArgsTest, ::testing::ValuesIn(kArgs),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ArenaArgs, ReadsTheRulesInOrder) {
    // The ship counts 2,3,1 and the powers 1,2,3 differ, so swapped groups would show.
    const ArenaArgs a =
        parseArenaArgs({"--matches", "5", "--rules", "7,2,3,1,1,2,3,12,1", "strong", "default"});
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.options.rules.boardSize, 7);
    EXPECT_EQ(a.options.rules.shipCount, (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(a.options.rules.attackPower, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(a.options.rules.roundLimit, 12);
    EXPECT_TRUE(a.options.rules.damageRule);
    EXPECT_EQ(a.options.a, Computer::Strong);
    EXPECT_EQ(a.options.b, Computer::Default);
}

RuleSet sevenWithDamage() {
    RuleSet r;
    r.boardSize = 7;
    r.damageRule = true;
    return r;
}

TEST(ArenaMatch, SameSeedSameMatch) {
    // 4000000000 lies above the largest signed 32-bit number, so the upper half of the seeds is
    // covered too.
    for (std::uint32_t seed : {1u, 77u, 4000000000u}) {
        const MatchOutcome a = playMatch(RuleSet{}, Computer::Strong, Computer::Default, true, seed);
        const MatchOutcome b = playMatch(RuleSet{}, Computer::Strong, Computer::Default, true, seed);
        EXPECT_EQ(a.result, b.result);
        EXPECT_EQ(a.rounds, b.rounds);
    }
}

// Swapping the seats of the same two sides mirrors the result, with the same match length.
TEST(ArenaMatch, SidesSeeTheSameMatch) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const MatchOutcome a = playMatch(sevenWithDamage(), Computer::Strong, Computer::Default, true, seed);
        // The computers change places and the flag flips with them while the seed stays, so this
        // is the same match told from the other side.
        const MatchOutcome b = playMatch(sevenWithDamage(), Computer::Default, Computer::Strong, false, seed);
        EXPECT_EQ(a.rounds, b.rounds);
        const int mirrored = a.result == RESULT_WON ? RESULT_LOST : a.result == RESULT_LOST ? RESULT_WON : RESULT_DRAW;
        // Both lose when both volleys drop to 0 together; otherwise the results mirror.
        if (!(a.result == RESULT_LOST && b.result == RESULT_LOST)) {
            EXPECT_EQ(b.result, mirrored) << "seed " << seed;
        }
    }
}

TEST(ArenaMatch, EveryMatchIsCountedOnceWithinTheRoundLimit) {
    ArenaOptions o;
    o.matches = 12;
    o.rules = sevenWithDamage();
    // 6 is a multiple of three, as parseArenaArgs demands of a round limit.
    o.rules.roundLimit = 6;
    o.a = Computer::Default;
    o.b = Computer::Default;
    const Tally t = playMatches(o);
    EXPECT_EQ(t.matches(), 12);
    // A match lasts at least one round and at most six, so twelve matches add up to between 12 and
    // 72.
    EXPECT_GE(t.rounds, 12);
    EXPECT_LE(t.rounds, 12 * 6);
}

// At a fixed seed the stronger computer wins clearly more than it loses.
TEST(ArenaMatch, StrongBeatsDefault) {
    ArenaOptions o;
    o.matches = 60;
    // With a fixed seed the test cannot fail by chance, but a change to either computer's play can
    // shift the tally.
    o.seed = 3;
    o.rules = sevenWithDamage();
    o.a = Computer::Strong;
    o.b = Computer::Default;
    const Tally t = playMatches(o);
    // Draws do not count here: 30 won and 14 lost would pass, 30 and 15 would not.
    EXPECT_GT(t.won, 2 * t.lost) << arenaReport(o, t);
}

TEST(ArenaReport, NamesTheFigures) {
    ArenaOptions o;
    o.matches = 4;
    o.a = Computer::Strong;
    Tally t;
    t.won = 3;
    t.lost = 1;
    t.rounds = 30;
    // 3 won of 4 decided is 75.0%, and 30 rounds over 4 matches is 7.50. The second computer, the
    // seed and the rules are the defaults of ArenaOptions, so changing a default changes this
    // text.
    EXPECT_EQ(arenaReport(o, t),
              "strong against default, 4 matches, seed 1, rules 10,1,1,2,3,2,2,21,0\n"
              "won 3 drawn 0 lost 1\n"
              "won of decided 75.0%\n"
              "mean rounds 7.50\n");
}

}  // namespace
