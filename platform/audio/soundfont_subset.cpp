/*
 * Works out which presets and notes a MIDI tune can sound, and describes a smaller soundfont that
 * serves them. selectionOfTune gathers a Selection, a map from (bank, program) to the (key,
 * velocity) pairs wanted; covers and join compare and merge such maps. soundfontView rewrites only
 * the preset data in memory and refers to the other chunks as ranges of the original file.
 * viewName and parseViewName carry a path and its Selection through one string. Input that cannot
 * be read gives an empty selection or no view, not a partial one.
 */
#include "platform/audio/soundfont_subset.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>

namespace vomakl::audio {

namespace {

// ---- Standard MIDI file ----

class Reader {
  public:
    explicit Reader(std::string_view bytes) : b_(bytes) {}
    // Written as a subtraction, so a huge length taken from a file cannot overflow. It relies on
    // at_ never passing the end.
    bool has(std::size_t n) const { return b_.size() - at_ >= n; }
    bool done() const { return at_ == b_.size(); }
    // No bounds check here, nor in be and take: ask has first, or at_ runs past the end and has no
    // longer gives a true answer.
    std::uint8_t byte() { return static_cast<std::uint8_t>(b_[at_++]); }
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            v = (v << 8) | byte();
        }
        return v;
    }
    // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives
    // (1 << 7) | 0x48 = 200. False when the data ends early or the fourth byte still announces
    // another.
    bool varLen(std::uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!has(1)) {
                return false;
            }
            const std::uint8_t c = byte();
            v = (v << 7) | (c & 0x7Fu);
            if ((c & 0x80u) == 0) {
                return true;
            }
        }
        return false;
    }
    bool skip(std::size_t n) {
        if (!has(n)) {
            return false;
        }
        at_ += n;
        return true;
    }
    std::string_view take(std::size_t n) {
        const std::string_view s = b_.substr(at_, n);
        at_ += n;
        return s;
    }

  private:
    std::string_view b_;
    std::size_t at_ = 0;
};

// Channels count from 0 here, so this is the General MIDI drum channel 10; soundfonts keep their
// drum kits in bank 128.
constexpr int DRUM_CHANNEL = 9;
constexpr int DRUM_BANK = 128;

// What a scan keeps for each channel across the tracks.
struct Channels {
    // The last bank select seen on the channel; it takes effect only when a program change
    // follows.
    std::array<int, 16> bank{};
    // Set by a channel's first program change and never cleared.
    std::array<bool, 16> programmed{};
    std::array<std::set<PresetId>, 16> presets;
    std::array<std::set<Note>, 16> notes;
};

// Adds the presets and notes of one track to ch. On false, ch may already hold part of the track,
// so the caller has to throw it away.
bool scanTrack(std::string_view track, Channels& ch) {
    Reader r(track);
    std::uint8_t status = 0;
    while (!r.done()) {
        // Times are read only to step over them: it matters which notes sound, not when.
        std::uint32_t delta = 0;
        if (!r.varLen(delta) || !r.has(1)) {
            return false;
        }
        std::uint8_t first = r.byte();
        // A meta event is a type byte, a length and that many bytes. All are skipped alike, so the
        // scan goes on to the end of the chunk.
        if (first == 0xFF) {
            std::uint32_t len = 0;
            if (!r.skip(1) || !r.varLen(len) || !r.skip(len)) {
                return false;
            }
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            std::uint32_t len = 0;
            if (!r.varLen(len) || !r.skip(len)) {
                return false;
            }
            continue;
        }
        // A byte with its top bit set is a new status and the first data byte follows it;
        // otherwise the byte is itself that data byte. So 90 3C 40, a time of 00, then 3E 40 are
        // two notes on channel 0.
        std::uint8_t data0 = 0;
        if ((first & 0x80u) != 0) {
            status = first;
            if (!r.has(1)) {
                return false;
            }
            data0 = r.byte();
        } else if (status != 0) {
            data0 = first;  // running status
        } else {
            return false;
        }
        const int kind = status >> 4;
        const int channel = status & 0x0F;
        // The top bit of status is set by now, so what fails here is kind 0xF: a system message
        // other than those handled above makes the track unreadable.
        if (kind < 0x8 || kind > 0xE) {
            return false;
        }
        if (kind == 0xC || kind == 0xD) {
            // one data byte
        } else if (!r.has(1)) {
            return false;
        } else if (const std::uint8_t data1 = r.byte(); kind == 0xB && data0 == 0) {
            // Controller 0 is the bank select.
            ch.bank[channel] = data1 & 0x7F;
        } else if (kind == 0x9 && data1 != 0) {
            // A note-on of velocity 0 ends a note, which is why the test above leaves it out.
            ch.notes[channel].insert({data0 & 0x7F, data1 & 0x7F});
            if (!ch.programmed[channel]) {
                // A note before any program change sounds the preset a reset selects.
                ch.presets[channel].insert({channel == DRUM_CHANNEL ? DRUM_BANK : 0, 0});
            }
        }
        if (kind == 0xC) {
            ch.programmed[channel] = true;
            const int program = data0 & 0x7F;
            // The drum channel disregards its bank select and stays in bank 128.
            if (channel == DRUM_CHANNEL) {
                ch.presets[channel].insert({DRUM_BANK, program});
                // The synthesizer falls back to the first kit when the font lacks one.
                ch.presets[channel].insert({DRUM_BANK, 0});
            } else {
                // With bank 8 selected, program 30 adds {8, 30} here and {0, 30} below.
                ch.presets[channel].insert({ch.bank[channel], program});
                // The synthesizer falls back to the first bank when a bank lacks a program.
                ch.presets[channel].insert({0, program});
            }
        }
    }
    return true;
}

// ---- Soundfont ----

std::uint32_t le(const std::string& s, std::size_t at, int n) {
    // Lowest byte first: 34 12 reads as 0x1234. The caller makes sure that at + n lies within s.
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
    }
    return v;
}

// Overwrites n bytes in place, lowest first; s must already be long enough, and higher bits of v
// are dropped.
void putLe(std::string& s, std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) {
        s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
    }
}

std::string le32(std::uint32_t v) {
    std::string s(4, '\0');
    putLe(s, 0, v, 4);
    return s;
}

// One level of preset or instrument records: headers pointing into bags, bags pointing
// into generators and modulators.
struct Level {
    std::string headers, bags, mods, gens;
    std::size_t headerSize = 0;  // 38 for presets, 22 for instruments
    std::size_t bagField = 0;    // where a header holds its first bag
};

// Record sizes in bytes. A bag is two 16-bit indices, its first generator and its first modulator;
// a generator is a 16-bit operator and a 16-bit amount.
constexpr std::size_t BAG = 4, MOD = 10, GEN = 4;

std::size_t count(const std::string& s, std::size_t size) {
    return s.size() / size;
}

// A header holds no count: its bags run up to the first bag of the next header, so each list needs
// a terminal record at its end.
std::uint32_t bagOf(const Level& l, std::size_t header) {
    return le(l.headers, header * l.headerSize + l.bagField, 2);
}

// Copies the records numbered in keep (in their order) with their bags marked in keptBags,
// renumbering bags, generators and modulators; a generator of operator remapOp has its
// amount mapped through remap. False when an index points outside its list.
bool cut(const Level& in, const std::vector<std::size_t>& keep, const std::vector<bool>& keptBags,
         std::uint16_t remapOp, const std::map<std::uint32_t, std::uint32_t>& remap, Level& out) {
    const std::size_t nHeaders = count(in.headers, in.headerSize);
    const std::size_t nBags = count(in.bags, BAG);
    const std::size_t nMods = count(in.mods, MOD);
    const std::size_t nGens = count(in.gens, GEN);
    // Even an empty list has its terminal record; without one the last real record would have no
    // end.
    if (nHeaders < 1 || nBags < 1 || nMods < 1 || nGens < 1) {
        return false;
    }
    out = Level{{}, {}, {}, {}, in.headerSize, in.bagField};
    for (std::size_t h : keep) {
        // Header h + 1 exists because keep holds only numbers that markZones has accepted.
        const std::uint32_t b0 = bagOf(in, h), b1 = bagOf(in, h + 1);
        if (b0 > b1 || b1 >= nBags || keptBags.size() != nBags) {
            return false;
        }
        std::string header = in.headers.substr(h * in.headerSize, in.headerSize);
        // The bags written so far number the first bag of this header: after 5 bags of earlier
        // records it starts at 5.
        putLe(header, in.bagField, static_cast<std::uint32_t>(count(out.bags, BAG)), 2);
        out.headers += header;
        for (std::uint32_t b = b0; b < b1; ++b) {
            const std::uint32_t g0 = le(in.bags, b * BAG, 2), g1 = le(in.bags, (b + 1) * BAG, 2);
            const std::uint32_t m0 = le(in.bags, b * BAG + 2, 2),
                                m1 = le(in.bags, (b + 1) * BAG + 2, 2);
            if (g0 > g1 || g1 >= nGens || m0 > m1 || m1 >= nMods) {
                return false;
            }
            // Skipped only after the range checks, so a bad index in any zone of a kept record
            // fails the cut, even if that zone is dropped.
            if (!keptBags[b]) {
                continue;
            }
            std::string bag(BAG, '\0');
            putLe(bag, 0, static_cast<std::uint32_t>(count(out.gens, GEN)), 2);
            putLe(bag, 2, static_cast<std::uint32_t>(count(out.mods, MOD)), 2);
            out.bags += bag;
            for (std::uint32_t g = g0; g < g1; ++g) {
                std::string gen = in.gens.substr(g * GEN, GEN);
                if (le(gen, 0, 2) == remapOp) {
                    // If instrument 7 is the third one kept, its amount 7 becomes 2. markZones
                    // notes every instrument a kept zone names, so a miss means the tables
                    // disagree, and no old number may slip through.
                    const auto it = remap.find(le(gen, 2, 2));
                    if (it == remap.end()) {
                        return false;
                    }
                    putLe(gen, 2, it->second, 2);
                }
                out.gens += gen;
            }
            out.mods += in.mods.substr(m0 * MOD, (m1 - m0) * MOD);
        }
    }
    // The terminal records, pointing just past the last real ones.
    std::string header = in.headers.substr((nHeaders - 1) * in.headerSize, in.headerSize);
    putLe(header, in.bagField, static_cast<std::uint32_t>(count(out.bags, BAG)), 2);
    out.headers += header;
    std::string bag(BAG, '\0');
    putLe(bag, 0, static_cast<std::uint32_t>(count(out.gens, GEN)), 2);
    putLe(bag, 2, static_cast<std::uint32_t>(count(out.mods, MOD)), 2);
    out.bags += bag;
    // No bag reaches these last two records; they only give the final bag a valid index to end at.
    out.mods += std::string(MOD, '\0');
    out.gens += std::string(GEN, '\0');
    return true;
}

// The size leaves out the id and the size field. No pad byte is written because the data is even
// here: records are 38, 4, 10, 22 or 46 bytes long.
std::string chunk(const char* id, const std::string& data) {
    return std::string(id, 4) + le32(static_cast<std::uint32_t>(data.size())) + data;
}

constexpr std::uint16_t GEN_INSTRUMENT = 41;
constexpr std::uint16_t GEN_KEY_RANGE = 43;
constexpr std::uint16_t GEN_VELOCITY_RANGE = 44;
constexpr std::uint16_t GEN_SAMPLE = 53;  // left as it is: every sample header is kept
// Given to cut when no amounts are to be mapped.
constexpr std::uint16_t NO_OPERATOR = 0xFFFF;

// A zone as the synthesizer reads it: a key range counts only as its first generator, a
// velocity range only as its first or right after the key range (elsewhere both are
// skipped, so the zone spans all keys or velocities); a zone naming no instrument (or
// sample) is a global zone, kept whatever the notes.
struct Zone {
    int keyLo = 0, keyHi = 127, velLo = 0, velHi = 127;
    std::vector<std::uint32_t> targets;  // the instruments (or samples) it names
    bool sounds(const Note& n) const {
        return keyLo <= n.first && n.first <= keyHi && velLo <= n.second && n.second <= velHi;
    }
};

// Reads a zone from its generators, which end where those of the next bag begin. Nothing is
// returned for the terminal bag or for indices out of order or out of range.
std::optional<Zone> zoneAt(const Level& l, std::size_t bag, std::uint16_t targetOp) {
    if (bag + 1 >= count(l.bags, BAG)) {
        return std::nullopt;
    }
    const std::uint32_t g0 = le(l.bags, bag * BAG, 2), g1 = le(l.bags, (bag + 1) * BAG, 2);
    if (g0 > g1 || g1 >= count(l.gens, GEN)) {
        return std::nullopt;
    }
    Zone z;
    // Key range then velocity range narrows both. Velocity range then key range narrows only the
    // velocity, as the key range is no longer first.
    bool keyFirst = false;
    for (std::uint32_t g = g0; g < g1; ++g) {
        const std::uint32_t op = le(l.gens, g * GEN, 2);
        // A range keeps its low end in the first amount byte and its high end in the second; for a
        // target the same two bytes form one index.
        const int lo = static_cast<std::uint8_t>(l.gens[g * GEN + 2]);
        const int hi = static_cast<std::uint8_t>(l.gens[g * GEN + 3]);
        if (op == GEN_KEY_RANGE && g == g0) {
            z.keyLo = lo;
            z.keyHi = hi;
            keyFirst = true;
        } else if (op == GEN_VELOCITY_RANGE && (g == g0 || (g == g0 + 1 && keyFirst))) {
            z.velLo = lo;
            z.velHi = hi;
        } else if (op == targetOp) {
            z.targets.push_back(le(l.gens, g * GEN + 2, 2));
        }
    }
    return z;
}

// Marks the zones of header h that sound one of notes (and its global zones) in keptBags,
// adding to heard, for each instrument or sample a kept zone names, the notes it sounds.
bool markZones(const Level& l, std::size_t h, std::uint16_t targetOp, const std::set<Note>& notes,
               std::vector<bool>& keptBags, std::map<std::uint32_t, std::set<Note>>& heard) {
    // The terminal header cannot be marked. This also turns away an instrument number, taken from
    // the file, that lies past the list.
    if (h + 1 >= count(l.headers, l.headerSize)) {
        return false;
    }
    const std::uint32_t b0 = bagOf(l, h), b1 = bagOf(l, h + 1);
    if (b0 > b1 || b1 >= keptBags.size()) {
        return false;
    }
    for (std::uint32_t b = b0; b < b1; ++b) {
        const std::optional<Zone> zone = zoneAt(l, b, targetOp);
        if (!zone) {
            return false;
        }
        std::set<Note> sounded;
        for (const Note& n : notes) {
            if (zone->sounds(n)) {
                sounded.insert(n);
            }
        }
        // A global zone names no target, so it is kept here but adds nothing to heard.
        if (zone->targets.empty() || !sounded.empty()) {
            keptBags[b] = true;
        }
        if (!sounded.empty()) {
            // With notes (60, 100) and (72, 100), a zone of keys 0 to 64 naming instrument 3
            // passes on only (60, 100). Notes from several zones or presets naming the same target
            // add up.
            for (std::uint32_t t : zone->targets) {
                heard[t].insert(sounded.begin(), sounded.end());
            }
        }
    }
    return true;
}

// Takes the preset data without its list type and returns a complete LIST chunk. Presets are
// marked first, because their zones decide which notes each instrument is asked for; then
// instruments are marked with those notes, and both levels are cut. Sample headers are copied
// whole, so sample numbers and the offsets into the untouched sample data still hold.
std::optional<std::string> cutPresetData(const std::string& pdta, const Selection& keep) {
    std::map<std::string, std::string> sub;
    for (std::size_t at = 0; at + 8 <= pdta.size();) {
        const std::string id = pdta.substr(at, 4);
        const std::uint32_t size = le(pdta, at + 4, 4);
        // The loop condition guarantees eight bytes after at, so the subtraction cannot wrap.
        if (size > pdta.size() - at - 8) {
            return std::nullopt;
        }
        sub[id] = pdta.substr(at + 8, size);
        // Chunks are padded to an even length, and the pad byte is not counted in size.
        at += 8 + size + (size & 1u);
    }
    // A missing sub-chunk comes out as an empty string, which cut refuses for want of a terminal
    // record.
    Level presets{sub["phdr"], sub["pbag"], sub["pmod"], sub["pgen"], 38, 24};
    Level instruments{sub["inst"], sub["ibag"], sub["imod"], sub["igen"], 22, 20};
    const std::string& samples = sub["shdr"];
    if (presets.headers.size() % 38 != 0 || instruments.headers.size() % 22 != 0 ||
        samples.empty() || samples.size() % 46 != 0) {
        return std::nullopt;
    }
    for (const Level* l : {&presets, &instruments}) {
        if (l->bags.size() % BAG != 0 || l->mods.size() % MOD != 0 || l->gens.size() % GEN != 0) {
            return std::nullopt;
        }
    }
    // The kept presets' zones that sound their notes, and the notes each instrument is then
    // asked for.
    std::vector<std::size_t> keptPresets;
    // One mark for each bag, the terminal one included, as cut requires.
    std::vector<bool> presetBags(count(presets.bags, BAG));
    std::map<std::uint32_t, std::set<Note>> instrumentNotes;
    const std::size_t nPresets = count(presets.headers, 38);
    // Stops before the terminal header.
    for (std::size_t h = 0; h + 1 < nPresets; ++h) {
        const int program = static_cast<int>(le(presets.headers, h * 38 + 20, 2));
        const int bank = static_cast<int>(le(presets.headers, h * 38 + 22, 2));
        const auto wanted = keep.find({bank, program});
        // The search goes from font to selection, so a preset the font lacks is simply passed
        // over; selections name fallbacks that may not be there.
        if (wanted == keep.end()) {
            continue;
        }
        keptPresets.push_back(h);
        if (!markZones(presets, h, GEN_INSTRUMENT, wanted->second, presetBags, instrumentNotes)) {
            return std::nullopt;
        }
    }
    std::map<std::uint32_t, std::uint32_t> instrumentNumber;
    std::vector<std::size_t> keptInstruments;
    std::vector<bool> instrumentBags(count(instruments.bags, BAG));
    std::map<std::uint32_t, std::set<Note>> sampleNotes;
    // The map is walked in rising order, so the new number is the position in the kept list:
    // instruments 4 and 9 become 0 and 1.
    for (const auto& [old, notes] : instrumentNotes) {
        if (!markZones(instruments, old, GEN_SAMPLE, notes, instrumentBags, sampleNotes)) {
            return std::nullopt;
        }
        instrumentNumber[old] = static_cast<std::uint32_t>(keptInstruments.size());
        keptInstruments.push_back(old);
    }
    Level newPresets, newInstruments;
    if (!cut(presets, keptPresets, presetBags, GEN_INSTRUMENT, instrumentNumber, newPresets) ||
        !cut(instruments, keptInstruments, instrumentBags, NO_OPERATOR, {}, newInstruments)) {
        return std::nullopt;
    }
    // A sample number must name a real header, not the terminal one: of 11 headers, numbers 0 to 9
    // pass.
    for (std::size_t g = 0; g < count(newInstruments.gens, GEN); ++g) {
        if (le(newInstruments.gens, g * GEN, 2) == GEN_SAMPLE &&
            le(newInstruments.gens, g * GEN + 2, 2) + 1 >= count(samples, 46)) {
            return std::nullopt;
        }
    }
    const std::string body = "pdta" + chunk("phdr", newPresets.headers) +
                             chunk("pbag", newPresets.bags) + chunk("pmod", newPresets.mods) +
                             chunk("pgen", newPresets.gens) +
                             chunk("inst", newInstruments.headers) +
                             chunk("ibag", newInstruments.bags) +
                             chunk("imod", newInstruments.mods) +
                             chunk("igen", newInstruments.gens) + chunk("shdr", samples);
    return chunk("LIST", body);
}

}  // namespace

Selection selectionOfTune(std::string_view smf) {
    Reader r(smf);
    // Fourteen bytes are the id, the size field and the six-byte minimum header.
    if (!r.has(14) || r.take(4) != "MThd") {
        return {};
    }
    const std::uint32_t headerSize = r.be(4);
    // Skipped by its stated size, so a longer header is accepted too.
    if (headerSize < 6 || !r.skip(headerSize)) {
        return {};
    }
    Channels channels;
    std::vector<std::string_view> tracks;
    while (!r.done()) {
        if (!r.has(8)) {
            return {};
        }
        const std::string_view id = r.take(4);
        const std::uint32_t size = r.be(4);
        if (!r.has(size)) {
            return {};
        }
        const std::string_view body = r.take(size);
        // Chunks of other kinds are stepped over.
        if (id == "MTrk") {
            tracks.push_back(body);
        }
    }
    for (std::string_view t : tracks) {
        if (!scanTrack(t, channels)) {
            return {};
        }
    }
    // The tracks play side by side, so a channel's note may sound on any of its presets.
    Selection out;
    // A channel that plays two notes and selects programs 0 and 5 gives both presets both notes.
    // Channels sharing a preset add to the same set.
    for (std::size_t c = 0; c < channels.presets.size(); ++c) {
        for (const PresetId& p : channels.presets[c]) {
            out[p].insert(channels.notes[c].begin(), channels.notes[c].end());
        }
    }
    // A tune of no notes selects nothing, yet must not be taken for one that cannot be read.
    if (out.empty()) {
        out[{0, 0}];
    }
    return out;
}

// Empty for a tune that cannot be read, as with selectionOfTune.
std::set<PresetId> presetsOfTune(std::string_view smf) {
    std::set<PresetId> out;
    for (const auto& entry : selectionOfTune(smf)) {
        out.insert(entry.first);
    }
    return out;
}

// True when each preset of part is in whole with at least the same notes; std::includes needs
// sorted ranges, which sets are. An empty whole covers only an empty part, although soundfontView
// reads an empty selection as the full font.
bool covers(const Selection& whole, const Selection& part) {
    for (const auto& [preset, notes] : part) {
        const auto it = whole.find(preset);
        if (it == whole.end() ||
            !std::includes(it->second.begin(), it->second.end(), notes.begin(), notes.end())) {
            return false;
        }
    }
    return true;
}

// A preset without notes still gets its entry, so it stays selected.
void join(Selection& into, const Selection& more) {
    for (const auto& [preset, notes] : more) {
        into[preset].insert(notes.begin(), notes.end());
    }
}

// A piece holds either bytes of its own or an offset and length in the file, so the file must stay
// in place and unchanged while the view is in use.
std::optional<std::vector<ViewPiece>> soundfontView(const std::filesystem::path& path,
                                                    const Selection& keep) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    // Nothing selected means the whole font, given as one range without looking at its contents.
    if (keep.empty()) {
        return std::vector<ViewPiece>{ViewPiece{{}, 0, fileSize}};
    }
    in.seekg(0);
    std::string head(12, '\0');
    if (!in.read(head.data(), 12) || head.compare(0, 4, "RIFF") != 0 ||
        head.compare(8, 4, "sfbk") != 0) {
        return std::nullopt;
    }
    // The RIFF size does not count its first eight bytes. Data after the stated end is left out,
    // and a size beyond the file is held to the file's length.
    const std::uint64_t end = std::min<std::uint64_t>(fileSize, 8 + std::uint64_t{le(head, 4, 4)});
    std::vector<ViewPiece> pieces{ViewPiece{head, 0, 0}};
    bool hasPresets = false;
    for (std::uint64_t at = 12; at + 8 <= end;) {
        // Twelve bytes take in the id, the size and, for a list, its type.
        std::string h(12, '\0');
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(h.data(), 12)) {
            return std::nullopt;
        }
        // Kept in 64 bits, so the sums below cannot wrap for a size near the 32-bit limit.
        const std::uint64_t size = le(h, 4, 4);
        const std::uint64_t whole = 8 + size + (size & 1u);
        if (at + 8 + size > end) {
            return std::nullopt;
        }
        if (h.compare(0, 4, "LIST") == 0 && h.compare(8, 4, "pdta") == 0) {
            if (size < 4) {
                return std::nullopt;
            }
            // The stream already stands behind the list type, at the first sub-chunk, so no seek
            // is needed.
            std::string pdta(size - 4, '\0');
            if (!in.read(pdta.data(), static_cast<std::streamsize>(pdta.size()))) {
                return std::nullopt;
            }
            auto cutData = cutPresetData(pdta, keep);
            if (!cutData) {
                return std::nullopt;
            }
            pieces.push_back(ViewPiece{std::move(*cutData), 0, 0});
            hasPresets = true;
        } else {
            // The last chunk may lack its pad byte; the minimum then ends the range at end.
            pieces.push_back(ViewPiece{{}, at, std::min(whole, end - at)});
        }
        at += whole;
    }
    if (!hasPresets) {
        return std::nullopt;
    }
    std::uint64_t total = 0;
    for (const ViewPiece& p : pieces) {
        total += p.size();
    }
    // Filled in last, once the new length is known: pieces of 1000 bytes in all give 992.
    putLe(pieces[0].bytes, 4, static_cast<std::uint32_t>(total - 8), 4);
    return pieces;
}

// The name is the path, a line break, then each preset as "bank:program:" followed by its
// notes, four hexadecimal digits each (key, velocity), and a comma.
std::string viewName(const std::filesystem::path& path, const Selection& keep) {
    // Maps and sets are walked in sorted order, so equal selections give equal names. Bank 0,
    // program 5, key 60 at velocity 100 becomes "0:5:3c64,"; an empty selection leaves just the
    // path and the line break.
    static constexpr char HEX[] = "0123456789abcdef";
    std::string name = path.string();
    name += '\n';
    for (const auto& [preset, notes] : keep) {
        name += std::to_string(preset.first) + ':' + std::to_string(preset.second) + ':';
        for (const auto& [key, velocity] : notes) {
            for (int v : {key, velocity}) {
                name += HEX[(v >> 4) & 0xF];
                name += HEX[v & 0xF];
            }
        }
        name += ',';
    }
    return name;
}

namespace {

// The whole text must be a number: for "12x" the conversion stops at the x, and the pointer test
// refuses it.
bool parseNumber(std::string_view text, int& v) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

bool parseNotes(std::string_view text, std::set<Note>& notes) {
    if (text.size() % 4 != 0) {
        return false;
    }
    for (std::size_t at = 0; at < text.size(); at += 4) {
        int key = 0, velocity = 0;
        const auto k = std::from_chars(text.data() + at, text.data() + at + 2, key, 16);
        const auto v = std::from_chars(text.data() + at + 2, text.data() + at + 4, velocity, 16);
        // The pointer tests insist on two characters for each value. The tests below zero are
        // needed because "-5" converts as a negative number.
        if (k.ec != std::errc{} || v.ec != std::errc{} || k.ptr != text.data() + at + 2 ||
            v.ptr != text.data() + at + 4 || key < 0 || key > 127 || velocity < 0 ||
            velocity > 127) {
            return false;
        }
        notes.insert({key, velocity});
    }
    return true;
}

}  // namespace

bool parseViewName(std::string_view name, std::filesystem::path& path, Selection& keep) {
    keep.clear();
    // Searched from the end, since a path may contain a line break but the preset list does not.
    const std::size_t cutAt = name.rfind('\n');
    // A name without a list is a plain path, and the empty keep then stands for the whole font.
    if (cutAt == std::string_view::npos) {
        path = std::string(name);
        return true;
    }
    path = std::string(name.substr(0, cutAt));
    std::string_view list = name.substr(cutAt + 1);
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view entry = list.substr(0, comma);
        const std::size_t colon = entry.find(':');
        const std::size_t second = colon == std::string_view::npos
                                       ? std::string_view::npos
                                       : entry.find(':', colon + 1);
        int bank = 0, program = 0;
        // The order matters: comma and colons are checked before the substrings use them, and both
        // numbers are parsed before they serve as the key. Requiring the closing comma also
        // catches a name cut short.
        if (comma == std::string_view::npos || second == std::string_view::npos ||
            !parseNumber(entry.substr(0, colon), bank) ||
            !parseNumber(entry.substr(colon + 1, second - colon - 1), program) ||
            !parseNotes(entry.substr(second + 1), keep[{bank, program}])) {
            // Entries parsed so far are dropped, but path stays set, so a caller has to go by the
            // result.
            keep.clear();
            return false;
        }
        list.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace vomakl::audio
