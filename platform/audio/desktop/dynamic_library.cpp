/*
 * Tries library names in the caller's order, so the preferred one must come first; a failed load
 * just moves on.
 */
#include "platform/audio/desktop/dynamic_library.h"

#include <dlfcn.h>

namespace vomakl::audio {

void* openFirstLibrary(std::span<const char* const> names) {
    for (const char* name : names) {
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL); handle != nullptr) {
            return handle;
        }
    }
    return nullptr;
}

}  // namespace vomakl::audio
