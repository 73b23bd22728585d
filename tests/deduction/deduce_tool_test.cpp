// The history format of vomakl-deduce: a history written out from a match reads back to
// what the player was told, and bad input is refused naming its line.

#include <gtest/gtest.h>

#include "game/deduction/deduction.h"
#include "history_fixture.h"
#include "tools/deduce/history.h"
#include "tools/deduce/report.h"

using namespace vomakl;
using namespace vomakl::testing;

namespace {

// The history of a played game in the tool's format.
std::string written(const Game& g, const Volleys& volleys) {
    // The rule lines must come before the first round block, since the reader refuses a rule that
    // follows a round.
    const RuleSet& r = g.rules;
    std::string out = "board " + std::to_string(r.boardSize) + "  # the rules\n";
    out += "ships " + std::to_string(r.shipCount[0]) + " " + std::to_string(r.shipCount[1]) +
           " " + std::to_string(r.shipCount[2]) + "\n";
    out += "power " + std::to_string(r.attackPower[0]) + " " + std::to_string(r.attackPower[1]) +
           " " + std::to_string(r.attackPower[2]) + "\n";
    out += std::string("damage ") + (r.damageRule ? "1" : "0") + "\n";
    for (std::size_t i = 0; i < volleys.size(); ++i) {
        // Rounds count from 1 while the volleys are indexed from 0, so volleys[0] is printed with
        // roundHits[t][1].
        const auto R = i + 1;
        out += "round\nshots";
        for (const Shot& s : volleys[i]) {
            out += " " + std::to_string(s.c) + "," + std::to_string(s.r);
        }
        out += "\nhits " + std::to_string(g.roundHits[0][R]) + " " + std::to_string(g.roundHits[1][R]) +
               " " + std::to_string(g.roundHits[2][R]) + "\n";
        out += "landed " + std::to_string(landedIn(g, static_cast<int>(R))) + "\n";
    }
    return out;
}

TEST(DeduceHistory, ReadsBackWhatThePlayerWasTold) {
    RuleSet rules = sixBoardRules();
    const std::vector<ShipPlacement> hidden = sixBoardFleet();
    for (bool damage : {false, true}) {
        rules.damageRule = damage;
        // On this fleet the first volley hits a Destroyer at 2,3 and 3,3 and the second hits the
        // Battleship at 0,0 and 3,0, so the hits lines read 0 0 2 and 2 0 0.
        const Volleys volleys = {{{2, 3}, {3, 3}, {1, 1}, {4, 5}, {5, 5}},
                                 {{0, 0}, {3, 0}, {2, 5}, {1, 2}}};
        const Played p = playAgainst(rules, hidden, volleys);
        const HistoryRead read = readHistory(written(p.game, volleys));
        ASSERT_TRUE(read.ok) << read.errorLine << ": " << read.error;
        // The same match is deduced twice, once through the text and once straight from the game,
        // so a fact lost on the way that changes the figures shows up below.
        const Deduction fromFile = deduce(read.seen);
        const Deduction fromGame = deduce(observe(p.game));
        // Asserted first, because two deductions that both found nothing could still compare
        // equal.
        ASSERT_TRUE(fromGame.agrees());
        EXPECT_EQ(fromFile.fleets, fromGame.fleets);
        EXPECT_EQ(fromFile.counts, fromGame.counts);
        EXPECT_EQ(fromFile.reading, fromGame.reading);
        const std::string report = deductionReport(read.seen, fromFile);
        EXPECT_NE(report.find("fleets: " + std::to_string(fromGame.fleets) + " (exact)"),
                  std::string::npos)
            << report;
    }
}

// One refused history. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores; line counts from 1, and says is a piece of the expected
// message.
struct Bad {
    const char* name;
    const char* text;
    int line;
    const char* says;
};

const Bad kBad[] = {
    {"unknown_statement", "board 6\nfleet 1\n", 2, "unknown statement fleet"},
    {"board_too_small", "board 3\n", 1, "board takes"},
    {"four_ship_counts", "ships 1 1 1 1\n", 1, "three numbers"},
    {"too_many_ships", "ships 4 1 1\n", 1, "from 0 to 3"},
    {"shots_before_a_round", "board 6\nshots 1,1\n", 2, "after a round"},
    {"rules_after_a_round", "round\nboard 6\n", 2, "before the first round"},
    {"shot_off_the_board", "board 6\n\nround\nshots 0,0 6,1\n", 4, "not 6,1"},
    {"shot_without_comma", "round\nshots 12\n", 2, "column,row"},
    {"same_cell_twice", "round\nshots 1,1\nround # again\nshots 1,1\n", 4, "in round 1"},
    {"negative_hits", "round\nhits 0 -1 0\n", 2, "hits takes numbers"},
    {"landed_not_a_number", "round\nlanded many\n", 2, "landed takes"},
    {"landed_beyond_the_free_cells", "board 4\nround\nlanded 9\nround\nlanded 9\n", 5, "more than the 7"},
    {"reading_unknown", "reading maybe\n", 1, "reading takes"},
};

class DeduceHistoryRefuses : public ::testing::TestWithParam<Bad> {};

TEST_P(DeduceHistoryRefuses, NamingTheLine) {
    const HistoryRead read = readHistory(GetParam().text);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.errorLine, GetParam().line);
    // Only a fragment is matched, so the rest of the wording may change without breaking the test.
    EXPECT_NE(read.error.find(GetParam().says), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(Histories, DeduceHistoryRefuses, ::testing::ValuesIn(kBad),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
