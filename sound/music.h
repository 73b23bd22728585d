#pragma once
// The end-of-match music: SOUND_0.mid for a lost match, SOUND_1.mid for a won one, both in
// the program folder, played through the platform's MIDI sequencer whatever the sound
// setting. Every failure is silent: playMusic returns the sequencer's code, which nobody
// shows.
//
// The main window calls playMusic(0) or playMusic(1) at the end of a match (message 1032,
// before the notice; a draw plays nothing) and playMusic(-1) in its closing step 5 when
// musicOpen() is true.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/audio/midi_out.h"

namespace vomakl {

// The tunes of playMusic, and the request that closes the open one.
inline constexpr int MUSIC_LOST = 0;    // SOUND_0.mid
inline constexpr int MUSIC_WON = 1;     // SOUND_1.mid
inline constexpr int MUSIC_CLOSE = -1;

class MusicPlayer {
  public:
    // The sequencer must outlive the player.
    MusicPlayer(audio::MidiSequencer& sequencer, std::filesystem::path programFolder);

    // MUSIC_LOST or MUSIC_WON plays SOUND_n.mid from its beginning, closing an open tune
    // first; MUSIC_CLOSE closes the open tune. 0 on success, else the sequencer's code.
    int playMusic(int n);

    // The tunes playMusic can play.
    std::vector<std::filesystem::path> tunes() const;

    // True while a tune has been opened and started (also once it has ended, silent).
    bool musicOpen() const { return musicOpen_; }

  private:
    audio::MidiSequencer& sequencer_;
    const std::filesystem::path programFolder_;
    bool musicOpen_ = false;
    std::uint32_t musicDevice_ = 0;
};

}  // namespace vomakl
