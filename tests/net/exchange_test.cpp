/*
 * Checks the fleet, volley and message files two players pass each other through a folder, against
 * stored fixture files. The helpers build in memory the match that the fixtures hold on disk: one
 * test writes it out and compares bytes, another reads the fixtures back and compares the
 * resulting state, so a change to the format has to change the fixtures and these helpers
 * together. The remaining tests cover the layout of the volley's text and what happens when a file
 * is missing, blocked or locked by the other side: retries first, then one reported error and no
 * change to the reader's state.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board/dock.h"
#include "board/table.h"
#include "net/exchange.h"
#include "platform/files/shared_file.h"
#include "platform/text/text.h"
#include "support.h"

using namespace vomakl;
using namespace vomakl::literals;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

std::string fixture(const std::string& name) {
    return nettest::readBytes(std::string(VOMAKL_NET_FIXTURES) + "/" + name);
}

// Rules of the fixtures: a 5 x 5 board with one ship of each type.
Game fixtureGame() {
    Game g;
    RuleSet rules;
    rules.boardSize = 5;
    rules.shipCount = {1, 1, 1};
    g.rules = rules;
    resetMatchState(g);
    return g;
}

// The fleet of the fixture, with sprites on 26-pixel cells placed the way a drop can leave
// them, noted as the confirmed placement notes them.
void placeFixtureFleet(Game& g) {
    // The table lives only for this call; the grid and the noted placements in g are what the
    // tests use afterwards.
    Table table(g);
    table.metrics.cellSize = 26;
    const BoardGeometry geo = table.geometry();
    // Puts a ship down twice: as a sprite, dx and dy pixels off the corner of cell (c, r), and as
    // its type in each grid cell it covers. Nothing here checks that the ship fits the board or
    // overlaps another.
    const auto put = [&](int k, int type, int orientation, int c, int r, int dx, int dy) {
        ShipRecord& rec = table.fleetRecords[static_cast<std::size_t>(k)];
        rec.type = type;
        rec.orientation = orientation;
        const Point o = geo.cellOrigin(BoardSide::Fleet, c, r);
        rec.posX = o.x + dx;
        rec.posY = o.y + dy;
        for (int i = 0; i < shipLength[static_cast<std::size_t>(type)]; ++i) {
            g.myFleet.at(orientation == HORIZONTAL ? c + i : c,
                         orientation == HORIZONTAL ? r : r + i) = type;
        }
    };
    put(0, Battleship, HORIZONTAL, 0, 0, 12, 0);  // less than half a cell right of its cell
    put(1, Cruiser, VERTICAL, 4, 1, 0, 12);       // less than half a cell below
    put(2, Destroyer, HORIZONTAL, 1, 3, 0, 0);    // exactly on the corner
    // The unused records are set outright, so the result doesn't depend on what a new table holds.
    for (int k = 3; k < MAX_SHIPS; ++k) {
        ShipRecord& rec = table.fleetRecords[static_cast<std::size_t>(k)];
        rec.type = -1;
        rec.orientation = HORIZONTAL;
        rec.posX = 0;
        rec.posY = 0;
    }
    // Has to come after all records are set. With 26-pixel cells half a cell is 13, so the offsets
    // of 12 still count as the intended cells: the battleship is noted at (0, 0) and the cruiser
    // at (4, 1).
    noteOwnPlacements(table);
}

// Eight of the 25 cells are set: five on the diagonal and three off it, so none overwrites
// another. The grid isn't symmetric, which shows up swapped columns and rows, and 12 is the one
// value of two digits.
void fixtureShots(Grid& shots) {
    for (int i = 0; i < 5; ++i) {
        shots.at(i, i) = 1;
    }
    shots.at(0, 4) = 2;
    shots.at(1, 4) = 2;
    shots.at(4, 0) = 12;
}

TEST(ExchangeFiles, WrittenByteForByteAsTheFixtures) {
    TempFolder dir;
    Player p(dir.str());
    Game g = fixtureGame();
    placeFixtureFleet(g);
    fixtureShots(g.myShots);
    p.session.messageText = "よろしくお願いします。"_sj;
    ASSERT_TRUE(writeFleetFile(g, p.session, SENTE));
    ASSERT_TRUE(writeVolleyFile(g, p.session, GOTE));
    ASSERT_TRUE(writeMessageFile(p.session, SENTE));
    const char* names[] = {"SENTE.kan", "GOTE.BMB", "SENTE.mes"};
    for (const char* name : names) {
        const std::string want = fixture(name);
        // Two empty strings would compare equal, so an empty fixture has to fail before the
        // comparison.
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(nettest::readBytes(dir.file(name)), want) << name;
    }
    EXPECT_EQ(fixture("SENTE.kan").size(), GRID_FILE_SIZE);
    EXPECT_EQ(fixture("SENTE.mes").size(), MESSAGE_FILE_SIZE);
    EXPECT_TRUE(p.notices.fileErrors.empty());
}

TEST(ExchangeFiles, AFileOfTheSameKindReplacesTheOldOneCompletely) {
    TempFolder dir;
    Player p(dir.str());
    // Old bytes of '7' differ from the zero filler too, so one left standing within the compared
    // length shows up.
    nettest::writeBytes(dir.file("GOTE.BMB"), std::string(600, '7'));
    Game g = fixtureGame();
    fixtureShots(g.myShots);
    ASSERT_TRUE(writeVolleyFile(g, p.session, GOTE));
    EXPECT_EQ(nettest::readBytes(dir.file("GOTE.BMB")).substr(0, GRID_FILE_SIZE),
              fixture("GOTE.BMB"));
}

TEST(ExchangeFiles, VolleyBodyOfAFiveBoardHoldsExactlyTwentyFiveValues) {
    const std::string body = fixture("GOTE.BMB").substr(EXCHANGE_HEADER_SIZE);
    const std::size_t end = body.find('\0');
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(bodyValues(body, 1000).size(), 25u);
    EXPECT_EQ(body.find_first_not_of('\0', end), std::string::npos);  // zero filler to 512
    // As many commas as values: the last value is followed by one as well.
    EXPECT_EQ(std::count(body.begin(), body.end(), ','), 25);
}

TEST(ExchangeFiles, FixturesReadBackIntoThePeersState) {
    TempFolder dir;
    for (const char* name : {"SENTE.kan", "GOTE.BMB", "SENTE.mes"}) {
        nettest::writeBytes(dir.file(name), fixture(name));
    }
    Player p(dir.str());
    Game g = fixtureGame();
    // The role picks which player's file is read; both reads fill the foe's side of g, whichever
    // role is given.
    ASSERT_TRUE(readFleetFile(g, p.session, SENTE));
    ASSERT_TRUE(readVolleyFile(g, p.session, GOTE));
    ASSERT_TRUE(readMessageFile(p.session, SENTE));

    Game want = fixtureGame();
    placeFixtureFleet(want);
    fixtureShots(want.myShots);
    // What one player wrote from its own grids must arrive in the other's foe grids.
    EXPECT_EQ(g.foeFleet.cells, want.myFleet.cells);
    EXPECT_EQ(g.foeShots.cells, want.myShots.cells);
    const ShipPlacement ships[] = {
        {Battleship, HORIZONTAL, 0, 0}, {Cruiser, VERTICAL, 4, 1}, {Destroyer, HORIZONTAL, 1, 3}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g.foePlacements[static_cast<std::size_t>(k)], ships[k]) << k;
    }
    for (int k = 3; k < MAX_SHIPS; ++k) {
        EXPECT_EQ(g.foePlacements[static_cast<std::size_t>(k)].type, -1) << k;
    }
    EXPECT_EQ(p.session.messageText, "よろしくお願いします。"_sj);
    // Fleet and message files are deleted by their reader; the volley file stays.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"GOTE.BMB"});
    EXPECT_TRUE(p.notices.fileErrors.empty());
}

TEST(ExchangeFiles, FailedReadReportsAndKeepsStateAndFile) {
    TempFolder dir;
    Player p(dir.str());
    Game g = fixtureGame();
    p.session.messageText = "old"_sj;
    g.foeShots.at(2, 2) = 3;
    // No message file at all; a volley file held open by its writer.
    EXPECT_FALSE(readMessageFile(p.session, GOTE));
    // The handle stays open in this variable until the test ends, so the read below meets the lock
    // on all its attempts.
    files::LockedOpen writer =
        files::openLocked(dir.file("GOTE.BMB"), files::Access::Write, nullptr);
    ASSERT_EQ(writer.status, files::LockedStatus::Ok);
    EXPECT_FALSE(readVolleyFile(g, p.session, GOTE));
    EXPECT_EQ(p.session.messageText, "old"_sj);
    EXPECT_EQ(g.foeShots.at(2, 2), 3);
    ASSERT_EQ(p.notices.fileErrors.size(), 2u);
    EXPECT_EQ(p.notices.fileErrors[0], "データが読み出せません。"_sj);
    EXPECT_EQ(p.notices.fileErrors[1], "データが読み出せません。"_sj);
    EXPECT_TRUE(dir.has("GOTE.BMB"));
}

TEST(ExchangeFiles, FailedWriteReportsTheSharingText) {
    TempFolder dir;
    // A directory under the file's own name makes opening it for writing fail.
    std::filesystem::create_directory(dir.file("SENTE.kan"));  // nothing can be written there
    Player p(dir.str());
    Game g = fixtureGame();
    EXPECT_FALSE(writeFleetFile(g, p.session, SENTE));
    ASSERT_EQ(p.notices.fileErrors.size(), 1u);
    EXPECT_EQ(p.notices.fileErrors[0], "データが書けません。\n共有の設定を確認して下さい。"_sj);
}

TEST(ExchangeFiles, CollisionWithThePeersOpenIsRetriedUntilItGoes) {
    TempFolder dir;
    Player p(dir.str());
    p.session.messageText = "hi";
    files::LockedOpen reader = [&] {
        // The file must exist before it can be opened for reading.
        nettest::writeBytes(dir.file("SENTE.mes"), "x");
        return files::openLocked(dir.file("SENTE.mes"), files::Access::Read, nullptr);
    }();
    ASSERT_EQ(reader.status, files::LockedStatus::Ok);
    // The reader lets go during the eighth sleep, so the next attempt gets through and the count
    // stays at 8.
    p.sleep.onSleep = [&](int calls) {
        if (calls == 8) {
            reader.file.close();
        }
    };
    EXPECT_TRUE(writeMessageFile(p.session, SENTE));
    EXPECT_EQ(p.sleep.calls, 8);
    EXPECT_TRUE(p.notices.fileErrors.empty());
    // The text starts at byte 12. The explicit length 3 keeps the closing zero in the expected
    // string, which a plain literal would lose.
    EXPECT_EQ(nettest::readBytes(dir.file("SENTE.mes")).substr(12, 3), std::string("hi\0", 3));

    // A lock that never goes: the write gives up after its attempts and reports.
    files::LockedOpen stuck =
        files::openLocked(dir.file("SENTE.mes"), files::Access::Read, nullptr);
    p.sleep.onSleep = nullptr;
    EXPECT_FALSE(writeMessageFile(p.session, SENTE));
    // The one error is from this second write; the first had reported none.
    EXPECT_EQ(p.notices.fileErrors.size(), 1u);
}

}  // namespace
