// Feeds arbitrary bytes to the WAVE reader as a file's content. Whatever it accepts must be
// PCM whose samples lie inside the input.

#include <cstdint>
#include <cstdlib>

#include "sound/riff.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vomakl::MemorySource source({data, size});
    vomakl::audio::PcmFormat format;
    vomakl::WaveData wave;
    if (vomakl::readWave(source, format, wave) == vomakl::WaveFault::NONE) {
        if (format.formatTag != vomakl::audio::FORMAT_PCM || wave.size == 0 || wave.size > size ||
            !wave.bytes) {
            std::abort();
        }
    } else if (wave.bytes) {
        std::abort();
    }
    return 0;
}
