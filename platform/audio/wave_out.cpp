/*
 * Checks a PCM format field by field, refusing at the first that does not fit; avgBytesPerSec is
 * not looked at.
 */
#include "platform/audio/wave_out.h"

namespace vomakl::audio {

bool isPlayablePcm(const PcmFormat& f) {
    if (f.formatTag != FORMAT_PCM || f.channels < 1 || f.channels > 32) {
        return false;
    }
    if (f.samplesPerSec < 1 || f.samplesPerSec > 384000) {
        return false;
    }
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 32) {
        return false;
    }
    // 16-bit stereo needs 2 * (16 / 8) = 4.
    return f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

}  // namespace vomakl::audio
