#pragma once
// The wave output of the platform, in the game's terms: ask whether the default output can
// play a PCM format, open it, play one buffer, learn when that buffer has been played,
// reset, close. Plain interfaces: the game's player is written against them, the desktop
// implementation (devices.h) sits on the sound server, tests use their own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace vomakl::audio {

// Result codes, numbered as the game's wave output has always numbered them.
enum WaveResult : int {
    WAVE_OK = 0,
    WAVE_ERROR = 1,          // any other failure
    WAVE_BAD_DEVICE_ID = 2,  // the device asked for does not exist
    WAVE_ALLOCATED = 4,      // the device is in use
    WAVE_NO_DRIVER = 6,      // there is no output at all (no sound server)
    WAVE_NO_MEMORY = 7,
    WAVE_BAD_FORMAT = 32,  // the output cannot play this format
};

// The fields of a WAVE file's "fmt " chunk, little-endian on disk.
struct PcmFormat {
    std::uint16_t formatTag = 0;  // 1 is PCM
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    bool operator==(const PcmFormat&) const = default;
};

inline constexpr std::uint16_t FORMAT_PCM = 1;

// True when the fields describe PCM that an output can take at all: tag 1, 1 to 32
// channels, a rate of 1 Hz to 384 kHz, 8, 16 or 32 bits, and a block of exactly one
// sample per channel. Anything else is WAVE_BAD_FORMAT whatever the device.
bool isPlayablePcm(const PcmFormat& f);

// The end of a buffer, as a message for the main window: which device played it. Every
// opened device has its own number, never 0 and never reused within a run.
struct WaveDone {
    std::uint32_t device = 0;
};

// Receives the end of a buffer. It is called from the event loop of the thread that opened
// the device, never from another thread and never from inside a call of WaveOutput or
// WaveDevice, so it may post the end to the main window or act on it at once.
using WaveDoneSink = std::function<void(const WaveDone&)>;

class WaveDevice {
  public:
    virtual ~WaveDevice() = default;  // closes the device; a playing buffer stops at once
    virtual std::uint32_t id() const = 0;
    // Starts playing one buffer in the format the device was opened with. The bytes must
    // stay valid until the end has been reported or the device is reset or closed. A
    // trailing part shorter than one block is not played.
    virtual WaveResult play(std::span<const std::uint8_t> buffer) = 0;
    // Stops at once. The buffer is no longer used and its end is never reported.
    virtual void reset() = 0;
};

class WaveOutput {
  public:
    virtual ~WaveOutput() = default;
    // Readies the output for the first sound without holding up the caller (the desktop's
    // loads its library and connects to the server on a thread of its own); query and open
    // wait for what it started, and make it themselves when nothing has.
    virtual void prepare() {}
    // WAVE_OK when the default output can play f, WAVE_BAD_FORMAT when it cannot, another
    // code when there is no output to ask.
    virtual WaveResult query(const PcmFormat& f) = 0;
    // Opens the default output for f; on WAVE_OK, device holds the new device.
    virtual WaveResult open(const PcmFormat& f, std::unique_ptr<WaveDevice>& device) = 0;
};

}  // namespace vomakl::audio
