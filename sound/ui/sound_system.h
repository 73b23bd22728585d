#pragma once
// The game's sound on the desktop's devices, in one object for the main window: the effect
// player on the sound server's wave output and the music on FluidSynth.
//
// Wiring, for the main window (all on the user-interface thread):
//   SoundSystem sound({dataFolder, sharedFolder}, reportWaveErrors, pump, warnings,
//                     [&](const audio::WaveDone& d) { post(MM_WOM_DONE, d.device); });
//   - pump: a WaitPump on the window layer's message loop that also knows its quit
//     message (EventWaitPump below dispatches the toolkit's events but knows no quit).
//   - warnings: WaveWarnings showing the box "ＷＡＶＥ出力警告" (waveWarningCaption()).
//   - drop, left press while aiming:
//     sound.effects().playEffect(game.rand.next() >= 15000 ? 1 : 0, soundOn)
//   - received WAV message: sound.effects().setPeerWavName(messageText), then
//     playEffect(EFFECT_WAV_NAME, soundOn); test button: setWavName(field), then the same.
//   - MM_WOM_DONE handler: sound.effects().soundDone(audio::WaveDone{deviceParameter}).
//   - game set-up: sound.prepare().
//   - message 1032: sound.music().playMusic(0 or 1) before the notice; a draw plays none.
//   - WM_CLOSE step 4: sound.effects().close(); step 5: if (sound.music().musicOpen())
//     sound.music().playMusic(-1).
// The end of a sound arrives from the event loop, never from another thread; the
// devices' libraries and the soundfont are loaded when readied or first used, never at
// start-up.

#include <filesystem>
#include <memory>

#include "platform/audio/desktop/devices.h"
#include "sound/music.h"
#include "sound/wave_player.h"

namespace vomakl {

class SoundSystem {
  public:
    SoundSystem(const SoundFolders& folders, bool reportWaveErrors, WaitPump& pump,
                WaveWarnings& warnings, audio::WaveDoneSink postDone);
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    WavePlayer& effects() { return effects_; }
    MusicPlayer& music() { return music_; }
    // The match starts: the wave output connects and the synthesizer loads its soundfont,
    // each on a thread of its own, so that neither the first click nor the end of the match
    // waits for them.
    void prepare();

  private:
    // Declared in this order so that the players go before the devices they use.
    std::unique_ptr<audio::WaveOutput> output_;
    std::unique_ptr<audio::MidiSequencer> sequencer_;
    WavePlayer effects_;
    MusicPlayer music_;
};

// A wait pump on the toolkit's event loop: blocks until an event comes, then dispatches
// every waiting one. It knows no quit message and never gives up the wait.
class EventWaitPump final : public WaitPump {
  public:
    bool dispatchWaiting() override;
};

}  // namespace vomakl
