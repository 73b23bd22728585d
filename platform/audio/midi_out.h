#pragma once
// The MIDI sequencer of the platform, in the game's terms: open a standard MIDI file, play
// it from the beginning, close it. A plain interface: the desktop implementation
// (devices.h) plays through a General MIDI soundfont, tests use their own.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vomakl::audio {

// Result codes of the sequencer; 0 is success.
enum MidiResult : int {
    MIDI_OK = 0,
    MIDI_INVALID_DEVICE = 1,  // no such open device
    MIDI_FILE_NOT_FOUND = 2,
    MIDI_INVALID_FILE = 3,  // not a standard MIDI file
    MIDI_NO_SOUNDFONT = 4,  // no General MIDI soundfont could be loaded
    MIDI_NO_OUTPUT = 5,     // no sound output (no sound server)
    MIDI_DEVICE_BUSY = 6,   // a tune is open already
    MIDI_ERROR = 7,
};

class MidiSequencer {
  public:
    virtual ~MidiSequencer() = default;
    // Loads the synthesizer and its soundfont ahead of the first tune, without holding up
    // the caller (the desktop's does it on a thread of its own); open waits for what it
    // started, and loads them itself when nothing has or the loading failed. Given the
    // tunes that may be played, the soundfont may be cut down to the instruments they
    // select; a tune that selects others is still played in full.
    virtual void prepare(const std::vector<std::filesystem::path>& tunes) { (void)tunes; }
    void prepare() { prepare({}); }
    // Opens the sequencer with a file; on MIDI_OK, device holds its number (never 0).
    virtual int open(const std::filesystem::path& file, std::uint32_t& device) = 0;
    // Starts the open tune from its beginning. When it ends the device stays open, silent.
    virtual int play(std::uint32_t device) = 0;
    // Stops the tune and closes the device.
    virtual int close(std::uint32_t device) = 0;
};

// The places a General MIDI soundfont usually lies on a Linux desktop, in the order they
// are tried: the distribution's default first.
std::vector<std::filesystem::path> usualSoundfonts();

}  // namespace vomakl::audio
