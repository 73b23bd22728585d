// The reader of WAVE files, on small committed files that each show one fault or one
// accepted form (fixtures/make_fixtures.py makes them).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <string>

#include "platform/text/text.h"
#include "sound/riff.h"

using namespace vomakl;
using namespace vomakl::literals;

// The reader gets its sample blocks from the non-throwing array new; this records the
// largest block asked for, so that a test can see nothing beyond the file is allocated.
namespace {
std::size_t largestSampleBlock = 0;
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    largestSampleBlock = std::max(largestSampleBlock, n);
    try {
        return ::operator new[](n);
    } catch (...) {
        return nullptr;
    }
}

namespace {

const std::filesystem::path fixtures = VOMAKL_SOUND_FIXTURES;

struct FaultCase {
    const char* file;
    WaveFault fault;
    const char* text;  // what the player reports with /T
};

TEST(WaveReader, EachFaultAtItsStep) {
    const FaultCase cases[] = {
        {"not_riff.wav", WaveFault::NOT_WAVE, "指定したファイルは、WAVEファイルではありません。"},
        {"riff_not_wave.wav", WaveFault::NOT_WAVE,
         "指定したファイルは、WAVEファイルではありません。"},
        {"no_fmt.wav", WaveFault::NO_FORMAT, "WAVEファイルが壊れています。"},
        {"fmt_cut_short.wav", WaveFault::FORMAT_SHORT, "形式チャンクを読み取れません。"},
        {"fmt_too_small.wav", WaveFault::FORMAT_SHORT, "形式チャンクを読み取れません。"},
        {"fmt_larger_than_file.wav", WaveFault::FORMAT_SHORT, "形式チャンクを読み取れません。"},
        {"adpcm.wav", WaveFault::NOT_PCM, "ＰＣＭファイルではありません"},
        {"no_data.wav", WaveFault::NO_DATA, "WAVEファイルにデータチャンクがありません"},
        {"data_before_fmt.wav", WaveFault::NO_DATA, "WAVEファイルにデータチャンクがありません"},
        {"empty_data.wav", WaveFault::EMPTY_DATA, "データチャンクにデータがありません"},
        {"data_cut_short.wav", WaveFault::DATA_SHORT, "データチャンクを読み取れません。"},
        {"data_larger_than_file.wav", WaveFault::DATA_SHORT, "データチャンクを読み取れません。"},
    };
    for (const auto& c : cases) {
        FileSource file;
        ASSERT_TRUE(file.open(fixtures / c.file)) << c.file;
        audio::PcmFormat format;
        WaveData data;
        largestSampleBlock = 0;
        EXPECT_EQ(readWave(file, format, data), c.fault) << c.file;
        EXPECT_LE(largestSampleBlock, file.size()) << c.file;
        EXPECT_EQ(faultText(c.fault), text::toCp932(c.text)) << c.file;
        EXPECT_EQ(data.bytes, nullptr) << c.file;
    }
}

struct AcceptedCase {
    const char* file;
    audio::PcmFormat format;
    std::size_t size;
    std::uint8_t first, second, last;  // bytes of the samples
};

TEST(WaveReader, AcceptsPcmFiles) {
    const AcceptedCase cases[] = {
        {"pcm8_mono.wav", {1, 1, 11025, 11025, 1, 8}, 200, 0, 7, std::uint8_t(199 * 7)},
        // First frame: left -15000 (0xC568), right 15000 (0x3A98); last byte is the high
        // byte of the last right sample, 15000 - 99 * 300 = -14700 (0xC694).
        {"pcm16_stereo.wav", {1, 2, 22050, 88200, 4, 16}, 400, 0x68, 0xC5, 0xC6},
        {"odd_chunk_before_data.wav", {1, 1, 11025, 11025, 1, 8}, 200, 0, 7, std::uint8_t(199 * 7)},
        {"riff_larger_than_file.wav", {1, 1, 11025, 11025, 1, 8}, 200, 0, 7, std::uint8_t(199 * 7)},
    };
    for (const auto& c : cases) {
        FileSource file;
        ASSERT_TRUE(file.open(fixtures / c.file)) << c.file;
        audio::PcmFormat format;
        WaveData data;
        ASSERT_EQ(readWave(file, format, data), WaveFault::NONE) << c.file;
        EXPECT_EQ(format, c.format) << c.file;
        ASSERT_EQ(data.size, c.size) << c.file;
        EXPECT_EQ(data.bytes[0], c.first) << c.file;
        EXPECT_EQ(data.bytes[1], c.second) << c.file;
        EXPECT_EQ(data.bytes[c.size - 1], c.last) << c.file;
    }
}

TEST(WaveReader, OnlyRegularFilesOpen) {
    FileSource file;
    EXPECT_FALSE(file.open(fixtures / "missing.wav"));
    EXPECT_FALSE(file.open(fixtures));  // a folder
    EXPECT_FALSE(file.open("/dev/zero"));
    EXPECT_FALSE(file.open(""));
}

TEST(WaveReader, EveryCutOfAGoodFileFailsCleanly) {
    // Any prefix of a good file must fail at some step, never read past what is there.
    FileSource file;
    ASSERT_TRUE(file.open(fixtures / "pcm16_stereo.wav"));
    std::vector<std::uint8_t> whole(file.size());
    ASSERT_TRUE(file.readAt(0, whole));
    for (std::size_t n = 0; n < whole.size(); ++n) {
        MemorySource cut({whole.data(), n});
        audio::PcmFormat format;
        WaveData data;
        EXPECT_NE(readWave(cut, format, data), WaveFault::NONE) << n;
    }
    MemorySource all(whole);
    audio::PcmFormat format;
    WaveData data;
    EXPECT_EQ(readWave(all, format, data), WaveFault::NONE);
}

}  // namespace
