/*
 * Builds the effect and music players on one wave output and one sequencer, and readies both
 * devices early.
 */
#include "sound/ui/sound_system.h"

namespace vomakl {

// Members initialize in the header's declaration order, so each device exists before its player is
// handed it.
SoundSystem::SoundSystem(const SoundFolders& folders, bool reportWaveErrors, WaitPump& pump,
                         WaveWarnings& warnings, audio::WaveDoneSink postDone)
    : output_(audio::makeWaveOutput(std::move(postDone))),
      sequencer_(audio::makeMidiSequencer()),
      effects_(*output_, pump, warnings, folders, reportWaveErrors),
      music_(*sequencer_, folders.data) {}

void SoundSystem::prepare() {
    output_->prepare();
    sequencer_->prepare(music_.tunes());
}

bool EventWaitPump::dispatchWaiting() {
    audio::dispatchEvents(true);
    return true;
}

}  // namespace vomakl
