// vomakl-deduce: what a player can know of the enemy's fleet from a history.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/deduce/history.h"
#include "tools/deduce/report.h"

namespace {

const char* const USAGE =
    "usage: vomakl-deduce [--seed S] [--ms T] [FILE]\n"
    "\n"
    "Reads a history (the rules, and per round the own shots, the hits per type reported\n"
    "and the enemy's shots that landed) from FILE, or standard input when FILE is - or\n"
    "missing, and prints each cell's chance of a ship, overall and per type, the number\n"
    "of fleets that agree (exact, or estimated), and the certain cells. The format is in\n"
    "the README. Bad input is named by its line, with exit code 2.\n"
    "\n"
    "  --seed S   seed of the sampler (default 1)\n"
    "  --ms T     the sampler's time in milliseconds, 1 to 600000 (default 8)\n";

// Strict unsigned reading. stoull throws when the text holds no digits or exceeds its range, and
// the catch turns both into false; an empty string also ends there, so s[0] is never read from
// one. Since stoull stops at the first character it can't use, "8x" gives used 1 against size 2
// and is refused. It would also wrap "-1" to the largest value, hence the check for a minus. out
// may already be overwritten when the result is false: 700000 against a limit of 600000 leaves
// 700000 there.
bool number(const std::string& s, unsigned long long hi, unsigned long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoull(s, &used);
        return used == s.size() && s[0] != '-' && out <= hi;
    } catch (...) {
        return false;
    }
}

int usage(const std::string& why) {
    std::fprintf(stderr, "vomakl-deduce: %s\n\n%s", why.c_str(), USAGE);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vomakl::DeductionOptions options;
    std::string file = "-";
    // Kept apart from file because "-" is both the default and a name the user may give.
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        unsigned long long v = 0;
        if (a == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (a == "--seed" || a == "--ms") {
            if (i + 1 >= argc) {
                return usage(a + " needs a value");
            }
            const std::string value = argv[++i];
            // The test for zero belongs to the --ms side of the conditional alone, so "--seed 0"
            // is accepted while "--ms 0" is refused.
            if (a == "--seed" ? !number(value, ~0ull, v) : !number(value, 600000, v) || v == 0) {
                return usage(a + " takes a number" + (a == "--ms" ? " from 1 to 600000" : ""));
            }
            if (a == "--seed") {
                options.seed = v;
            } else {
                options.sampleMs = static_cast<double>(v);
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return usage("unknown option " + a);
        } else if (named) {
            return usage("one history at a time");
        } else {
            // A lone "-" is too short for the option test and lands here, so it counts as the one
            // history allowed.
            file = a;
            named = true;
        }
    }
    std::string text;
    if (file == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "vomakl-deduce: cannot read %s\n", file.c_str());
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const vomakl::HistoryRead read = vomakl::readHistory(text);
    if (!read.ok) {
        std::fprintf(stderr, "vomakl-deduce: %s: line %d: %s\n", file == "-" ? "<stdin>" : file.c_str(),
                     read.errorLine, read.error.c_str());
        return 2;
    }
    // A history that parses but that no fleet agrees with is still an answer: the report says so
    // and the exit code stays 0.
    const vomakl::Deduction d = vomakl::deduce(read.seen, options);
    std::fputs(vomakl::deductionReport(read.seen, d).c_str(), stdout);
    return 0;
}
