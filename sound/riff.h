#pragma once
// Our reader of RIFF/WAVE files, PCM only. It walks the file as the game's player always
// has: find the RIFF chunk of form "WAVE", find its "fmt " chunk and read it whole, then
// find the "data" chunk after it and read that whole. It never reads or allocates beyond
// what the file holds: a chunk that claims more bytes than the file has fails at the step
// that reads it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/audio/wave_out.h"
#include "platform/files/shared_file.h"
#include "sound/wave_faults.h"

namespace vomakl {

// Bytes read by position.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Fills dst from offset; false unless every byte was there.
    virtual bool readAt(std::uint64_t offset, std::span<std::uint8_t> dst) = 0;
};

class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool readAt(std::uint64_t offset, std::span<std::uint8_t> dst) override;

  private:
    std::span<const std::uint8_t> bytes_;
};

// A regular file, opened as every file of the game's folder is: found without regard to
// case, never through a link, never blocking. Anything that is not a regular file (a
// folder, a pipe, a device) does not open.
class FileSource final : public ByteSource {
  public:
    bool open(const std::filesystem::path& path);
    std::uint64_t size() const override { return size_; }
    bool readAt(std::uint64_t offset, std::span<std::uint8_t> dst) override;

  private:
    files::SharedFile file_;
    std::uint64_t size_ = 0;
};

// The samples of a data chunk.
struct WaveData {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    std::span<const std::uint8_t> view() const { return {bytes.get(), size}; }
};

// The steps of reading one file, called in this order; each returns NONE or the fault of
// its step.
class WaveReader {
  public:
    explicit WaveReader(ByteSource& source) : source_(source) {}

    WaveFault findWave();                       // NOT_WAVE
    WaveFault readFormat(audio::PcmFormat& f);  // NO_FORMAT, FORMAT_SHORT, NOT_PCM
    WaveFault findData(std::uint32_t& size);    // NO_DATA, EMPTY_DATA
    WaveFault readData(WaveData& data);         // DATA_MEMORY, DATA_SHORT

  private:
    struct Chunk {
        std::uint32_t id = 0;
        std::uint32_t size = 0;
        std::uint64_t body = 0;  // offset of the first byte after the header
    };
    // The first chunk with this id whose header lies wholly in [from, end).
    bool findChunk(std::uint64_t from, std::uint64_t end, std::uint32_t id, Chunk& found);

    ByteSource& source_;
    std::uint64_t childrenBegin_ = 0;  // inside the RIFF chunk, after its form type
    std::uint64_t childrenEnd_ = 0;
    std::uint64_t afterFormat_ = 0;  // where the search for "data" begins
    Chunk data_;
};

// All reading steps in order, as a player that had a device for every format would run them.
WaveFault readWave(ByteSource& source, audio::PcmFormat& format, WaveData& data);

}  // namespace vomakl
