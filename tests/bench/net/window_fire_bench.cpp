// How long a game window waits from its fire button to the round's result against a
// vomakl-robot process, both at the game's 500 ms poll: firing the moment the last round is
// shown (a tick of the window has just resolved it, so its next tick, which takes the
// robot's volley, comes a whole period later), and two seconds and a random part of a
// period later (its next tick then comes half a period later on average). Firing at once
// may cost no more than that one period more: no time of its own on top.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "tests/smb/window_player.h"

namespace vomakl::runtest {
namespace {

void BM_WindowFireToRoundShown(benchmark::State& state) {
    const int delayMs = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;
    double waitedMs = 0;
    int rounds = 0;
    std::mt19937 rng(17);
    for (auto _ : state) {
        Folder folder;
        folder.write("S_USER.INF",
                     "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=1,1,1\r\nMASUME=10\r\nKAISEN=6\r\n");
        const std::string command = std::string(VOMAKL_ROBOT) +
                                    " --poll 500 --seed 3 --timeout 60 " + folder.path +
                                    " > /dev/null 2>&1";
        FILE* robot = popen(command.c_str(), "r");
        ui::UiTestDriver d(application());
        Answers answers(d);
        std::vector<ui::MessageBoxInfo> boxes;
        answerBoxes(d, boxes);
        d.runUntil([&] { return folder.exists("S_GAME.INF"); }, 20000);
        d.runFor(300);
        Player p(folder, "/N:Eri", "lock");
        if (!joinAndPlace(p, d, answers)) {
            state.SkipWithError("the window did not get to its placement");
            break;
        }
        int next = 0;
        while (d.runUntil([&] { return p.gone() || p.game().phase == PHASE_AIMING; }, 30000) &&
               !p.gone()) {
            if (delayMs > 0) {
                d.runFor(delayMs + static_cast<int>(rng() % 500));
            }
            const auto fired = Clock::now();
            if (!fireAlongTheRows(p, d, next) ||
                !d.runUntil([&] { return p.gone() || p.game().phase != PHASE_WAIT_VOLLEY; },
                            30000)) {
                break;
            }
            waitedMs += std::chrono::duration<double, std::milli>(Clock::now() - fired).count();
            ++rounds;
        }
        d.runUntil([&] { return p.gone(); }, 10000);
        pclose(robot);
    }
    const double mean = rounds > 0 ? waitedMs / rounds : 0;
    state.counters["poll_ms"] = 500;
    state.counters["fire_delay_ms"] = delayMs;
    state.counters["rounds"] = rounds;
    state.counters["fire_to_round_ms"] = mean;
    state.counters["fire_to_round_per_poll"] = mean / 500;
}
BENCHMARK(BM_WindowFireToRoundShown)->Arg(0)->Arg(2000)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vomakl::runtest
