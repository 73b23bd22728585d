// Two players in one process over one folder, with real files and real locks and a clock
// the test drives, play whole matches through the slot file and the exchange files.

#include <gtest/gtest.h>

#include <random>

#include "net/match.h"
#include "net/slots.h"
#include "support.h"
#include "tools/robot/robot_player.h"
#include "tests/support/recording_notices.h"

using namespace vomakl;
using vomakl::nettest::TempFolder;

namespace {

struct Rules {
    const char* what;
    const char* common;  // the section "COMMON" of S_USER.INF
};

void writeRules(const TempFolder& dir, const char* common) {
    nettest::writeBytes(dir.file("S_USER.INF"), std::string("[COMMON]\r\n") + common);
}

struct Pair {
    explicit Pair(const TempFolder& dir, std::uint32_t seed)
        : a({dir.str(), seed, false}, notesA, sleepA.fn()),
          b({dir.str(), seed * 7919u + 1u, false}, notesB, sleepB.fn()) {}
    RecordingNotices notesA, notesB;
    nettest::CountingSleep sleepA, sleepB;
    RobotPlayer a, b;
};

bool complementary(int x, int y) {
    return (x == RESULT_WON && y == RESULT_LOST) || (x == RESULT_LOST && y == RESULT_WON) ||
           (x == RESULT_DRAW && y == RESULT_DRAW);
}

// What one side's view of the other's board must agree with at any point between rounds.
void expectViewsAgree(const RobotPlayer& me, const RobotPlayer& peer, const char* what) {
    const int n = me.game().boardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            EXPECT_EQ(me.game().foeFleet.at(c, r) >= 0, peer.game().myFleet.at(c, r) >= 0)
                << what << " cell " << c << "," << r;
            EXPECT_EQ(me.game().foeShots.at(c, r), peer.game().myShots.at(c, r))
                << what << " cell " << c << "," << r;
        }
    }
}

TEST(TwoPlayers, PlayWholeMatchesWithMessagesInBetween) {
    const Rules rules[] = {
        {"default rules", ""},
        {"small board, damage rule", "MASUME=5\r\nNKAN=1,1,1\r\nAKAN=1,1,1\r\nDAMAGE=1\r\n"},
        {"six rounds only", "MASUME=10\r\nNKAN=1,1,1\r\nAKAN=1,1,1\r\nKAISEN=6\r\n"},
        {"big fleets, damage rule", "MASUME=8\r\nNKAN=3,3,3\r\nAKAN=3,2,1\r\nDAMAGE=1\r\n"},
        {"strong fleet on a large board", "MASUME=10\r\nNKAN=2,3,3\r\nAKAN=3,3,3\r\n"},
    };
    int matches = 0;
    int bothLost = 0;
    for (const auto& rule : rules) {
        // Seed 74 silences both fleets at once on the small board under the damage rule.
        for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 74u}) {
            TempFolder dir;
            writeRules(dir, rule.common);
            Pair p(dir, seed);
            ASSERT_EQ(p.a.join(), JoinOutcome::Joined);
            ASSERT_EQ(p.b.join(), JoinOutcome::Joined);
            ASSERT_EQ(p.a.session().ownRole, SENTE);
            ASSERT_EQ(p.b.session().ownRole, GOTE);
            std::mt19937 rng(seed);
            // One player may place its fleet a while after the other.
            std::uint64_t now = 0;
            p.a.placeFleet(now);
            int sent[2] = {0, 0};
            int ticks = 0;
            bool bPlaced = false;
            while (!(p.a.decided() && p.b.decided()) && ticks < 2000) {
                ++ticks;
                now += 250;
                if (!bPlaced && ticks >= static_cast<int>(rng() % 6)) {
                    p.b.placeFleet(now);
                    bPlaced = true;
                }
                // Timers drift: now and then one of them ticks twice in a row.
                RobotPlayer& first = rng() % 2 ? p.a : p.b;
                RobotPlayer& second = &first == &p.a ? p.b : p.a;
                first.tick(now);
                if (rng() % 5 != 0 && bPlaced) {
                    second.tick(now + 100);
                }
                // A chat message now and then, one at a time in each direction.
                if (bPlaced && rng() % 7 == 0) {
                    const int who = static_cast<int>(rng() % 2);
                    RobotPlayer& sender = who == 0 ? p.a : p.b;
                    RobotPlayer& receiver = who == 0 ? p.b : p.a;
                    if (!sender.decided() && !receiver.decided() &&
                        receiver.messagesReceived() == sent[who]) {
                        sendMessage(sender.session(), "msg " + std::to_string(sent[who]));
                        ++sent[who];
                    }
                }
            }
            ASSERT_TRUE(p.a.decided() && p.b.decided()) << rule.what << " seed " << seed;
            EXPECT_EQ(p.a.roundsPlayed(), p.b.roundsPlayed()) << rule.what << " seed " << seed;
            expectViewsAgree(p.a, p.b, rule.what);
            expectViewsAgree(p.b, p.a, rule.what);
            const int ra = p.a.result();
            const int rb = p.b.result();
            if (ra == RESULT_LOST && rb == RESULT_LOST) {
                // Only the damage rule can silence both fleets in the same round.
                EXPECT_TRUE(p.a.game().rules.damageRule) << rule.what << " seed " << seed;
                EXPECT_EQ(p.a.game().volleySize, 0);
                EXPECT_EQ(p.b.game().volleySize, 0);
                ++bothLost;
            } else {
                EXPECT_TRUE(complementary(ra, rb))
                    << rule.what << " seed " << seed << ": " << ra << " " << rb;
            }
            EXPECT_EQ(p.b.messagesReceived() + (dir.has("SENTE.mes") ? 1 : 0), sent[0]);
            EXPECT_EQ(p.a.messagesReceived() + (dir.has("GOTE.mes") ? 1 : 0), sent[1]);
            EXPECT_TRUE(p.notesA.cautions.empty() && p.notesA.fileErrors.empty());
            EXPECT_TRUE(p.notesB.cautions.empty() && p.notesB.fileErrors.empty());

            // The first to leave keeps the slot file; the last removes it.
            EXPECT_FALSE(p.a.leave());
            EXPECT_TRUE(dir.has("S_GAME.INF"));
            EXPECT_TRUE(p.b.leave());
            std::vector<std::string> left;
            for (const auto& name : dir.names()) {
                if (name != "SENTE.mes" && name != "GOTE.mes") {
                    left.push_back(name);
                }
            }
            EXPECT_EQ(left, (std::vector<std::string>{"GOTE.BMB", "SENTE.BMB", "S_USER.INF"}))
                << rule.what << " seed " << seed;
            ++matches;
        }
    }
    EXPECT_EQ(matches, 30);
    EXPECT_EQ(bothLost, 1);
}

TEST(TwoPlayers, ALonePlayerWaitsWithoutProgress) {
    TempFolder dir;
    RecordingNotices notes;
    nettest::CountingSleep sleep;
    RobotPlayer a({dir.str(), 3u, false}, notes, sleep.fn());
    ASSERT_EQ(a.join(), JoinOutcome::Joined);
    a.placeFleet(1000);
    for (std::uint64_t t = 1500; t < 20000; t += 500) {
        EXPECT_FALSE(a.tick(t));
    }
    EXPECT_EQ(a.lastProgressMs(), 1000u);
    EXPECT_EQ(a.game().phase, PHASE_WAIT_FLEET);
    EXPECT_TRUE(a.leave());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SENTE.kan"});
}

TEST(TwoPlayers, ThirdRobotFindsTheFolderFull) {
    TempFolder dir;
    RecordingNotices notes;
    nettest::CountingSleep sleep;
    RobotPlayer a({dir.str(), 1u, false}, notes, sleep.fn());
    RobotPlayer b({dir.str(), 2u, false}, notes, sleep.fn());
    RobotPlayer c({dir.str(), 3u, false}, notes, sleep.fn());
    EXPECT_EQ(a.join(), JoinOutcome::Joined);
    EXPECT_EQ(b.join(), JoinOutcome::Joined);
    EXPECT_EQ(c.join(), JoinOutcome::Full);
    EXPECT_EQ(RobotPlayer({dir.str() + "/missing", 4u, false}, notes, sleep.fn()).join(),
              JoinOutcome::Unusable);
}

}  // namespace

namespace {

// Rules are refused before the robot touches the folder's slot file only when no layout
// holds the fleet; a fleet the computer's own routine gives up on (its fallback runs off a
// small board) is placed by the uniform layout. Both sides of the line, as tight as it gets.
TEST(RobotRules, OnlyFleetsThatCannotBePlacedAreRefusedAtTheStart) {
    struct Case {
        const char* common;
        bool fits;
    };
    const Case cases[] = {
        {"MASUME=4\r\nNKAN=3,0,0\r\n", true},   // three battleships across a 4 x 4 board
        {"MASUME=4\r\nNKAN=3,1,0\r\n", true},   // and a cruiser in the last row
        {"MASUME=4\r\nNKAN=3,1,1\r\n", false},  // 17 cells on 16
        {"MASUME=4\r\nNKAN=0,3,3\r\n", true},
        {"MASUME=5\r\nNKAN=3,3,3\r\n", false},  // 27 cells on 25
        {"MASUME=5\r\nNKAN=3,3,2\r\n", true},   // 25 cells on 25
        {"MASUME=5\r\nNKAN=3,3,1\r\n", true},
        {"MASUME=5\r\nNKAN=3,3,0\r\n", true},
        {"MASUME=5\r\nNKAN=3,2,3\r\n", true},
        {"MASUME=5\r\nNKAN=2,3,3\r\n", true},
        {"MASUME=5\r\nNKAN=3,1,1\r\n", true},
        {"MASUME=6\r\nNKAN=3,3,3\r\n", true},
        {"MASUME=10\r\nNKAN=3,3,3\r\n", true},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        writeRules(dir, c.common);
        RecordingNotices notes;
        nettest::CountingSleep sleep;
        RobotPlayer a({dir.str(), 1u, false}, notes, sleep.fn());
        const JoinOutcome joined = a.join();
        EXPECT_EQ(joined == JoinOutcome::Unfit, !c.fits) << c.common;
        EXPECT_EQ(fleetFits(a.rules()), c.fits) << c.common;
        EXPECT_EQ(dir.has("S_GAME.INF"), c.fits) << c.common;
        EXPECT_TRUE(notes.cautions.empty()) << c.common;
        if (c.fits) {
            // The whole fleet goes out, every ship wholly on the board and none on another.
            a.placeFleet(0);
            EXPECT_EQ(a.game().phase, PHASE_WAIT_FLEET) << c.common;
            const int n = a.game().boardSize();
            int ships = 0;
            int cells = 0;
            for (const ShipPlacement& ship : a.game().ownPlacements) {
                if (ship.type < 0) {
                    continue;
                }
                ++ships;
                const int length = shipLength[static_cast<std::size_t>(ship.type)];
                cells += length;
                const int last =
                    (ship.orientation == HORIZONTAL ? ship.column : ship.row) + length;
                EXPECT_LE(last, n) << c.common;
                EXPECT_GE(std::min(ship.column, ship.row), 0) << c.common;
                forEachShipCell(ship.type, ship.orientation, ship.column, ship.row,
                                [&](int x, int y) {
                                    EXPECT_EQ(a.game().myFleet.at(x, y), ship.type) << c.common;
                                });
            }
            const RuleSet& r = a.rules();
            EXPECT_EQ(ships, r.shipCount[0] + r.shipCount[1] + r.shipCount[2]) << c.common;
            int shipCells = 0;
            for (int x = 0; x < GRID_SIZE; ++x) {
                for (int y = 0; y < GRID_SIZE; ++y) {
                    shipCells += a.game().myFleet.at(x, y) >= 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(shipCells, cells) << c.common;  // no two ships share a cell
            EXPECT_TRUE(notes.cautions.empty()) << c.common;
        }
    }
}

}  // namespace
