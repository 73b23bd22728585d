// The MIDI sequencer on FluidSynth. The synthesizer and its soundfont are made on a thread
// of their own when the sequencer is readied (at the start of a match), or else by the
// first open, and kept for the run. Only the samples of the instruments a tune selects are
// read from the soundfont, when it selects them. The audio stream exists only from play to
// close, so a tune that has ended holds the server's output until the device is closed,
// and a closed one holds nothing.
//
// The library itself, with the thirty-odd libraries it pulls in, is loaded with the
// synthesizer: linked into the program it would slow every start for music that plays at
// most once, at the end of a match.

#include <dlfcn.h>
#include <malloc.h>
#include <fluidsynth.h>

#include <array>
#include <string>
#include <system_error>
#include <thread>

#include "platform/audio/devices.h"
#include "platform/audio/dynamic_library.h"
#include "platform/files/safe_open.h"

namespace vomakl::audio {

namespace {

// A standard MIDI file of ours is a few kilobytes; anything this large is not one.
constexpr std::size_t MAX_TUNE_BYTES = 8u << 20;

// The drivers tried, in order. JACK is left out on purpose: its client may start a server.
constexpr std::array<const char*, 2> DRIVERS{"pulseaudio", "alsa"};

// The library's names, newest interface first.
constexpr std::array<const char*, 3> LIBRARY_NAMES{"libfluidsynth.so.3", "libfluidsynth.so.2",
                                                   "libfluidsynth.so"};

// The library's functions the sequencer uses, looked up once it is loaded.
struct Fluid {
#define VOMAKL_FLUID_FUNCTIONS(X)                                                          \
    X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setstr)                 \
    X(fluid_settings_setnum) X(fluid_settings_setint) X(new_fluid_synth) X(delete_fluid_synth) \
    X(fluid_synth_sfload) X(fluid_synth_system_reset) X(new_fluid_player)                   \
    X(delete_fluid_player) X(fluid_player_add_mem) X(fluid_player_play) X(fluid_player_stop) \
    X(fluid_player_seek) X(new_fluid_audio_driver) X(delete_fluid_audio_driver)             \
    X(fluid_set_log_function)
#define VOMAKL_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    VOMAKL_FLUID_FUNCTIONS(VOMAKL_FLUID_POINTER)
#undef VOMAKL_FLUID_POINTER
};

// The library, loaded at the first call and kept for the run; null when it cannot be had.
const Fluid* fluidLibrary() {
    static const Fluid* const loaded = []() -> const Fluid* {
        void* handle = openFirstLibrary(LIBRARY_NAMES);
        if (handle == nullptr) {
            return nullptr;
        }
        static Fluid f;
        bool complete = true;
#define VOMAKL_FLUID_LOOKUP(name)                                                 \
    f.name = reinterpret_cast<decltype(f.name)>(dlsym(handle, #name));           \
    complete = complete && f.name != nullptr;
        VOMAKL_FLUID_FUNCTIONS(VOMAKL_FLUID_LOOKUP)
#undef VOMAKL_FLUID_LOOKUP
        if (!complete) {
            return nullptr;
        }
        // The library reports to the terminal by default; the game's music fails silently.
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            f.fluid_set_log_function(level, nullptr, nullptr);
        }
        return &f;
    }();
    return loaded;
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

    void prepare() override {
        if (preparing_.joinable() || synth_ != nullptr) {
            return;
        }
        preparing_ = std::thread([this] {
            ensureSynth();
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
        if (const int r = ensureSynth(); r != MIDI_OK) {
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
        if (driver_ == nullptr) {
            for (const char* name : DRIVERS) {
                fl_->fluid_settings_setstr(settings_, "audio.driver", name);
                driver_ = fl_->new_fluid_audio_driver(settings_, synth_);
                if (driver_ != nullptr) {
                    break;
                }
            }
            if (driver_ == nullptr) {
                return MIDI_NO_OUTPUT;
            }
        } else {
            fl_->fluid_player_stop(player_);
            fl_->fluid_player_seek(player_, 0);
        }
        return fl_->fluid_player_play(player_) == FLUID_OK ? MIDI_OK : MIDI_ERROR;
    }

    int close(std::uint32_t device) override {
        if (device == 0 || device != device_) {
            return MIDI_INVALID_DEVICE;
        }
        closeTune();
        return MIDI_OK;
    }

  private:
    // The members the preparing thread sets are read only after it has been joined.
    void awaitPreparation() {
        if (preparing_.joinable()) {
            preparing_.join();
        }
    }

    int ensureSynth() {
        if (synth_ != nullptr) {
            return MIDI_OK;
        }
        fl_ = fluidLibrary();
        if (fl_ == nullptr) {
            return MIDI_NO_OUTPUT;
        }
        settings_ = fl_->new_fluid_settings();
        if (settings_ == nullptr) {
            return MIDI_ERROR;
        }
        fl_->fluid_settings_setstr(settings_, "audio.pulseaudio.media-role", "game");
        // The library's default gain leaves a General MIDI tune far below an effect's level.
        fl_->fluid_settings_setnum(settings_, "synth.gain", 0.5);
        // A tune needs no low latency; long periods cut the synthesizer's wake-ups, and with
        // them most of the processor time it takes.
        fl_->fluid_settings_setint(settings_, "audio.period-size", 1024);
        fl_->fluid_settings_setint(settings_, "audio.periods", 4);
        // A tune uses a handful of instruments: their samples are read when it selects them,
        // not the whole soundfont.
        fl_->fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        // Our tunes sound a few notes at once; every voice the synthesizer keeps costs memory.
        fl_->fluid_settings_setint(settings_, "synth.polyphony", 64);
        synth_ = fl_->new_fluid_synth(settings_);
        if (synth_ == nullptr) {
            return MIDI_ERROR;
        }
        for (const auto& font : soundfonts_) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(font, ec) &&
                fl_->fluid_synth_sfload(synth_, font.c_str(), 1) != FLUID_FAILED) {
                return MIDI_OK;
            }
        }
        // Without a soundfont the synthesizer is of no use; try again at the next open.
        fl_->delete_fluid_synth(synth_);
        synth_ = nullptr;
        fl_->delete_fluid_settings(settings_);
        settings_ = nullptr;
        return MIDI_NO_SOUNDFONT;
    }

    void closeTune() {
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
    std::uint32_t device_ = 0;
    std::uint32_t nextId_ = 1;
    std::thread preparing_;
};

}  // namespace

std::unique_ptr<MidiSequencer> makeMidiSequencer(std::vector<std::filesystem::path> soundfonts) {
    return std::make_unique<FluidSequencer>(std::move(soundfonts));
}

}  // namespace vomakl::audio
