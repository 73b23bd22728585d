/*
 * Fills one table of PulseAudio function pointers by name from the first library that opens, and
 * hands it out only when every lookup succeeded, so callers check one pointer for null.
 */
#include "platform/audio/desktop/pulse_library.h"

#include <array>

#include "platform/audio/desktop/dynamic_library.h"

namespace vomakl::audio {

namespace {

constexpr std::array<const char*, 2> LIBRARY_NAMES{"libpulse.so.0", "libpulse.so"};

}  // namespace

const PulseLibrary* pulseLibrary() {
    // A function-local constant, made once (thread-safe) and never changed afterwards.
    static const PulseLibrary* const loaded = []() -> const PulseLibrary* {
        void* handle = openFirstLibrary(LIBRARY_NAMES);
        if (handle == nullptr) {
            return nullptr;
        }
        static PulseLibrary p;
        bool complete = true;
// The lookup stands left of the && so that it still runs for the remaining names after one has
// failed.
#define VOMAKL_PULSE_LOOKUP(name) complete = bindSymbol(handle, #name, p.name) && complete;
        VOMAKL_PULSE_FUNCTIONS(VOMAKL_PULSE_LOOKUP)
#undef VOMAKL_PULSE_LOOKUP
        return complete ? &p : nullptr;
    }();
    return loaded;
}

}  // namespace vomakl::audio
