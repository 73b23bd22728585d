// Feeds arbitrary bytes to the soundfont cutter as the system's soundfont file: as the whole
// file, or (with an odd first byte) as the preset data of a soundfont's frame, which random
// bytes would rarely reach. A view it gives must take only ranges inside the file, add up to
// the size its header states, and read again as a soundfont.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/soundfont_subset.h"

namespace {

using namespace vomakl::audio;

// The file lives in memory: tens of thousands of inputs are written in a run.
int fontFile() {
    static const int fd = memfd_create("soundfont", MFD_CLOEXEC);
    if (fd < 0) {
        std::abort();
    }
    return fd;
}

std::filesystem::path fontPath() {
    return "/proc/self/fd/" + std::to_string(fontFile());
}

std::string chunk(const std::string& id, const std::string& data) {
    std::string size(4, '\0');
    for (int i = 0; i < 4; ++i) {
        size[static_cast<std::size_t>(i)] = static_cast<char>((data.size() >> (8 * i)) & 0xFF);
    }
    return id + size + data + (data.size() % 2 != 0 ? std::string(1, '\0') : "");
}

void write(const std::string& bytes) {
    if (ftruncate(fontFile(), 0) != 0 ||
        pwrite(fontFile(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] % 2 != 0) {
        file = chunk("RIFF", "sfbk" + chunk("LIST", "sdta" + chunk("smpl", std::string(64, '\0'))) +
                                 chunk("LIST", "pdta" + file.substr(1)));
    }
    write(file);
    // Presets with notes, one without, and a drum kit, as the tunes ask for them.
    const Selection keep{{{0, 0}, {{30, 10}, {60, 100}}}, {{0, 5}, {{64, 127}}}, {{128, 0}, {}}};
    const auto pieces = soundfontView(fontPath(), keep);
    if (!pieces) {
        return 0;
    }
    std::string view;
    for (const ViewPiece& p : *pieces) {
        if (p.length != 0) {
            if (p.fileOffset > file.size() || p.length > file.size() - p.fileOffset) {
                std::abort();
            }
            view += file.substr(p.fileOffset, p.length);
        } else {
            view += p.bytes;
        }
    }
    std::uint32_t stated = 0;
    for (int i = 3; i >= 0; --i) {
        stated = (stated << 8) | static_cast<std::uint8_t>(view.at(4 + static_cast<std::size_t>(i)));
    }
    if (view.compare(0, 4, "RIFF") != 0 || stated + std::uint64_t{8} != view.size()) {
        std::abort();
    }
    write(view);
    if (!soundfontView(fontPath(), keep)) {
        std::abort();
    }
    return 0;
}
