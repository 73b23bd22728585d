#pragma once
// WAV warnings that keep every report, for the tests to read.

#include <string>
#include <string_view>
#include <vector>

#include "sound/wave_player.h"

namespace vomakl {

class RecordingWaveWarnings final : public WaveWarnings {
  public:
    void showWaveWarning(std::string_view cp932) override { shown.emplace_back(cp932); }
    std::vector<std::string> shown;
};

}  // namespace vomakl
