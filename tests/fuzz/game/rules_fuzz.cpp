// readRules and rulesFromStored on arbitrary bytes: every result must be a rule set the
// game can serve (no grid, record array or round table overrun), and both ways of reading
// must agree.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "game/rules.h"
#include "platform/profile/profile.h"

namespace {

using namespace vomakl;

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void checkInRange(const RuleSet& r) {
    check(r.boardSize >= LOWEST_BOARD && r.boardSize <= MAX_BOARD);
    for (int t = 0; t < SHIP_TYPES; ++t) {
        const auto i = static_cast<std::size_t>(t);
        check(r.shipCount[i] >= FEWEST_SHIPS_OF_TYPE && r.shipCount[i] <= MAX_SHIPS_OF_TYPE);
        check(r.attackPower[i] >= -POWER_BOUND && r.attackPower[i] <= POWER_BOUND);
    }
    check(r.roundLimit >= FEWEST_ROUNDS && r.roundLimit <= MAX_ROUNDS);
}

// A settings file of this process only, removed when the run ends.
struct ScratchFile {
    ScratchFile() {
        std::random_device rd;
        path = (std::filesystem::temp_directory_path() /
                ("vomakl-rules-fuzz-" + std::to_string(rd()) + ".inf"))
                   .string();
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    std::string path;
};

// Reads the file both through readRules and value by value, and checks that they agree.
void readBothWays(const std::string& path) {
    const RuleSet read = readRules(path);
    checkInRange(read);
    StoredRules direct;
    const auto value = [&](const char* key, const std::string& fallback) {
        return profile::readString(path, "COMMON", key, fallback, RULE_BUFFER_SIZE);
    };
    direct.nkan = value("NKAN", direct.nkan);
    direct.akan = value("AKAN", direct.akan);
    direct.masume = value("MASUME", direct.masume);
    direct.kaisen = value("KAISEN", direct.kaisen);
    direct.damage = value("DAMAGE", direct.damage);
    check(read == rulesFromStored(direct));
}

void writeFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The input's first five lines as the five values.
    std::string_view lines[5];
    std::size_t pos = 0;
    for (auto& line : lines) {
        if (pos > input.size()) {
            break;
        }
        const std::size_t end = std::min(input.find('\n', pos), input.size());
        line = input.substr(pos, end - pos);
        pos = end + 1;
    }
    StoredRules stored;
    std::string* fields[] = {&stored.nkan, &stored.akan, &stored.masume, &stored.kaisen,
                             &stored.damage};
    for (std::size_t i = 0; i < 5; ++i) {
        *fields[i] = std::string(lines[i].substr(0, RULE_BUFFER_SIZE - 1));
    }
    checkInRange(rulesFromStored(stored));

    // The same values as the keys of a settings file; a line break or bracket inside a value
    // gives the reader odd lines and sections too.
    static ScratchFile file;
    std::string content = "[COMMON]\r\n";
    const char* keys[] = {"NKAN=", "AKAN=", "MASUME=", "KAISEN=", "DAMAGE="};
    for (std::size_t i = 0; i < 5; ++i) {
        content.append(keys[i]).append(lines[i]).append("\r\n");
    }
    writeFile(file.path, content);
    readBothWays(file.path);
    return 0;
}
