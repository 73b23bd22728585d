// The end-of-match music's steps, on a logging stand-in for the sequencer.

#include <gtest/gtest.h>

#include "fakes.h"
#include "sound/music.h"

using namespace vomakl;
using namespace vomakl::testing_fakes;

namespace {

using Log = std::vector<std::string>;

// A new tune closes the one before it: "close 1" must come before SOUND_0.mid is opened. The
// argument -1 closes without opening anything.
TEST(MusicPlayer, PlaysTheTuneOfTheResultFromTheProgramFolder) {
    FakeSequencer sequencer;
    MusicPlayer music(sequencer, "/games/vomakl");
    EXPECT_EQ(music.playMusic(1), 0);
    EXPECT_TRUE(music.musicOpen());
    EXPECT_EQ(music.playMusic(0), 0);
    EXPECT_EQ(sequencer.log,
              (Log{"open SOUND_1.mid", "play 1", "close 1", "open SOUND_0.mid", "play 2"}));
    EXPECT_EQ(sequencer.opened.back(), std::filesystem::path("/games/vomakl/SOUND_0.mid"));
    EXPECT_EQ(music.playMusic(-1), 0);
    EXPECT_FALSE(music.musicOpen());
    EXPECT_EQ(sequencer.log.back(), "close 2");
}

// The three results the sequencer will give, then the calls expected and whether a tune is still
// open afterwards.
struct MusicFailure {
    int open, play, close;
    Log log;
    bool openAfter;
};

TEST(MusicPlayer, AFailedStepReturnsItsCodeAndLeavesNothingOpen) {
    using namespace audio;
    // Each case: a tune is open already (device 1), then playMusic(1) meets the failure.
    const MusicFailure cases[] = {
        {MIDI_FILE_NOT_FOUND, MIDI_OK, MIDI_OK, {"close 1", "open SOUND_1.mid"}, false},
        {MIDI_OK,
         MIDI_NO_OUTPUT,
         MIDI_OK,
         {"close 1", "open SOUND_1.mid", "play 2", "close 2"},
         false},
        // The open tune will not close: nothing new is opened and it stays open.
        {MIDI_OK, MIDI_OK, MIDI_ERROR, {"close 1"}, true},
    };
    for (const auto& c : cases) {
        FakeSequencer sequencer;
        MusicPlayer music(sequencer, "/games/vomakl");
        ASSERT_EQ(music.playMusic(0), 0);
        // The first tune is opened while all results are still good. Its calls are then dropped,
        // so the log holds only what the failing call does.
        sequencer.log.clear();
        sequencer.openResult = c.open;
        sequencer.playResult = c.play;
        sequencer.closeResult = c.close;
        // At most one code per row is a failure, and that one must be returned. In the second row
        // open and close succeed, so play's MIDI_NO_OUTPUT is expected; in the third, close gives
        // MIDI_ERROR.
        const int expected = c.open != MIDI_OK ? c.open : c.close != MIDI_OK ? c.close : c.play;
        EXPECT_EQ(music.playMusic(1), expected);
        EXPECT_EQ(sequencer.log, c.log);
        EXPECT_EQ(music.musicOpen(), c.openAfter);
    }
}

TEST(MusicPlayer, ClosingTwiceDoesNotCloseAgain) {
    FakeSequencer sequencer;
    MusicPlayer music(sequencer, "/games/vomakl");
    ASSERT_EQ(music.playMusic(1), 0);
    EXPECT_EQ(music.playMusic(-1), 0);
    // The player has forgotten device 1, so the sequencer is asked to close device 0 and its
    // refusal is passed on. That is the "close 0" in the log below.
    EXPECT_EQ(music.playMusic(-1), audio::MIDI_INVALID_DEVICE);
    EXPECT_EQ(music.playMusic(0), 0);  // no stale close before the new tune
    EXPECT_EQ(sequencer.log, (Log{"open SOUND_1.mid", "play 1", "close 1", "close 0",
                                  "open SOUND_0.mid", "play 2"}));
}

}  // namespace
