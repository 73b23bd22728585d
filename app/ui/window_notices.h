#pragma once
// The shared message boxes on the screen: the caution box, the file box and the WAV
// player's warnings, each owned by the window that has the input focus.

#include <string_view>

#include "game/notices.h"
#include "platform/ui/application.h"
#include "sound/wave_player.h"

namespace vomakl {

class WindowNotices final : public Notices {
  public:
    explicit WindowNotices(ui::Application& app) : app_(app) {}
    // "VomakL：注意", information icon, OK.
    void showCaution(std::string_view cp932) override;
    // "ファイル処理", no icon, OK.
    void showFileError(std::string_view cp932) override;

  private:
    ui::Application& app_;
};

class BoxWaveWarnings final : public WaveWarnings {
  public:
    explicit BoxWaveWarnings(ui::Application& app) : app_(app) {}
    // waveWarningCaption(), warning icon, OK.
    void showWaveWarning(std::string_view cp932) override;

  private:
    ui::Application& app_;
};

}  // namespace vomakl
