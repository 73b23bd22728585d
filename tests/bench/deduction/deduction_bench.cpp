// The deduction after each round, N = 10 with the default rules: the time of one deduction
// per round over many histories (median and worst), and the engine's peak heap.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>

#include "game/computer/strong_targeting.h"
#include "game/computer/uniform_fleet.h"
#include "game/deduction/deduction.h"
#include "game/ships.h"
#include "tests/deduction/history_fixture.h"

// The compiler, inlining the replaced operators into the library's containers, takes the
// size header for a stray index and the free for a mismatch.
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Heap bytes in use and their peak, counted by the replaced operator new below.
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

}  // namespace

void* operator new(std::size_t n) {
    auto* p = static_cast<std::size_t*>(std::malloc(n + 16));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    *p = n;
    const std::size_t now = heapNow += n;
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return reinterpret_cast<char*>(p) + 16;
}

void operator delete(void* q) noexcept {
    if (q != nullptr) {
        auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - 16);
        heapNow -= *p;
        std::free(p);
    }
}

void operator delete(void* q, std::size_t) noexcept {
    operator delete(q);
}

namespace {

using namespace vomakl;
using namespace vomakl::testing;

constexpr int ROUNDS = 21;

// A legal fleet drawn uniformly by rejection.
std::vector<ShipPlacement> randomFleet(std::mt19937& rng, const RuleSet& rules = {}) {
    for (;;) {
        std::vector<ShipPlacement> fleet;
        Grid used;
        used.fill(0);
        bool ok = true;
        for (int t = 0; t < SHIP_TYPES && ok; ++t) {
            for (int k = 0; k < rules.shipCount[static_cast<std::size_t>(t)] && ok; ++k) {
                const auto all = allPlacements(t, 10);
                const ShipPlacement p = all[rng() % all.size()];
                forEachShipCell(p.type, p.orientation, p.column, p.row, [&](int c, int r) {
                    ok = ok && used.at(c, r) == 0;
                    used.at(c, r) = 1;
                });
                fleet.push_back(p);
            }
        }
        if (ok) {
            return fleet;
        }
    }
}

// What the player has seen after each of 21 rounds of `perRound` shots in a random order.
std::vector<Observation> history(std::uint32_t seed, int perRound, const RuleSet& rules = {}) {
    std::mt19937 rng(seed);
    const auto fleet = randomFleet(rng, rules);
    std::vector<int> order(100);
    for (int i = 0; i < 100; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    std::shuffle(order.begin(), order.end(), rng);
    Volleys volleys;
    std::size_t next = 0;
    std::vector<Observation> seen;
    for (int round = 1; round <= ROUNDS; ++round) {
        std::vector<Shot> v;
        for (int k = 0; k < perRound && next < order.size(); ++k, ++next) {
            v.push_back({order[next] / 10, order[next] % 10});
        }
        volleys.push_back(v);
        const Played p = playAgainst(rules, fleet, volleys);
        seen.push_back(observe(p.game));
    }
    return seen;
}

const std::vector<std::vector<Observation>>& histories() {
    static const auto all = [] {
        std::vector<std::vector<Observation>> h;
        for (std::uint32_t s = 1; s <= 15; ++s) {
            for (int perRound : {9, 6, 3}) {
                h.push_back(history(s * 7919u, perRound));
            }
        }
        return h;
    }();
    return all;
}

// One deduction per round over every history, each timed alone.
void BM_DeductionEveryRound(benchmark::State& state) {
    const auto& all = histories();
    std::vector<double> ms;
    std::size_t peak = 0;
    std::size_t work = 0;
    int sampled = 0;
    for (auto _ : state) {
        ms.clear();
        for (const auto& h : all) {
            for (const Observation& seen : h) {
                const std::size_t base = heapNow.load();
                heapPeak = base;
                const auto t0 = std::chrono::steady_clock::now();
                const Deduction d = deduce(seen);
                const auto t1 = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(d.fleets);
                ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                peak = std::max(peak, heapPeak.load() - base);
                work = std::max(work, d.workBytes);
                sampled += d.method == DeductionMethod::Sampled ? 1 : 0;
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["work_MB"] = static_cast<double>(work) / (1 << 20);
    state.counters["sampled"] = sampled;
    state.counters["deductions"] = static_cast<double>(ms.size());
}
BENCHMARK(BM_DeductionEveryRound)->Iterations(1)->Unit(benchmark::kMillisecond);

// Three ships of every type on 10 x 10, rounds 1 to 8: the sampler's share, with its time
// and the peak heap.
void BM_LargestFleetSampled(benchmark::State& state) {
    RuleSet rules;
    rules.shipCount = {3, 3, 3};
    rules.attackPower = {3, 3, 3};
    std::vector<Observation> all;
    for (std::uint32_t s = 1; s <= 4; ++s) {
        const auto h = history(s * 104729u, 12, rules);
        all.insert(all.end(), h.begin(), h.begin() + 8);
    }
    std::vector<double> ms;
    std::size_t peak = 0;
    int sampled = 0;
    for (auto _ : state) {
        for (const Observation& seen : all) {
            const std::size_t base = heapNow.load();
            heapPeak = base;
            const auto t0 = std::chrono::steady_clock::now();
            const Deduction d = deduce(seen);
            const auto t1 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(d.fleets);
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            peak = std::max(peak, heapPeak.load() - base);
            sampled += d.method == DeductionMethod::Sampled ? 1 : 0;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["sampled"] = sampled;
    state.counters["deductions"] = static_cast<double>(ms.size());
}
BENCHMARK(BM_LargestFleetSampled)->Iterations(1)->Unit(benchmark::kMillisecond);

// The mean time of a deduction after round r, over the histories.
void BM_DeductionAfterRound(benchmark::State& state) {
    const auto& all = histories();
    const auto r = static_cast<std::size_t>(state.range(0) - 1);
    std::size_t i = 0;
    for (auto _ : state) {
        const Deduction d = deduce(all[i++ % all.size()][r]);
        benchmark::DoNotOptimize(d.fleets);
    }
}
BENCHMARK(BM_DeductionAfterRound)->DenseRange(1, ROUNDS)->Unit(benchmark::kMillisecond);

// Whole matches: the stronger computer fires at a uniformly hidden fleet, which fires back
// with all it has, until the fleet is sunk, silenced or the rounds run out; after every
// round the overlay's deduction (the default options, the sampler's time included) is
// timed. Argument 0: the default rules; 1: three ships of every type on 10 x 10.
void BM_DeductionInWholeMatches(benchmark::State& state) {
    RuleSet rules;
    if (state.range(0) == 1) {
        rules.shipCount = {3, 3, 3};
    }
    std::vector<double> ms;
    int sampled = 0;
    double worstError = 0;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            std::mt19937_64 rng(seed);
            const auto fleet = uniformFleet(rules, TakenCells{}, [&] { return rng(); });
            Played p = playAgainst(rules, *fleet, {});
            Game& g = p.game;
            g.rand.seed(seed);
            StrongTargeting strong;
            RoundScreen quiet;
            while (g.currentRound <= rules.roundLimit && g.foeVolleySize > 0) {
                int intact = 0;
                for (std::int32_t v : g.foeFleet.cells) {
                    intact += v >= 0 ? 1 : 0;
                }
                if (intact == 0) {
                    break;
                }
                const auto t0 = std::chrono::steady_clock::now();
                const Deduction d = deduce(observe(g));
                const auto t1 = std::chrono::steady_clock::now();
                ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                if (d.method == DeductionMethod::Sampled) {
                    ++sampled;
                    worstError = std::max(worstError, d.probabilityError);
                }
                g.volleySize = g.foeVolleySize;  // the player's own fleet: as strong as the enemy's
                g.marksPlaced = 0;
                strong.aim(g);
                enemyFires(g);
                resolveVolley(g, quiet);
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["sampled"] = sampled;
    state.counters["updates"] = static_cast<double>(ms.size());
    state.counters["worst_chance_error"] = worstError;
}
BENCHMARK(BM_DeductionInWholeMatches)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
