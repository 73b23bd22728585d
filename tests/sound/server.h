#pragma once
// What the tests on the real sound path need: the toolkit's event loop, the sound server
// (found, or the test fails or is skipped as VOMAKL_SOUND_SERVER says), the streams it
// plays and a recording of what reached its default sink.
//
// scripts/test.sh starts a private PulseAudio server with a null sink and sets
// VOMAKL_SOUND_SERVER=required, so there a missing server fails these tests. A developer
// without a server sees them skipped, or leaves them out with `ctest -LE audio`.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/desktop/devices.h"

namespace vomakl::testing_fakes {

inline bool soundServerRunning() {
    return std::system("pactl info >/dev/null 2>&1") == 0;
}

inline bool soundServerRequired() {
    const char* v = std::getenv("VOMAKL_SOUND_SERVER");
    return v != nullptr && std::string(v) == "required";
}

#define VOMAKL_NEED_SOUND_SERVER()                                                         \
    do {                                                                                   \
        if (!::vomakl::testing_fakes::soundServerRunning()) {                              \
            if (::vomakl::testing_fakes::soundServerRequired()) {                          \
                FAIL() << "no sound server answers (pactl info), but VOMAKL_SOUND_SERVER " \
                          "says one was started for the tests";                            \
            }                                                                              \
            GTEST_SKIP() << "no sound server: start one as scripts/test.sh does, or run "  \
                            "ctest -LE audio";                                             \
        }                                                                                  \
    } while (false)

// The toolkit's application object, made once for the whole test process.
inline void ensureEventHost() {
    static audio::EventHost* host = new audio::EventHost;
    (void)host;
}

// Runs the event loop until done() holds; false if timeoutMs passed first.
inline bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
            return false;
        }
        audio::dispatchEventsFor(5);
    }
    return true;
}

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number of lines `pactl list short KIND` prints (-1 when it fails).
inline int serverListLines(const std::filesystem::path& scratch, const std::string& kind) {
    const auto list = scratch / (kind + ".txt");
    const std::string cmd = "pactl list short " + kind + " > '" + list.string() + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) {
        return -1;
    }
    const std::string text = readAll(list);
    int lines = 0;
    for (char c : text) {
        lines += c == '\n';
    }
    return lines;
}

// The number of streams the server plays right now.
inline int serverStreams(const std::filesystem::path& scratch) {
    return serverListLines(scratch, "sink-inputs");
}

// The number of recording streams connected to the server.
inline int recorders(const std::filesystem::path& scratch) {
    return serverListLines(scratch, "source-outputs");
}

// Records the default sink's monitor for a fixed time with parec, in the background; the
// recorder ends by itself.
class MonitorRecording {
  public:
    MonitorRecording(const std::filesystem::path& folder, int seconds)
        : raw_(folder / "monitor.raw"), done_(folder / "monitor.done") {
        const std::string cmd = "(timeout " + std::to_string(seconds) +
                                " parec -d @DEFAULT_MONITOR@ --raw --format=s16le "
                                "--rate=44100 --channels=2 > '" +
                                raw_.string() + "' 2>/dev/null; touch '" + done_.string() + "') &";
        started_ = std::system(cmd.c_str()) == 0;
        // Nothing may play before the recorder listens: on a busy machine it can take
        // seconds to connect, so wait for its stream to show on the server.
        const auto start = std::chrono::steady_clock::now();
        while (started_ && recorders(folder) < 1 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    // Waits for the recorder to end; then the peak and RMS of what it heard.
    bool finish(int timeoutMs) {
        const auto start = std::chrono::steady_clock::now();
        while (!std::filesystem::exists(done_)) {
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string bytes = readAll(raw_);
        samples_ = bytes.size() / 2;
        double sum = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                     static_cast<std::uint8_t>(bytes[i + 1]) << 8);
            peak_ = std::max(peak_, std::abs(int(s)));
            sum += double(s) * s;
        }
        rms_ = samples_ ? std::sqrt(sum / double(samples_)) : 0.0;
        return started_;
    }

    std::size_t samples() const { return samples_; }
    int peak() const { return peak_; }
    double rms() const { return rms_; }

  private:
    std::filesystem::path raw_, done_;
    bool started_ = false;
    std::size_t samples_ = 0;
    int peak_ = 0;
    double rms_ = 0;
};

// A 16-bit mono PCM file holding a 440 Hz tone.
inline std::string toneWav(double seconds, std::uint32_t rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        data += static_cast<char>(s & 0xFF);
        data += static_cast<char>((s >> 8) & 0xFF);
    }
    auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int k = 0; k < n; ++k) {
            s += static_cast<char>((v >> (8 * k)) & 0xFF);
        }
        return s;
    };
    const std::string fmt =
        le(1, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2);
    const std::string body =
        "WAVEfmt " + le(16, 4) + fmt + "data" + le(std::uint32_t(data.size()), 4) + data;
    return "RIFF" + le(std::uint32_t(body.size()), 4) + body;
}

}  // namespace vomakl::testing_fakes
