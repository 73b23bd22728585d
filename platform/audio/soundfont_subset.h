#pragma once
// A General MIDI soundfont cut down to what some tunes play. The synthesizer keeps records
// for every zone of every preset it loads, megabytes for a full General MIDI set of which a
// tune uses a handful, and reads the samples of every zone of a preset it selects; it is
// given a view of the file instead in which the preset data holds only the presets asked
// for, and of those only the zones some note of theirs sounds. The view is never written
// out: its sample data are the file's own bytes, read where they lie.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vomakl::audio {

// A preset as a soundfont numbers it: (bank, program); the drum kits are bank 128.
using PresetId = std::pair<int, int>;

// A note as the synthesizer picks the zones that sound it: (key, velocity).
using Note = std::pair<int, int>;

// What tunes play: each preset they can select, with every note sounded on a channel that
// selects it at some time. A preset with no notes is still kept, without its zones.
using Selection = std::map<PresetId, std::set<Note>>;

// What a standard MIDI file plays. Its presets are every program it changes to on its bank
// (and on the first bank, where the synthesizer looks when a bank lacks it; on the drum
// channel the first kit, the synthesizer's fallback there), and the preset a reset selects
// for a channel that plays before any change. Empty when the bytes are not a standard MIDI
// file that can be read to its end.
Selection selectionOfTune(std::string_view smf);
std::set<PresetId> presetsOfTune(std::string_view smf);

// Whether every preset and note of part is in whole, and the two joined.
bool covers(const Selection& whole, const Selection& part);
void join(Selection& into, const Selection& more);

// One piece of the view: bytes of its own, or a range of the file.
struct ViewPiece {
    std::string bytes;          // used when length is 0
    std::uint64_t fileOffset = 0;
    std::uint64_t length = 0;
    std::uint64_t size() const { return length != 0 ? length : bytes.size(); }
};

// The view of the soundfont at path with only the presets in keep, each with its zones that
// sound one of its notes (the whole file when keep is empty), as consecutive pieces; nothing
// when the file is not a soundfont that can be read. A preset of keep the file lacks is
// simply not there.
std::optional<std::vector<ViewPiece>> soundfontView(const std::filesystem::path& path,
                                                    const Selection& keep);

// The name the synthesizer is given for a view, and its reading back.
std::string viewName(const std::filesystem::path& path, const Selection& keep);
bool parseViewName(std::string_view name, std::filesystem::path& path, Selection& keep);

}  // namespace vomakl::audio
