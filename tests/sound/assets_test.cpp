// The game's own sounds and tunes: what the players need of them, checked on the files
// that the build puts beside the executable.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "sound/riff.h"

using namespace vomakl;

namespace {

const std::filesystem::path resources = VOMAKL_SOUND_RESOURCES;

struct Effect {
    audio::PcmFormat format;
    std::vector<int> samples;
    double seconds() const { return double(samples.size()) / format.samplesPerSec; }
    int peak() const {
        int p = 0;
        for (int s : samples) {
            p = std::max(p, std::abs(s));
        }
        return p;
    }
    // Sign changes per second: a rough measure of how high the sound is.
    double crossingsPerSecond() const {
        int n = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            n += (samples[i - 1] < 0) != (samples[i] < 0);
        }
        return n / seconds();
    }
};

Effect readEffect(const char* name) {
    FileSource file;
    EXPECT_TRUE(file.open(resources / name)) << name;
    Effect e;
    WaveData data;
    EXPECT_EQ(readWave(file, e.format, data), WaveFault::NONE) << name;
    for (std::size_t i = 0; i + 1 < data.size; i += 2) {
        e.samples.push_back(std::int16_t(data.bytes[i] | data.bytes[i + 1] << 8));
    }
    return e;
}

TEST(GameSounds, TheEffectsAreShortDistinctPcmWithoutClipping) {
    const Effect knock = readEffect("koma0.wav");
    const Effect ping = readEffect("koma1.wav");
    for (const Effect* e : {&knock, &ping}) {
        EXPECT_TRUE(audio::isPlayablePcm(e->format));
        EXPECT_EQ(e->format.bitsPerSample, 16);
        // Short enough that a click never waits long for the sound before it.
        EXPECT_GT(e->seconds(), 0.05);
        EXPECT_LT(e->seconds(), 0.3);
        EXPECT_GT(e->peak(), 8000);
        EXPECT_LT(e->peak(), 32000);
        EXPECT_LT(std::abs(e->samples.back()), 100) << "the sound ends with a click";
    }
    // The knock is low, the ping high: one hears which is which.
    EXPECT_GT(ping.crossingsPerSecond(), 4 * knock.crossingsPerSecond());
}

// The length of a standard MIDI file in seconds, following its tempo changes.
struct Tune {
    int format = -1;
    int tracks = 0;
    double seconds = 0;
    std::map<int, int> programs;  // channel -> last program
    std::map<int, int> notes;     // channel -> number of notes
};

std::uint32_t be(const std::string& s, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int k = 0; k < n; ++k) {
        v = v << 8 | std::uint8_t(s.at(at + k));
    }
    return v;
}

Tune readTune(const char* name) {
    std::ifstream in(resources / name, std::ios::binary);
    const std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Tune t;
    if (s.size() < 14 || s.compare(0, 4, "MThd") != 0) {
        return t;
    }
    t.format = int(be(s, 8, 2));
    t.tracks = int(be(s, 10, 2));
    const double division = be(s, 12, 2);
    std::map<std::uint64_t, std::uint32_t> tempo{{0, 500000}};  // tick -> us per quarter
    std::uint64_t lastTick = 0;
    std::size_t at = 14;
    for (int track = 0; track < t.tracks; ++track) {
        const std::size_t end = at + 8 + be(s, at + 4, 4);
        at += 8;
        std::uint64_t tick = 0;
        auto varlen = [&] {
            std::uint32_t v = 0;
            std::uint8_t b;
            do {
                b = std::uint8_t(s.at(at++));
                v = v << 7 | (b & 0x7F);
            } while (b & 0x80);
            return v;
        };
        while (at < end) {
            tick += varlen();
            const std::uint8_t status = std::uint8_t(s.at(at++));
            if (status == 0xFF) {
                const std::uint8_t kind = std::uint8_t(s.at(at++));
                const std::uint32_t len = varlen();
                if (kind == 0x51) {
                    tempo[tick] = be(s, at, 3);
                }
                at += len;
                continue;
            }
            const int channel = status & 0x0F;
            switch (status & 0xF0) {
                case 0xC0:
                    t.programs[channel] = std::uint8_t(s.at(at));
                    at += 1;
                    break;
                case 0xD0:
                    at += 1;
                    break;
                case 0x90:
                    t.notes[channel] += s.at(at + 1) != 0;
                    lastTick = std::max(lastTick, tick);
                    at += 2;
                    break;
                case 0x80:
                    lastTick = std::max(lastTick, tick);
                    at += 2;
                    break;
                default:
                    at += 2;
                    break;
            }
        }
        at = end;
    }
    // Seconds up to the last note event, segment by segment of the tempo map.
    std::uint64_t from = 0;
    std::uint32_t usPerQuarter = 500000;
    for (const auto& [tick, us] : tempo) {
        const std::uint64_t until = std::min(tick, lastTick);
        if (until > from) {
            t.seconds += double(until - from) / division * usPerQuarter / 1e6;
            from = until;
        }
        usPerQuarter = us;
    }
    t.seconds += double(lastTick - from) / division * usPerQuarter / 1e6;
    return t;
}

TEST(GameSounds, TheTunesAreGeneralMidiFilesOf15To30Seconds) {
    for (const char* name : {"SOUND_0.mid", "SOUND_1.mid"}) {
        SCOPED_TRACE(name);
        const Tune t = readTune(name);
        EXPECT_EQ(t.format, 1);
        EXPECT_GE(t.seconds, 15.0);
        EXPECT_LE(t.seconds, 30.0);
        // Every channel that plays has chosen its instrument; channel 10 is percussion.
        for (const auto& [channel, count] : t.notes) {
            EXPECT_GT(count, 0);
            if (channel != 9) {
                EXPECT_EQ(t.programs.count(channel), 1u) << "channel " << channel + 1;
            }
        }
    }
    EXPECT_EQ(readTune("SOUND_1.mid").notes.count(9), 1u) << "a fanfare without drums";
}

}  // namespace
