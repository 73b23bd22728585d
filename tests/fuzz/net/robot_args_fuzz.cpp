// The robot's command line: NUL bytes split the input into arguments.

#include <string>
#include <vector>

#include "tools/robot/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One empty argument exists from the start, so back() is valid for the first byte. "a", NUL,
    // "b" gives two arguments, and empty input gives one empty one.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    const vomakl::RobotArgs r = vomakl::parseRobotArgs(args);
    // Accepted options must be in range and name a folder unless help was asked for; a refusal
    // must carry an error text.
    if (r.ok) {
        const auto& o = r.options;
        if (o.pollMs < 1 || o.pollMs > 60000 || (o.timeoutS && (*o.timeoutS < 1)) ||
            (o.folder.empty() && !o.help)) {
            __builtin_trap();
        }
    } else if (r.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
