#pragma once
// Why a WAV file could not be played, one value per step of the effect player that can
// fail, each with the text the player reports with /T.

#include <string>

namespace vomakl {

enum class WaveFault {
    NONE,
    OPEN,              // the file cannot be opened
    NOT_WAVE,          // no RIFF chunk of form WAVE
    NO_FORMAT,         // no "fmt " chunk inside it
    FORMAT_SHORT,      // the "fmt " chunk cannot be read whole, or holds no whole format
    NOT_PCM,           // the format tag is not 1
    CANNOT_PLAY,       // the output cannot play the format
    NO_DATA,           // no "data" chunk after the "fmt " chunk
    EMPTY_DATA,        // the "data" chunk is empty
    DEVICE_ID,         // opening the output: bad device id
    DEVICE_ALLOCATED,  // opening the output: in use
    DEVICE_MEMORY,     // opening the output: no memory
    DEVICE_OPEN,       // opening the output: any other failure
    DATA_MEMORY,       // no memory for the samples
    DATA_SHORT,        // the "data" chunk cannot be read whole
    OUTPUT,            // the output refused the buffer
};

// The report's text, CP932. NONE has none.
const std::string& faultText(WaveFault f);

}  // namespace vomakl
