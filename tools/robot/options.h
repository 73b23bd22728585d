#pragma once
// The command line of vomakl-robot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/session.h"

namespace vomakl {

struct RobotOptions {
    int pollMs = 500;
    std::optional<std::uint32_t> seed;
    bool testMode = false;
    bool strong = false;              // the stronger computer's targeting
    std::optional<int> timeoutS;      // unset: wait as long as the game would
    // Read the peer's volleys as the other player's program does, this many ms late.
    std::optional<int> lateReaderMs = std::nullopt;
    bool help = false;
    std::optional<std::string> say;   // UTF-8 as given: sent once the fleets are exchanged
    std::optional<std::string> hold;  // after joining, wait for this file before placing
    std::string folder;
};

struct RobotArgs {
    bool ok = false;
    RobotOptions options;
    std::string error;  // why the command line was refused
};

// Options: --poll MS (1 to 60000), --seed N (0 to 4294967295), --test-mode, --strong,
// --timeout S (1 to 86400), --late-reader MS (0 to 60000), --say TEXT (a chat message, at
// most 254 bytes in the game's code page), --hold FILE, --help; exactly one FOLDER unless
// --help is given.
RobotArgs parseRobotArgs(const std::vector<std::string>& args);

const char* robotUsage();

// Exit codes.
inline constexpr int ROBOT_EXIT_PLAYED = 0;
inline constexpr int ROBOT_EXIT_NO_MATCH = 2;  // cannot join (two are there), bad usage or rules
inline constexpr int ROBOT_EXIT_TIMEOUT = 3;

}  // namespace vomakl
