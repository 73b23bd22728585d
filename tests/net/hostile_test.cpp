// Exchange files from the peer are outside input: whatever they hold, nothing is indexed out
// of range and every cell or record for which no valid value arrives keeps its content.

#include <gtest/gtest.h>

#include <sstream>

#include "net/exchange.h"
#include "support.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

// Feeds malformed exchange data to the code that reads the opponent's volley, fleet and message.
// Every case starts from a fresh 5 x 5 game whose opponent grids and placements hold known old
// values, so a kept cell reads 9 in the shots and 1 in the fleet. The first tests pass bodies
// straight to the apply functions; the last writes real files, header included, and calls the file
// readers. Where a test copies the game before the call, the copy is the reference for what must
// not change.
constexpr int N = 5;
constexpr int OLD_SHOT = 9;
constexpr int OLD_CELL = 1;
// No valid record in the cases below describes this same destroyer on rows 3 and 4 of column 3, so
// finding it afterwards means nothing was stored.
const ShipPlacement OLD_PLACEMENT{Destroyer, VERTICAL, 3, 3};

Game hostileGame() {
    Game g;
    RuleSet rules;
    rules.boardSize = N;
    g.rules = rules;
    resetMatchState(g);
    // Filled after the reset, so the marks replace whatever it left in the board's cells.
    for (int c = 0; c < N; ++c) {
        for (int r = 0; r < N; ++r) {
            g.foeShots.at(c, r) = OLD_SHOT;
            g.foeFleet.at(c, r) = OLD_CELL;
        }
    }
    g.foePlacements.fill(OLD_PLACEMENT);
    return g;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// The board in row order as text, for readable expectations.
std::string rowOrder(const Grid& g) {
    std::ostringstream out;
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            // The sum is 0 only at the first cell, so blanks stand between values and none trails,
            // as the expected strings require.
            out << (c + r == 0 ? "" : " ") << g.at(c, r);
        }
    }
    return out.str();
}

// Cells outside the board are never touched.
void expectOffBoardUntouched(const Game& before, const Game& after) {
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            if (c >= N || r >= N) {
                EXPECT_EQ(after.foeShots.at(c, r), before.foeShots.at(c, r));
                EXPECT_EQ(after.foeFleet.at(c, r), before.foeFleet.at(c, r));
            }
        }
    }
}

struct GridCase {
    const char* what;
    std::string body;
    std::string expected;  // the 25 cells in row order afterwards
};

TEST(HostileVolley, OnlyShotValuesReachTheGrid) {
    const std::string rest20 = repeat("-1,", 20);
    // A rejected value still uses up its cell, while a run of commas counts as one separator. In
    // ",, x,,+4, -,7abc,\t3" the parts are x, +4, -, 7abc and 3, which gives 9 4 9 7 3: the two
    // parts without digits leave the old 9 in place.
    const GridCase cases[] = {
        {"values out of -1..30", "31,-2,1000, 0,30," + rest20,
         "9 9 9 0 30 " + repeat("-1 ", 19) + "-1"},
        {"fewer values than cells", " 1, 2,", "1 2" + repeat(" 9", 23)},
        {"parts without digits, signs, trailing bytes, runs of commas", ",, x,,+4, -,7abc,\t3",
         "9 4 9 7 3" + repeat(" 9", 20)},
        {"numbers too large for 32 bits", "99999999999999999999,-99999999999,2147483648,",
         repeat("9 ", 24) + "9"},
        {"no terminator anywhere in the body", repeat(" 1,", 170) + "12", repeat("1 ", 24) + "1"},
        {"empty body", "", repeat("9 ", 24) + "9"},
        {"more values than cells", repeat(" 3,", 40), repeat("3 ", 24) + "3"},
    };
    for (const auto& c : cases) {
        Game g = hostileGame();
        const Game before = g;
        // Bodies longer than the limit are cut to it here; substr returns shorter ones whole, the
        // empty one included.
        std::string body = c.body.substr(0, GRID_BODY_SIZE);
        applyVolleyBody(g, body);
        EXPECT_EQ(rowOrder(g.foeShots), c.expected) << c.what;
        // Compares the whole storage, since a volley must not write to the fleet grid at all.
        EXPECT_EQ(g.foeFleet.cells, before.foeFleet.cells) << c.what;
        expectOffBoardUntouched(before, g);
    }
}

TEST(HostileFleet, OnlyFleetValuesReachTheGrid) {
    // Here 3 and -2 are refused and their cells keep 1, and the values after them do not move up:
    // 0 still lands in the third cell.
    const GridCase cases[] = {
        {"values out of -1..2", " 3,-2, 0, 1, 2,-1,", "1 1 0 1 2 -1" + repeat(" 1", 19)},
        {"fewer values than cells", "2,2,", "2 2" + repeat(" 1", 23)},
    };
    for (const auto& c : cases) {
        Game g = hostileGame();
        const Game before = g;
        applyFleetBody(g, c.body);
        EXPECT_EQ(rowOrder(g.foeFleet), c.expected) << c.what;
        EXPECT_EQ(g.foePlacements, before.foePlacements) << c.what;
        expectOffBoardUntouched(before, g);
    }
}

TEST(HostileFleet, OnlyWholeValidRecordsReachThePlacements) {
    // One value for each of the 25 cells, so that the next value read is the first of record 0.
    const std::string grid = repeat("-1,", N * N);
    struct RecordCase {
        const char* what;
        std::string record;  // four values
        ShipPlacement expected;
    };
    // The order is type, orientation, column, row. A battleship is 4 long, so from column 2 it
    // would reach column 5, past the last column 4; a cruiser of 3 from the same column just fits.
    // Adding a length to 2147483647 would overflow a 32-bit int. With type -1 the other three
    // values are ignored and the old ones stay.
    const RecordCase cases[] = {
        {"type beyond the ship types", " 3, 0, 0, 0,", OLD_PLACEMENT},
        {"type below -1", "-2, 0, 0, 0,", OLD_PLACEMENT},
        {"orientation neither 0 nor 1", " 0, 2, 0, 0,", OLD_PLACEMENT},
        {"ship running off the right edge", " 0, 0, 2, 0,", OLD_PLACEMENT},
        {"ship running off the bottom", " 1, 1, 0, 3,", OLD_PLACEMENT},
        {"start left of the board", " 2, 0,-1, 0,", OLD_PLACEMENT},
        {"start above the board", " 2, 1, 0,-1,", OLD_PLACEMENT},
        {"start below the board", " 2, 0, 0, 5,", OLD_PLACEMENT},
        {"start at the largest column", " 0, 0,2147483647, 0,", OLD_PLACEMENT},
        {"start at the largest row", " 1, 1, 0,2147483647,", OLD_PLACEMENT},
        {"part without digits", " 2, 0, x, 0,", OLD_PLACEMENT},
        {"a ship touching the far corner", " 1, 0, 2, 4,", {Cruiser, HORIZONTAL, 2, 4}},
        {"a vertical ship at the bottom edge", " 2, 1, 4, 3,", {Destroyer, VERTICAL, 4, 3}},
        {"no ship, any position", "-1, 7,99,-99,", {-1, VERTICAL, 3, 3}},
    };
    for (const auto& c : cases) {
        Game g = hostileGame();
        applyFleetBody(g, grid + c.record + " 0, 0, 0, 0,");
        EXPECT_EQ(g.foePlacements[0], c.expected) << c.what;
        // The valid record behind the tested one must land in its own place, so a refused record
        // neither stops the reading nor shifts what follows.
        EXPECT_EQ(g.foePlacements[1], (ShipPlacement{Battleship, HORIZONTAL, 0, 0})) << c.what;
        for (std::size_t k = 2; k < MAX_SHIPS; ++k) {
            EXPECT_EQ(g.foePlacements[k], OLD_PLACEMENT) << c.what << " record " << k;
        }
    }
}

TEST(HostileFleet, RecordsThatArriveOnlyInPartAreKept) {
    const std::string grid = repeat(" 0,", N * N);
    Game g = hostileGame();
    applyFleetBody(g, grid + " 2, 0, 0, 0, 1, 1");  // one whole record, then half of one
    EXPECT_EQ(g.foePlacements[0], (ShipPlacement{Destroyer, HORIZONTAL, 0, 0}));
    EXPECT_EQ(g.foePlacements[1], OLD_PLACEMENT);

    Game shortGrid = hostileGame();
    // Only 14 values arrive for 25 cells, so the intended record fills cells 10 to 13 and no
    // placement is read.
    applyFleetBody(shortGrid, repeat(" 0,", 10) + " 2, 0, 0, 0,");  // the grid never ends
    EXPECT_EQ(rowOrder(shortGrid.foeFleet), repeat("0 ", 10) + "2 0 0 0" + repeat(" 1", 11));
    EXPECT_EQ(shortGrid.foePlacements[0], OLD_PLACEMENT);
}

TEST(HostileFiles, ShortAndUnterminatedFilesAreReadSafely) {
    TempFolder dir;
    Player p(dir.str());
    struct FileCase {
        const char* what;
        const char* name;
        std::string bytes;
    };
    const FileCase cases[] = {
        {"header only", "GOTE.BMB", "VOMAK-TAMA'S"},
        {"cut inside the header", "GOTE.BMB", "VOMAK"},
        {"empty file", "GOTE.kan", ""},
        {"longer than its size, no terminator", "GOTE.BMB", "VOMAK-TAMA'S" + repeat(" 5,", 400)},
        {"message without terminator", "GOTE.mes", "VOMAK-MESAGE" + std::string(400, 'A')},
        {"message cut short", "GOTE.mes", "VOMAK-MESAGEab"},
    };
    for (const auto& c : cases) {
        nettest::writeBytes(dir.file(c.name), c.bytes);
        Game g = hostileGame();
        // The session is shared by all cases, unlike the game, so the text is set anew each time.
        p.session.messageText = "old";
        const Game before = g;
        // Skips the five characters of "GOTE." to leave the extension, which picks the reader.
        const std::string ext = std::string(c.name).substr(5);
        bool ok = false;
        if (ext == "BMB") {
            ok = readVolleyFile(g, p.session, GOTE);
        } else if (ext == "kan") {
            ok = readFleetFile(g, p.session, GOTE);
        } else {
            ok = readMessageFile(p.session, GOTE);
        }
        // A short or empty file still counts as read; success does not mean that any value was
        // stored.
        EXPECT_TRUE(ok) << c.what;
        expectOffBoardUntouched(before, g);
        // The label selects the expectation, so rewording it in the table sends that case to the
        // last branch, which expects nothing to change.
        if (std::string(c.what) == "longer than its size, no terminator") {
            EXPECT_EQ(rowOrder(g.foeShots), repeat("5 ", 24) + "5");
        } else if (std::string(c.what) == "message without terminator") {
            EXPECT_EQ(p.session.messageText, std::string(255, 'A'));
        } else if (std::string(c.what) == "message cut short") {
            EXPECT_EQ(p.session.messageText, "ab");
        } else {
            EXPECT_EQ(g.foeShots.cells, before.foeShots.cells) << c.what;
            EXPECT_EQ(g.foeFleet.cells, before.foeFleet.cells) << c.what;
            EXPECT_EQ(g.foePlacements, before.foePlacements) << c.what;
        }
    }
    EXPECT_TRUE(p.notices.fileErrors.empty());
}

}  // namespace
