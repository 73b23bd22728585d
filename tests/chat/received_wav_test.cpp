// A received WAV message names the file to play: only a bare name of a regular file in the
// program folder plays, so the other player's .mes file can make us read nothing outside
// it, and nothing under the name can make us wait.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/text/text.h"
#include "sound/wave_player.h"
#include "tests/net/support.h"
#include "tests/sound/fakes.h"
#include "tests/support/recording_wave_warnings.h"

namespace vomakl {
namespace {

namespace fs = std::filesystem;
using namespace vomakl::testing_fakes;

// A playable 8-bit mono PCM file of n samples.
std::string wavBytes(int n) {
    const auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) {
            s += static_cast<char>((v >> (8 * i)) & 255);
        }
        return s;
    };
    std::string fmt = le(1, 2) + le(1, 2) + le(11025, 4) + le(11025, 4) + le(1, 2) + le(8, 2);
    std::string data(static_cast<std::size_t>(n), '\x80');
    std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "data" +
                       le(static_cast<std::uint32_t>(n), 4) + data;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(ReceivedWav, OnlyABareRegularFileOfTheProgramFolderPlays) {
    nettest::TempFolder root;
    const fs::path folder = root.file("program");
    const fs::path outside = root.file("outside");
    fs::create_directory(folder);
    fs::create_directory(outside);
    nettest::writeBytes((folder / "ok.wav").string(), wavBytes(100));
    nettest::writeBytes((outside / "x.wav").string(), wavBytes(100));
    fs::create_symlink(outside / "x.wav", folder / "link.wav");
    ASSERT_EQ(mkfifo((folder / "fifo.wav").c_str(), 0600), 0);

    struct Case {
        std::string name;
        bool plays;
    } cases[] = {
        {"ok.wav", true},
        {"../outside/x.wav", false},
        {(outside / "x.wav").string(), false},
        {"..\\outside\\x.wav", false},
        {"link.wav", false},
        {"fifo.wav", false},
        {"../program/ok.wav", false},
    };
    for (const Case& c : cases) {
        FakeWaveOutput output;
        ScriptedPump pump;
        RecordingWaveWarnings warnings;
        WavePlayer p(output, pump, warnings, folder, false);
        p.setPeerWavName(text::toCp932(c.name));
        const auto start = std::chrono::steady_clock::now();
        p.playEffect(EFFECT_WAV_NAME, true);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.name;
        // The file is read before the output is asked about its format.
        EXPECT_EQ(!output.log.empty(), c.plays) << c.name;
        EXPECT_EQ(p.wavePlaying(), c.plays) << c.name;
    }
}

}  // namespace
}  // namespace vomakl
