// When the own volley file is written again: once the peer has taken the last one and read
// it. A reader of this game locks the file before it marks the flag, so it is waited for no
// longer than its read; a reader that marks first and opens later (the other player's
// program) is given UNLOCKED_READER_MS.

#include <gtest/gtest.h>

#include "game/round.h"
#include "net/exchange.h"
#include "net/match.h"
#include "net/poll.h"
#include "net/volley_release.h"
#include "support.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using vomakl::nettest::CountingScreen;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;
using vomakl::testing::walkToPhase;

namespace {

// Two players of this game; both have fired round 1. SENTE has marked GOTE's volley taken
// (its file locked since before the mark) and is slow to read it; GOTE has taken SENTE's,
// read it, and is in round 2.
struct SlowReader : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(nettest::joinBoth(sente, gote));
        for (Game* g : {&senteGame, &goteGame}) {
            resetMatchState(*g);
            ASSERT_TRUE(walkToPhase(*g, PHASE_AIMING));
            g->currentRound = 1;
        }
        goteGame.myShots.at(0, 0) = 1;
        sendVolley(goteGame, gote.session);
        senteGame.myShots.at(5, 5) = 1;
        sendVolley(senteGame, sente.session);
        networkPoll(senteGame, sente.session, senteScreen);
        ASSERT_EQ(senteScreen.peerVolleys, 1);  // marked, 1029 posted, not handled yet
        ASSERT_TRUE(sente.session.peerVolleyFile.isOpen());
        networkPoll(goteGame, gote.session, goteScreen);
        ASSERT_EQ(goteScreen.peerVolleys, 1);
        ASSERT_TRUE(readVolleyFile(goteGame, gote.session, SENTE));
        EXPECT_FALSE(gote.session.peerVolleyFile.isOpen());  // let go once read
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

// GOTE fires round 2 the moment its round 1 is over (a quick click, or the robot): the file
// SENTE is about to read keeps round 1's shots for as long as SENTE holds it, and the next
// tick after SENTE's read sends round 2, without any time of its own.
TEST_F(SlowReader, AQuickVolleyWaitsForThePeersReadAndNoLonger) {
    const std::string round1 = goteFile();
    sendVolley(goteGame, gote.session);
    EXPECT_EQ(goteGame.phase, PHASE_WAIT_VOLLEY);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_TRUE(gote.session.volleyTakenByThisGame);
    goteWaits(3000);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_EQ(goteFile(), round1);
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_TAKEN);

    // SENTE's read (1029's), late: round 1's shots, none of round 2's.
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    EXPECT_EQ(senteGame.foeShots.at(0, 0), 1);
    EXPECT_EQ(senteGame.foeShots.at(1, 0), -1);
    EXPECT_FALSE(sente.session.peerVolleyFile.isOpen());

    networkPoll(goteGame, gote.session, goteScreen);  // no time has passed
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_READY);
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    EXPECT_EQ(senteGame.foeShots.at(1, 0), 2);
    EXPECT_TRUE(gote.notices.fileErrors.empty());
}

// Any reader that has the file open or locked has it to itself: the new volley waits,
// unreported, until the reader lets go.
TEST_F(SlowReader, AVolleyWaitsWhileAnyReaderHasTheFileOpen) {
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    const std::string round1 = goteFile();
    files::LockedOpen reading =
        files::openLocked(dir.file("GOTE.BMB"), files::Access::Read, nullptr);
    ASSERT_EQ(reading.status, files::LockedStatus::Ok);
    sendVolley(goteGame, gote.session);
    goteWaits(3000);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_EQ(goteFile(), round1);
    EXPECT_TRUE(gote.notices.fileErrors.empty());
    reading.file.close();
    networkPoll(goteGame, gote.session, goteScreen);
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_NE(goteFile(), round1);
    EXPECT_TRUE(gote.notices.fileErrors.empty());
}

// While its own volley is held, GOTE leaves SENTE's waiting: resolving first would end the
// round, or the match, with GOTE's volley never sent.
TEST_F(SlowReader, ThePeersVolleyWaitsUntilOursIsOut) {
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    files::LockedOpen reading =
        files::openLocked(dir.file("GOTE.BMB"), files::Access::Read, nullptr);
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_AIMING));
    senteGame.currentRound = 2;
    senteGame.myShots.at(6, 6) = 2;
    sendVolley(senteGame, sente.session);  // SENTE's round 2, out at once
    ASSERT_FALSE(sente.session.volleyHeld);
    sendVolley(goteGame, gote.session);
    goteWaits(500);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_EQ(goteScreen.peerVolleys, 1);  // round 1's only
    EXPECT_EQ(gote.session.slots.readSlot(volleySlot(SENTE)), FLAG_READY);
    reading.file.close();
    goteWaits(500);
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_EQ(goteScreen.peerVolleys, 2);
}

// The other player's program as it takes a volley: it marks the flag with a plain slot
// write and opens the file afterwards; it holds the slot file open without any presence
// lock. Here it is GOTE, and this game's player SENTE.
struct UnlockedReader : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(openSlotFile(ours.session));
        ASSERT_EQ(enterMatch(ours.session).result, 1);
        ASSERT_EQ(ours.session.ownRole, SENTE);
        other = files::openFile(dir.file("S_GAME.INF"), files::Access::ReadWrite, false, nullptr);
        ASSERT_TRUE(other.isOpen());
        otherWrites(SLOT_ENTRY, 1);
        resetMatchState(game);
        ASSERT_TRUE(walkToPhase(game, PHASE_AIMING));
        game.currentRound = 1;
        game.myShots.at(0, 0) = 1;
        ASSERT_TRUE(sendVolley(game, ours.session));
        ASSERT_FALSE(ours.session.volleyHeld);
        // The other program finds the flag, marks it, and will read the file a little later.
        ASSERT_EQ(otherReads(volleySlot(SENTE)), FLAG_READY);
        otherWrites(volleySlot(SENTE), FLAG_TAKEN);
        // Our round 1 is resolved meanwhile; we aim round 2.
        ASSERT_TRUE(walkToPhase(game, PHASE_AIMING));
        game.currentRound = 2;
        game.myShots.at(1, 0) = 2;
        ours.nowMs = 10000;
        networkPoll(game, ours.session, screen);  // the flag is found taken now
        ASSERT_FALSE(ours.session.volleyAwaitingTake);
        EXPECT_FALSE(ours.session.volleyTakenByThisGame);
    }
    std::int32_t otherReads(int slot) {
        unsigned char b[4] = {};
        EXPECT_TRUE(other.readAt(4 * slot, b, 4));
        return static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                         static_cast<std::uint32_t>(b[3]) << 24);
    }
    void otherWrites(int slot, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                    static_cast<unsigned char>(u >> 16),
                                    static_cast<unsigned char>(u >> 24)};
        ASSERT_EQ(other.lock(4 * slot, 4, files::LockKind::Exclusive), files::LockResult::Locked);
        ASSERT_TRUE(other.writeAt(4 * slot, b, 4));
        other.unlock(4 * slot, 4);
    }
    std::string ourFile() const { return nettest::readBytes(dir.file("SENTE.BMB")); }

    TempFolder dir;
    Player ours{dir.str(), 3};
    files::SharedFile other;
    Game game;
    CountingScreen screen;
};

TEST_F(UnlockedReader, AReaderThatDoesNotLockIsGivenItsTimeToRead) {
    const std::string round1 = ourFile();
    sendVolley(game, ours.session);
    EXPECT_TRUE(ours.session.volleyHeld);
    ours.nowMs += UNLOCKED_READER_MS - 1;
    networkPoll(game, ours.session, screen);
    EXPECT_TRUE(ours.session.volleyHeld);
    EXPECT_EQ(ourFile(), round1);  // what the other program reads now
    ours.nowMs += 1;
    networkPoll(game, ours.session, screen);
    EXPECT_FALSE(ours.session.volleyHeld);
    EXPECT_NE(ourFile(), round1);
    EXPECT_EQ(otherReads(volleySlot(SENTE)), FLAG_READY);
}

// The wait runs while the player aims: a volley aimed for longer goes out at once.
TEST_F(UnlockedReader, AVolleyAimedAtLeisureGoesOutAtOnce) {
    ours.nowMs += UNLOCKED_READER_MS;
    networkPoll(game, ours.session, screen);
    sendVolley(game, ours.session);
    EXPECT_FALSE(ours.session.volleyHeld);
    EXPECT_EQ(otherReads(volleySlot(SENTE)), FLAG_READY);
}

// Why that reader is given its time. Every version of a volley file holds the same values
// for every earlier round, so a reader that opens the next round's file still resolves its
// own round alike; but a rewrite that overlaps the read, where no share mode keeps the
// writer out, can hand the reader a field cut between its two versions: "-1," becoming
// " 2," reads as " 1,", a shot of round 1 that was never fired, and a hit on the reader's
// ship that the writer never had.
TEST(TornVolleyFile, ARewriteOverlappingTheReadCanShowAShotNeverFired) {
    Game writer;
    resetMatchState(writer);
    writer.myShots.at(5, 5) = 1;
    const std::string round1 = exchangeImage(ExchangeKind::Volley, volleyText(writer));
    writer.myShots.at(0, 0) = 2;
    const std::string round2 = exchangeImage(ExchangeKind::Volley, volleyText(writer));
    ASSERT_EQ(round1.size(), round2.size());

    // The reader's destroyer lies on 0,0 and 1,0; nothing lies on 5,5.
    const auto resolvesAHit = [](const std::string& image) {
        Game reader;
        resetMatchState(reader);
        walkToPhase(reader, PHASE_WAIT_VOLLEY);
        reader.currentRound = 1;
        reader.myFleet.at(0, 0) = Destroyer;
        reader.myFleet.at(1, 0) = Destroyer;
        reader.foeFleet.at(9, 9) = Destroyer;
        applyVolleyBody(reader, std::string_view(image).substr(EXCHANGE_HEADER_SIZE));
        RoundScreen quiet;
        resolveVolley(reader, quiet);
        return reader.foeVolleyHit[1] == 1;
    };
    EXPECT_FALSE(resolvesAHit(round1));
    EXPECT_FALSE(resolvesAHit(round2));
    std::vector<std::size_t> tornHits;
    for (std::size_t cut = 1; cut < round1.size(); ++cut) {
        if (resolvesAHit(round2.substr(0, cut) + round1.substr(cut))) {
            tornHits.push_back(cut);
        }
    }
    // Cut after the first byte of cell 0,0's field, the first of the body.
    EXPECT_EQ(tornHits, std::vector<std::size_t>{EXCHANGE_HEADER_SIZE + 1});
}

}  // namespace
