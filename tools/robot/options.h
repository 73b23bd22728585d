#pragma once
// The command line of vomakl-robot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vomakl {

struct RobotOptions {
    int pollMs = 500;
    std::optional<std::uint32_t> seed;
    bool testMode = false;
    bool strong = false;  // the stronger computer's targeting
    std::optional<int> timeoutS;  // unset: wait as long as the game would
    bool help = false;
    std::string folder;
};

struct RobotArgs {
    bool ok = false;
    RobotOptions options;
    std::string error;  // why the command line was refused
};

// Options: --poll MS (1 to 60000), --seed N (0 to 4294967295), --test-mode, --strong,
// --timeout S (1 to 86400), --help; exactly one FOLDER unless --help is given.
RobotArgs parseRobotArgs(const std::vector<std::string>& args);

const char* robotUsage();

// Exit codes.
inline constexpr int ROBOT_EXIT_PLAYED = 0;
inline constexpr int ROBOT_EXIT_NO_MATCH = 2;  // cannot join (two are there), bad usage
inline constexpr int ROBOT_EXIT_TIMEOUT = 3;

}  // namespace vomakl
