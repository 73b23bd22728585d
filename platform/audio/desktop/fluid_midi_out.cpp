// The MIDI sequencer on FluidSynth. The synthesizer and its soundfont are made on a thread
// of their own when the sequencer is readied (at the start of a match), or else by the
// first open, and kept for the run. Only the samples of the instruments a tune selects are
// read from the soundfont, when it selects them. The audio stream exists only from play to
// close, so a tune that has ended holds the server's output until the device is closed,
// and a closed one holds nothing; play opens it on a thread of its own, and close waits
// for that.
//
// The synthesizer reads the soundfont through a view of it holding only the presets the
// game's tunes select (soundfont_subset.h): a full General MIDI set would cost megabytes of
// records for instruments never played. A tune selecting others has the font loaded again
// with them.
//
// The library itself, with the thirty-odd libraries it pulls in, is loaded with the
// synthesizer: linked into the program it would slow every start for music that plays at
// most once, at the end of a match.

#include <malloc.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "platform/audio/desktop/devices.h"
#include "platform/audio/desktop/fluid_library.h"
#include "platform/audio/soundfont_subset.h"
#include "platform/files/safe_open.h"

namespace vomakl::audio {

namespace {

// A standard MIDI file of ours is a few kilobytes; anything this large is not one.
constexpr std::size_t MAX_TUNE_BYTES = 8u << 20;

// The drivers tried, in order. JACK is left out on purpose: its client may start a server.
constexpr std::array<const char*, 2> DRIVERS{"pulseaudio", "alsa"};

// What the tunes play; empty (the whole font) when one of them cannot be read.
Selection selectionOfTunes(const std::vector<std::filesystem::path>& tunes) {
    Selection all;
    for (const auto& file : tunes) {
        std::string tune;
        if (!files::readWholeFile(file.string(), MAX_TUNE_BYTES, tune, nullptr)) {
            return {};
        }
        const Selection some = selectionOfTune(tune);
        if (some.empty()) {
            return {};
        }
        join(all, some);
    }
    return all;
}

class FluidSequencer final : public MidiSequencer {
  public:
    explicit FluidSequencer(std::vector<std::filesystem::path> soundfonts)
        : soundfonts_(std::move(soundfonts)) {}

    ~FluidSequencer() override {
        awaitPreparation();
        closeTune();
        if (synth_ != nullptr) {
            fl_->delete_fluid_synth(synth_);
        }
        if (settings_ != nullptr) {
            fl_->delete_fluid_settings(settings_);
        }
    }

    void prepare(const std::vector<std::filesystem::path>& tunes) override {
        if (preparing_.joinable() || synth_ != nullptr) {
            return;
        }
        shareArenas();
        preparing_ = std::thread([this, tunes] {
            ensureSynth(selectionOfTunes(tunes));
            // Reading the soundfont leaves megabytes of freed parse records in this thread's
            // heap; give them back rather than carry them through the match.
            malloc_trim(0);
        });
    }

    int open(const std::filesystem::path& file, std::uint32_t& device) override {
        awaitPreparation();
        if (device_ != 0) {
            return MIDI_DEVICE_BUSY;
        }
        // The synthesizer gets the bytes, read as every file of the folder is: never
        // through a link, never blocking, a regular file only.
        std::string tune;
        int error = 0;
        if (!files::readWholeFile(file.string(), MAX_TUNE_BYTES, tune, &error)) {
            return error == files::ERROR_TOO_LARGE ? MIDI_INVALID_FILE : MIDI_FILE_NOT_FOUND;
        }
        if (tune.size() < 14 || std::string_view(tune.data(), 4) != "MThd") {
            return MIDI_INVALID_FILE;
        }
        if (const int r = ensureSynth(selectionOfTune(tune)); r != MIDI_OK) {
            return r;
        }
        player_ = fl_->new_fluid_player(synth_);
        if (player_ == nullptr) {
            return MIDI_ERROR;
        }
        if (fl_->fluid_player_add_mem(player_, tune.data(), tune.size()) != FLUID_OK) {
            closeTune();
            return MIDI_INVALID_FILE;
        }
        device_ = nextId_++;
        device = device_;
        return MIDI_OK;
    }

    int play(std::uint32_t device) override {
        if (device == 0 || device != device_) {
            return MIDI_INVALID_DEVICE;
        }
        awaitOutput();
        if (driver_ != nullptr) {
            fl_->fluid_player_stop(player_);
            fl_->fluid_player_seek(player_, 0);
            return fl_->fluid_player_play(player_) == FLUID_OK ? MIDI_OK : MIDI_ERROR;
        }
        // The player keeps time by the samples the synthesizer renders, so the tune begins
        // when the output does. Opening the output takes round trips to the sound server,
        // here at the end of a match, just before the result is shown: it goes to a thread
        // of its own. Without any output the tune stays silent, as with no sound server.
        if (fl_->fluid_player_play(player_) != FLUID_OK) {
            return MIDI_ERROR;
        }
        try {
            opening_ = std::thread([this] { driver_ = openOutput(); });
        } catch (const std::system_error&) {
            driver_ = openOutput();
            if (driver_ == nullptr) {
                return MIDI_NO_OUTPUT;
            }
        }
        return MIDI_OK;
    }

    int close(std::uint32_t device) override {
        if (device == 0 || device != device_) {
            return MIDI_INVALID_DEVICE;
        }
        closeTune();
        return MIDI_OK;
    }

  private:
    // The synthesizer, its audio driver and the sound server's client each run threads of
    // their own; by default every new thread gets a heap arena of its own, each holding on
    // to its own spare pages. Past the arenas the program has, new threads share them.
    static void shareArenas() { mallopt(M_ARENA_MAX, 1); }

    // The members the preparing thread sets are read only after it has been joined.
    void awaitPreparation() {
        if (preparing_.joinable()) {
            preparing_.join();
        }
    }

    // The same for the output the opening thread sets.
    void awaitOutput() {
        if (opening_.joinable()) {
            opening_.join();
        }
    }

    // The first of the drivers that opens, or none.
    fluid_audio_driver_t* openOutput() {
        for (const char* name : DRIVERS) {
            fl_->fluid_settings_setstr(settings_, "audio.driver", name);
            if (fluid_audio_driver_t* d = fl_->new_fluid_audio_driver(settings_, synth_)) {
                return d;
            }
        }
        return nullptr;
    }

    // A synthesizer whose font holds at least what wanted plays (all when it is empty).
    int ensureSynth(const Selection& wanted) {
        if (synth_ != nullptr) {
            if (presets_.empty() || (!wanted.empty() && covers(presets_, wanted))) {
                return MIDI_OK;
            }
            Selection more;
            if (!wanted.empty()) {
                more = presets_;
                join(more, wanted);
            }
            fl_->fluid_synth_sfunload(synth_, fontId_, 1);
            if (loadFont(fontPath_, more)) {
                return MIDI_OK;
            }
            return dropSynth();
        }
        shareArenas();
        fl_ = fluidLibrary();
        if (fl_ == nullptr) {
            return MIDI_NO_OUTPUT;
        }
        settings_ = newMusicSettings(*fl_);
        if (settings_ == nullptr) {
            return MIDI_ERROR;
        }
        synth_ = fl_->new_fluid_synth(settings_);
        if (synth_ == nullptr) {
            return MIDI_ERROR;
        }
        viewLoader_ = addViewLoader(*fl_, settings_, synth_);
        for (const auto& font : soundfonts_) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(font, ec) && loadFont(font, wanted)) {
                return MIDI_OK;
            }
        }
        // Without a soundfont the synthesizer is of no use; try again at the next open.
        return dropSynth();
    }

    // Loads the font cut down to keep (whole when it is empty), else whole.
    bool loadFont(const std::filesystem::path& font, const Selection& keep) {
        if (viewLoader_ && !keep.empty()) {
            fontId_ = fl_->fluid_synth_sfload(synth_, viewName(font, keep).c_str(), 1);
            if (fontId_ != FLUID_FAILED) {
                fontPath_ = font;
                presets_ = keep;
                return true;
            }
        }
        fontId_ = fl_->fluid_synth_sfload(synth_, font.c_str(), 1);
        if (fontId_ == FLUID_FAILED) {
            return false;
        }
        fontPath_ = font;
        presets_.clear();
        return true;
    }

    int dropSynth() {
        fl_->delete_fluid_synth(synth_);
        synth_ = nullptr;
        fl_->delete_fluid_settings(settings_);
        settings_ = nullptr;
        viewLoader_ = false;
        presets_.clear();
        return MIDI_NO_SOUNDFONT;
    }

    void closeTune() {
        awaitOutput();
        // The driver goes first: it joins the thread that runs the player.
        if (driver_ != nullptr) {
            fl_->delete_fluid_audio_driver(driver_);
            driver_ = nullptr;
        }
        if (player_ != nullptr) {
            fl_->fluid_player_stop(player_);
            fl_->delete_fluid_player(player_);
            player_ = nullptr;
        }
        if (synth_ != nullptr) {
            fl_->fluid_synth_system_reset(synth_);
        }
        device_ = 0;
    }

    const std::vector<std::filesystem::path> soundfonts_;
    const Fluid* fl_ = nullptr;  // set with the synthesizer
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    bool viewLoader_ = false;
    int fontId_ = FLUID_FAILED;
    std::filesystem::path fontPath_;
    Selection presets_;  // what the loaded font holds; empty when it is whole
    std::uint32_t device_ = 0;
    std::uint32_t nextId_ = 1;
    std::thread preparing_;
    std::thread opening_;
};

}  // namespace

std::unique_ptr<MidiSequencer> makeMidiSequencer(std::vector<std::filesystem::path> soundfonts) {
    return std::make_unique<FluidSequencer>(std::move(soundfonts));
}

}  // namespace vomakl::audio
