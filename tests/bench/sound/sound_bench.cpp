// How quickly an effect reaches the sound server, and what a tune costs while it plays.
// Reported, never asserted. Both need a sound server, as the tests on the real path do.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "platform/audio/desktop/devices.h"
#include "sound/music.h"
#include "sound/riff.h"
#include "sound/ui/sound_system.h"
#include "sound/wave_player.h"
#include "tests/support/recording_wave_warnings.h"

using namespace vomakl;

namespace {

const std::filesystem::path resources = VOMAKL_SOUND_RESOURCES;

bool serverRunning() {
    return std::system("pactl info >/dev/null 2>&1") == 0;
}

void ensureEventHost() {
    static audio::EventHost* host = new audio::EventHost;
    (void)host;
}

// From the call of playEffect to its return, when the device has taken the buffer and the
// server's stream has started. Each round uses a fresh player whose close stops the sound.
void BM_PlayEffectUntilAccepted(benchmark::State& state) {
    if (!serverRunning()) {
        state.SkipWithError("no sound server");
        return;
    }
    ensureEventHost();
    std::optional<WavePlayer> player;
    auto output = audio::makeWaveOutput([&](const audio::WaveDone& d) {
        if (player) {
            player->soundDone(d);
        }
    });
    EventWaitPump pump;
    RecordingWaveWarnings warnings;
    for (auto _ : state) {
        state.PauseTiming();
        player.emplace(*output, pump, warnings, resources, true);
        state.ResumeTiming();
        player->playEffect(0, true);
        state.PauseTiming();
        if (!player->wavePlaying()) {
            state.SkipWithError("the effect did not play");
            break;
        }
        player.reset();
        audio::dispatchEvents(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayEffectUntilAccepted)->Iterations(20)->Unit(benchmark::kMillisecond);

// Reading an effect file whole, the part of playEffect that is ours alone.
void BM_ReadEffectFile(benchmark::State& state) {
    for (auto _ : state) {
        FileSource file;
        file.open(resources / "koma1.wav");
        audio::PcmFormat format;
        WaveData data;
        benchmark::DoNotOptimize(readWave(file, format, data));
    }
}
BENCHMARK(BM_ReadEffectFile)->Unit(benchmark::kMicrosecond);

// The first tune of a run: the soundfont is loaded then, and the end-of-match notice waits
// for it.
void BM_FirstTuneStart(benchmark::State& state) {
    if (!serverRunning()) {
        state.SkipWithError("no sound server");
        return;
    }
    for (auto _ : state) {
        auto sequencer = audio::makeMidiSequencer();
        MusicPlayer music(*sequencer, resources);
        if (music.playMusic(1) != 0) {
            state.SkipWithError("the tune does not play");
            break;
        }
        state.PauseTiming();
        music.playMusic(-1);
        sequencer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstTuneStart)->Iterations(3)->Unit(benchmark::kMillisecond);

// The processor time the whole process spends, as a share of one core, while the won-match
// tune plays for three seconds (the soundfont is loaded beforehand).
void BM_TuneCpuWhilePlaying(benchmark::State& state) {
    if (!serverRunning()) {
        state.SkipWithError("no sound server");
        return;
    }
    auto sequencer = audio::makeMidiSequencer();
    MusicPlayer music(*sequencer, resources);
    if (music.playMusic(1) != 0 || music.playMusic(-1) != 0) {
        state.SkipWithError("the tune does not play");
        return;
    }
    double share = 0;
    for (auto _ : state) {
        music.playMusic(1);
        const std::clock_t cpu0 = std::clock();
        const auto wall0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const std::clock_t cpu1 = std::clock();
        const auto wall1 = std::chrono::steady_clock::now();
        music.playMusic(-1);
        const double wall = std::chrono::duration<double>(wall1 - wall0).count();
        share = double(cpu1 - cpu0) / CLOCKS_PER_SEC / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent_of_one_core"] = share * 100;
}
BENCHMARK(BM_TuneCpuWhilePlaying)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
