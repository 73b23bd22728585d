#pragma once
// Sound libraries are loaded when sound is first readied, not linked at start.

#include <dlfcn.h>

#include <span>

namespace vomakl::audio {

// The handle of the first of these libraries that loads (each tried in turn, with every
// symbol bound at once and kept local), or null when none does. Never closed.
void* openFirstLibrary(std::span<const char* const> names);

// Binds fn to the library's symbol of that name; false when the library has none.
template <typename Fn>
bool bindSymbol(void* handle, const char* name, Fn*& fn) {
    fn = reinterpret_cast<Fn*>(dlsym(handle, name));
    return fn != nullptr;
}

}  // namespace vomakl::audio
