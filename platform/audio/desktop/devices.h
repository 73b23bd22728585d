#pragma once
// The desktop's sound devices: the wave output on the PulseAudio client library (the sound
// server's default output), the MIDI sequencer on FluidSynth, and the toolkit event loop
// both rely on. Both libraries are loaded when the sound is readied, never at start. This
// header holds no toolkit type; the implementations do.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/midi_out.h"
#include "platform/audio/wave_out.h"

namespace vomakl::audio {

// The default output of the sound server (PulseAudio, or PipeWire through its PulseAudio
// service). With no server there is no output: query and open answer WAVE_NO_DRIVER; a
// server that comes (back) later is found by the next query or open. The end of a buffer is
// reported once it has been played, through sink, from the event loop of the user-interface
// thread, which must be the one that opens the devices. Needs the toolkit's application
// object.
std::unique_ptr<WaveOutput> makeWaveOutput(WaveDoneSink sink);

// FluidSynth playing to the sound server. The first soundfont of the list that loads is
// used; it is loaded by the first open, never before. Every failure is a result code and
// nothing is written to the terminal.
std::unique_ptr<MidiSequencer> makeMidiSequencer(
    std::vector<std::filesystem::path> soundfonts = usualSoundfonts());

// Creates the toolkit's application object when none exists yet (tests and tools; the
// game's window layer creates its own first) and destroys it with itself.
class EventHost {
  public:
    EventHost();
    ~EventHost();
    EventHost(const EventHost&) = delete;
    EventHost& operator=(const EventHost&) = delete;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Dispatches the events waiting on this thread; with wait, first blocks until one comes.
void dispatchEvents(bool wait);

// Runs this thread's event loop for ms milliseconds.
void dispatchEventsFor(int ms);

}  // namespace vomakl::audio
