#pragma once
// The sound of a test's run: keeps what the main window asked for and plays nothing. A test
// hands it to the run in place of the desktop's devices.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/game_sound.h"

namespace vomakl::testing {

class RecordingSound final : public GameSound {
  public:
    void playEffect(int n, bool soundOn) override {
        if (soundOn) {
            effects.push_back(n);
        }
    }
    void playReceivedWav(std::string_view nameCp932, bool soundOn) override {
        if (soundOn) {
            wavs.emplace_back(nameCp932);
        }
    }
    void playWavFile(std::string_view nameCp932, bool soundOn) override {
        if (soundOn) {
            wavFiles.emplace_back(nameCp932);
        }
    }
    void soundDone(std::uint32_t device) override { done.push_back(device); }
    void playMusic(int n) override {
        music.push_back(n);
        open_ = n >= 0;
    }
    bool musicOpen() const override { return open_; }
    void closeEffects() override { ++closes; }
    bool effectPlaying() const override { return false; }

    std::vector<int> effects;
    std::vector<std::string> wavs;
    std::vector<std::string> wavFiles;
    std::vector<std::uint32_t> done;
    std::vector<int> music;
    int closes = 0;

  private:
    bool open_ = false;
};

}  // namespace vomakl::testing
