/*
 * Builds a tune's file name from its number and plays it through the sequencer, one tune at a
 * time; musicOpen_ and musicDevice_ carry the open device from one request to the next.
 */
#include "sound/music.h"

#include <string>

namespace vomakl {

MusicPlayer::MusicPlayer(audio::MidiSequencer& sequencer, std::filesystem::path programFolder)
    : sequencer_(sequencer), programFolder_(std::move(programFolder)) {}

std::vector<std::filesystem::path> MusicPlayer::tunes() const {
    return {programFolder_ / "SOUND_0.mid", programFolder_ / "SOUND_1.mid"};
}

int MusicPlayer::playMusic(int n) {
    if (n == MUSIC_CLOSE) {
        const int r = sequencer_.close(musicDevice_);
        // A closed tune is not open any more; a later request must not close it twice.
        if (r == audio::MIDI_OK) {
            musicOpen_ = false;
            musicDevice_ = 0;
        }
        return r;
    }
    const std::filesystem::path path = programFolder_ / ("SOUND_" + std::to_string(n) + ".mid");
    if (musicOpen_) {
        if (const int r = sequencer_.close(musicDevice_); r != audio::MIDI_OK) {
            // A failed close leaves the old tune recorded as open, and the new one is not started.
            return r;
        }
        musicOpen_ = false;
        musicDevice_ = 0;
    }
    std::uint32_t device = 0;
    if (const int r = sequencer_.open(path, device); r != audio::MIDI_OK) {
        return r;
    }
    musicDevice_ = device;
    if (const int r = sequencer_.play(device); r != audio::MIDI_OK) {
        // A device that opened but will not play is closed again; the caller gets the code of
        // play().
        sequencer_.close(device);
        musicOpen_ = false;
        musicDevice_ = 0;
        return r;
    }
    musicOpen_ = true;
    return 0;
}

}  // namespace vomakl
