// The slot file at the entry: a creator slowed between creating the file and writing its
// seven slots, players who join meanwhile, and files that nobody will ever finish.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "net/match.h"
#include "net/slots.h"
#include "platform/text/text.h"
#include "support.h"
#include "tests/support/recording_notices.h"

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

// A player whose retries really sleep, for players on threads of their own; it counts how
// often it had to wait.
struct ThreadPlayer {
    explicit ThreadPlayer(const std::string& folder, std::uint32_t seed)
        : session(
              folder, notices,
              [this](int ms) {
                  ++waits;
                  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
              },
              seed) {}
    RecordingNotices notices;
    std::atomic<int> waits{0};
    NetSession session;
};

// Three players start at once; the one that creates the file is held up while it has the
// entry slot's lock and before it has written any slot. The other two wait for it, and
// whatever order they then come in, there is one SENTE, one GOTE and one who finds the
// folder full, and no late slot of the creator's overwrites a flag of the two players.
TEST(SlowCreator, JoinersWaitForTheWholeFileAndKeepTheirFlags) {
    TempFolder dir;
    ThreadPlayer creator(dir.str(), 1);
    ThreadPlayer a(dir.str(), 2);
    ThreadPlayer b(dir.str(), 3);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> holding;
    creator.session.slots.whileInitialising = [&] {
        holding.set_value();
        released.wait();
    };
    auto creatorRun = std::async(std::launch::async, [&] {
        EXPECT_TRUE(openSlotFile(creator.session));
        EXPECT_TRUE(creator.session.slots.wasCreated());
        return enterMatch(creator.session);
    });
    holding.get_future().wait();
    auto join = [](ThreadPlayer& p) {
        EXPECT_TRUE(openSlotFile(p.session));
        EXPECT_FALSE(p.session.slots.wasCreated());
        return enterMatch(p.session);
    };
    auto aRun = std::async(std::launch::async, join, std::ref(a));
    auto bRun = std::async(std::launch::async, join, std::ref(b));
    // Both are kept out of the entry while the creator is still on it.
    while (a.waits < 3 || b.waits < 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")), "");
    release.set_value();
    const EntryDecision dc = creatorRun.get();
    const EntryDecision da = aRun.get();
    const EntryDecision db = bRun.get();

    ThreadPlayer* players[] = {&creator, &a, &b};
    const EntryDecision* decisions[] = {&dc, &da, &db};
    int sente = 0, gote = 0, full = 0;
    ThreadPlayer* goteP = nullptr;
    ThreadPlayer* senteP = nullptr;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(decisions[i]->unreadable) << i;
        EXPECT_TRUE(players[i]->notices.cautions.empty()) << i;
        if (decisions[i]->full) {
            ++full;
        } else if (players[i]->session.ownRole == SENTE) {
            ++sente;
            senteP = players[i];
        } else {
            ++gote;
            goteP = players[i];
        }
    }
    ASSERT_EQ(sente, 1);
    ASSERT_EQ(gote, 1);
    ASSERT_EQ(full, 1);
    goteP->session.slots.writeSlot(fleetSlot(GOTE), FLAG_READY);
    senteP->session.slots.writeSlot(fleetSlot(SENTE), FLAG_READY);
    EXPECT_EQ(
        nettest::readBytes(dir.file("S_GAME.INF")),
        slotBytes({1, FLAG_READY, FLAG_READY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY}));
    for (ThreadPlayer* p : players) {
        closeSlotFile(p->session);
    }
    EXPECT_FALSE(dir.has("S_GAME.INF"));
}

// A file that holds fewer than seven slots while its creator is still there is not joined:
// the joiner waits as long as the entry's retries last, writes nothing and fails as an
// unreadable entry does. (A file holding only a SLOT_ENTRY of -999 once made the joiner
// SENTE; the creator's later slots then wiped its partner's flags.)
TEST(SlowCreator, AFileWithoutAllSevenSlotsIsNotJoinedWhileItsCreatorIsThere) {
    const std::size_t lengths[] = {0, 4, 27};
    for (const std::size_t length : lengths) {
        TempFolder dir;
        const std::string partial = slotBytes({SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY,
                                               SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY})
                                        .substr(0, length);
        nettest::writeBytes(dir.file("S_GAME.INF"), partial);
        files::PresenceFile creator;
        ASSERT_TRUE(creator.open(dir.file("S_GAME.INF"), nullptr, {}));
        Player p(dir.str());
        ASSERT_TRUE(openSlotFile(p.session));
        const EntryDecision d = enterMatch(p.session);
        EXPECT_EQ(d.result, 0) << length;
        EXPECT_TRUE(d.unreadable) << length;
        EXPECT_EQ(nettest::readBytes(dir.file("S_GAME.INF")), partial) << length;
        ASSERT_EQ(p.notices.cautions.size(), 1u) << length;
        EXPECT_EQ(p.notices.cautions[0], slotReadText()) << length;
        EXPECT_FALSE(p.session.slots.joined());
        EXPECT_FALSE(closeSlotFile(p.session));
        EXPECT_TRUE(dir.has("S_GAME.INF"));
    }
}

}  // namespace
