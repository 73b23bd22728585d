/*
 * Walks RIFF chunks by their headers through a ByteSource, which hides whether the bytes lie in
 * memory or in a file. WaveReader keeps its place between steps: findWave sets the range of child
 * chunks, readFormat searches it and sets where the search for samples starts, findData remembers
 * the chunk it found and readData copies that chunk's body out. readWave runs these steps and
 * stops at the first fault.
 */
#include "sound/riff.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace vomakl {

namespace {

// The first character lands in the lowest byte, the order le32 reads, so ids compare as plain
// integers: "RIFF" is 0x46464952.
constexpr std::uint32_t fourCc(const char (&s)[5]) {
    return std::uint32_t(std::uint8_t(s[0])) | std::uint32_t(std::uint8_t(s[1])) << 8 |
           std::uint32_t(std::uint8_t(s[2])) << 16 | std::uint32_t(std::uint8_t(s[3])) << 24;
}

constexpr std::uint32_t ID_RIFF = fourCc("RIFF");
constexpr std::uint32_t FORM_WAVE = fourCc("WAVE");
constexpr std::uint32_t ID_FMT = fourCc("fmt ");
constexpr std::uint32_t ID_DATA = fourCc("data");

// A PCM format block: tag, channels, rate, bytes per second, block, bits.
constexpr std::uint32_t PCM_FORMAT_BYTES = 16;

std::uint16_t le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// A chunk's body and its pad byte, which keeps the next chunk at an even offset.
std::uint64_t paddedSize(std::uint32_t size) {
    return std::uint64_t(size) + (size & 1u);
}

}  // namespace

bool MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> dst) {
    // Comparing against the bytes left avoids the sum offset + dst.size(), which could wrap round.
    if (offset > bytes_.size() || dst.size() > bytes_.size() - offset) {
        return false;
    }
    if (!dst.empty()) {
        std::memcpy(dst.data(), bytes_.data() + offset, dst.size());
    }
    return true;
}

bool FileSource::open(const std::filesystem::path& path) {
    file_ = files::openFile(path.string(), files::Access::Read, false, nullptr);
    // The size is taken once here, and later range checks rely on it.
    const std::int64_t size = file_.size();
    if (size < 0) {
        file_.close();
        return false;
    }
    size_ = static_cast<std::uint64_t>(size);
    return true;
}

bool FileSource::readAt(std::uint64_t offset, std::span<std::uint8_t> dst) {
    if (offset > size_ || dst.size() > size_ - offset) {
        return false;
    }
    return file_.readAt(static_cast<std::int64_t>(offset), dst.data(), dst.size());
}

bool WaveReader::findChunk(std::uint64_t from, std::uint64_t end, std::uint32_t id, Chunk& found) {
    // A parent chunk may claim more than the source holds; the search then ends at the real end.
    end = std::min(end, source_.size());
    std::uint64_t at = from;
    std::array<std::uint8_t, 8> header{};
    while (at <= end && end - at >= header.size()) {
        if (!source_.readAt(at, header)) {
            return false;
        }
        const Chunk chunk{le32(header.data()), le32(header.data() + 4), at + header.size()};
        if (chunk.id == id) {
            found = chunk;
            return true;
        }
        // The 64-bit offset cannot wrap on a huge 32-bit size, and it grows by at least the 8
        // header bytes, so the loop ends. A header at 12 with size 5 has its body at 20 and the
        // next header at 26.
        at = chunk.body + paddedSize(chunk.size);
    }
    return false;
}

WaveFault WaveReader::findWave() {
    // Top-level chunks are walked until a RIFF chunk of form WAVE turns up.
    std::uint64_t from = 0;
    Chunk riff;
    while (findChunk(from, source_.size(), ID_RIFF, riff)) {
        std::array<std::uint8_t, 4> form{};
        if (!source_.readAt(riff.body, form)) {
            break;
        }
        if (le32(form.data()) == FORM_WAVE) {
            childrenBegin_ = riff.body + form.size();
            // The RIFF size counts the form type too, so the end is measured from the body: body 8
            // and size 36 give children from 12 to 44. A size below 4 puts the end before the
            // beginning, and findChunk then finds nothing.
            childrenEnd_ = riff.body + riff.size;
            return WaveFault::NONE;
        }
        from = riff.body + paddedSize(riff.size);
    }
    return WaveFault::NOT_WAVE;
}

WaveFault WaveReader::readFormat(audio::PcmFormat& f) {
    Chunk fmt;
    if (!findChunk(childrenBegin_, childrenEnd_, ID_FMT, fmt)) {
        return WaveFault::NO_FORMAT;
    }
    // The whole chunk must be there; only the PCM fields at its start are kept.
    if (fmt.size < PCM_FORMAT_BYTES || fmt.body > source_.size() ||
        fmt.size > source_.size() - fmt.body) {
        return WaveFault::FORMAT_SHORT;
    }
    std::array<std::uint8_t, PCM_FORMAT_BYTES> b{};
    if (!source_.readAt(fmt.body, b)) {
        return WaveFault::FORMAT_SHORT;
    }
    f.formatTag = le16(&b[0]);
    f.channels = le16(&b[2]);
    f.samplesPerSec = le32(&b[4]);
    f.avgBytesPerSec = le32(&b[8]);
    f.blockAlign = le16(&b[12]);
    f.bitsPerSample = le16(&b[14]);
    if (f.formatTag != audio::FORMAT_PCM) {
        return WaveFault::NOT_PCM;
    }
    // Set once the format is accepted; a data chunk lying before the format chunk is therefore not
    // found.
    afterFormat_ = fmt.body + paddedSize(fmt.size);
    return WaveFault::NONE;
}

WaveFault WaveReader::findData(std::uint32_t& size) {
    if (!findChunk(afterFormat_, childrenEnd_, ID_DATA, data_)) {
        return WaveFault::NO_DATA;
    }
    // This is the size the header claims, handed out even when it is 0; readData checks it against
    // the source.
    size = data_.size;
    return data_.size == 0 ? WaveFault::EMPTY_DATA : WaveFault::NONE;
}

WaveFault WaveReader::readData(WaveData& data) {
    // Checked before allocating, so a false size in the header cannot ask for up to 4 GB of
    // memory.
    if (data_.body > source_.size() || data_.size > source_.size() - data_.body) {
        return WaveFault::DATA_SHORT;
    }
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[data_.size]);
    if (!bytes) {
        return WaveFault::DATA_MEMORY;
    }
    if (!source_.readAt(data_.body, {bytes.get(), data_.size})) {
        return WaveFault::DATA_SHORT;
    }
    // Handed over after the whole read has succeeded; on a fault the caller's data stays as it
    // was.
    data.bytes = std::move(bytes);
    data.size = data_.size;
    return WaveFault::NONE;
}

// format may already be filled in when a fault comes back, as with NOT_PCM or a fault of a later
// step.
WaveFault readWave(ByteSource& source, audio::PcmFormat& format, WaveData& data) {
    WaveReader reader(source);
    WaveFault f = reader.findWave();
    if (f == WaveFault::NONE) {
        f = reader.readFormat(format);
    }
    std::uint32_t size = 0;
    if (f == WaveFault::NONE) {
        f = reader.findData(size);
    }
    if (f == WaveFault::NONE) {
        f = reader.readData(data);
    }
    return f;
}

}  // namespace vomakl
