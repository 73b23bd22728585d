// vomakl-arena: headless matches between the computers.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/arena/arena.h"

// Exits with 2 on a bad command line, the reason and usage on stderr, otherwise with 0.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const vomakl::ArenaArgs parsed = vomakl::parseArenaArgs(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "vomakl-arena: %s\n\n%s", parsed.error.c_str(), vomakl::arenaUsage());
        return 2;
    }
    // Must come before the matches: a parse with --help succeeds even when the match count and
    // computers were not given.
    if (parsed.options.help) {
        std::fputs(vomakl::arenaUsage(), stdout);
        return 0;
    }
    const vomakl::Tally tally = vomakl::playMatches(parsed.options);
    std::fputs(vomakl::arenaReport(parsed.options, tally).c_str(), stdout);
    return 0;
}
