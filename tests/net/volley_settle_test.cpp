// The own volley file is not rewritten while the peer may still be between its "taken" mark
// and its read: the peer's reader here is slowed on purpose, its read coming long after its
// mark, as on a slow share.

#include <gtest/gtest.h>

#include "net/exchange.h"
#include "net/match.h"
#include "net/poll.h"
#include "support.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;
using vomakl::testing::walkToPhase;

namespace {

struct CountingScreen : NetScreen {
    void postPeerVolley() override { ++peerVolleys; }
    void postFleetWaitNotice() override {}
    void postVolleyWaitNotice() override {}
    void hideBalloon() override {}
    void showReceivedMessage(const ReceivedMessage&) override {}
    bool balloonShowsMessage() const override { return false; }
    int peerVolleys = 0;
};

struct SlowReader : ::testing::Test {
    void SetUp() override {
        for (Player* p : {&sente, &gote}) {
            ASSERT_TRUE(openSlotFile(p->session));
            ASSERT_EQ(enterMatch(p->session).result, 1);
        }
        for (Game* g : {&senteGame, &goteGame}) {
            resetMatchState(*g);
            ASSERT_TRUE(walkToPhase(*g, PHASE_AIMING));
            g->currentRound = 1;
        }
        // Round 1 from both; GOTE takes SENTE's and reads it at once, SENTE marks GOTE's
        // taken but is slow to read it.
        goteGame.myShots.at(0, 0) = 1;
        sendVolley(goteGame, gote.session);
        senteGame.myShots.at(5, 5) = 1;
        sendVolley(senteGame, sente.session);
        networkPoll(senteGame, sente.session, senteScreen);
        ASSERT_EQ(senteScreen.peerVolleys, 1);  // marked, 1029 posted, not handled yet
        networkPoll(goteGame, gote.session, goteScreen);
        ASSERT_EQ(goteScreen.peerVolleys, 1);
        ASSERT_TRUE(readVolleyFile(goteGame, gote.session, SENTE));
        // GOTE's round is resolved: round 2.
        ASSERT_TRUE(walkToPhase(goteGame, PHASE_AIMING));
        goteGame.currentRound = 2;
        goteGame.myShots.at(1, 0) = 2;
    }
    // GOTE's timer ticks for ms at 500 ms a tick.
    void goteWaits(int ms) {
        for (int t = 0; t < ms; t += 500) {
            gote.nowMs += 500;
            networkPoll(goteGame, gote.session, goteScreen);
        }
    }
    std::string goteFile() const { return nettest::readBytes(dir.file("GOTE.BMB")); }

    TempFolder dir;
    Player sente{dir.str(), 1};
    Player gote{dir.str(), 2};
    Game senteGame;
    Game goteGame;
    CountingScreen senteScreen;
    CountingScreen goteScreen;
};

// GOTE fires round 2 the moment its round 1 is over (a quick click, or the robot): the
// file SENTE is about to read keeps round 1's shots through the settling time.
TEST_F(SlowReader, AQuickVolleyWaitsOutThePeersSettlingTime) {
    const std::string round1 = goteFile();
    sendVolley(goteGame, gote.session);
    EXPECT_EQ(goteGame.phase, PHASE_WAIT_VOLLEY);
    EXPECT_TRUE(gote.session.volleyHeld);
    goteWaits(VOLLEY_SETTLE_MS - 500);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_EQ(goteFile(), round1);
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_TAKEN);

    // SENTE's read, late: round 1's shots, none of round 2's.
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    EXPECT_EQ(senteGame.foeShots.at(0, 0), 1);
    EXPECT_EQ(senteGame.foeShots.at(1, 0), -1);

    goteWaits(500);
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_READY);
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    EXPECT_EQ(senteGame.foeShots.at(1, 0), 2);
    EXPECT_TRUE(gote.notices.fileErrors.empty());
}

// A reader that has the file open past the settling time still has it to itself: the new
// volley waits, unreported, until the reader lets go.
TEST_F(SlowReader, AVolleyWaitsWhileThePeerHasTheFileOpen) {
    const std::string round1 = goteFile();
    files::LockedOpen reading =
        files::openLocked(dir.file("GOTE.BMB"), files::Access::Read, nullptr);
    ASSERT_EQ(reading.status, files::LockedStatus::Ok);
    sendVolley(goteGame, gote.session);
    goteWaits(3 * VOLLEY_SETTLE_MS);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_EQ(goteFile(), round1);
    EXPECT_TRUE(gote.notices.fileErrors.empty());
    reading.file.close();
    goteWaits(500);
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_NE(goteFile(), round1);
    EXPECT_TRUE(gote.notices.fileErrors.empty());
}

// While its own volley is held, GOTE leaves SENTE's waiting: resolving first would end the
// round, or the match, with GOTE's volley never sent.
TEST_F(SlowReader, ThePeersVolleyWaitsUntilOursIsOut) {
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_AIMING));
    senteGame.currentRound = 2;
    senteGame.myShots.at(6, 6) = 2;
    networkPoll(senteGame, sente.session, senteScreen);  // finds round 1 taken by GOTE
    sente.nowMs += VOLLEY_SETTLE_MS;
    sendVolley(senteGame, sente.session);  // SENTE's round 2, out at once
    ASSERT_FALSE(sente.session.volleyHeld);
    sendVolley(goteGame, gote.session);
    goteWaits(500);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_EQ(goteScreen.peerVolleys, 1);  // round 1's only
    EXPECT_EQ(gote.session.slots.readSlot(volleySlot(SENTE)), FLAG_READY);
    goteWaits(VOLLEY_SETTLE_MS);
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_EQ(goteScreen.peerVolleys, 2);
}

// A player who aims for longer than the settling time is not kept waiting: the ticks while
// he aims note when the peer took his last volley.
TEST_F(SlowReader, AVolleyAimedAtLeisureGoesOutAtOnce) {
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    for (int t = 0; t <= VOLLEY_SETTLE_MS; t += 500) {
        gote.nowMs += 500;
        networkPoll(goteGame, gote.session, goteScreen);  // PHASE_AIMING
    }
    sendVolley(goteGame, gote.session);
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_READY);
}

}  // namespace
