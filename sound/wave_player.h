#pragma once
// The WAV effect player: the two effects (koma0.wav, koma1.wav among the game's own files)
// and the WAV files of chat messages (in the shared folder), one at a time. A sound plays
// asynchronously; a request made while one still plays first waits for its end, keeping the
// user interface alive, so sounds never overlap or cut each other off.
//
// How the main window drives it (all on the user-interface thread):
//   - playEffect(n, soundOn) where the game plays a sound: a ship dropped, a left press
//     while aiming (0 or 1), a received WAV message and the message set dialog's test
//     buttons (-2, after setPeerWavName / setWavName).
//   - The wave output reports the end of a buffer through its WaveDoneSink. The main
//     window posts it to itself as its MM_WOM_DONE message (WaveDone::device fits the
//     message's first parameter) and its handler calls soundDone with it.
//   - Its closing step 4 calls close().
// The player needs two things of the screen: a WaitPump, which runs the wait, and
// WaveWarnings, which shows the /T reports.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/wave_out.h"
#include "sound/riff.h"
#include "sound/wave_faults.h"

namespace vomakl {

// The message pump of the wait for a sound that still plays.
class WaitPump {
  public:
    virtual ~WaitPump() = default;
    // Takes and dispatches the thread's waiting messages (translate, then dispatch),
    // blocking until at least one is there: the end of the playing sound always comes as
    // one. A handler dispatched here may itself call playEffect, which then waits in a
    // nested pump. Returns false when a quit message came; the pump has posted it again,
    // and the waiting request is dropped.
    virtual bool dispatchWaiting() = 0;
};

// The /T report box: caption "ＷＡＶＥ出力警告", a warning icon and OK, owned by the window
// that has the input focus. The box runs a nested message loop like every message box.
class WaveWarnings {
  public:
    virtual ~WaveWarnings() = default;
    virtual void showWaveWarning(std::string_view cp932) = 0;
};

// The caption of that box, CP932.
const std::string& waveWarningCaption();

// Where the sounds lie: the effects among the game's own files, the WAV files of chat
// messages in the folder the players share. One folder holds both in a program folder.
struct SoundFolders {
    SoundFolders(const std::filesystem::path& both) : data(both), shared(both) {}  // NOLINT
    SoundFolders(std::filesystem::path dataFolder, std::filesystem::path sharedFolder)
        : data(std::move(dataFolder)), shared(std::move(sharedFolder)) {}
    std::filesystem::path data;
    std::filesystem::path shared;
};

inline constexpr int EFFECT_WAV_NAME = -2;        // playEffect(-2) plays the file named in wavName
inline constexpr std::size_t WAV_NAME_MAX = 255;  // bytes of the 256-byte name buffer

class WavePlayer {
  public:
    // reportWaveErrors is the command line's /T. The output, pump and warnings must outlive
    // the player.
    WavePlayer(audio::WaveOutput& output, WaitPump& pump, WaveWarnings& warnings,
               SoundFolders folders, bool reportWaveErrors);
    ~WavePlayer();
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // n = 0 or 1: the effect komaN.wav of the data folder; n = -2: the file in wavName.
    // Nothing when soundOn is false, after a reported failure, or after close.
    void playEffect(int n, bool soundOn);

    // The name effect -2 plays, CP932, kept up to its first zero byte and cut to 255
    // bytes. A name without a folder is taken from the shared folder, where the message
    // set dialog copies WAV files; a name with one is used as it stands (relative to the
    // working directory).
    void setWavName(std::string_view cp932);
    // The same for a received WAV message: only a bare file name in the shared folder
    // plays, and not through a symlink there, so the other player cannot make ours read
    // anywhere else.
    void setPeerWavName(std::string_view cp932);
    const std::string& wavName() const { return wavName_; }

    // The end of a sound (MM_WOM_DONE): closes the device and frees the samples. An end
    // for a device that is no longer the playing one is ignored.
    void soundDone(const audio::WaveDone& done);

    // The main window is closing: a playing sound stops at once and its device is closed.
    // The player plays nothing afterwards.
    void close();

    bool waveEnabled() const { return waveEnabled_; }
    bool wavePlaying() const { return wavePlaying_; }

  private:
    std::filesystem::path pathOf(int n) const;
    WaveFault start(const std::filesystem::path& path);
    void report(WaveFault f);

    audio::WaveOutput& output_;
    WaitPump& pump_;
    WaveWarnings& warnings_;
    const SoundFolders folders_;
    const bool reportWaveErrors_;

    std::string wavName_;
    bool wavNameFromPeer_ = false;
    bool waveEnabled_ = true;
    bool wavePlaying_ = false;
    bool closed_ = false;

    // The playing sound: its device and its samples, released together at its end.
    std::unique_ptr<audio::WaveDevice> device_;
    WaveData data_;
};

}  // namespace vomakl
