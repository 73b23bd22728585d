// The real sound path: effects through the PulseAudio client library to the sound server,
// their ends as messages from the event loop, and the music through FluidSynth, heard on the
// monitor of the server's sink. These tests need a sound server (see server.h).

#include <gtest/gtest.h>

#include <chrono>

#include "platform/text/text.h"
#include "server.h"
#include "sound/music.h"
#include "sound/ui/sound_system.h"
#include "sound/wave_player.h"
#include "temp_folder.h"
#include "tests/support/recording_wave_warnings.h"

using namespace vomakl;
using namespace vomakl::testing_fakes;
using Clock = std::chrono::steady_clock;

namespace {

const std::filesystem::path resources = VOMAKL_SOUND_RESOURCES;

// The time from a play to its end that the listener hears: koma0.wav is 160 ms long.
constexpr auto KOMA0_LENGTH = std::chrono::milliseconds(160);

// The real output, with every end posted to the player as the main window will.
class RealEffects {
  public:
    // Members are built in the order of their declaration, not of this list: ends, pump, warnings
    // and output exist before player is built from them. The callback reaches player through this,
    // so it may run only once player exists.
    explicit RealEffects(const std::filesystem::path& folder)
        : output(audio::makeWaveOutput([this](const audio::WaveDone& d) {
              // The time is taken before the player hears of the end, so its own work in soundDone
              // does not count towards the measured length.
              ends.push_back({d.device, Clock::now()});
              player.soundDone(d);
          })),
          player(*output, pump, warnings, folder, true) {}

    struct End {
        std::uint32_t device;
        Clock::time_point at;
    };
    std::vector<End> ends;
    EventWaitPump pump;
    RecordingWaveWarnings warnings;
    std::unique_ptr<audio::WaveOutput> output;
    WavePlayer player;
};

// Gives the text for a failed assertion, in UTF-8. Without a warning it is empty, because front()
// on an empty list is undefined.
std::string firstWarning(const RecordingWaveWarnings& w) {
    return w.shown.empty() ? "" : text::toUtf8(w.shown.front());
}

TEST(RealSound, AnEffectPlaysOnTheServerAndItsEndArrivesAsAMessage) {
    VOMAKL_NEED_SOUND_SERVER();
    ensureEventHost();
    TempFolder folder;
    folder.copyIn(resources / "koma0.wav", "koma0.wav");
    RealEffects fx(folder.path());
    MonitorRecording recording(folder.path(), 4);
    // Taken before the play, so the span up to the end also holds the start of the output. It can
    // exceed the 160 ms of the sound, which is why only a lower bound is checked.
    const auto start = Clock::now();
    fx.player.playEffect(0, true);
    ASSERT_TRUE(fx.warnings.shown.empty()) << firstWarning(fx.warnings);
    EXPECT_TRUE(fx.player.wavePlaying());
    // No events have been dispatched since the call, so an entry here could not have come as a
    // message. The end may arrive only in the runUntil below.
    EXPECT_TRUE(fx.ends.empty()) << "the end came from inside the call";
    EXPECT_EQ(serverStreams(folder.path()), 1);
    ASSERT_TRUE(runUntil([&] { return !fx.player.wavePlaying(); }, 10000));
    ASSERT_EQ(fx.ends.size(), 1u);
    EXPECT_EQ(fx.ends[0].device, 1u);
    EXPECT_GE(fx.ends[0].at - start, KOMA0_LENGTH) << "the end came before the sound was heard";
    // The stream may outlive the end message for a moment, so its disappearance is waited for
    // instead of checked at once.
    EXPECT_TRUE(runUntil([&] { return serverStreams(folder.path()) == 0; }, 2000));
    ASSERT_TRUE(recording.finish(6000));
    EXPECT_GT(recording.peak(), 4000) << "the effect did not reach the sink";
}

TEST(RealSound, AReadiedOutputPlaysTheFirstEffect) {
    VOMAKL_NEED_SOUND_SERVER();
    ensureEventHost();
    TempFolder folder;
    folder.copyIn(resources / "koma0.wav", "koma0.wav");
    RealEffects fx(folder.path());
    // Readying the output first must change nothing for the listener: the first effect still plays
    // without a warning and reports exactly one end.
    fx.output->prepare();
    fx.player.playEffect(0, true);
    ASSERT_TRUE(fx.warnings.shown.empty()) << firstWarning(fx.warnings);
    EXPECT_TRUE(fx.player.wavePlaying());
    EXPECT_TRUE(runUntil([&] { return !fx.player.wavePlaying(); }, 10000));
    EXPECT_EQ(fx.ends.size(), 1u);
}

TEST(RealSound, TwoEffectsAskedInQuickSuccessionPlayOneAfterTheOther) {
    VOMAKL_NEED_SOUND_SERVER();
    ensureEventHost();
    TempFolder folder;
    folder.copyIn(resources / "koma0.wav", "koma0.wav");
    folder.copyIn(resources / "koma1.wav", "koma1.wav");
    RealEffects fx(folder.path());
    const auto first = Clock::now();
    fx.player.playEffect(0, true);
    fx.player.playEffect(1, true);  // waits in the event loop for the first one's end
    const auto second = Clock::now();
    ASSERT_TRUE(fx.warnings.shown.empty()) << firstWarning(fx.warnings);
    // The second call returns only after the first end was delivered, so one end is already
    // recorded here while the second sound still plays.
    ASSERT_EQ(fx.ends.size(), 1u);
    EXPECT_EQ(fx.ends[0].device, 1u);
    // Had the second call returned at once, this span would be close to 0 ms; waiting for the
    // first sound makes it at least 160 ms.
    EXPECT_GE(second - first, KOMA0_LENGTH);
    EXPECT_TRUE(fx.player.wavePlaying());
    EXPECT_EQ(serverStreams(folder.path()), 1) << "the two sounds overlap";
    ASSERT_TRUE(runUntil([&] { return !fx.player.wavePlaying(); }, 10000));
    ASSERT_EQ(fx.ends.size(), 2u);
    EXPECT_EQ(fx.ends[1].device, 2u);
}

TEST(RealSound, ClosingWhileASoundPlaysStopsIt) {
    VOMAKL_NEED_SOUND_SERVER();
    ensureEventHost();
    TempFolder folder;
    // The tone has to outlast all the waits of this test. If it ran out by itself, its regular end
    // would land in ends and fail the last check.
    folder.write("long.wav", toneWav(4.0));
    RealEffects fx(folder.path());
    fx.player.setWavName("long.wav");
    fx.player.playEffect(EFFECT_WAV_NAME, true);
    ASSERT_TRUE(fx.warnings.shown.empty()) << firstWarning(fx.warnings);
    audio::dispatchEventsFor(300);
    ASSERT_EQ(serverStreams(folder.path()), 1);
    const auto closing = Clock::now();
    fx.player.close();
    EXPECT_FALSE(fx.player.wavePlaying());
    EXPECT_TRUE(runUntil([&] { return serverStreams(folder.path()) == 0; }, 1000))
        << "the sound plays on after the close";
    EXPECT_LT(Clock::now() - closing, std::chrono::seconds(1));
    // Events go on being dispatched after the close, so that an end still under way would be
    // delivered before ends is checked.
    audio::dispatchEventsFor(500);
    EXPECT_TRUE(fx.ends.empty()) << "a stopped sound reported an end";
}

TEST(RealSound, TheWonMatchTuneIsHeardOnTheServer) {
    VOMAKL_NEED_SOUND_SERVER();
    TempFolder folder;
    auto sequencer = audio::makeMidiSequencer();
    MusicPlayer music(*sequencer, resources);
    MonitorRecording recording(folder.path(), 6);
    ASSERT_EQ(music.playMusic(1), 0) << "no soundfont, or FluidSynth cannot reach the server";
    // The thread sleeps without dispatching events, so the tune has to sound without help from
    // this thread's event loop.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_EQ(music.playMusic(-1), 0);
    ASSERT_TRUE(recording.finish(8000));
    ASSERT_GT(recording.samples(), 44100u) << "the recorder heard nothing at all";
    EXPECT_GT(recording.peak(), 2000);
    // The peak alone would accept a single crack: one sample of 2001 among 44101 otherwise silent
    // ones passes it, but gives an rms of only about 9.5. Passing both takes sustained sound.
    EXPECT_GT(recording.rms(), 100.0);
}

TEST(RealSound, ATuneClosedAsItBeginsHoldsNoStreamAndTheNextOneIsHeard) {
    VOMAKL_NEED_SOUND_SERVER();
    TempFolder folder;
    auto sequencer = audio::makeMidiSequencer();
    MusicPlayer music(*sequencer, resources);
    // Streams are counted on the whole server, so one left from an earlier tune has to be gone
    // before the count can speak for this one.
    ASSERT_TRUE(runUntil([&] { return serverStreams(folder.path()) == 0; }, 5000));
    // The output opens beside the caller; a close before it is open must still end it.
    ASSERT_EQ(music.playMusic(0), 0) << "no soundfont, or FluidSynth cannot reach the server";
    EXPECT_EQ(music.playMusic(-1), 0);
    EXPECT_TRUE(runUntil([&] { return serverStreams(folder.path()) == 0; }, 2000))
        << "the closed tune's output is still open";
    // Recording starts only after the closed tune's stream is gone, so the peak below belongs to
    // the second tune.
    MonitorRecording recording(folder.path(), 5);
    ASSERT_EQ(music.playMusic(1), 0);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(music.playMusic(-1), 0);
    ASSERT_TRUE(recording.finish(8000));
    EXPECT_GT(recording.peak(), 2000);
}

// Each case takes away one of the two files a tune needs and keeps the other, so a failure points
// to the file named in what.
struct SilentCase {
    const char* what;
    bool tunePresent;
    bool soundfontPresent;
};

TEST(RealSound, AMissingTuneOrSoundfontIsSilentAndReportedToNobody) {
    VOMAKL_NEED_SOUND_SERVER();
    const SilentCase cases[] = {
        {"no tune", false, true},
        {"no soundfont", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (c.tunePresent) {
            folder.copyIn(resources / "SOUND_1.mid", "SOUND_1.mid");
        }
        // Nothing puts none.sf2 into the fresh folder, so the path given to the sequencer leads to
        // no file.
        auto sequencer = c.soundfontPresent
                             ? audio::makeMidiSequencer()
                             : audio::makeMidiSequencer({folder.path() / "none.sf2"});
        // The tunes are looked up in the temporary folder, not in resources, so SOUND_1.mid exists
        // only if it was copied above.
        MusicPlayer music(*sequencer, folder.path());
        // Silence is only heard once nobody else plays: the tail of an earlier test's tune
        // may still be on its way out of the server.
        ASSERT_TRUE(runUntil([&] { return serverStreams(folder.path()) == 0; }, 5000));
        MonitorRecording recording(folder.path(), 3);
        ::testing::internal::CaptureStderr();
        EXPECT_NE(music.playMusic(1), 0);
        EXPECT_FALSE(music.musicOpen());
        // stderr stays captured during this wait, so a complaint printed after playMusic has
        // returned is caught as well, and a tune that started regardless would reach the recorder.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(recording.finish(6000));
        ASSERT_GT(recording.samples(), 0u) << "the recorder heard nothing at all";
        // The peak must be exactly 0, not merely low. The sample count checked before it shows
        // that this is recorded silence and not a recorder that never ran.
        EXPECT_EQ(recording.peak(), 0);
    }
}

}  // namespace
