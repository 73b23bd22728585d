#include <gtest/gtest.h>

#include "net/exchange.h"
#include "net/match.h"
#include "net/poll.h"
#include "net/volley_release.h"
#include "platform/text/text.h"
#include "support.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using namespace vomakl::literals;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;
using vomakl::testing::walkToPhase;

namespace {

// The main window as the poll sees it: posted messages wait in a queue and are handled
// after the tick, as an event loop does; a handled notice replaces a message in the balloon.
// The peer's volley (1029) is only recorded here.
struct QueueScreen : NetScreen {
    explicit QueueScreen(const NetSession& s) : session(s) {}
    void postPeerVolley() override { queue.push_back("1029"); }
    void postFleetWaitNotice() override { queue.push_back("1030"); }
    void postVolleyWaitNotice() override { queue.push_back("1031"); }
    void hideBalloon() override { events.push_back("hide"); }
    void showReceivedMessage(const ReceivedMessage& m) override {
        events.push_back(m.wav ? "wav:" + m.wavName : "text:" + session.messageText);
        showingMessage = true;
    }
    bool balloonShowsMessage() const override { return showingMessage; }
    void drain() {
        for (const auto& m : queue) {
            events.push_back(m);
            if (m == "1030" || m == "1031") {
                showingMessage = false;
            }
        }
        queue.clear();
    }
    const NetSession& session;
    bool showingMessage = true;  // the balloon starts in its text mode
    std::vector<std::string> queue;
    std::vector<std::string> events;
};

// Two players joined in one folder, SENTE and GOTE, both with the default rules.
struct Match : ::testing::Test {
    void SetUp() override {
        for (Player* p : {&sente, &gote}) {
            ASSERT_TRUE(openSlotFile(p->session));
            ASSERT_EQ(enterMatch(p->session).result, 1);
        }
        ASSERT_EQ(sente.session.ownRole, SENTE);
        ASSERT_EQ(gote.session.ownRole, GOTE);
        for (Game* g : {&senteGame, &goteGame}) {
            resetMatchState(*g);
            ASSERT_TRUE(walkToPhase(*g, PHASE_PLACEMENT));
        }
    }
    // One tick of SENTE's timer; returns what happened in it.
    std::vector<std::string> tick() {
        screen.events.clear();
        networkPoll(senteGame, sente.session, screen);
        screen.drain();
        return screen.events;
    }
    void peerSends(const std::string& text) { sendMessage(gote.session, text); }

    TempFolder dir;
    Player sente{dir.str(), 1};
    Player gote{dir.str(), 2};
    Game senteGame;
    Game goteGame;
    QueueScreen screen{sente.session};
    using Events = std::vector<std::string>;
};

TEST_F(Match, WaitingForTheFleetShowsTheNoticeOnceThenTakesTheFleet) {
    sendFleet(senteGame, sente.session);
    EXPECT_EQ(tick(), Events{"1030"});
    EXPECT_FALSE(screen.showingMessage);
    EXPECT_EQ(tick(), Events{});
    EXPECT_EQ(tick(), Events{});

    goteGame.myFleet.at(3, 4) = Cruiser;
    sendFleet(goteGame, gote.session);
    EXPECT_EQ(goteGame.phase, PHASE_WAIT_FLEET);
    EXPECT_EQ(sente.session.slots.readSlot(fleetSlot(GOTE)), FLAG_READY);
    EXPECT_EQ(tick(), Events{"hide"});
    EXPECT_EQ(senteGame.phase, PHASE_AIMING);
    EXPECT_EQ(senteGame.foeFleet.at(3, 4), Cruiser);
    EXPECT_EQ(sente.session.slots.readSlot(fleetSlot(GOTE)), FLAG_TAKEN);
    EXPECT_FALSE(dir.has("GOTE.kan"));
    EXPECT_TRUE(dir.has("SENTE.kan"));  // waits for GOTE's poll
}

TEST_F(Match, FleetAlreadyWaitingIsTakenWithoutANotice) {
    sendFleet(goteGame, gote.session);
    sendFleet(senteGame, sente.session);
    EXPECT_EQ(tick(), Events{"hide"});
    EXPECT_EQ(senteGame.phase, PHASE_AIMING);
}

TEST_F(Match, EachRoundShowsTheVolleyNoticeAtMostOnce) {
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_AIMING));
    sendVolley(senteGame, sente.session);
    EXPECT_EQ(senteGame.phase, PHASE_WAIT_VOLLEY);
    EXPECT_EQ(tick(), Events{"1031"});
    EXPECT_FALSE(screen.showingMessage);
    EXPECT_EQ(tick(), Events{});
    ASSERT_TRUE(walkToPhase(goteGame, PHASE_AIMING));
    goteGame.myShots.at(0, 0) = 1;
    sendVolley(goteGame, gote.session);
    EXPECT_EQ(tick(), Events{"1029"});
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_TAKEN);
    // 1029's handler re-arms the notice; without it, the next round shows none.
    EXPECT_EQ(tick(), Events{});
    sente.session.volleyWaitNoticeArmed = true;
    EXPECT_EQ(tick(), Events{"1031"});
}

// A player who fires again before the peer has taken the previous volley must not lose the
// new flag in the old one: the volley waits, file and flag, until the peer has taken it.
TEST_F(Match, VolleyFiredBeforeThePeerTookThePreviousOneWaitsForIt) {
    ASSERT_TRUE(walkToPhase(goteGame, PHASE_AIMING));
    goteGame.myShots.at(0, 0) = 1;
    sendVolley(goteGame, gote.session);
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_READY);
    const std::string firstFile = nettest::readBytes(dir.file("GOTE.BMB"));

    // GOTE is quick: round 2 is fired while SENTE has not polled yet.
    ASSERT_TRUE(walkToPhase(goteGame, PHASE_AIMING));
    goteGame.myShots.at(1, 0) = 2;
    sendVolley(goteGame, gote.session);
    EXPECT_EQ(goteGame.phase, PHASE_WAIT_VOLLEY);
    EXPECT_TRUE(gote.session.volleyHeld);
    EXPECT_EQ(nettest::readBytes(dir.file("GOTE.BMB")), firstFile);  // round 1's file still stands

    // SENTE takes round 1, its file locked until 1029 has read it; GOTE's first tick after
    // that read announces round 2.
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_WAIT_VOLLEY));
    EXPECT_EQ(tick(), Events{"1029"});
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_TAKEN);
    QueueScreen goteScreen{gote.session};
    networkPoll(goteGame, gote.session, goteScreen);
    EXPECT_TRUE(gote.session.volleyHeld);
    ASSERT_TRUE(readVolleyFile(senteGame, sente.session, GOTE));
    EXPECT_EQ(senteGame.foeShots.at(0, 0), 1);
    EXPECT_EQ(senteGame.foeShots.at(1, 0), -1);
    networkPoll(goteGame, gote.session, goteScreen);
    EXPECT_FALSE(gote.session.volleyHeld);
    EXPECT_EQ(sente.session.slots.readSlot(volleySlot(GOTE)), FLAG_READY);
    EXPECT_NE(nettest::readBytes(dir.file("GOTE.BMB")), firstFile);
    EXPECT_EQ(tick(), Events{"1029"});
}

TEST_F(Match, ReceivedMessageGivesWayToTheNoticeAfterSevenQuietTicks) {
    sendFleet(senteGame, sente.session);
    EXPECT_EQ(tick(), Events{"1030"});
    peerSends("hello");
    EXPECT_EQ(tick(), Events{"text:hello"});
    EXPECT_TRUE(screen.showingMessage);
    EXPECT_EQ(sente.session.quietTicks, 0);
    EXPECT_EQ(sente.session.slots.readSlot(messageSlot(GOTE)), SLOT_EMPTY);
    EXPECT_FALSE(dir.has("GOTE.mes"));
    for (int quiet = 1; quiet <= 7; ++quiet) {
        EXPECT_EQ(tick(), Events{}) << quiet;
        EXPECT_EQ(sente.session.quietTicks, quiet);
        EXPECT_EQ(sente.session.fleetWaitNoticeArmed, quiet == 7) << quiet;
    }
    // The eighth quiet tick brings the notice back. It was posted, so during that tick the
    // balloon still showed the message and the notice was armed once more.
    EXPECT_EQ(tick(), Events{"1030"});
    EXPECT_EQ(tick(), Events{"1030"});
    EXPECT_EQ(tick(), Events{});
    EXPECT_FALSE(screen.showingMessage);
}

TEST_F(Match, MessagesWaitForSetUpAndAreTakenFromThenOn) {
    peerSends("early");
    senteGame = Game();  // a run still at its title
    resetMatchState(senteGame);
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_TITLE));
    const auto before = sente.session.ops.total();
    EXPECT_EQ(tick(), Events{});
    EXPECT_EQ(sente.session.ops.total(), before);  // nothing is even read
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_SETUP));
    EXPECT_EQ(tick(), Events{"text:early"});
    // A second message sent before the first was taken replaces it.
    peerSends("one");
    peerSends("two");
    EXPECT_EQ(tick(), Events{"text:two"});
    EXPECT_EQ(tick(), Events{});
}

TEST_F(Match, WavMessageIsShownAsWavePlaying) {
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_PLACEMENT));
    peerSends("fanfare.WaV");
    EXPECT_EQ(tick(), Events{"wav:fanfare.WaV"});
    EXPECT_EQ(sente.session.messageText, "WAVE再生"_sj);
}

TEST_F(Match, FlaggedMessageWhoseFileIsGoneShowsTheOldText) {
    ASSERT_TRUE(walkToPhase(senteGame, PHASE_PLACEMENT));
    sente.session.messageText = "before";
    gote.session.slots.writeSlot(messageSlot(GOTE), GOTE);
    EXPECT_EQ(tick(), Events{"text:before"});
    ASSERT_EQ(sente.notices.fileErrors.size(), 1u);
    EXPECT_EQ(sente.session.slots.readSlot(messageSlot(GOTE)), SLOT_EMPTY);
}

}  // namespace
