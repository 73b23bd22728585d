/*
 * Connects the main window to the sound system and brings the end of a sound back to it. Requests
 * go down to the system's effects and music; when a device finishes, a callback posts MM_WOM_DONE
 * with the device number, and soundDone passes that number on to the effects. Pump and Warnings
 * serve the other direction: the sound system is given them for its waits and its warnings.
 */
#include "app/ui/game_sound.h"

#include "app/ui/window_notices.h"
#include "platform/audio/desktop/devices.h"

namespace vomakl {

// Waits on the toolkit's loop, which also carries the window layer's posted messages; a
// quit already asked for ends the wait, and stays pending for the main loop.
class DesktopSound::Pump final : public WaitPump {
  public:
    explicit Pump(ui::Application& app) : app_(app) {}
    bool dispatchWaiting() override {
        // The quit is tested on both sides of the dispatch: before it, so that no wait starts once
        // a quit is asked for, and after it, because a dispatched message may be the one that
        // asks.
        if (app_.quitRequested()) {
            return false;
        }
        audio::dispatchEvents(true);
        return !app_.quitRequested();
    }

  private:
    ui::Application& app_;
};

class DesktopSound::Warnings final : public WaveWarnings {
  public:
    explicit Warnings(ui::Application& app) : boxes_(app) {}
    void showWaveWarning(std::string_view cp932) override { boxes_.showWaveWarning(cp932); }

  private:
    BoxWaveWarnings boxes_;
};

// The sound system is handed the pump and the warnings by reference. Members are built in the
// order of their declaration and destroyed in reverse, so system_ has to stay declared after the
// other two. The callback refers to main, which must therefore outlive the callback's last use.
DesktopSound::DesktopSound(ui::Window& main, const SoundFolders& folders, bool reportWaveErrors)
    : pump_(std::make_unique<Pump>(main.app())),
      warnings_(std::make_unique<Warnings>(main.app())),
      system_(std::make_unique<SoundSystem>(
          folders, reportWaveErrors, *pump_, *warnings_,
          [&main](const audio::WaveDone& d) {
              // A sound may end after the window is gone; its end is then dropped instead of
              // posted.
              if (main.exists()) {
                  main.post(MM_WOM_DONE, static_cast<std::intptr_t>(d.device));
              }
          })) {}

// Defined here because destroying the unique_ptr members needs the full Pump and Warnings, which
// the header only declares.
DesktopSound::~DesktopSound() = default;

std::unique_ptr<GameSound> makeDesktopSound(ui::Window& main, const SoundFolders& folders,
                                            bool reportWaveErrors) {
    return std::make_unique<DesktopSound>(main, folders, reportWaveErrors);
}

void DesktopSound::playEffect(int n, bool soundOn) {
    system_->effects().playEffect(n, soundOn);
}

void DesktopSound::playReceivedWav(std::string_view nameCp932, bool soundOn) {
    // The name goes in before the play, because EFFECT_WAV_NAME itself says nothing about which
    // file is meant. It is set even while soundOn is false.
    system_->effects().setPeerWavName(nameCp932);
    system_->effects().playEffect(EFFECT_WAV_NAME, soundOn);
}

void DesktopSound::playWavFile(std::string_view nameCp932, bool soundOn) {
    // Uses the same effect number as a received message; the two differ only in the setter that
    // takes the name.
    system_->effects().setWavName(nameCp932);
    system_->effects().playEffect(EFFECT_WAV_NAME, soundOn);
}

void DesktopSound::soundDone(std::uint32_t device) {
    // The posted message carried just the device number, so the WaveDone is built anew from it.
    system_->effects().soundDone(audio::WaveDone{device});
}

void DesktopSound::playMusic(int n) {
    system_->music().playMusic(n);
}

bool DesktopSound::musicOpen() const {
    return system_->music().musicOpen();
}

void DesktopSound::closeEffects() {
    system_->effects().close();
}

bool DesktopSound::effectPlaying() const {
    return system_->effects().wavePlaying();
}

void DesktopSound::prepare() {
    system_->prepare();
}

}  // namespace vomakl
