/*
 * Renders a tune to memory with FluidSynth, faster or slower than real time as the machine allows.
 * The settings, synthesizer and player are made in that order, each from the one before, and a
 * holder object releases whatever exists on every way out. A loop then pulls fixed blocks of
 * samples, which is also what moves the player forward.
 */
#include "platform/audio/testing/testing.h"

#include "platform/audio/desktop/fluid_library.h"

namespace vomakl::audio::testing {

namespace {

// Used here only to turn seconds into frames; it is not written to the settings, so it has to
// match the rate they carry.
constexpr int RATE = 44100;  // the synthesizer's default
constexpr int BLOCK = 1024;  // frames written at a time, as a period of the sequencer

// Everything made for one rendering, released in the reverse order.
struct Rendering {
    explicit Rendering(const Fluid& f) : fl(f) {}
    // The player uses the synthesizer and the synthesizer uses the settings, so each goes before
    // what it depends on. An early return leaves the later pointers null, and those are skipped.
    ~Rendering() {
        if (player != nullptr) {
            fl.delete_fluid_player(player);
        }
        if (synth != nullptr) {
            fl.delete_fluid_synth(synth);
        }
        if (settings != nullptr) {
            fl.delete_fluid_settings(settings);
        }
    }
    Rendering(const Rendering&) = delete;
    Rendering& operator=(const Rendering&) = delete;
    const Fluid& fl;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
};

}  // namespace

std::optional<std::vector<float>> renderTune(const std::string& font, std::string_view tune,
                                             double maxSeconds) {
    const Fluid* fl = fluidLibrary();
    if (fl == nullptr) {
        return std::nullopt;
    }
    Rendering r(*fl);
    r.settings = newMusicSettings(*fl);
    if (r.settings == nullptr) {
        return std::nullopt;
    }
    // With the system timer instead, notes would fall at frames that depend on how fast the loop
    // runs.
    fl->fluid_settings_setstr(r.settings, "player.timing-source", "sample");
    fl->fluid_settings_setint(r.settings, "synth.lock-memory", 0);
    r.synth = fl->new_fluid_synth(r.settings);
    // The loader has to be in place before the font is loaded, or a view's name would be taken for
    // an ordinary file.
    if (r.synth == nullptr || !addViewLoader(*fl, r.settings, r.synth) ||
        fl->fluid_synth_sfload(r.synth, font.c_str(), 1) == FLUID_FAILED) {
        return std::nullopt;
    }
    r.player = fl->new_fluid_player(r.synth);
    if (r.player == nullptr ||
        fl->fluid_player_add_mem(r.player, tune.data(), tune.size()) != FLUID_OK ||
        fl->fluid_player_play(r.player) != FLUID_OK) {
        return std::nullopt;
    }
    const auto most = static_cast<std::size_t>(maxSeconds * RATE);
    std::vector<float> frames;
    std::size_t tail = 0;
    // Both limits are checked between whole blocks, so the result can run over by less than one
    // block: a tail of 44100 frames takes 44 blocks, 45056 frames.
    while (frames.size() / 2 < most && tail < RATE) {
        const std::size_t at = frames.size();
        frames.resize(at + 2 * BLOCK);
        // Left samples go to even places and right ones to odd places, both with a step of 2. The
        // pointer is taken after the resize, which may move the data.
        if (fl->fluid_synth_write_float(r.synth, BLOCK, frames.data() + at, 0, 2,
                                        frames.data() + at, 1, 2) != FLUID_OK) {
            return std::nullopt;
        }
        if (fl->fluid_player_get_status(r.player) != FLUID_PLAYER_PLAYING) {
            tail += BLOCK;
        }
    }
    return frames;
}

}  // namespace vomakl::audio::testing
