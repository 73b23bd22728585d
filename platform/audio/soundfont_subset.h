#pragma once
// A General MIDI soundfont cut down to the instruments some tunes select. The synthesizer
// keeps records for every zone of every preset it loads, megabytes for a full General MIDI
// set of which a tune uses a handful; it is given a view of the file instead in which the
// preset data holds only the presets asked for. The view is never written out: its sample
// data are the file's own bytes, read where they lie.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vomakl::audio {

// A preset as a soundfont numbers it: (bank, program); the drum kits are bank 128.
using PresetId = std::pair<int, int>;

// The presets a standard MIDI file can select: every program it changes to on its bank (and
// on the first bank, where the synthesizer looks when a bank lacks it), and the preset a
// reset selects for a channel that plays before any change. Empty when the bytes
// are not a standard MIDI file that can be read to its end.
std::set<PresetId> presetsOfTune(std::string_view smf);

// One piece of the view: bytes of its own, or a range of the file.
struct ViewPiece {
    std::string bytes;          // used when length is 0
    std::uint64_t fileOffset = 0;
    std::uint64_t length = 0;
    std::uint64_t size() const { return length != 0 ? length : bytes.size(); }
};

// The view of the soundfont at path with only the presets in keep (the whole file when keep
// is empty), as consecutive pieces; nothing when the file is not a soundfont that can be
// read. A preset of keep the file lacks is simply not there.
std::optional<std::vector<ViewPiece>> soundfontView(const std::filesystem::path& path,
                                                    const std::set<PresetId>& keep);

// The name the synthesizer is given for a view, and its reading back.
std::string viewName(const std::filesystem::path& path, const std::set<PresetId>& keep);
bool parseViewName(std::string_view name, std::filesystem::path& path, std::set<PresetId>& keep);

}  // namespace vomakl::audio
