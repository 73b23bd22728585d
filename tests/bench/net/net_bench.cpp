// What the shared-folder protocol costs: an idle poll tick, a slot write, the exchange files,
// and the pace of the rounds of two robots against each other, beside their poll period.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "net/exchange.h"
#include "net/match.h"
#include "net/poll.h"
#include "platform/files/shared_file.h"
#include "tests/net/support.h"
#include "tests/support/phase_walk.h"

using namespace vomakl;
using vomakl::nettest::Player;
using vomakl::nettest::TempFolder;

namespace {

struct QuietScreen : NetScreen {
    void postPeerVolley() override { ++posts; }
    void postFleetWaitNotice() override { ++posts; }
    void postVolleyWaitNotice() override { ++posts; }
    void hideBalloon() override {}
    void showReceivedMessage(const ReceivedMessage&) override { ++posts; }
    bool balloonShowsMessage() const override { return false; }  // the notice is shown
    int posts = 0;
};

// SENTE waits for GOTE's volley, its notice already shown: every tick finds nothing.
void BM_IdlePollTick(benchmark::State& state) {
    TempFolder dir;
    Player sente(dir.str(), 1);
    Player gote(dir.str(), 2);
    openSlotFile(sente.session);
    openSlotFile(gote.session);
    enterMatch(sente.session);
    enterMatch(gote.session);
    Game g;
    resetMatchState(g);
    vomakl::testing::walkToPhase(g, PHASE_WAIT_VOLLEY);
    sente.session.volleyWaitNoticeArmed = false;
    QuietScreen screen;
    const files::OpCounts before = sente.session.ops;
    const auto readsBefore = sente.session.slots.slotReads;
    const auto writesBefore = sente.session.slots.slotWrites;
    for (auto _ : state) {
        networkPoll(g, sente.session, screen);
    }
    const files::OpCounts& after = sente.session.ops;
    const double ticks = static_cast<double>(state.iterations());
    const auto per = [&](std::uint64_t a, std::uint64_t b) {
        return static_cast<double>(a - b) / ticks;
    };
    state.counters["slot_reads"] = per(sente.session.slots.slotReads, readsBefore);
    state.counters["slot_writes"] = per(sente.session.slots.slotWrites, writesBefore);
    state.counters["file_reads"] = per(after.reads, before.reads);
    state.counters["locks"] = per(after.locks + after.unlocks, before.locks + before.unlocks);
    // Anything but the reads and their locks: opens, writes, syncs, stats, deletes.
    state.counters["other_ops"] =
        per(after.total() - after.reads - after.locks - after.unlocks,
            before.total() - before.reads - before.locks - before.unlocks);
    state.counters["posts"] = screen.posts;
}
BENCHMARK(BM_IdlePollTick);

void BM_WriteSlotUncontended(benchmark::State& state) {
    TempFolder dir;
    Player p(dir.str());
    openSlotFile(p.session);
    int v = 0;
    for (auto _ : state) {
        // Alternating the two flags makes each write change the slot's value: v = 0 writes
        // FLAG_TAKEN, v = 1 FLAG_READY, and so on.
        p.session.slots.writeSlot(volleySlot(SENTE), v++ & 1 ? FLAG_READY : FLAG_TAKEN);
    }
    state.counters["pauses"] = p.sleep.calls;
}
BENCHMARK(BM_WriteSlotUncontended)->Unit(benchmark::kMicrosecond);

Game volleyGame() {
    Game g;
    resetMatchState(g);
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            // Spreads values from -1 to 29 over the grid instead of repeating one: column 0, row 0
            // gives -1, and column 4, row 2 gives 30 % 31 - 1 = 29.
            g.myShots.at(c, r) = (c * 7 + r) % 31 - 1;
        }
    }
    return g;
}

void BM_VolleyFileWrite(benchmark::State& state) {
    TempFolder dir;
    Player p(dir.str());
    const Game g = volleyGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeVolleyFile(g, p.session, SENTE));
    }
}
BENCHMARK(BM_VolleyFileWrite)->Unit(benchmark::kMicrosecond);

void BM_VolleyFileRead(benchmark::State& state) {
    TempFolder dir;
    Player p(dir.str());
    // Written once, outside the timing, and for the same role that the loop reads.
    writeVolleyFile(volleyGame(), p.session, SENTE);
    Game g;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readVolleyFile(g, p.session, SENTE));
    }
}
BENCHMARK(BM_VolleyFileRead)->Unit(benchmark::kMicrosecond);

// Two vomakl-robot processes play a match at --poll P while this process watches the slot
// file every millisecond. round_ms: the time from one of SENTE's volley flags to the next,
// once the rounds are under way; round_per_poll: that time in poll periods (a round cannot
// take less than one: each robot takes the peer's volley and fires its next at a tick of its
// own). latency_ms: from a volley's flag to the peer taking it. VOMAKL_BENCH_ROBOT names
// another robot program to time, an older build say.
void BM_RobotRoundLatency(benchmark::State& state) {
    const int pollMs = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;
    double latencySum = 0;
    int volleys = 0;
    double roundSum = 0;
    int rounds = 0;
    for (auto _ : state) {
        TempFolder dir;
        nettest::writeBytes(dir.file("S_USER.INF"), "[COMMON]\r\nMASUME=10\r\n");
        const char* other = std::getenv("VOMAKL_BENCH_ROBOT");
        const std::string robot = other != nullptr ? other : VOMAKL_ROBOT;
        const std::string poll = " --poll " + std::to_string(pollMs) + " --timeout 60 ";
        const std::string cmd = robot + poll + "--seed 5 " + dir.str() + " > " +
                                dir.file("a.out") + " & " + robot + poll + "--seed 6 " +
                                dir.str() + " > " + dir.file("b.out") + "; wait";
        std::thread players([&] { std::system(cmd.c_str()); });
        std::int32_t last[2] = {SLOT_EMPTY, SLOT_EMPTY};
        Clock::time_point flagged[2];
        bool pending[2] = {false, false};
        std::optional<Clock::time_point> senteRound;
        const std::string slots = dir.file("S_GAME.INF");
        bool seen = false;
        for (;;) {
            files::SharedFile f = files::openFile(slots, files::Access::Read, false, nullptr);
            if (!f.isOpen()) {
                if (seen) {
                    break;  // the last robot has left
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            seen = true;
            while (f.stillNamedByPath()) {
                for (int role = 0; role < 2; ++role) {
                    unsigned char b[4];
                    if (!f.readAt(4 * volleySlot(role), b, 4)) {
                        continue;
                    }
                    const std::int32_t v =
                        static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                                  (static_cast<std::uint32_t>(b[3]) << 24));
                    const auto now = Clock::now();
                    if (v == FLAG_READY && last[role] != FLAG_READY) {
                        flagged[role] = now;
                        pending[role] = true;
                        if (role == SENTE) {
                            // Round 1 starts the clock: the fleets' exchange is not a round.
                            if (senteRound) {
                                roundSum += std::chrono::duration<double, std::milli>(
                                                now - *senteRound)
                                                .count();
                                ++rounds;
                            }
                            senteRound = now;
                        }
                    } else if (v == FLAG_TAKEN && last[role] == FLAG_READY && pending[role]) {
                        latencySum +=
                            std::chrono::duration<double, std::milli>(now - flagged[role]).count();
                        ++volleys;
                        pending[role] = false;
                    }
                    last[role] = v;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            break;
        }
        players.join();
    }
    const double roundMs = rounds > 0 ? roundSum / rounds : 0;
    state.counters["poll_ms"] = pollMs;
    state.counters["rounds"] = rounds;
    state.counters["round_ms"] = roundMs;
    state.counters["round_per_poll"] = roundMs / pollMs;
    state.counters["latency_ms"] = volleys > 0 ? latencySum / volleys : 0;
}
BENCHMARK(BM_RobotRoundLatency)->Arg(100)->Arg(20)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
