/*
 * Lets tests run the sound players without any hardware and read back what was asked, in order.
 * The output and the sequencer write each request to a text log and answer with results that the
 * test can set beforehand. Wave devices write to the log of the output that made them, so the
 * output must outlive its devices. The pump passes each wait to a function of the test, which can
 * deliver an end or report a quit at a chosen call.
 */
#pragma once
// Stand-ins for the platform's sound devices and the screen's wait pump, which log what the
// players ask of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/midi_out.h"
#include "platform/audio/wave_out.h"
#include "sound/wave_player.h"

namespace vomakl::testing_fakes {

// Device and output refer to each other, so the device's members that use the output are defined
// after both classes.
class FakeWaveOutput;

class FakeWaveDevice final : public audio::WaveDevice {
  public:
    FakeWaveDevice(std::uint32_t id, FakeWaveOutput& output) : id_(id), output_(output) {}
    ~FakeWaveDevice() override;
    std::uint32_t id() const override { return id_; }
    audio::WaveResult play(std::span<const std::uint8_t> buffer) override;
    void reset() override;

  private:
    std::uint32_t id_;
    FakeWaveOutput& output_;
};

class FakeWaveOutput final : public audio::WaveOutput {
  public:
    audio::WaveResult query(const audio::PcmFormat& f) override {
        log.push_back("query");
        lastFormat = f;
        return queryResult;
    }
    audio::WaveResult open(const audio::PcmFormat&,
                           std::unique_ptr<audio::WaveDevice>& device) override {
        log.push_back("open");
        if (openResult != audio::WAVE_OK) {
            // A refused open leaves the caller's pointer alone and uses up no device number, but
            // the attempt is still in the log.
            return openResult;
        }
        device = std::make_unique<FakeWaveDevice>(nextId++, *this);
        ++liveDevices;
        return audio::WAVE_OK;
    }

    audio::WaveResult queryResult = audio::WAVE_OK;
    audio::WaveResult openResult = audio::WAVE_OK;
    audio::WaveResult playResult = audio::WAVE_OK;
    std::vector<std::string> log;
    std::vector<std::vector<std::uint8_t>> buffers;  // every buffer played
    audio::PcmFormat lastFormat;
    // Raised by a successful open and lowered by the device's destructor, so 0 means that every
    // device has been released.
    int liveDevices = 0;
    std::uint32_t nextId = 1;
};

// There is no close call on a device: destroying it is the close, and is logged as such.
inline FakeWaveDevice::~FakeWaveDevice() {
    output_.log.push_back("close " + std::to_string(id_));
    --output_.liveDevices;
}

inline audio::WaveResult FakeWaveDevice::play(std::span<const std::uint8_t> buffer) {
    // Four bytes played on device 1 are logged as "play 1 4".
    output_.log.push_back("play " + std::to_string(id_) + " " + std::to_string(buffer.size()));
    // The bytes are copied, since a span does not keep the caller's buffer alive.
    output_.buffers.emplace_back(buffer.begin(), buffer.end());
    return output_.playResult;
}

inline void FakeWaveDevice::reset() {
    output_.log.push_back("reset " + std::to_string(id_));
}

// A pump whose every dispatch runs the test's script; without one it reports a quit.
class ScriptedPump final : public WaitPump {
  public:
    bool dispatchWaiting() override {
        ++calls;
        return script ? script(calls) : false;
    }
    std::function<bool(int call)> script;
    int calls = 0;
};

class FakeSequencer final : public audio::MidiSequencer {
  public:
    int open(const std::filesystem::path& file, std::uint32_t& device) override {
        // Only the file name is logged, which keeps expected logs free of folders. The full path
        // goes to opened, even when the open then fails.
        log.push_back("open " + file.filename().string());
        opened.push_back(file);
        if (openResult != audio::MIDI_OK) {
            return openResult;
        }
        device = nextId++;
        return audio::MIDI_OK;
    }
    int play(std::uint32_t device) override {
        log.push_back("play " + std::to_string(device));
        return playResult;
    }
    int close(std::uint32_t device) override {
        log.push_back("close " + std::to_string(device));
        // Device 0 is refused whatever closeResult says. Numbers are given out from 1, so 0 can
        // stand for no tune.
        return device == 0 ? audio::MIDI_INVALID_DEVICE : closeResult;
    }

    int openResult = audio::MIDI_OK;
    int playResult = audio::MIDI_OK;
    int closeResult = audio::MIDI_OK;
    std::vector<std::string> log;
    std::vector<std::filesystem::path> opened;
    std::uint32_t nextId = 1;
};

}  // namespace vomakl::testing_fakes
