/*
 * Returns a fixed list of absolute candidate paths, built anew at each call; whether any of them
 * exists is not checked, so a caller must expect misses.
 */
#include "platform/audio/midi_out.h"

namespace vomakl::audio {

std::vector<std::filesystem::path> usualSoundfonts() {
    return {
        "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/soundfonts/default.sf3",    "/usr/local/share/soundfonts/default.sf2",
    };
}

}  // namespace vomakl::audio
