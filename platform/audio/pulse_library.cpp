/*
 * Loads the PulseAudio client library with dlopen and fills one table of function pointers from
 * it. The first call does the work and later calls return the same pointer, null included, so a
 * failed load is not tried again.
 */
#include "platform/audio/pulse_library.h"

#include <dlfcn.h>

#include <array>

namespace vomakl::audio {

namespace {

constexpr std::array<const char*, 2> LIBRARY_NAMES{"libpulse.so.0", "libpulse.so"};

}  // namespace

const PulseLibrary* pulseLibrary() {
    // A function-local constant, made once (thread-safe) and never changed afterwards.
    static const PulseLibrary* const loaded = []() -> const PulseLibrary* {
        void* handle = nullptr;
        // The versioned name is tried first, and the first name that loads ends the search.
        for (const char* name : LIBRARY_NAMES) {
            handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (handle != nullptr) {
                break;
            }
        }
        if (handle == nullptr) {
            return nullptr;
        }
        static PulseLibrary p;
        bool complete = true;
// Each lookup runs even after one has failed, but a single missing function makes the whole result
// null.
#define VOMAKL_PULSE_LOOKUP(name)                                      \
    p.name = reinterpret_cast<decltype(p.name)>(dlsym(handle, #name)); \
    complete = complete && p.name != nullptr;
        VOMAKL_PULSE_FUNCTIONS(VOMAKL_PULSE_LOOKUP)
#undef VOMAKL_PULSE_LOOKUP
        return complete ? &p : nullptr;
    }();
    return loaded;
}

}  // namespace vomakl::audio
