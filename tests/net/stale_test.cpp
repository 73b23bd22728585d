// A slot file left behind by a match whose players are gone: recognised, cleared only when
// nobody holds it, and never removed by a player who did not join.

#include <gtest/gtest.h>

#include <cstdlib>

#include "net/match.h"
#include "net/slots.h"
#include "support.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

std::string slotBytes(std::initializer_list<std::int32_t> values) {
    std::string out;
    for (std::int32_t v : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) {
            out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
        }
    }
    return out;
}

const std::string kCrashed =
    slotBytes({1, FLAG_TAKEN, FLAG_TAKEN, FLAG_READY, FLAG_TAKEN, SLOT_EMPTY, GOTE});

struct StaleCase {
    const char* what;
    std::string bytes;
};

const StaleCase kStale[] = {
    {"two joined, mid-match", kCrashed},
    {"a foreign large entry",
     slotBytes({77, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY})},
    {"creator died before its slots", ""},
    {"creator died after three slots", kCrashed.substr(0, 12)},
};

// Nobody holds the file: the newcomer says so, clears it, and joins a fresh one as SENTE;
// a second newcomer then joins as GOTE as on any new file.
TEST(StaleSlotFile, NobodyHoldsItSoTheNewcomerClearsItAndJoins) {
    for (const auto& c : kStale) {
        TempFolder dir;
        nettest::writeBytes(dir.file("S_GAME.INF"), c.bytes);
        Player p(dir.str());
        ASSERT_TRUE(openSlotFile(p.session)) << c.what;
        const EntryDecision d = enterMatch(p.session);
        EXPECT_EQ(d.result, 1) << c.what;
        EXPECT_EQ(p.session.ownRole, SENTE) << c.what;
        ASSERT_EQ(p.notices.cautions.size(), 1u) << c.what;
        EXPECT_EQ(p.notices.cautions[0], staleSlotFileClearedText()) << c.what;
        EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")),
                  slotBytes({SENTE, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY,
                             SLOT_EMPTY}))
            << c.what;
        Player q(dir.str());
        ASSERT_TRUE(openSlotFile(q.session));
        EXPECT_EQ(enterMatch(q.session).result, 1) << c.what;
        EXPECT_EQ(q.session.ownRole, GOTE) << c.what;
        EXPECT_TRUE(q.notices.cautions.empty()) << c.what;
    }
}

// Someone holds the file (a player of the match, or one who is looking at it): it is the
// folder of a match under way, and nothing is said, written or removed.
TEST(StaleSlotFile, AHeldFileIsLeftAlone) {
    TempFolder dir;
    nettest::writeBytes(dir.file("S_GAME.INF"), kCrashed);
    files::PresenceFile holder;
    ASSERT_TRUE(holder.open(dir.file("S_GAME.INF"), nullptr, {}));
    Player p(dir.str());
    ASSERT_TRUE(openSlotFile(p.session));
    const EntryDecision d = enterMatch(p.session);
    EXPECT_EQ(d.result, 0);
    EXPECT_TRUE(d.full);
    EXPECT_FALSE(d.unreadable);
    EXPECT_TRUE(p.notices.cautions.empty());
    EXPECT_FALSE(closeSlotFile(p.session));
    EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")), kCrashed);
}

// The delete fails (as on an SMB share while the other player's program, which holds no
// presence lock, still has the file open; here the folder refuses removals): the file is left
// as it was, the caution says it seems to be left over, and the folder counts as full.
TEST(StaleSlotFile, AFileThatCannotBeRemovedIsLeftAsItIs) {
    TempFolder dir;
    nettest::writeBytes(dir.file("S_GAME.INF"), kCrashed);
    const std::string folder = "'" + dir.str() + "'";
    if (std::system(("chattr +i " + folder + " 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "this file system cannot make the folder refuse removals";
    }
    struct Unfreeze {
        std::string folder;
        ~Unfreeze() { std::system(("chattr -i " + folder).c_str()); }
    } unfreeze{folder};
    Player p(dir.str());
    ASSERT_TRUE(openSlotFile(p.session));
    const EntryDecision d = enterMatch(p.session);
    EXPECT_EQ(d.result, 0);
    EXPECT_TRUE(d.full);
    EXPECT_EQ(p.notices.cautions, std::vector<std::string>{staleSlotFileKeptText()});
    EXPECT_FALSE(closeSlotFile(p.session));
    EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")), kCrashed);
}

// Two newcomers at once each see the other holding the file: neither clears it, neither
// removes it on leaving, and the next one alone clears it.
TEST(StaleSlotFile, TwoNewcomersAtOnceLeaveItForTheNext) {
    TempFolder dir;
    nettest::writeBytes(dir.file("S_GAME.INF"), kCrashed);
    Player a(dir.str());
    Player b(dir.str());
    ASSERT_TRUE(openSlotFile(a.session));
    ASSERT_TRUE(openSlotFile(b.session));
    EXPECT_EQ(enterMatch(a.session).result, 0);
    // a has let go of the file already, so b is alone with it now.
    EXPECT_FALSE(a.session.slots.isOpen());
    EXPECT_EQ(enterMatch(b.session).result, 1);
    ASSERT_EQ(b.notices.cautions.size(), 1u);
    EXPECT_EQ(b.notices.cautions[0], staleSlotFileClearedText());
    EXPECT_TRUE(a.notices.cautions.empty());
    EXPECT_FALSE(closeSlotFile(a.session));
    EXPECT_TRUE(closeSlotFile(b.session));
    EXPECT_FALSE(dir.has("S_GAME.INF"));
}

// A player who never joined does not remove the file, even when it is the last to hold it
// (it is the half clean-up: the newcomer of a crashed folder removed the file as it
// left, and its partner then waited alone). What it leaves behind is recognised as stale by
// the next newcomer.
TEST(StaleSlotFile, APlayerWhoNeverJoinedNeverRemovesIt) {
    TempFolder dir;
    Player sente(dir.str());
    Player gote(dir.str());
    Player third(dir.str());
    for (Player* p : {&sente, &gote, &third}) {
        ASSERT_TRUE(openSlotFile(p->session));
    }
    ASSERT_EQ(enterMatch(sente.session).result, 1);
    ASSERT_EQ(enterMatch(gote.session).result, 1);
    // The match ends while the third has the file open but has not entered yet.
    EXPECT_FALSE(closeSlotFile(sente.session));
    EXPECT_FALSE(closeSlotFile(gote.session));
    const std::string left = nettest::readBytes(dir.file("S_GAME.INF"));
    EXPECT_FALSE(third.session.slots.joined());
    EXPECT_FALSE(closeSlotFile(third.session));
    EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")), left);

    Player next(dir.str());
    ASSERT_TRUE(openSlotFile(next.session));
    EXPECT_EQ(enterMatch(next.session).result, 1);
    EXPECT_EQ(next.session.ownRole, SENTE);
    EXPECT_EQ(next.notices.cautions, std::vector<std::string>{staleSlotFileClearedText()});
}

}  // namespace
