// One writeSetting, and one readSetting, in a settings file of 20 player sections.

#include <benchmark/benchmark.h>

#include <string>

#include "app/settings.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_notices.h"

namespace vomakl {
namespace {

// The [COMMON] section and Player0 to Player18 make the 20, so Player18 is the last section and
// Player9 stands in the middle of the file.
std::string twentySections() {
    std::string file =
        "[COMMON]\r\nNKAN=1,1,2\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=21\r\n"
        "DAMAGE=0\r\n";
    for (int p = 0; p < 19; ++p) {
        file += "[Player" + std::to_string(p) +
                "]\r\nSOUND=1\r\nBANIRO=0,128,255,128,255,128"
                "\r\nSPEED=5\r\nRWIN=312 240 186 232\r\n";
        for (int m = 0; m < MESSAGE_KEYS; ++m) {
            file += messageKey(m) + "=a prepared chat message number " + std::to_string(m) + "\r\n";
        }
    }
    return file;
}

// A settings file of 20 sections in a folder of its own, and one player's Settings on it.
struct TwentySections {
    // The file is written once settings already exists on its path, but before a player is named.
    explicit TwentySections(const char* player) {
        test::writeFile(path, twentySections());
        settings.setPlayerName(player);
    }
    // The order of declaration matters: path comes from dir, and settings is built from path, rand
    // and notices, so it stands last and is destroyed first.
    test::TempFolder dir;
    std::string path = dir.file("S_USER.INF");
    Rand15 rand;
    RecordingNotices notices;
    Settings settings{path, rand, notices};
};

void writeSettingIn20Sections(benchmark::State& state) {
    TwentySections f("Player9");
    int n = 0;
    for (auto _ : state) {
        // The first write gives 0 where the file has SOUND=1, and the values then alternate, so no
        // write repeats the value before it.
        benchmark::DoNotOptimize(f.settings.writeSetting(KEY_SOUND, (++n % 2) ? "0" : "1"));
    }
    state.counters["cautions"] = static_cast<double>(f.notices.cautions.size());
}
BENCHMARK(writeSettingIn20Sections)->Unit(benchmark::kMicrosecond);

void readSettingIn20Sections(benchmark::State& state) {
    TwentySections f("Player18");
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.settings.readSetting(MESSAGE_BUFFER, "MES09"));
    }
}
BENCHMARK(readSettingIn20Sections)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vomakl
