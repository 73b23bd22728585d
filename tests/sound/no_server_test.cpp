// The desktop devices with no sound server to talk to: CTest runs these with PULSE_SERVER
// naming a socket that does not exist. Also the sequencer's soundfont and file checks,
// which need no server.

#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "server.h"
#include "sound/music.h"
#include "sound/ui/sound_system.h"
#include "temp_folder.h"
#include "tests/support/recording_wave_warnings.h"

using namespace vomakl;
using namespace vomakl::testing_fakes;

namespace {

// Checks what is left of playback when no wave output can be opened, first on the bare output and
// then through a whole SoundSystem. There the report flag decides between one warning with the
// sound switched off and silence with it left on. The sequencer tests give their own soundfont
// path in a temporary folder, so that they control when the font exists.
const std::filesystem::path resources = VOMAKL_SOUND_RESOURCES;

TEST(NoSoundServer, ThereIsNoOutputToAskOrOpen) {
    ASSERT_FALSE(soundServerRunning()) << "these tests must run without a sound server";
    ensureEventHost();
    auto output = audio::makeWaveOutput([](const audio::WaveDone&) {});
    // The fields have to agree with each other: mono at 16 bits is 2 bytes a frame, and 22050
    // frames a second make 44100 bytes. The refusal then comes from the lack of a driver and not
    // from the format.
    const audio::PcmFormat format{1, 1, 22050, 44100, 2, 16};
    std::unique_ptr<audio::WaveDevice> device;
    EXPECT_EQ(output->query(format), audio::WAVE_NO_DRIVER);
    EXPECT_EQ(output->open(format, device), audio::WAVE_NO_DRIVER);
    EXPECT_EQ(device, nullptr);
}

TEST(NoSoundServer, WithReportsTheFirstFailureIsShownOnceAndSwitchesSoundOff) {
    ensureEventHost();
    TempFolder folder;
    folder.copyIn(resources / "koma0.wav", "koma0.wav");
    folder.copyIn(resources / "koma1.wav", "koma1.wav");
    EventWaitPump pump;
    RecordingWaveWarnings warnings;
    SoundSystem sound(folder.path(), true, pump, warnings, [](const audio::WaveDone&) {});
    // This request fails at the open, is reported and turns the effects off. The next two are then
    // dropped without a report, so the count stays at one although both files exist.
    sound.effects().playEffect(0, true);
    sound.effects().playEffect(1, true);
    sound.effects().playEffect(0, true);
    ASSERT_EQ(warnings.shown.size(), 1u);
    EXPECT_EQ(text::toUtf8(warnings.shown[0]), "ウェーブフォーム出力デバイスを開けません。");
    EXPECT_FALSE(sound.effects().waveEnabled());
    EXPECT_EQ(waveWarningCaption(), text::toCp932("ＷＡＶＥ出力警告"));
}

TEST(NoSoundServer, WithoutReportsTheFailureIsSilentAndSoundStaysOn) {
    ensureEventHost();
    TempFolder folder;
    folder.copyIn(resources / "koma0.wav", "koma0.wav");
    EventWaitPump pump;
    RecordingWaveWarnings warnings;
    SoundSystem sound(folder.path(), false, pump, warnings, [](const audio::WaveDone&) {});
    sound.effects().playEffect(0, true);
    sound.effects().playEffect(0, true);
    EXPECT_TRUE(warnings.shown.empty());
    EXPECT_TRUE(sound.effects().waveEnabled());
    EXPECT_FALSE(sound.effects().wavePlaying());
}

// The smallest General MIDI soundfont installed, so the test loads quickly.
std::filesystem::path smallestSoundfont() {
    std::filesystem::path best;
    std::uintmax_t bestSize = 0;
    for (const auto& p : audio::usualSoundfonts()) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(p, ec);
        // A failed size lookup sets ec and skips the path. The first readable path is taken
        // because best is still empty, since no size is below the initial 0. Sizes 30, 6 and 12
        // lead from 30 to 6 and stay there. If nothing is readable the result is an empty path,
        // which callers must check.
        if (!ec && (best.empty() || size < bestSize)) {
            best = p;
            bestSize = size;
        }
    }
    return best;
}

TEST(MidiSequencer, LoadsItsSoundfontWhenATuneIsFirstOpenedNotBefore) {
    const std::filesystem::path installed = smallestSoundfont();
    ASSERT_FALSE(installed.empty()) << "no General MIDI soundfont installed (timgm6mb-soundfont)";
    TempFolder folder;
    const auto font = folder.path() / "font.sf2";
    auto sequencer = audio::makeMidiSequencer({font});  // the soundfont is not there yet
    std::uint32_t device = 0;
    EXPECT_EQ(sequencer->open(resources / "SOUND_1.mid", device), audio::MIDI_NO_SOUNDFONT);
    // The link puts the font under the path the sequencer already has, without copying it. The
    // same sequencer is asked again, so a failed load must not be remembered.
    std::filesystem::create_symlink(installed, font);
    ASSERT_EQ(sequencer->open(resources / "SOUND_1.mid", device), audio::MIDI_OK);
    EXPECT_NE(device, 0u);
    std::uint32_t second = 0;
    EXPECT_EQ(sequencer->open(resources / "SOUND_0.mid", second), audio::MIDI_DEVICE_BUSY);
    EXPECT_EQ(sequencer->close(device), audio::MIDI_OK);
    EXPECT_EQ(sequencer->close(device), audio::MIDI_INVALID_DEVICE);
    EXPECT_EQ(sequencer->play(device), audio::MIDI_INVALID_DEVICE);
}

TEST(MidiSequencer, ReadiedAheadItOpensAsBeforeAndAMissingSoundfontStaysSilent) {
    const std::filesystem::path installed = smallestSoundfont();
    ASSERT_FALSE(installed.empty()) << "no General MIDI soundfont installed (timgm6mb-soundfont)";
    TempFolder folder;
    const auto font = folder.path() / "font.sf2";
    {
        // Readied with no soundfont: the first open says so, and the next one, once the
        // soundfont is there, loads it.
        auto sequencer = audio::makeMidiSequencer({font});
        sequencer->prepare();
        std::uint32_t device = 0;
        EXPECT_EQ(sequencer->open(resources / "SOUND_1.mid", device), audio::MIDI_NO_SOUNDFONT);
        // The link outlives this block, and the blocks below count on the font being there.
        std::filesystem::create_symlink(installed, font);
        EXPECT_EQ(sequencer->open(resources / "SOUND_1.mid", device), audio::MIDI_OK);
        EXPECT_EQ(sequencer->close(device), audio::MIDI_OK);
    }
    {
        // Readied with one, and readied twice: the tune opens at once.
        auto sequencer = audio::makeMidiSequencer({font});
        sequencer->prepare();
        sequencer->prepare();
        std::uint32_t device = 0;
        EXPECT_EQ(sequencer->open(resources / "SOUND_0.mid", device), audio::MIDI_OK);
        EXPECT_NE(device, 0u);
    }
    // Readied and dropped before any tune.
    audio::makeMidiSequencer({font})->prepare();
}

TEST(NoSoundServer, AReadiedOutputStillHasNoOutput) {
    ensureEventHost();
    auto output = audio::makeWaveOutput([](const audio::WaveDone&) {});
    output->prepare();
    const audio::PcmFormat format{1, 1, 22050, 44100, 2, 16};
    std::unique_ptr<audio::WaveDevice> device;
    EXPECT_EQ(output->query(format), audio::WAVE_NO_DRIVER);
    EXPECT_EQ(output->open(format, device), audio::WAVE_NO_DRIVER);
    // The temporary output is destroyed when this statement ends, so its teardown follows directly
    // on prepare.
    audio::makeWaveOutput([](const audio::WaveDone&) {})->prepare();
}

TEST(MidiSequencer, RefusesWhatIsNotAStandardMidiFile) {
    TempFolder folder;
    // At 39 bytes the text is longer than the 14-byte header of a Standard MIDI file, so it is
    // refused for not starting with MThd and not for being short.
    folder.write("SOUND_1.mid", "MTrk this is no header, and long enough");
    // A folder under a tune's name exists but is no file, and gets the same answer as SOUND_9.mid,
    // which does not exist.
    std::filesystem::create_directories(folder.path() / "SOUND_0.mid");
    // No soundfont either: the file is looked at first, so the answer is about the file.
    auto sequencer = audio::makeMidiSequencer({folder.path() / "none.sf2"});
    std::uint32_t device = 0;
    EXPECT_EQ(sequencer->open(folder.path() / "SOUND_1.mid", device), audio::MIDI_INVALID_FILE);
    EXPECT_EQ(sequencer->open(folder.path() / "SOUND_0.mid", device), audio::MIDI_FILE_NOT_FOUND);
    EXPECT_EQ(sequencer->open(folder.path() / "SOUND_9.mid", device), audio::MIDI_FILE_NOT_FOUND);
}

}  // namespace
