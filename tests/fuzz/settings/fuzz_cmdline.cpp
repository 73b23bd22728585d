// The command-line scanner on arbitrary bytes, and the way arguments become its input.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/cmdline.h"
#include "tests/fuzz/settings/check.h"

using vomakl::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vomakl::CommandLine c = vomakl::parseCommandLine(bytes);
    check(c.commandLineName.size() <= vomakl::NAME_MAX_BYTES);
    check(c.commandLineName.find(' ') == std::string::npos);
    check(c.commandLineName.find('\0') == std::string::npos);
    // The folder lies within the scanned bytes, without its trailing blanks.
    check(c.sharedFolder.size() + 3 <= vomakl::COMMAND_LINE_MAX);
    check(c.sharedFolder.find('\0') == std::string::npos);
    check(c.sharedFolder.empty() || c.sharedFolder.back() != ' ');

    // The same bytes as arguments split at NUL, as the program would get them.
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    const std::string line =
        vomakl::commandLineFromArgs(static_cast<int>(argv.size()), argv.data());
    check(vomakl::parseCommandLine(line).commandLineName.size() <= vomakl::NAME_MAX_BYTES);
    return 0;
}
