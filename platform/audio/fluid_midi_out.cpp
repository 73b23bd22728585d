// The MIDI sequencer on FluidSynth. The synthesizer and its soundfont are made on a thread
// of their own when the sequencer is readied (at the start of a match), or else by the
// first open, and kept for the run. Only the samples of the instruments a tune selects are
// read from the soundfont, when it selects them. The audio stream exists only from play to
// close, so a tune that has ended holds the server's output until the device is closed,
// and a closed one holds nothing.
//
// The synthesizer reads the soundfont through a view of it holding only the presets the
// game's tunes select (soundfont_subset.h): a full General MIDI set would cost megabytes of
// records for instruments never played. A tune selecting others has the font loaded again
// with them.
//
// The library itself, with the thirty-odd libraries it pulls in, is loaded with the
// synthesizer: linked into the program it would slow every start for music that plays at
// most once, at the end of a match.

#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "platform/audio/devices.h"
#include "platform/audio/dynamic_library.h"
#include "platform/audio/soundfont_subset.h"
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
    X(fluid_set_log_function) X(new_fluid_defsfloader) X(fluid_sfloader_set_callbacks)     \
    X(fluid_synth_add_sfloader) X(fluid_synth_sfunload)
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

// A soundfont view open for the synthesizer (its file callbacks below).
struct ViewFile {
    int fd = -1;
    std::vector<ViewPiece> pieces;
    std::uint64_t size = 0;
    std::uint64_t pos = 0;
};

void* viewOpen(const char* name) {
    try {
        std::filesystem::path path;
        std::set<PresetId> keep;
        if (!parseViewName(name, path, keep)) {
            return nullptr;
        }
        auto pieces = soundfontView(path, keep);
        if (!pieces && !keep.empty()) {
            // A font this code cannot cut is still given whole.
            pieces = soundfontView(path, {});
        }
        if (!pieces) {
            return nullptr;
        }
        auto view = std::make_unique<ViewFile>();
        view->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (view->fd < 0) {
            return nullptr;
        }
        view->pieces = std::move(*pieces);
        for (const ViewPiece& p : view->pieces) {
            view->size += p.size();
        }
        return view.release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

int viewRead(void* buffer, fluid_long_long_t count, void* handle) {
    auto* view = static_cast<ViewFile*>(handle);
    if (count < 0 || static_cast<std::uint64_t>(count) > view->size - view->pos) {
        return FLUID_FAILED;
    }
    auto* out = static_cast<char*>(buffer);
    std::uint64_t left = static_cast<std::uint64_t>(count);
    std::uint64_t start = 0;
    for (const ViewPiece& p : view->pieces) {
        const std::uint64_t size = p.size();
        if (left > 0 && view->pos < start + size) {
            const std::uint64_t within = view->pos - start;
            const std::uint64_t n = std::min(left, size - within);
            if (p.length == 0) {
                std::memcpy(out, p.bytes.data() + within, n);
            } else {
                for (std::uint64_t done = 0; done < n;) {
                    const ssize_t r = ::pread(view->fd, out + done, n - done,
                                              static_cast<off_t>(p.fileOffset + within + done));
                    if (r <= 0) {
                        return FLUID_FAILED;
                    }
                    done += static_cast<std::uint64_t>(r);
                }
            }
            out += n;
            left -= n;
            view->pos += n;
        }
        start += size;
    }
    return left == 0 ? FLUID_OK : FLUID_FAILED;
}

int viewSeek(void* handle, fluid_long_long_t offset, int origin) {
    auto* view = static_cast<ViewFile*>(handle);
    fluid_long_long_t base = 0;
    if (origin == SEEK_CUR) {
        base = static_cast<fluid_long_long_t>(view->pos);
    } else if (origin == SEEK_END) {
        base = static_cast<fluid_long_long_t>(view->size);
    } else if (origin != SEEK_SET) {
        return FLUID_FAILED;
    }
    const fluid_long_long_t to = base + offset;
    if (to < 0 || static_cast<std::uint64_t>(to) > view->size) {
        return FLUID_FAILED;
    }
    view->pos = static_cast<std::uint64_t>(to);
    return FLUID_OK;
}

fluid_long_long_t viewTell(void* handle) {
    return static_cast<fluid_long_long_t>(static_cast<ViewFile*>(handle)->pos);
}

int viewClose(void* handle) {
    auto* view = static_cast<ViewFile*>(handle);
    ::close(view->fd);
    delete view;
    return FLUID_OK;
}

// The presets the tunes select; empty (the whole font) when one of them cannot be read.
std::set<PresetId> presetsOfTunes(const std::vector<std::filesystem::path>& tunes) {
    std::set<PresetId> all;
    for (const auto& file : tunes) {
        std::string tune;
        if (!files::readWholeFile(file.string(), MAX_TUNE_BYTES, tune, nullptr)) {
            return {};
        }
        const std::set<PresetId> some = presetsOfTune(tune);
        if (some.empty()) {
            return {};
        }
        all.insert(some.begin(), some.end());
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
            ensureSynth(presetsOfTunes(tunes));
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
        if (const int r = ensureSynth(presetsOfTune(tune)); r != MIDI_OK) {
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

    // A synthesizer whose font holds at least the presets in wanted (all when it is empty).
    int ensureSynth(const std::set<PresetId>& wanted) {
        if (synth_ != nullptr) {
            if (presets_.empty() ||
                (!wanted.empty() && std::includes(presets_.begin(), presets_.end(),
                                                  wanted.begin(), wanted.end()))) {
                return MIDI_OK;
            }
            std::set<PresetId> more;
            if (!wanted.empty()) {
                more = presets_;
                more.insert(wanted.begin(), wanted.end());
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
        if (fluid_sfloader_t* loader = fl_->new_fluid_defsfloader(settings_); loader != nullptr) {
            fl_->fluid_sfloader_set_callbacks(loader, viewOpen, viewRead, viewSeek, viewTell,
                                              viewClose);
            fl_->fluid_synth_add_sfloader(synth_, loader);
            viewLoader_ = true;
        }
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
    bool loadFont(const std::filesystem::path& font, const std::set<PresetId>& keep) {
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
    std::set<PresetId> presets_;  // those of the loaded font; empty when it is whole
    std::uint32_t device_ = 0;
    std::uint32_t nextId_ = 1;
    std::thread preparing_;
};

}  // namespace

std::unique_ptr<MidiSequencer> makeMidiSequencer(std::vector<std::filesystem::path> soundfonts) {
    return std::make_unique<FluidSequencer>(std::move(soundfonts));
}

}  // namespace vomakl::audio
