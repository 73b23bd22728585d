// Wave output on Qt Multimedia. Qt 6.4 drives QAudioSink on Linux straight through the
// PulseAudio client library, so any PulseAudio or PipeWire-Pulse server will do.
//
// One device plays one buffer in pull mode from a QBuffer over the caller's bytes. The
// sink turns idle once it has handed the last byte to the server, which is earlier than
// the moment the listener hears the end; so after the idle state the device waits until
// the sink's processed time covers the whole buffer, and only then reports the end, posted
// through the event loop. A watchdog makes sure a stalled server cannot keep the end from
// coming: a player that waits for it must never wait for ever.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>
#include <algorithm>

#include "platform/audio/devices.h"

namespace vomakl::audio {

namespace {

constexpr int DRAIN_POLL_MS = 5;
constexpr qint64 DRAIN_SLACK_MS = 2000;     // after idle, at most this much past the end
constexpr qint64 WATCHDOG_SLACK_MS = 5000;  // after the start, at most this much past it
constexpr qint64 MAX_BUFFER_MS = 2000;      // the server's buffer holds up to this much

QAudioFormat toQt(const PcmFormat& f) {
    QAudioFormat q;
    q.setSampleRate(static_cast<int>(f.samplesPerSec));
    q.setChannelCount(f.channels);
    // WAVE samples are little-endian, as Qt's are on every machine we run on; 8-bit PCM
    // is unsigned.
    switch (f.bitsPerSample) {
        case 8:
            q.setSampleFormat(QAudioFormat::UInt8);
            break;
        case 16:
            q.setSampleFormat(QAudioFormat::Int16);
            break;
        default:
            q.setSampleFormat(QAudioFormat::Int32);
            break;
    }
    return q;
}

class QtWaveDevice final : public WaveDevice {
  public:
    QtWaveDevice(std::uint32_t id, const QAudioDevice& device, const PcmFormat& format,
                 QObject* postbox, const WaveDoneSink* sink)
        : id_(id),
          device_(device),
          format_(format),
          qtFormat_(toQt(format)),
          postbox_(postbox),
          doneSink_(sink) {
        drainTimer_.setInterval(DRAIN_POLL_MS);
        QObject::connect(&drainTimer_, &QTimer::timeout, &context_, [this] { drainTick(); });
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, &context_, [this] { finish(); });
    }

    ~QtWaveDevice() override { stop(); }

    std::uint32_t id() const override { return id_; }

    WaveResult play(std::span<const std::uint8_t> buffer) override {
        if (started_) {
            return WAVE_ERROR;  // one buffer per device
        }
        started_ = true;
        const std::size_t block = format_.blockAlign;
        const std::size_t length = buffer.size() - buffer.size() % block;
        const qint64 bytesPerMs =
            std::max<qint64>(1, qint64(format_.samplesPerSec) * qint64(block) / 1000);
        durationUs_ = qint64(length / block) * 1000000 / qint64(format_.samplesPerSec);
        if (length == 0) {
            finish();  // nothing to hear: the end comes at once
            return WAVE_OK;
        }
        bytes_ = QByteArray::fromRawData(reinterpret_cast<const char*>(buffer.data()),
                                         static_cast<qsizetype>(length));
        source_ = std::make_unique<QBuffer>(&bytes_);
        source_->open(QIODevice::ReadOnly);
        audioSink_ = std::make_unique<QAudioSink>(device_, qtFormat_);
        // A short effect fits the server's buffer whole, so it plays on even while the
        // user-interface thread is busy.
        const qint64 maxBytes = MAX_BUFFER_MS * bytesPerMs;
        const qint64 want = std::min<qint64>(static_cast<qint64>(length), maxBytes);
        audioSink_->setBufferSize(want - want % qint64(block));
        QObject::connect(audioSink_.get(), &QAudioSink::stateChanged, &context_,
                         [this](QAudio::State s) { stateChanged(s); });
        clock_.start();
        audioSink_->start(source_.get());
        if (audioSink_->error() != QAudio::NoError || audioSink_->state() == QAudio::StoppedState) {
            stop();
            return WAVE_ERROR;
        }
        watchdog_.start(static_cast<int>(durationUs_ / 1000 + WATCHDOG_SLACK_MS));
        return WAVE_OK;
    }

    void reset() override {
        finished_ = true;  // a reset buffer's end is never reported
        stop();
    }

  private:
    void stateChanged(QAudio::State s) {
        if (finished_ || !audioSink_) {
            return;
        }
        if (s == QAudio::IdleState) {
            drainDeadlineMs_ = clock_.elapsed() + remainingMs() + DRAIN_SLACK_MS;
            drainTimer_.start();
            drainTick();
        } else if (s == QAudio::StoppedState) {
            finish();  // the server went away or refused the stream
        }
    }

    qint64 remainingMs() const {
        const qint64 done = audioSink_ ? audioSink_->processedUSecs() : durationUs_;
        return std::max<qint64>(0, durationUs_ - done) / 1000;
    }

    void drainTick() {
        if (finished_) {
            return;
        }
        if (remainingMs() <= 0 || clock_.elapsed() >= drainDeadlineMs_) {
            finish();
        }
    }

    // Posts the end once. The post goes to the output's mailbox, which outlives every
    // device, so the receiver may close this device as soon as it hears of the end.
    void finish() {
        if (finished_) {
            return;
        }
        finished_ = true;
        drainTimer_.stop();
        watchdog_.stop();
        const WaveDoneSink* sink = doneSink_;
        const std::uint32_t id = id_;
        QMetaObject::invokeMethod(
            postbox_, [sink, id] { (*sink)(WaveDone{id}); }, Qt::QueuedConnection);
    }

    void stop() {
        drainTimer_.stop();
        watchdog_.stop();
        if (audioSink_) {
            QObject::disconnect(audioSink_.get(), nullptr, &context_, nullptr);
            audioSink_->stop();
            audioSink_.reset();
        }
        source_.reset();
        bytes_.clear();
    }

    const std::uint32_t id_;
    const QAudioDevice device_;
    const PcmFormat format_;
    const QAudioFormat qtFormat_;
    QObject* const postbox_;
    const WaveDoneSink* const doneSink_;

    QObject context_;  // the receiver of the timers and the sink's signal
    QTimer drainTimer_;
    QTimer watchdog_;
    QElapsedTimer clock_;
    QByteArray bytes_;
    std::unique_ptr<QBuffer> source_;
    std::unique_ptr<QAudioSink> audioSink_;
    qint64 durationUs_ = 0;
    qint64 drainDeadlineMs_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

class QtWaveOutput final : public WaveOutput {
  public:
    explicit QtWaveOutput(WaveDoneSink sink) : sink_(std::move(sink)) {}

    WaveResult query(const PcmFormat& f) override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return WAVE_NO_DRIVER;
        }
        if (!isPlayablePcm(f) || !device.isFormatSupported(toQt(f))) {
            return WAVE_BAD_FORMAT;
        }
        return WAVE_OK;
    }

    WaveResult open(const PcmFormat& f, std::unique_ptr<WaveDevice>& device) override {
        if (!isPlayablePcm(f)) {
            return WAVE_BAD_FORMAT;
        }
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull()) {
            return WAVE_NO_DRIVER;
        }
        device = std::make_unique<QtWaveDevice>(nextId_++, output, f, &postbox_, &sink_);
        return WAVE_OK;
    }

  private:
    const WaveDoneSink sink_;
    QObject postbox_;  // declared after sink_, so it goes first and drops pending ends
    std::uint32_t nextId_ = 1;
};

}  // namespace

std::unique_ptr<WaveOutput> makeWaveOutput(WaveDoneSink sink) {
    return std::make_unique<QtWaveOutput>(std::move(sink));
}

}  // namespace vomakl::audio
