// The soundfont view cut down to what a tune plays sounds exactly as the whole soundfont:
// both rendered offline through the music's synthesizer settings.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/audio/midi_out.h"
#include "platform/audio/soundfont_subset.h"
#include "platform/audio/testing/testing.h"

using namespace vomakl::audio;

namespace {

constexpr double MAX_SECONDS = 60;

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path soundfont() {
    for (const auto& font : usualSoundfonts()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(font, ec)) {
            return font;
        }
    }
    return {};
}

double rms(const std::vector<float>& frames) {
    double sum = 0;
    for (float f : frames) {
        sum += static_cast<double>(f) * f;
    }
    return frames.empty() ? 0 : std::sqrt(sum / static_cast<double>(frames.size()));
}

class CutSoundfont : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = soundfont();
        if (font_.empty()) {
            GTEST_SKIP() << "no General MIDI soundfont";
        }
    }
    // The tune on the whole font, rendered once per tune.
    const std::vector<float>& whole(const std::string& name) {
        auto& frames = whole_[name];
        if (frames.empty()) {
            auto r = vomakl::audio::testing::renderTune(font_.string(), tune(name), MAX_SECONDS);
            if (r) {
                frames = std::move(*r);
            }
        }
        return frames;
    }
    std::string tune(const std::string& name) {
        return readFile(std::filesystem::path(VOMAKL_SOUND_RESOURCES) / name);
    }
    std::optional<std::vector<float>> cut(const std::string& name, const Selection& keep) {
        return vomakl::audio::testing::renderTune(viewName(font_, keep), tune(name), MAX_SECONDS);
    }
    std::filesystem::path font_;
    std::map<std::string, std::vector<float>> whole_;
};

TEST_F(CutSoundfont, EachTuneSoundsTheSameOnItsOwnCutAndOnTheCutForBoth) {
    Selection both = selectionOfTune(tune("SOUND_0.mid"));
    join(both, selectionOfTune(tune("SOUND_1.mid")));
    for (const std::string name : {"SOUND_0.mid", "SOUND_1.mid"}) {
        SCOPED_TRACE(name);
        const std::vector<float>& reference = whole(name);
        if (reference.empty()) {
            GTEST_SKIP() << "no synthesizer library";
        }
        ASSERT_GT(rms(reference), 0.01);  // the tune is heard, not a silence compared
        for (const Selection& keep : {selectionOfTune(tune(name)), both}) {
            const auto frames = cut(name, keep);
            ASSERT_TRUE(frames.has_value());
            EXPECT_TRUE(*frames == reference);
        }
    }
}

// The comparison hears a cut that drops zones the tune sounds.
TEST_F(CutSoundfont, ACutMissingNotesOfAPresetSoundsDifferent) {
    const std::vector<float>& reference = whole("SOUND_1.mid");
    if (reference.empty()) {
        GTEST_SKIP() << "no synthesizer library";
    }
    const Selection full = selectionOfTune(tune("SOUND_1.mid"));
    for (const PresetId& preset : {PresetId{0, 48}, PresetId{128, 0}}) {
        SCOPED_TRACE(preset.first * 1000 + preset.second);
        Selection keep = full;
        ASSERT_TRUE(keep.count(preset) != 0);
        // Only the lowest note of the preset, an octave down: its zones for the others go.
        const Note lowest = *keep[preset].begin();
        keep[preset] = {{lowest.first - 12, lowest.second}};
        const auto frames = cut("SOUND_1.mid", keep);
        ASSERT_TRUE(frames.has_value());
        EXPECT_FALSE(*frames == reference);
    }
}

}  // namespace
