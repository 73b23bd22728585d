#include "platform/audio/desktop/fluid_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/audio/desktop/dynamic_library.h"
#include "platform/audio/soundfont_subset.h"

namespace vomakl::audio {

namespace {

// The library's names, newest interface first.
constexpr std::array<const char*, 3> LIBRARY_NAMES{"libfluidsynth.so.3", "libfluidsynth.so.2",
                                                   "libfluidsynth.so"};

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
        Selection keep;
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

}  // namespace

const Fluid* fluidLibrary() {
    static const Fluid* const loaded = []() -> const Fluid* {
        void* handle = openFirstLibrary(LIBRARY_NAMES);
        if (handle == nullptr) {
            return nullptr;
        }
        static Fluid f;
        bool complete = true;
#define VOMAKL_FLUID_LOOKUP(name) complete = bindSymbol(handle, #name, f.name) && complete;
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

fluid_settings_t* newMusicSettings(const Fluid& fl) {
    fluid_settings_t* settings = fl.new_fluid_settings();
    if (settings == nullptr) {
        return nullptr;
    }
    fl.fluid_settings_setstr(settings, "audio.pulseaudio.media-role", "game");
    // The library's default gain leaves a General MIDI tune far below an effect's level.
    fl.fluid_settings_setnum(settings, "synth.gain", 0.5);
    // A tune needs no low latency; long periods cut the synthesizer's wake-ups, and with
    // them most of the processor time it takes.
    fl.fluid_settings_setint(settings, "audio.period-size", 1024);
    fl.fluid_settings_setint(settings, "audio.periods", 4);
    // A tune uses a handful of instruments: their samples are read when it selects them,
    // not the whole soundfont.
    fl.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // Our tunes sound a few notes at once; every voice the synthesizer keeps costs memory.
    fl.fluid_settings_setint(settings, "synth.polyphony", 64);
    return settings;
}

bool addViewLoader(const Fluid& fl, fluid_settings_t* settings, fluid_synth_t* synth) {
    fluid_sfloader_t* loader = fl.new_fluid_defsfloader(settings);
    if (loader == nullptr) {
        return false;
    }
    fl.fluid_sfloader_set_callbacks(loader, viewOpen, viewRead, viewSeek, viewTell, viewClose);
    fl.fluid_synth_add_sfloader(synth, loader);
    return true;
}

}  // namespace vomakl::audio
