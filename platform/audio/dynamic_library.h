#pragma once
// Sound libraries are loaded when sound is first readied, not linked at start.

#include <span>

namespace vomakl::audio {

// The handle of the first of these libraries that loads (each tried in turn, with every
// symbol bound at once and kept local), or null when none does. Never closed.
void* openFirstLibrary(std::span<const char* const> names);

}  // namespace vomakl::audio
