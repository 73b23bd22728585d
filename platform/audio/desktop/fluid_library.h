#pragma once
// FluidSynth as the music uses it: the library's functions, loaded when first asked for,
// the synthesizer settings of the game's tunes, and the loader that reads a soundfont
// through a view (soundfont_subset.h). Shared by the sequencer and the offline renderer of
// the tests, so that both synthesize alike.

#include <fluidsynth.h>

namespace vomakl::audio {

struct Fluid {
#define VOMAKL_FLUID_FUNCTIONS(X)                                                          \
    X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setstr)                 \
    X(fluid_settings_setnum) X(fluid_settings_setint) X(new_fluid_synth) X(delete_fluid_synth) \
    X(fluid_synth_sfload) X(fluid_synth_system_reset) X(new_fluid_player)                   \
    X(delete_fluid_player) X(fluid_player_add_mem) X(fluid_player_play) X(fluid_player_stop) \
    X(fluid_player_seek) X(fluid_player_get_status) X(new_fluid_audio_driver)               \
    X(delete_fluid_audio_driver) X(fluid_set_log_function) X(new_fluid_defsfloader)         \
    X(fluid_sfloader_set_callbacks) X(fluid_synth_add_sfloader) X(fluid_synth_sfunload)     \
    X(fluid_synth_write_float)
#define VOMAKL_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    VOMAKL_FLUID_FUNCTIONS(VOMAKL_FLUID_POINTER)
#undef VOMAKL_FLUID_POINTER
};

// The library, loaded at the first call and kept for the run; null when it cannot be had.
const Fluid* fluidLibrary();

// New settings for the synthesizer of the tunes; null when they cannot be made.
fluid_settings_t* newMusicSettings(const Fluid& fl);

// Makes the synthesizer read soundfonts through views, whose names viewName gives; false
// when it cannot, and it reads plain files only.
bool addViewLoader(const Fluid& fl, fluid_settings_t* settings, fluid_synth_t* synth);

}  // namespace vomakl::audio
