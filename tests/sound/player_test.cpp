// The effect player's steps, on a logging stand-in for the wave output and a scripted
// wait pump: what it plays, in which order, and what it reports with and without /T.

#include <gtest/gtest.h>

#include <optional>

#include "fakes.h"
#include "platform/text/text.h"
#include "sound/wave_player.h"
#include "temp_folder.h"
#include "tests/support/recording_wave_warnings.h"

using namespace vomakl;
using namespace vomakl::testing_fakes;

namespace {

// Drives a WavePlayer through its requests and compares the calls that reach the output with an
// expected log. A test copies fixtures in as numbered effect files, builds the player with or
// without reports and asks for effects. Sounds do not end by themselves here: a test delivers the
// end by hand, often from the pump's script, which runs while a request waits for the sound before
// it. Devices are numbered from 1 in the order they open, so the log shows which sound each call
// belongs to.
const std::filesystem::path fixtures = VOMAKL_SOUND_FIXTURES;

class WavePlayerTest : public ::testing::Test {
  protected:
    // Replaces any earlier player, so a reference from a previous call is no longer valid
    // afterwards.
    WavePlayer& makePlayer(bool reportWaveErrors) {
        player.emplace(output, pump, warnings, folder.path(), reportWaveErrors);
        return *player;
    }
    void effectFile(int n, const char* fixture) {
        folder.copyIn(fixtures / fixture, "koma" + std::to_string(n) + ".wav");
    }
    // Hands the player the end of a sound directly, as the output would report it. A player must
    // have been made first.
    void endOf(std::uint32_t device) { player->soundDone(audio::WaveDone{device}); }

    TempFolder folder;
    FakeWaveOutput output;
    ScriptedPump pump;
    RecordingWaveWarnings warnings;
    // Declared last so that it is destroyed first, while the output, pump and warnings it works on
    // still exist.
    std::optional<WavePlayer> player;
};

using Log = std::vector<std::string>;

TEST_F(WavePlayerTest, PlaysTheEffectFileOfTheProgramFolder) {
    effectFile(0, "pcm8_mono.wav");
    effectFile(1, "pcm16_stereo.wav");
    WavePlayer& p = makePlayer(true);
    p.playEffect(1, true);
    // The log gives device number and byte count: 400 bytes are 100 stereo frames of 4 bytes,
    // which also shows that koma1.wav was taken and not the 200-byte koma0.wav.
    EXPECT_EQ(output.log, (Log{"query", "open", "play 1 400"}));
    EXPECT_EQ(output.lastFormat, (audio::PcmFormat{1, 2, 22050, 88200, 4, 16}));
    ASSERT_EQ(output.buffers.size(), 1u);
    EXPECT_EQ(output.buffers[0][0], 0x68);
    EXPECT_TRUE(p.wavePlaying());
    endOf(1);
    EXPECT_FALSE(p.wavePlaying());
    EXPECT_EQ(output.liveDevices, 0);
    EXPECT_TRUE(warnings.shown.empty());
}

TEST_F(WavePlayerTest, SoundOffPlaysNothing) {
    effectFile(0, "pcm8_mono.wav");
    WavePlayer& p = makePlayer(true);
    p.setWavName((folder.path() / "koma0.wav").string());
    p.playEffect(0, false);
    p.playEffect(EFFECT_WAV_NAME, false);
    EXPECT_TRUE(output.log.empty());
    EXPECT_FALSE(p.wavePlaying());
}

struct FailureCase {
    const char* koma0;  // fixture played as koma0.wav; nullptr: no such file
    // What the fake output answers at each of its three steps. A result after the failing step has
    // no effect on the outcome.
    audio::WaveResult query, open, play;
    const char* text;
};

TEST_F(WavePlayerTest, EachFailureReportedWithTheTextOfItsStep) {
    using namespace audio;
    // Some rows hold two faults to fix the order of the steps, because only the text of the
    // earlier one may appear. With empty_data.wav, a refused query gives the text about the
    // format, while a failing open still gives the text about the empty data.
    const FailureCase cases[] = {
        {nullptr, WAVE_OK, WAVE_OK, WAVE_OK, "ファイルを開けません。"},
        {"not_riff.wav", WAVE_OK, WAVE_OK, WAVE_OK,
         "指定したファイルは、WAVEファイルではありません。"},
        {"no_fmt.wav", WAVE_OK, WAVE_OK, WAVE_OK, "WAVEファイルが壊れています。"},
        {"fmt_cut_short.wav", WAVE_OK, WAVE_OK, WAVE_OK, "形式チャンクを読み取れません。"},
        // The format is refused before the output is asked about it.
        {"adpcm.wav", WAVE_BAD_FORMAT, WAVE_OK, WAVE_OK, "ＰＣＭファイルではありません"},
        // The output is asked before the data chunk is looked for.
        {"empty_data.wav", WAVE_BAD_FORMAT, WAVE_OK, WAVE_OK,
         "ウェーブフォーム出力デバイスは、この形式を再生できません。"},
        {"no_data.wav", WAVE_OK, WAVE_OK, WAVE_OK, "WAVEファイルにデータチャンクがありません"},
        // The data chunk is looked for before the output is opened.
        {"empty_data.wav", WAVE_OK, WAVE_NO_DRIVER, WAVE_OK, "データチャンクにデータがありません"},
        {"pcm8_mono.wav", WAVE_OK, WAVE_BAD_DEVICE_ID, WAVE_OK,
         "ウェーブ出力デバイスＩＤが不正です"},
        {"pcm8_mono.wav", WAVE_OK, WAVE_ALLOCATED, WAVE_OK,
         "指定リソースは既に割り付けられています。"},
        {"pcm8_mono.wav", WAVE_OK, WAVE_NO_MEMORY, WAVE_OK,
         "メモリの割り当てまたはロックができません。"},
        {"pcm8_mono.wav", WAVE_OK, WAVE_NO_DRIVER, WAVE_OK,
         "ウェーブフォーム出力デバイスを開けません。"},
        {"pcm8_mono.wav", WAVE_OK, WAVE_ERROR, WAVE_OK,
         "ウェーブフォーム出力デバイスを開けません。"},
        // No output to ask: the request goes on, and its open fails.
        {"pcm8_mono.wav", WAVE_NO_DRIVER, WAVE_NO_DRIVER, WAVE_OK,
         "ウェーブフォーム出力デバイスを開けません。"},
        {"data_cut_short.wav", WAVE_OK, WAVE_OK, WAVE_OK, "データチャンクを読み取れません。"},
        {"pcm8_mono.wav", WAVE_OK, WAVE_OK, WAVE_ERROR, "デバイスへの出力に失敗しました。"},
    };
    for (const bool report : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.koma0 ? c.koma0 : "(missing)") + " " + c.text +
                         (report ? " /T" : ""));
            // The old player works on this same output object, so it goes before the output is
            // overwritten.
            player.reset();
            // The second round starts with the row for a missing file, while the last row of the
            // first round has left a koma0.wav behind. Removing a file that is not there is no
            // error.
            std::filesystem::remove(folder.path() / "koma0.wav");
            if (c.koma0 != nullptr) {
                effectFile(0, c.koma0);
            }
            output = FakeWaveOutput{};
            output.queryResult = c.query;
            output.openResult = c.open;
            output.playResult = c.play;
            warnings.shown.clear();
            WavePlayer& p = makePlayer(report);
            p.playEffect(0, true);
            if (report) {
                EXPECT_EQ(warnings.shown, (Log{text::toCp932(c.text)}));
            } else {
                EXPECT_TRUE(warnings.shown.empty());
            }
            EXPECT_EQ(p.waveEnabled(), !report);
            EXPECT_FALSE(p.wavePlaying());
            EXPECT_EQ(output.liveDevices, 0) << "a failed request left its device open";
        }
    }
}

TEST_F(WavePlayerTest, WithReportsTheFirstFailureSwitchesSoundOffForTheRun) {
    effectFile(0, "pcm8_mono.wav");  // no koma1.wav
    WavePlayer& p = makePlayer(true);
    p.playEffect(1, true);
    p.playEffect(0, true);
    p.playEffect(1, true);
    EXPECT_EQ(warnings.shown, (Log{text::toCp932("ファイルを開けません。")}));
    // Not even a query is logged: the missing file stops the first request before the output is
    // asked, and the later ones find the sound off, including the one for the existing koma0.wav.
    EXPECT_TRUE(output.log.empty());
    EXPECT_FALSE(p.waveEnabled());
}

TEST_F(WavePlayerTest, WithoutReportsAMissingEffectCostsOnlyItsSound) {
    effectFile(0, "pcm8_mono.wav");
    WavePlayer& p = makePlayer(false);
    p.playEffect(1, true);
    p.playEffect(0, true);
    EXPECT_EQ(output.log, (Log{"query", "open", "play 1 200"}));
    EXPECT_TRUE(warnings.shown.empty());
    EXPECT_TRUE(p.waveEnabled());
}

TEST_F(WavePlayerTest, ARequestWhileOnePlaysWaitsForItsEnd) {
    effectFile(0, "pcm8_mono.wav");
    effectFile(1, "pcm16_stereo.wav");
    WavePlayer& p = makePlayer(true);
    // Runs once for each turn of the wait, counted from 1. Turn 1 brings no end, so the request
    // must keep waiting; turn 2 ends device 1, which has to be closed before the next query.
    pump.script = [&](int call) {
        output.log.push_back("dispatch " + std::to_string(call));
        if (call == 2) {
            endOf(1);  // the end of the first sound is the second message dispatched
        }
        return true;
    };
    p.playEffect(0, true);
    p.playEffect(1, true);
    EXPECT_EQ(output.log, (Log{"query", "open", "play 1 200", "dispatch 1", "dispatch 2", "close 1",
                               "query", "open", "play 2 400"}));
}

TEST_F(WavePlayerTest, AHandlerDispatchedDuringTheWaitMayRequestASoundItself) {
    effectFile(0, "pcm8_mono.wav");
    effectFile(1, "pcm16_stereo.wav");
    WavePlayer& p = makePlayer(true);
    pump.script = [&](int call) {
        // This request nests inside the waiting one and waits too. Turn 2 ends device 1 within it,
        // so it plays as device 2 and returns. The outer request must then notice the new sound
        // and wait again, until turn 3 ends device 2 and it plays as device 3.
        if (call == 1) {
            p.playEffect(1, true);  // say a click handled while the first sound plays
        } else if (call == 2) {
            endOf(1);
        } else if (call == 3) {
            endOf(2);
        }
        return true;
    };
    p.playEffect(0, true);
    p.playEffect(0, true);
    EXPECT_EQ(output.log, (Log{"query", "open", "play 1 200", "close 1", "query", "open",
                               "play 2 400", "close 2", "query", "open", "play 3 200"}));
    EXPECT_EQ(pump.calls, 3);
}

TEST_F(WavePlayerTest, AQuitDuringTheWaitDropsTheRequest) {
    effectFile(0, "pcm8_mono.wav");
    WavePlayer& p = makePlayer(true);
    p.playEffect(0, true);
    p.playEffect(0, true);  // the pump's first dispatch finds a quit message
    // Only the waiting request is lost; the first sound is neither reset nor closed.
    EXPECT_EQ(output.log, (Log{"query", "open", "play 1 200"}));
    EXPECT_TRUE(p.wavePlaying());
}

TEST_F(WavePlayerTest, ClosingStopsThePlayingSoundAndEndsThePlayer) {
    effectFile(0, "pcm8_mono.wav");
    WavePlayer& p = makePlayer(true);
    p.playEffect(0, true);
    p.close();
    EXPECT_EQ(output.log, (Log{"query", "open", "play 1 200", "reset 1", "close 1"}));
    EXPECT_FALSE(p.wavePlaying());
    endOf(1);  // an end that was already on its way
    p.playEffect(0, true);
    // Still the five entries from above: after close, neither a late end nor a new request reaches
    // the output.
    EXPECT_EQ(output.log.size(), 5u);
    EXPECT_EQ(output.liveDevices, 0);
}

TEST_F(WavePlayerTest, ClosingDuringTheWaitEndsTheWaitingRequest) {
    effectFile(0, "pcm8_mono.wav");
    WavePlayer& p = makePlayer(true);
    pump.script = [&](int) {
        p.close();  // the window's close box, dispatched during the wait
        return true;
    };
    p.playEffect(0, true);
    p.playEffect(0, true);
    EXPECT_EQ(output.log, (Log{"query", "open", "play 1 200", "reset 1", "close 1"}));
}

TEST_F(WavePlayerTest, AnEndForAnotherDeviceIsIgnored) {
    effectFile(0, "pcm8_mono.wav");
    WavePlayer& p = makePlayer(true);
    p.playEffect(0, true);
    endOf(7);
    EXPECT_TRUE(p.wavePlaying());
    EXPECT_EQ(output.liveDevices, 1);
    endOf(1);
    EXPECT_FALSE(p.wavePlaying());
    EXPECT_EQ(output.liveDevices, 0);
}

// Asks for another missing effect from inside the report. If that failure were reported as well,
// the two calls would go on nesting without end.
class RequestingWarnings final : public WaveWarnings {
  public:
    void showWaveWarning(std::string_view cp932) override {
        shown.emplace_back(cp932);
        if (player != nullptr) {
            player->playEffect(1, true);  // dispatched by the box's own message loop
        }
    }
    // Set after construction, because the player needs the box first.
    WavePlayer* player = nullptr;
    std::vector<std::string> shown;
};

TEST_F(WavePlayerTest, ARequestWhileTheReportIsOpenIsNotReportedAgain) {
    RequestingWarnings box;
    WavePlayer p(output, pump, box, folder.path(), true);
    box.player = &p;
    p.playEffect(0, true);  // neither effect exists
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(output.log.empty());
}

struct NameCase {
    const char* name;  // UTF-8; the player gets it in CP932
    bool fromPeer;
    bool plays;
};

TEST_F(WavePlayerTest, NamedFilesComeFromTheProgramFolderAndPeersCannotLeaveIt) {
    folder.copyIn(fixtures / "pcm8_mono.wav", "ready.wav");
    folder.copyIn(fixtures / "pcm8_mono.wav", "準備.wav");
    std::filesystem::create_directories(folder.path() / "sub");
    folder.copyIn(fixtures / "pcm8_mono.wav", "sub/ready.wav");
    const std::string absolute = (folder.path() / "sub" / "ready.wav").string();
    // Leaves the folder and comes back to the same ready.wav, so a peer's name is refused for its
    // path and not because the file is missing.
    const std::string upward = "../" + folder.path().filename().string() + "/ready.wav";
    const NameCase cases[] = {
        {"ready.wav", false, true},
        {"準備.wav", false, true},
        {absolute.c_str(), false, true},
        {"ready.wav", true, true},
        {"準備.wav", true, true},
        {absolute.c_str(), true, false},
        {"sub/ready.wav", true, false},
        {upward.c_str(), true, false},
        {"..", true, false},
        {"sub\\ready.wav", true, false},
        {"", false, false},
        {"missing.wav", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fromPeer ? " from the peer" : ""));
        player.reset();
        output = FakeWaveOutput{};
        warnings.shown.clear();
        // Each row needs a new player, since a reported failure switches the sound off and would
        // silence the rows after it.
        WavePlayer& p = makePlayer(true);
        if (c.fromPeer) {
            p.setPeerWavName(text::toCp932(c.name));
        } else {
            p.setWavName(text::toCp932(c.name));
        }
        p.playEffect(EFFECT_WAV_NAME, true);
        EXPECT_EQ(p.wavePlaying(), c.plays);
        EXPECT_EQ(warnings.shown.empty(), c.plays);
    }
}

TEST_F(WavePlayerTest, TheNameIsACStringOfAtMost255Bytes) {
    WavePlayer& p = makePlayer(true);
    p.setWavName(std::string(300, 'a'));
    EXPECT_EQ(p.wavName(), std::string(255, 'a'));
    // The length 14 covers 9 letters, the NUL and 4 more; without it the string would already end
    // at the NUL and the cut would go untested.
    p.setPeerWavName(std::string("ready.wav\0junk", 14));
    EXPECT_EQ(p.wavName(), "ready.wav");
}

}  // namespace
