// The presets a tune selects, and the soundfont view cut down to them.

#include "platform/audio/soundfont_subset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/sound/temp_folder.h"

using namespace vomakl::audio;

namespace {

// Checks which presets and notes a MIDI tune selects and which records of a soundfont survive when
// a view is cut down to such a selection. The small helpers build records byte by byte, and
// tinyFont joins them into a complete soundfont in memory. A view test writes that font to a
// temporary folder, asks soundfontView for its pieces, joins them with assemble and looks into the
// result. The tune tests use the game's two tunes and short MIDI files spelled out as bytes.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The low n bytes of v, least significant first: le(22050, 4) gives 22 56 00 00 in hex. Higher
// bytes are dropped silently.
std::string le(std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return s;
}

// Adds no pad byte, which RIFF wants after data of odd length, so data passed here should have an
// even size.
std::string chunk(const std::string& id, const std::string& data) {
    return id + le(static_cast<std::uint32_t>(data.size()), 4) + data;
}

// n must not exceed 20 bytes: the subtraction is unsigned and would wrap.
std::string name20(const std::string& n) {
    return n + std::string(20 - n.size(), '\0');
}

std::string gen(int op, int amount) {
    return le(op, 2) + le(amount, 2);
}

// The low byte holds the lower bound and the high byte the upper: 60 to 127 becomes the amount
// 0x7F3C.
std::string range(int op, int lo, int hi) {
    return gen(op, lo | hi << 8);
}

// Generator numbers of the SoundFont 2 format. INSTRUMENT closes a preset zone and SAMPLE an
// instrument zone; a first zone without its closing generator is the global one.
constexpr int INSTRUMENT = 41, KEYS = 43, VELOCITIES = 44, ATTENUATION = 48, SAMPLE = 53;

// The zones of instrument 1 (each its generators): a global zone, then zones split by key
// and velocity, and last one whose key range is not its first generator, which the
// synthesizer skips, so it sounds every note.
const std::vector<std::string> ZONES_OF_I1 = {
    gen(ATTENUATION, 10),
    range(KEYS, 0, 59) + gen(SAMPLE, 0),
    range(KEYS, 60, 127) + range(VELOCITIES, 0, 63) + gen(SAMPLE, 0),
    range(KEYS, 60, 127) + range(VELOCITIES, 64, 127) + gen(SAMPLE, 0),
    gen(ATTENUATION, 0) + range(KEYS, 0, 10) + gen(SAMPLE, 0),
};

// A soundfont of three presets (0:0, 0:5, 128:0), each on an instrument of its own with one
// zone, all on the one sample; preset 0:5 plays instrument 1 (ZONES_OF_I1) on every key and
// instrument 0 too from key 100.
std::string tinyFont() {
    // Headers index into the bag lists and bags into the generator lists. Each index is the
    // target's size so far divided by its record size, so it has to be taken before the new
    // records are appended. The presets start at bags 0, 1 and 3, as preset 0:5 has two zones.
    std::string phdr, pbag, pgen, inst, ibag, igen;
    // Bank first, then program; the header stores them the other way round.
    const int presets[3][2] = {{0, 0}, {0, 5}, {128, 0}};
    for (int i = 0; i < 3; ++i) {
        phdr += name20("P" + std::to_string(i)) + le(presets[i][1], 2) + le(presets[i][0], 2) +
                le(static_cast<std::uint32_t>(pbag.size() / 4), 2) + std::string(12, '\0');
        pbag += le(static_cast<std::uint32_t>(pgen.size() / 4), 2) + le(0, 2);
        pgen += gen(INSTRUMENT, i);
        if (i == 1) {
            pbag += le(static_cast<std::uint32_t>(pgen.size() / 4), 2) + le(0, 2);
            pgen += range(KEYS, 100, 127) + gen(INSTRUMENT, 0);
        }
        inst += name20("I" + std::to_string(i)) + le(static_cast<std::uint32_t>(ibag.size() / 4), 2);
        const std::vector<std::string> zones =
            i == 1 ? ZONES_OF_I1 : std::vector<std::string>{gen(SAMPLE, 0)};
        // Instrument 0 puts one generator in the list and instrument 1 twelve, so the bag of
        // instrument 2 points at generator 13.
        for (const std::string& zone : zones) {
            ibag += le(static_cast<std::uint32_t>(igen.size() / 4), 2) + le(0, 2);
            igen += zone;
        }
    }
    // Closing records. A zone list ends where the next record's begins, so without these the last
    // preset, instrument and zone would have no end.
    phdr += name20("EOP") + le(0, 2) + le(0, 2) +
            le(static_cast<std::uint32_t>(pbag.size() / 4), 2) + std::string(12, '\0');
    pbag += le(static_cast<std::uint32_t>(pgen.size() / 4), 2) + le(0, 2);
    pgen += std::string(4, '\0');
    inst += name20("EOI") + le(static_cast<std::uint32_t>(ibag.size() / 4), 2);
    ibag += le(static_cast<std::uint32_t>(igen.size() / 4), 2) + le(0, 2);
    igen += std::string(4, '\0');
    const std::string shdr = name20("S") + le(0, 4) + le(8, 4) + le(1, 4) + le(7, 4) +
                             le(22050, 4) + std::string(1, 60) + std::string(1, 0) + le(0, 2) +
                             le(1, 2) + name20("EOS") + std::string(26, '\0');
    const std::string pdta = "pdta" + chunk("phdr", phdr) + chunk("pbag", pbag) +
                             chunk("pmod", std::string(10, '\0')) + chunk("pgen", pgen) +
                             chunk("inst", inst) + chunk("ibag", ibag) +
                             chunk("imod", std::string(10, '\0')) + chunk("igen", igen) +
                             chunk("shdr", shdr);
    const std::string body = "sfbk" + chunk("LIST", "INFO" + chunk("ifil", le(2, 2) + le(1, 2))) +
                             chunk("LIST", "sdta" + chunk("smpl", std::string(100, '\x11'))) +
                             chunk("LIST", pdta);
    return chunk("RIFF", body);
}

// The data of the sub-chunk id of a view.
std::string subChunk(const std::string& view, const std::string& id) {
    // Takes the first match anywhere in the view, so the id must not occur earlier in names or
    // sample data.
    const std::size_t at = view.find(id);
    if (at == std::string::npos) {
        return {};
    }
    // Reads two of the four size bytes, enough for sub-chunks below 65536 bytes.
    const std::size_t size = static_cast<std::uint8_t>(view[at + 4]) |
                             static_cast<std::uint8_t>(view[at + 5]) << 8;
    return view.substr(at + 8, size);
}

std::string assemble(const std::vector<ViewPiece>& pieces, const std::string& file) {
    std::string out;
    for (const ViewPiece& p : pieces) {
        // A piece with a length is a range of the source file; one with length 0 brings its own
        // bytes. The file passed must be the one the view was made from.
        out += p.length != 0 ? file.substr(p.fileOffset, p.length) : p.bytes;
    }
    return out;
}

}  // namespace

TEST(TunePresets, TheWonTuneSelectsItsBrassStringsTimpaniAndDrums) {
    const auto presets = presetsOfTune(readFile(VOMAKL_SOUND_RESOURCES "/SOUND_1.mid"));
    const std::set<PresetId> expected{{0, 47}, {0, 48}, {0, 56}, {0, 57},
                                      {0, 58}, {0, 60}, {128, 0}};
    EXPECT_EQ(presets, expected);
}

TEST(TunePresets, TheLostTuneSelectsItsFourInstrumentsAndNoDrums) {
    const auto presets = presetsOfTune(readFile(VOMAKL_SOUND_RESOURCES "/SOUND_0.mid"));
    const std::set<PresetId> expected{{0, 42}, {0, 46}, {0, 49}, {0, 73}};
    EXPECT_EQ(presets, expected);
}

// With three bytes missing the track is shorter than its header says. The result must be empty,
// not the presets found up to there.
TEST(TunePresets, ATruncatedOrForeignFileSelectsNothing) {
    const std::string tune = readFile(VOMAKL_SOUND_RESOURCES "/SOUND_1.mid");
    ASSERT_GT(tune.size(), 40u);
    EXPECT_TRUE(presetsOfTune(tune.substr(0, tune.size() - 3)).empty());
    EXPECT_TRUE(presetsOfTune("RIFF....WAVEfmt ").empty());
}

// The early note counts for program 0, the default. The later program 3 is expected under bank 8
// and under bank 0 as well.
TEST(TunePresets, ABankSelectAndANoteBeforeAnyProgramCount) {
    // One track: channel 2 plays before its program change, then selects bank 8 program 3.
    std::string events = std::string("\x00\x92\x3C\x40", 4) + std::string("\x00\x82\x3C\x00", 4) +
                         std::string("\x00\xB2\x00\x08", 4) + std::string("\x00\xC2\x03", 3) +
                         std::string("\x00\xFF\x2F\x00", 4);
    // Format 0, one track, 96 ticks per quarter note. The track length is written as three zero
    // bytes and one more, so the events must stay below 256 bytes.
    const std::string smf = std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) +
                            "MTrk" + std::string(3, '\0') +
                            static_cast<char>(events.size()) + events;
    const std::set<PresetId> expected{{0, 0}, {0, 3}, {8, 3}};
    EXPECT_EQ(presetsOfTune(smf), expected);
}

TEST(SoundfontView, KeepsOnlyThePresetsAskedForWithTheirInstrumentsRenumbered) {
    vomakl::testing_fakes::TempFolder folder;
    const auto path = folder.path() / "tiny.sf2";
    const std::string file = tinyFont();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the view reads it.
    std::ofstream(path, std::ios::binary) << file;

    // Key 64 lies below 100, so the preset's second zone goes and instrument 0 with it. Instrument
    // 1 then becomes number 0.
    const auto pieces = soundfontView(path, Selection{{{0, 5}, {{64, 100}}}});
    ASSERT_TRUE(pieces.has_value());
    const std::string view = assemble(*pieces, file);
    ASSERT_EQ(view.substr(0, 4), "RIFF");
    EXPECT_EQ(static_cast<std::size_t>(static_cast<std::uint8_t>(view[4]) |
                                       static_cast<std::uint8_t>(view[5]) << 8) +
                  8,
              view.size());
    // The sample data are the file's own.
    EXPECT_NE(view.find(std::string(100, '\x11')), std::string::npos);
    const std::size_t phdr = view.find("phdr");
    ASSERT_NE(phdr, std::string::npos);
    EXPECT_EQ(static_cast<std::uint8_t>(view[phdr + 4]), 2 * 38);  // the preset and EOP
    EXPECT_EQ(view.substr(phdr + 8, 2), "P1");
    const std::size_t instHeaders = view.find("inst");
    ASSERT_NE(instHeaders, std::string::npos);
    EXPECT_EQ(static_cast<std::uint8_t>(view[instHeaders + 4]), 2 * 22);
    EXPECT_EQ(view.substr(instHeaders + 8, 2), "I1");
    const std::size_t pgen = view.find("pgen");
    ASSERT_NE(pgen, std::string::npos);
    EXPECT_EQ(view.substr(pgen + 8, 4), le(41, 2) + le(0, 2));  // instrument renumbered
    EXPECT_EQ(view.find("P0"), std::string::npos);
    EXPECT_EQ(view.find("P2"), std::string::npos);
}

TEST(SoundfontView, WholeWhenNothingIsAskedForAndNothingForAForeignFile) {
    vomakl::testing_fakes::TempFolder folder;
    const auto path = folder.path() / "tiny.sf2";
    const std::string file = tinyFont();
    std::ofstream(path, std::ios::binary) << file;
    const auto whole = soundfontView(path, {});
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(assemble(*whole, file), file);

    std::ofstream(folder.path() / "foreign.sf2", std::ios::binary) << "RIFF\x04\0\0\0WAVE";
    const Selection piano{{{0, 0}, {{60, 100}}}};
    EXPECT_FALSE(soundfontView(folder.path() / "foreign.sf2", piano).has_value());
    EXPECT_FALSE(soundfontView(folder.path() / "none.sf2", piano).has_value());
}

TEST(SoundfontView, ItsNameCarriesThePathThePresetsAndTheirNotes) {
    const Selection keep{{{0, 5}, {{0, 1}, {64, 127}}}, {{128, 0}, {}}};
    std::filesystem::path path;
    Selection read;
    ASSERT_TRUE(parseViewName(viewName("/a/b c.sf2", keep), path, read));
    EXPECT_EQ(path, "/a/b c.sf2");
    EXPECT_EQ(read, keep);
    // The same variable is read into again, so a plain path must also clear the selection left
    // from the call before.
    ASSERT_TRUE(parseViewName("/plain.sf2", path, read));
    EXPECT_EQ(path, "/plain.sf2");
    EXPECT_TRUE(read.empty());
    // In turn: a program that is no number, no note part, half a note, a velocity of 0x80 (above
    // 127), signs in place of hex digits, and no closing comma.
    for (const char* bad : {"/x.sf2\n1:x:,", "/x.sf2\n1:2,", "/x.sf2\n1:2:3c6,",
                            "/x.sf2\n1:2:3c80,", "/x.sf2\n1:2:-1-1,", "/x.sf2\n1:2:3c64"}) {
        EXPECT_FALSE(parseViewName(bad, path, read)) << bad;
    }
}

// Of the presets kept, only the zones that sound one of their notes stay, with the global
// zones; an instrument no kept zone plays goes.
TEST(SoundfontView, KeepsOnlyTheZonesThatSoundTheNotes) {
    vomakl::testing_fakes::TempFolder folder;
    const auto path = folder.path() / "tiny.sf2";
    const std::string file = tinyFont();
    std::ofstream(path, std::ios::binary) << file;
    struct Case {
        std::set<Note> notes;
        std::vector<int> zones;  // of instrument 1
        bool instrument0;
    };
    // Zones 0 and 4 stay in each case. Key 30 adds zone 1; key 64 adds zone 2 at velocity 10 and
    // zone 3 at velocity 100. Note 110/64 sits on the lower velocity bound of zone 3, and its key
    // also reaches the preset zone from 100 up that plays instrument 0.
    const Case cases[] = {
        {{{30, 10}}, {0, 1, 4}, false},
        {{{64, 100}}, {0, 3, 4}, false},
        {{{64, 10}, {64, 100}}, {0, 2, 3, 4}, false},
        {{{30, 10}, {64, 10}, {64, 100}}, {0, 1, 2, 3, 4}, false},
        {{{110, 64}}, {0, 3, 4}, true},
    };
    for (const Case& c : cases) {
        const auto pieces = soundfontView(path, Selection{{{0, 5}, c.notes}});
        ASSERT_TRUE(pieces.has_value());
        const std::string view = assemble(*pieces, file);
        // Kept instruments stay in their old order, so the generator of instrument 0 comes first.
        std::string expected = c.instrument0 ? gen(SAMPLE, 0) : "";
        for (int z : c.zones) {
            expected += ZONES_OF_I1[static_cast<std::size_t>(z)];
        }
        EXPECT_EQ(subChunk(view, "igen"), expected + std::string(4, '\0'))
            << c.notes.begin()->first;
        const std::string inst = subChunk(view, "inst");
        EXPECT_EQ(inst.size(), (c.instrument0 ? 3u : 2u) * 22);
        EXPECT_EQ(inst.find("I0") != std::string::npos, c.instrument0);
    }
    // A preset kept without notes keeps only its global zones: here none, and no instrument.
    const auto silent = soundfontView(path, Selection{{{0, 5}, {}}});
    ASSERT_TRUE(silent.has_value());
    const std::string view = assemble(*silent, file);
    EXPECT_EQ(subChunk(view, "phdr").size(), 2u * 38);
    // One 22-byte record, the closing EOI.
    EXPECT_EQ(subChunk(view, "inst").size(), 22u);
}

// Notes are gathered per channel without regard to time: 62/90 is played after the change to
// program 3 but counts for 0:0 too, and 60/100 counts for 0:3. Channel 9 selects from bank 128,
// where kit 0 counts beside kit 16 although its one note comes after the change.
TEST(TunePresets, EveryNoteOfAChannelCountsForEachPresetItSelects) {
    // Channel 0 plays 60/100, selects program 3, plays 62/90; channel 9 selects kit 16.
    std::string events = std::string("\x00\x90\x3C\x64", 4) + std::string("\x00\xC0\x03", 3) +
                         std::string("\x00\x90\x3E\x5A", 4) +
                         std::string("\x00\x80\x3E\x00", 4) + std::string("\x00\xC9\x10", 3) +
                         std::string("\x00\x99\x24\x40", 4) + std::string("\x00\xFF\x2F\x00", 4);
    const std::string smf = std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) + "MTrk" +
                            std::string(3, '\0') + static_cast<char>(events.size()) + events;
    const std::set<Note> melody{{60, 100}, {62, 90}};
    const std::set<Note> drum{{36, 64}};
    const Selection expected{
        {{0, 0}, melody}, {{0, 3}, melody}, {{128, 0}, drum}, {{128, 16}, drum}};
    EXPECT_EQ(selectionOfTune(smf), expected);
}
