// Wave output straight on the PulseAudio client library (any PulseAudio or PipeWire-Pulse
// server). The library and the connection to the server are made by a thread of their own
// when the output is readied, so neither the start of the program nor the first click waits
// for them; a query or open before that makes them itself.
//
// One device plays one buffer on a stream of its own: the bytes are written as the server
// asks for them, then the stream is drained, and the end of the drain (the server has
// played the last sample) is posted to the event loop of the user-interface thread. A
// watchdog there makes sure a stalled server cannot keep the end from coming: a player that
// waits for it must never wait for ever.

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/audio/desktop/devices.h"
#include "platform/audio/desktop/pulse_library.h"

namespace vomakl::audio {

namespace {

// The latency asked of the server. Low, so the sink plays a new effect at once instead of
// mixing it into what it has rendered ahead; the bytes are fed from the server's thread, so
// a busy user-interface thread cannot starve them.
constexpr std::uint32_t LATENCY_MS = 40;
constexpr int WATCHDOG_SLACK_MS = 5000;  // after the start, at most this much past the end
constexpr std::uint32_t DEFAULT = static_cast<std::uint32_t>(-1);

// The threaded main loop and the context on it; alive while the server is there.
class Connection {
  public:
    // Null when the library is missing or no server answers (it is never started).
    static std::shared_ptr<Connection> open() {
        const PulseLibrary* pa = pulseLibrary();
        if (pa == nullptr) {
            return nullptr;
        }
        auto c = std::shared_ptr<Connection>(new Connection(*pa));
        return c->connect() ? c : nullptr;
    }

    ~Connection() {
        if (loop_ == nullptr) {
            return;
        }
        if (running_) {
            pa_.pa_threaded_mainloop_stop(loop_);
        }
        if (context_ != nullptr) {
            pa_.pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_.pa_context_disconnect(context_);
            pa_.pa_context_unref(context_);
        }
        pa_.pa_threaded_mainloop_free(loop_);
    }

    bool alive() {
        lock();
        const bool ready = pa_.pa_context_get_state(context_) == PA_CONTEXT_READY;
        unlock();
        return ready;
    }

    void lock() { pa_.pa_threaded_mainloop_lock(loop_); }
    void unlock() { pa_.pa_threaded_mainloop_unlock(loop_); }
    void wait() { pa_.pa_threaded_mainloop_wait(loop_); }
    void signal() { pa_.pa_threaded_mainloop_signal(loop_, 0); }

    const PulseLibrary& pa_;
    pa_context* context_ = nullptr;

  private:
    explicit Connection(const PulseLibrary& pa) : pa_(pa) {}

    bool connect() {
        loop_ = pa_.pa_threaded_mainloop_new();
        if (loop_ == nullptr) {
            return false;
        }
        context_ = pa_.pa_context_new(pa_.pa_threaded_mainloop_get_api(loop_), "VomakL");
        if (context_ == nullptr || pa_.pa_threaded_mainloop_start(loop_) < 0) {
            return false;
        }
        running_ = true;
        lock();
        pa_.pa_context_set_state_callback(
            context_, [](pa_context*, void* self) { static_cast<Connection*>(self)->signal(); },
            this);
        // Never start a server: without one there is no output.
        bool ready =
            pa_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
        while (ready) {
            const pa_context_state_t s = pa_.pa_context_get_state(context_);
            if (s == PA_CONTEXT_READY) {
                break;
            }
            ready = PA_CONTEXT_IS_GOOD(s);
            if (ready) {
                wait();
            }
        }
        unlock();
        return ready;
    }

    pa_threaded_mainloop* loop_ = nullptr;
    bool running_ = false;
};

pa_sample_format_t sampleFormat(std::uint16_t bits) {
    switch (bits) {
        case 8:
            return PA_SAMPLE_U8;  // 8-bit WAVE samples are unsigned
        case 16:
            return PA_SAMPLE_S16LE;
        default:
            return PA_SAMPLE_S32LE;
    }
}

// What the output's devices post their ends to; gone with the output.
struct Mailbox {
    WaveDoneSink sink;
};

class PulseDevice final : public WaveDevice {
  public:
    PulseDevice(std::uint32_t id, std::shared_ptr<Connection> connection, const PcmFormat& f,
                std::weak_ptr<Mailbox> mailbox)
        : id_(id), connection_(std::move(connection)), format_(f), mailbox_(std::move(mailbox)) {
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, &context_, [this] { postEnd(); });
    }

    ~PulseDevice() override { stop(); }

    std::uint32_t id() const override { return id_; }

    WaveResult play(std::span<const std::uint8_t> buffer) override {
        if (started_) {
            return WAVE_ERROR;  // one buffer per device
        }
        started_ = true;
        const std::size_t block = format_.blockAlign;
        const std::size_t length = buffer.size() - buffer.size() % block;
        if (length == 0) {
            postEnd();  // nothing to hear: the end comes at once
            return WAVE_OK;
        }
        bytes_ = buffer.first(length);
        const pa_sample_spec samples{sampleFormat(format_.bitsPerSample), format_.samplesPerSec,
                                  static_cast<std::uint8_t>(format_.channels)};
        const std::uint64_t perSecond = std::uint64_t(format_.samplesPerSec) * block;
        const std::uint64_t most = perSecond * LATENCY_MS / 1000 / block * block;
        const pa_buffer_attr attr{
            DEFAULT, static_cast<std::uint32_t>(std::clamp<std::uint64_t>(most, block, length)),
            DEFAULT, DEFAULT, DEFAULT};
        Connection& c = *connection_;
        c.lock();
        stream_ = c.pa_.pa_stream_new(c.context_, "VomakL", &samples, nullptr);
        bool ok = stream_ != nullptr;
        if (ok) {
            c.pa_.pa_stream_set_state_callback(stream_, &PulseDevice::stateChanged, this);
            c.pa_.pa_stream_set_write_callback(stream_, &PulseDevice::writable, this);
            ok = c.pa_.pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY,
                                                  nullptr, nullptr) >= 0;
        }
        while (ok) {
            const pa_stream_state_t s = c.pa_.pa_stream_get_state(stream_);
            if (s == PA_STREAM_READY) {
                break;
            }
            ok = PA_STREAM_IS_GOOD(s);
            if (ok) {
                c.wait();
            }
        }
        c.unlock();
        if (!ok) {
            stop();
            return WAVE_ERROR;
        }
        const auto ms = static_cast<int>(std::uint64_t(length) * 1000 / perSecond);
        watchdog_.start(ms + WATCHDOG_SLACK_MS);
        return WAVE_OK;
    }

    void reset() override {
        cancelled_->store(true);  // a reset buffer's end is never reported
        stop();
    }

  private:
    // The server's thread, with the main loop locked.
    static void stateChanged(pa_stream* s, void* self) {
        auto* d = static_cast<PulseDevice*>(self);
        const pa_stream_state_t state = d->connection_->pa_.pa_stream_get_state(s);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
            d->postEnd();  // the server went away or refused the stream
        }
        d->connection_->signal();
    }

    static void writable(pa_stream* s, std::size_t want, void* self) {
        auto* d = static_cast<PulseDevice*>(self);
        const PulseLibrary& pa = d->connection_->pa_;
        const std::size_t n = std::min(want, d->bytes_.size() - d->written_);
        if (n > 0) {
            // Copied by the library: the caller's bytes are not needed once written.
            pa.pa_stream_write(s, d->bytes_.data() + d->written_, n, nullptr, 0, PA_SEEK_RELATIVE);
            d->written_ += n;
        }
        if (d->written_ == d->bytes_.size() && !d->draining_) {
            d->draining_ = true;
            pa_operation* o = pa.pa_stream_drain(s, &PulseDevice::drained, self);
            if (o != nullptr) {
                pa.pa_operation_unref(o);
            }
        }
    }

    static void drained(pa_stream*, int, void* self) { static_cast<PulseDevice*>(self)->postEnd(); }

    // Once, from either thread: the end goes to the user-interface thread's event loop, and
    // is dropped there if the device was reset or the output has gone meanwhile.
    void postEnd() {
        if (reported_.exchange(true)) {
            return;
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) {
            return;
        }
        QMetaObject::invokeMethod(
            app,
            [mailbox = mailbox_, cancelled = cancelled_, id = id_] {
                const std::shared_ptr<Mailbox> m = mailbox.lock();
                if (m && !cancelled->load()) {
                    m->sink(WaveDone{id});
                }
            },
            Qt::QueuedConnection);
    }

    void stop() {
        watchdog_.stop();
        if (stream_ == nullptr) {
            return;
        }
        Connection& c = *connection_;
        c.lock();
        c.pa_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        c.pa_.pa_stream_set_write_callback(stream_, nullptr, nullptr);
        c.pa_.pa_stream_disconnect(stream_);  // also cancels the drain and its callback
        c.pa_.pa_stream_unref(stream_);
        stream_ = nullptr;
        c.unlock();
    }

    const std::uint32_t id_;
    const std::shared_ptr<Connection> connection_;
    const PcmFormat format_;
    const std::weak_ptr<Mailbox> mailbox_;
    const std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>();
    QObject context_;  // the receiver of the watchdog
    QTimer watchdog_;
    pa_stream* stream_ = nullptr;
    std::span<const std::uint8_t> bytes_;
    std::size_t written_ = 0;  // these two on the server's thread only
    bool draining_ = false;
    bool started_ = false;
    std::atomic<bool> reported_{false};
};

class PulseWaveOutput final : public WaveOutput {
  public:
    explicit PulseWaveOutput(WaveDoneSink sink)
        : mailbox_(std::make_shared<Mailbox>(Mailbox{std::move(sink)})) {}

    ~PulseWaveOutput() override {
        if (preparing_.joinable()) {
            preparing_.join();
        }
    }

    void prepare() override {
        if (preparing_.joinable() || connection_) {
            return;
        }
        preparing_ = std::thread([this] { prepared_ = Connection::open(); });
    }

    WaveResult query(const PcmFormat& f) override {
        if (!connection()) {
            return WAVE_NO_DRIVER;
        }
        return isPlayablePcm(f) ? WAVE_OK : WAVE_BAD_FORMAT;
    }

    WaveResult open(const PcmFormat& f, std::unique_ptr<WaveDevice>& device) override {
        if (!isPlayablePcm(f)) {
            return WAVE_BAD_FORMAT;
        }
        std::shared_ptr<Connection> c = connection();
        if (!c) {
            return WAVE_NO_DRIVER;
        }
        device = std::make_unique<PulseDevice>(nextId_++, std::move(c), f, mailbox_);
        return WAVE_OK;
    }

  private:
    // The connection, made now if nothing has made it yet or the server went away since.
    std::shared_ptr<Connection> connection() {
        if (preparing_.joinable()) {
            preparing_.join();
            connection_ = std::move(prepared_);
        }
        if (!connection_ || !connection_->alive()) {
            connection_ = Connection::open();
        }
        return connection_;
    }

    const std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<Connection> connection_;
    std::shared_ptr<Connection> prepared_;  // written by the preparing thread only
    std::thread preparing_;
    std::uint32_t nextId_ = 1;
};

}  // namespace

std::unique_ptr<WaveOutput> makeWaveOutput(WaveDoneSink sink) {
    return std::make_unique<PulseWaveOutput>(std::move(sink));
}

}  // namespace vomakl::audio
