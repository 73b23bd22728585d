// The effects are the game's own files, read from its data folder; the WAV files of chat
// messages, registered or received, are read from the shared folder.

#include <gtest/gtest.h>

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

TEST(SoundFolders, EffectsFromTheDataFolderMessagesFromTheSharedOne) {
    nettest::TempFolder root;
    const fs::path data = root.file("data");
    const fs::path shared = root.file("shared");
    fs::create_directory(data);
    fs::create_directory(shared);
    // Each file lies in one folder only; all are the game's own first effect.
    for (const fs::path& f :
         {data / "koma0.wav", shared / "koma1.wav", shared / "hello.wav", data / "data.wav"}) {
        fs::copy_file(VOMAKL_EFFECT_WAV, f);
    }

    enum Kind { EFFECT, OWN, PEER };
    struct Case {
        Kind kind;
        int effect;
        std::string name;
        bool plays;
    } cases[] = {
        {EFFECT, 0, "", true},       {EFFECT, 1, "", false},       {OWN, 0, "hello.wav", true},
        {OWN, 0, "data.wav", false}, {PEER, 0, "hello.wav", true}, {PEER, 0, "data.wav", false},
    };
    for (const Case& c : cases) {
        FakeWaveOutput output;
        ScriptedPump pump;
        RecordingWaveWarnings warnings;
        WavePlayer p(output, pump, warnings, SoundFolders(data, shared), false);
        if (c.kind == OWN) {
            p.setWavName(text::toCp932(c.name));
        } else if (c.kind == PEER) {
            p.setPeerWavName(text::toCp932(c.name));
        }
        p.playEffect(c.kind == EFFECT ? c.effect : EFFECT_WAV_NAME, true);
        EXPECT_EQ(p.wavePlaying(), c.plays) << c.kind << " " << c.effect << " " << c.name;
    }
}

}  // namespace
}  // namespace vomakl
