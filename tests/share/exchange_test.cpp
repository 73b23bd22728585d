// The exchange files and the slot file of a match on a folder that refuses to remove open
// files: a reader still removes what it read, never what the peer wrote after the read.

#include <gtest/gtest.h>

#include "net/exchange.h"
#include "net/match.h"
#include "net/poll.h"
#include "net/volley_release.h"
#include "platform/files/removal.h"
#include "tests/net/support.h"
#include "tests/support/phase_walk.h"
#include "tests/support/share_semantics.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;
using vomakl::test::ShareSemantics;

namespace {

struct Match : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(nettest::joinBoth(sente, gote));
        for (Game* g : {&senteGame, &goteGame}) {
            resetMatchState(*g);
            ASSERT_TRUE(vomakl::testing::walkToPhase(*g, PHASE_AIMING));
        }
        goteScreen.text = &gote.session.messageText;
    }
    void senteSays(const std::string& text) { sendMessage(sente.session, text); }

    TempFolder dir;
    Player sente{dir.str(), 1};
    Player gote{dir.str(), 2};
    Game senteGame;
    Game goteGame;
    nettest::CountingScreen goteScreen;
};

TEST_F(Match, ReadersRemoveTheFleetAndMessageFilesTheyRead) {
    ShareSemantics smb;
    ASSERT_TRUE(writeFleetFile(goteGame, gote.session, GOTE));
    ASSERT_TRUE(readFleetFile(senteGame, sente.session, GOTE));
    senteSays("hello");
    networkPoll(goteGame, gote.session, goteScreen);
    EXPECT_EQ(goteScreen.texts, std::vector<std::string>{"hello"});
    EXPECT_GE(smb.refusals, 2);
    EXPECT_FALSE(dir.has("GOTE.kan"));
    EXPECT_FALSE(dir.has("SENTE.mes"));
    EXPECT_FALSE(dir.has("SENTE.mes.taken"));
    EXPECT_TRUE(gote.notices.fileErrors.empty() && sente.notices.fileErrors.empty());
}

// SENTE sends its next message right after GOTE has read the last one, at either moment of
// GOTE's removal on a share: the new message waits in its file and is read at the next look.
TEST_F(Match, AMessageWrittenRightAfterTheReadIsNotLost) {
    const std::string file = dir.file("SENTE.mes");
    for (const bool aside : {false, true}) {
        ShareSemantics smb;
        bool sent = false;
        smb.before = [&](const std::string& op, const std::string& p) {
            const bool moment = aside ? op == "unlink" && p == files::asidePath(file)
                                      : op == "rename" && p == file;
            if (!sent && moment) {
                sent = true;
                senteSays(aside ? "second, once the first lies aside" : "second, at once");
            }
        };
        goteScreen.texts.clear();
        senteSays("first");
        networkPoll(goteGame, gote.session, goteScreen);
        ASSERT_TRUE(sent) << aside;
        EXPECT_TRUE(dir.has("SENTE.mes")) << aside;
        EXPECT_FALSE(dir.has("SENTE.mes.taken")) << aside;
        // GOTE clears the message flag once it has shown the first message, and so the flag
        // of the second too (the protocol's own order, on any disk); what must hold is that
        // the second message is still in its file.
        ASSERT_TRUE(readMessageFile(gote.session, SENTE)) << aside;
        EXPECT_EQ(goteScreen.texts, std::vector<std::string>{"first"}) << aside;
        EXPECT_EQ(gote.session.messageText,
                  aside ? "second, once the first lies aside" : "second, at once");
        EXPECT_FALSE(dir.has("SENTE.mes")) << aside;
        EXPECT_TRUE(gote.notices.fileErrors.empty()) << aside;
    }
}

// The other player's program holds a file open without sharing, which a share enforces: our
// open fails with EBUSY. A volley waits for it, unreported, and goes out at a later tick; a
// fleet file is written once the peer lets go, within the writer's retries.
TEST_F(Match, AFileThePeerHoldsWithoutSharingIsBusyAndTriedAgain) {
    ShareSemantics smb;
    bool held = true;
    int fleetOpens = 0;
    smb.heldElsewhere = [&](const std::string& p) {
        if (p == dir.file("SENTE.kan")) {
            return ++fleetOpens <= 3;
        }
        return held && p == dir.file("SENTE.BMB");
    };
    senteGame.myShots.at(0, 0) = 1;
    ASSERT_TRUE(sendVolley(senteGame, sente.session));
    EXPECT_TRUE(sente.session.volleyHeld);
    networkPoll(senteGame, sente.session, goteScreen);
    EXPECT_TRUE(sente.session.volleyHeld);
    EXPECT_EQ(gote.session.slots.readSlot(volleySlot(SENTE)), SLOT_EMPTY);
    held = false;
    networkPoll(senteGame, sente.session, goteScreen);
    EXPECT_FALSE(sente.session.volleyHeld);
    EXPECT_EQ(gote.session.slots.readSlot(volleySlot(SENTE)), FLAG_READY);

    EXPECT_TRUE(writeFleetFile(senteGame, sente.session, SENTE));
    EXPECT_GT(fleetOpens, 3);  // three refused, then it was opened
    EXPECT_TRUE(dir.has("SENTE.kan"));
    EXPECT_TRUE(sente.notices.fileErrors.empty());
}

TEST_F(Match, TheLastToLeaveRemovesTheSlotFile) {
    ShareSemantics smb;
    EXPECT_FALSE(closeSlotFile(sente.session));
    EXPECT_TRUE(dir.has("S_GAME.INF"));
    EXPECT_TRUE(closeSlotFile(gote.session));
    EXPECT_FALSE(dir.has("S_GAME.INF"));
}

}  // namespace
