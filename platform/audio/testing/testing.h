#pragma once
// The music rendered without a device, for tests only: the program never links it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vomakl::audio::testing {

// The tune synthesized as the sequencer does it, from the soundfont named by font (a file,
// or a view as viewName names it), to its end and a second of tail, at most maxSeconds, as
// interleaved stereo frames at the synthesizer's rate. The player follows the frames
// rendered instead of the clock, so the same tune and font give the same frames. Nothing
// when the library or the font cannot be had.
std::optional<std::vector<float>> renderTune(const std::string& font, std::string_view tune,
                                             double maxSeconds);

}  // namespace vomakl::audio::testing
