#pragma once
// The sound as the main window uses it: the click effects, a received WAV message, the end
// of a sound, the music at the end of a match, and closing. The desktop's devices stand
// behind it in a run; tests hand in a recorder of their own.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "sound/ui/sound_system.h"

namespace vomakl {

// The platform's end-of-sound message, posted to the main window with the device number.
inline constexpr int MM_WOM_DONE = 957;

class GameSound {
  public:
    virtual ~GameSound() = default;
    // Effect 0 or 1 (koma0.wav, koma1.wav); nothing while soundOn is false.
    virtual void playEffect(int n, bool soundOn) = 0;
    // A received WAV message: the bare name of a file in the shared folder (CP932).
    virtual void playReceivedWav(std::string_view nameCp932, bool soundOn) = 0;
    // The message set dialog's "テスト": the field's text as the WAV name (CP932).
    virtual void playWavFile(std::string_view nameCp932, bool soundOn) = 0;
    // MM_WOM_DONE.
    virtual void soundDone(std::uint32_t device) = 0;
    // 0 lost, 1 won, -1 closes the music.
    virtual void playMusic(int n) = 0;
    virtual bool musicOpen() const = 0;
    // Closing: a playing effect stops and its device is closed.
    virtual void closeEffects() = 0;
    // An effect is playing: its end has not come back yet.
    virtual bool effectPlaying() const = 0;
    // The match is being set up: the devices get ready in the background.
    virtual void prepare() {}
};

// The desktop's sound server and FluidSynth. Its ends of sounds arrive at the main window
// as MM_WOM_DONE; its waits for a playing sound dispatch the window layer's messages.
class DesktopSound final : public GameSound {
  public:
    DesktopSound(ui::Window& main, const SoundFolders& folders, bool reportWaveErrors);
    ~DesktopSound() override;

    void playEffect(int n, bool soundOn) override;
    void playReceivedWav(std::string_view nameCp932, bool soundOn) override;
    void playWavFile(std::string_view nameCp932, bool soundOn) override;
    void soundDone(std::uint32_t device) override;
    void playMusic(int n) override;
    bool musicOpen() const override;
    void closeEffects() override;
    bool effectPlaying() const override;
    void prepare() override;

  private:
    class Pump;
    class Warnings;
    std::unique_ptr<Pump> pump_;
    std::unique_ptr<Warnings> warnings_;
    std::unique_ptr<SoundSystem> system_;
};

// Plays nothing: the sound of a run that has no devices.
class SilentSound final : public GameSound {
  public:
    void playEffect(int, bool) override {}
    void playReceivedWav(std::string_view, bool) override {}
    void playWavFile(std::string_view, bool) override {}
    void soundDone(std::uint32_t) override {}
    void playMusic(int) override {}
    bool musicOpen() const override { return false; }
    void closeEffects() override {}
    bool effectPlaying() const override { return false; }
};

// The program's sound: the desktop's devices, made for the run's main window.
std::unique_ptr<GameSound> makeDesktopSound(ui::Window& main, const SoundFolders& folders,
                                            bool reportWaveErrors);

}  // namespace vomakl
