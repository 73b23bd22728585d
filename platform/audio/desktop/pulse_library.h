#pragma once
// The PulseAudio client library, loaded when the sound is first readied rather than linked
// into the program: it pulls in a dozen codec and helper libraries that no start needs.
// Only the functions the wave output uses are looked up.

#include <pulse/pulseaudio.h>

namespace vomakl::audio {

struct PulseLibrary {
#define VOMAKL_PULSE_FUNCTIONS(X)                                                                \
    X(pa_threaded_mainloop_new)                                                                  \
    X(pa_threaded_mainloop_free) X(pa_threaded_mainloop_start) X(pa_threaded_mainloop_stop)      \
        X(pa_threaded_mainloop_lock) X(pa_threaded_mainloop_unlock) X(pa_threaded_mainloop_wait) \
            X(pa_threaded_mainloop_signal) X(pa_threaded_mainloop_get_api) X(pa_context_new)     \
                X(pa_context_unref) X(pa_context_connect) X(pa_context_disconnect)               \
                    X(pa_context_get_state) X(pa_context_set_state_callback) X(pa_stream_new)    \
                        X(pa_stream_unref) X(pa_stream_connect_playback) X(pa_stream_disconnect) \
                            X(pa_stream_get_state) X(pa_stream_set_state_callback)               \
                                X(pa_stream_set_write_callback) X(pa_stream_write)               \
                                    X(pa_stream_writable_size) X(pa_stream_drain)                \
                                        X(pa_operation_unref)
#define VOMAKL_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    VOMAKL_PULSE_FUNCTIONS(VOMAKL_PULSE_POINTER)
#undef VOMAKL_PULSE_POINTER
};

// The library, loaded at the first call and kept for the run; null when it cannot be had.
// Safe to call from any thread.
const PulseLibrary* pulseLibrary();

}  // namespace vomakl::audio
