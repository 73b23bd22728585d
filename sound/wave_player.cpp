#include "sound/wave_player.h"

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

const std::string& waveWarningCaption() {
    return "ＷＡＶＥ出力警告"_sj;
}

WavePlayer::WavePlayer(audio::WaveOutput& output, WaitPump& pump, WaveWarnings& warnings,
                       SoundFolders folders, bool reportWaveErrors)
    : output_(output),
      pump_(pump),
      warnings_(warnings),
      folders_(std::move(folders)),
      reportWaveErrors_(reportWaveErrors) {}

WavePlayer::~WavePlayer() {
    close();
}

void WavePlayer::setWavName(std::string_view cp932) {
    wavName_ = text::cutBytes(cp932.substr(0, cp932.find('\0')), WAV_NAME_MAX);
    wavNameFromPeer_ = false;
}

void WavePlayer::setPeerWavName(std::string_view cp932) {
    setWavName(cp932);
    wavNameFromPeer_ = true;
}

void WavePlayer::playEffect(int n, bool soundOn) {
    if (!soundOn || !waveEnabled_ || closed_) {
        return;
    }
    while (wavePlaying_) {
        if (!pump_.dispatchWaiting()) {
            return;
        }
    }
    // A handler run during the wait may have closed the player or had a failure reported.
    if (!waveEnabled_ || closed_) {
        return;
    }
    const WaveFault f = start(pathOf(n));
    if (f != WaveFault::NONE) {
        report(f);
    }
}

std::filesystem::path WavePlayer::pathOf(int n) const {
    if (n != EFFECT_WAV_NAME) {
        return folders_.data / ("koma" + std::to_string(n) + ".wav");
    }
    // The name is game text; the file system's names are UTF-8.
    const std::string name = text::toUtf8(wavName_);
    const bool hasFolder = name.find('/') != std::string::npos;
    if (wavNameFromPeer_) {
        if (hasFolder || name.find('\\') != std::string::npos || name.empty() || name == "." ||
            name == "..") {
            return {};
        }
        // A symlink the peer left in the shared folder would lead outside it.
        std::error_code ec;
        if (std::filesystem::is_symlink(folders_.shared / name, ec)) {
            return {};
        }
        return folders_.shared / name;
    }
    if (name.empty()) {
        return {};
    }
    return hasFolder ? std::filesystem::path(name) : folders_.shared / name;
}

// Steps 4 to 21 of a request. Whatever was acquired is released on the way out of a
// failed step: the file, the samples and the device close with their owners.
WaveFault WavePlayer::start(const std::filesystem::path& path) {
    FileSource file;
    if (path.empty() || !file.open(path)) {
        return WaveFault::OPEN;
    }
    WaveReader reader(file);
    if (const WaveFault f = reader.findWave(); f != WaveFault::NONE) {
        return f;
    }
    audio::PcmFormat format;
    if (const WaveFault f = reader.readFormat(format); f != WaveFault::NONE) {
        return f;
    }
    // Without any output there is nothing to ask; the open below then fails.
    if (output_.query(format) == audio::WAVE_BAD_FORMAT) {
        return WaveFault::CANNOT_PLAY;
    }
    std::uint32_t size = 0;
    if (const WaveFault f = reader.findData(size); f != WaveFault::NONE) {
        return f;
    }
    std::unique_ptr<audio::WaveDevice> device;
    switch (output_.open(format, device)) {
        case audio::WAVE_OK:
            break;
        case audio::WAVE_BAD_DEVICE_ID:
            return WaveFault::DEVICE_ID;
        case audio::WAVE_ALLOCATED:
            return WaveFault::DEVICE_ALLOCATED;
        case audio::WAVE_NO_MEMORY:
            return WaveFault::DEVICE_MEMORY;
        default:
            return WaveFault::DEVICE_OPEN;
    }
    WaveData data;
    if (const WaveFault f = reader.readData(data); f != WaveFault::NONE) {
        return f;
    }
    if (device->play(data.view()) != audio::WAVE_OK) {
        return WaveFault::OUTPUT;
    }
    device_ = std::move(device);
    data_ = std::move(data);
    wavePlaying_ = true;
    return WaveFault::NONE;
}

void WavePlayer::report(WaveFault f) {
    if (!reportWaveErrors_) {
        return;
    }
    // Switched off before the box opens: a request dispatched by the box's own message
    // loop plays nothing and reports nothing, so the report comes once per run.
    waveEnabled_ = false;
    warnings_.showWaveWarning(faultText(f));
}

void WavePlayer::soundDone(const audio::WaveDone& done) {
    if (!device_ || done.device != device_->id()) {
        return;
    }
    device_.reset();
    data_ = WaveData{};
    wavePlaying_ = false;
}

void WavePlayer::close() {
    closed_ = true;
    if (device_) {
        device_->reset();
        device_.reset();
    }
    data_ = WaveData{};
    wavePlaying_ = false;
}

}  // namespace vomakl
