/*
 * Turns the robot's command line into RobotOptions or a single error text. parseRobotArgs walks
 * the arguments once from left to right, fetching values through a local helper and checking
 * numeric ones with number. The first fault ends the walk with ok still false, and the options may
 * then be partly filled, so callers must test ok before using them. A repeated option overwrites
 * its earlier value, while a second FOLDER is refused.
 */
#include "tools/robot/options.h"

#include <charconv>

namespace vomakl {
namespace {

// Yields a value only when the whole string is a decimal number within lo and hi. from_chars skips
// no blanks and takes no plus sign, so " 5" and "+5" fail, as does an empty string.
template <class T>
std::optional<T> number(const std::string& s, T lo, T hi) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "12x" parses as 12 without an error, and only the comparison of end refuses it. A number too
    // large for T is reported through ec and leaves v unchanged, so ec has to be tested as well as
    // the range.
    if (ec != std::errc{} || end != s.data() + s.size() || v < lo || v > hi) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

// The defaults quoted in this text are not tied to the initial values in RobotOptions; change both
// together.
const char* robotUsage() {
    return "usage: vomakl-robot [options] FOLDER\n"
           "\n"
           "Plays one VomakL match as a headless second player through the shared folder\n"
           "FOLDER (the folder the game runs from): joins its slot file as SENTE when first,\n"
           "GOTE when second, reads the rules from FOLDER/S_USER.INF, places its fleet and\n"
           "fires like the computer, takes chat messages without answering, and prints\n"
           "  result: won|lost|draw rounds: N\n"
           "from its own point of view when the match is decided.\n"
           "\n"
           "options:\n"
           "  --poll MS     poll the slot file every MS milliseconds (default 500)\n"
           "  --seed N      seed of the generator (default: the tick count)\n"
           "  --test-mode   the unseeded generator and the computer's test script\n"
           "  --strong      fire like the stronger computer, from the hits seen\n"
           "  --timeout S   give up after S seconds without progress from the peer\n"
           "                (default: wait as long as the game would)\n"
           "  --say TEXT    send TEXT once as a chat message when the fleets are exchanged;\n"
           "                every message received is printed as \"message: TEXT\"\n"
           "  --late-reader MS\n"
           "                read the peer's volleys as the original program does: mark the\n"
           "                flag taken first and open the file MS milliseconds later, and\n"
           "                show no presence in the slot file (to try the protocol)\n"
           "  --hold FILE   once joined, wait until FILE exists before placing the fleet\n"
           "                (at most the --timeout): a test starting several robots at\n"
           "                once lets the players go only when every robot has looked\n"
           "  --help        print this usage\n"
           "\n"
           "exit status: 0 the match was played, 2 no match (two players are there already,\n"
           "the folder cannot be used, rules whose fleet the robot cannot place, or a bad\n"
           "command line), 3 timed out\n";
}

RobotArgs parseRobotArgs(const std::vector<std::string>& args) {
    RobotArgs r;
    bool haveFolder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop doesn't read it again as an argument. The value is
        // taken whatever it looks like: "--say --strong" sends the text "--strong". At the end of
        // the list it returns null and leaves i alone. The pointer refers into args.
        const auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (a == "--help") {
            // Parsing goes on after --help, so a bad option behind it is still an error.
            r.options.help = true;
        } else if (a == "--test-mode") {
            r.options.testMode = true;
        } else if (a == "--strong") {
            r.options.strong = true;
        } else if (a == "--say" || a == "--hold") {
            // The text is stored as given; play converts a --say text to CP932 and cuts it to 254
            // bytes. An empty one is accepted here, but the robot then sends nothing.
            const std::string* v = value();
            if (v == nullptr) {
                r.error = a + " needs a value";
                return r;
            }
            (a == "--say" ? r.options.say : r.options.hold) = *v;
        } else if (a == "--poll" || a == "--seed" || a == "--timeout" || a == "--late-reader") {
            const std::string* v = value();
            if (v == nullptr) {
                r.error = a + " needs a value";
                return r;
            }
            if (a == "--poll") {
                // Zero must stay excluded: play takes a random number modulo this period to place
                // its first tick.
                const auto ms = number<int>(*v, 1, 60000);
                if (!ms) {
                    r.error = "--poll takes milliseconds from 1 to 60000";
                    return r;
                }
                r.options.pollMs = *ms;
            } else if (a == "--late-reader") {
                // Zero is meaningful here: having the option set at all switches the robot to late
                // reading, and 0 merely removes the delay.
                const auto ms = number<int>(*v, 0, 60000);
                if (!ms) {
                    r.error = "--late-reader takes milliseconds from 0 to 60000";
                    return r;
                }
                r.options.lateReaderMs = *ms;
            } else if (a == "--seed") {
                // The upper limit is the largest 32-bit value, so 4294967296 already fails as an
                // overflow. Seed 0 differs from no seed, which falls back to the tick count.
                const auto seed = number<std::uint32_t>(*v, 0, 4294967295u);
                if (!seed) {
                    r.error = "--seed takes a number from 0 to 4294967295";
                    return r;
                }
                r.options.seed = *seed;
            } else {
                // This last branch stands for --timeout, so a further name added to the outer
                // condition needs its own branch before it.
                const auto s = number<int>(*v, 1, 86400);
                if (!s) {
                    r.error = "--timeout takes seconds from 1 to 86400";
                    return r;
                }
                r.options.timeoutS = *s;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            r.error = "unknown option " + a;
            return r;
        } else if (a.empty()) {
            r.error = "FOLDER is empty";
            return r;
        } else if (haveFolder) {
            r.error = "only one FOLDER";
            return r;
        } else {
            r.options.folder = a;
            haveFolder = true;
        }
    }
    // With --help the folder may stay empty, because main prints the usage and returns before play
    // would need it.
    if (!haveFolder && !r.options.help) {
        r.error = "FOLDER is missing";
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace vomakl
