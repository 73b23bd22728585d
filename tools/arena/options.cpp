/*
 * Turns the command line into ArenaOptions, or into an error text with ok left false.
 * parseArenaArgs walks the arguments once, storing option values as they come and collecting the
 * other words as computer names, which it checks after the loop. Numbers go through number, which
 * accepts only a whole word within its range, and rulesFrom builds a RuleSet out of nine of them.
 * The first error ends the parsing.
 */
#include <charconv>
#include <optional>

#include "tools/arena/arena.h"

namespace vomakl {
namespace {

// Empty text, trailing characters as in "12x", a leading plus sign and a value too large for T are
// all refused, as is anything outside lo to hi. For an unsigned T a minus sign is refused too.
template <class T>
std::optional<T> number(std::string_view s, T lo, T hi) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v < lo || v > hi) {
        return std::nullopt;
    }
    return v;
}

// Nine numbers: board, three counts, three powers, rounds, damage rule.
std::optional<RuleSet> rulesFrom(const std::string& text) {
    // Views into text, so they must not outlive it.
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // For the last part comma is npos and the length comes out huge; substr cuts it to the end
        // of the text. After a trailing comma from equals the size, which substr allows, and the
        // part is empty and fails as a number.
        parts.emplace_back(std::string_view(text).substr(from, comma - from));
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
    if (parts.size() != 9) {
        return std::nullopt;
    }
    RuleSet r;
    // In "10,1,1,2,3,2,2,21,0" part 0 is the board 10, parts 1 to 3 are the counts 1, 1, 2, parts
    // 4 to 6 the powers 3, 2, 2, part 7 the 21 rounds and part 8 the damage rule, off.
    const auto board = number<int>(parts[0], MIN_BOARD, MAX_BOARD);
    const auto rounds = number<int>(parts[7], MIN_ROUNDS, MAX_ROUNDS);
    const auto damage = number<int>(parts[8], 0, 1);
    // The order matters: rounds is tested for a value before it is dereferenced for the multiple
    // of three.
    if (!board || !rounds || *rounds % 3 != 0 || !damage) {
        return std::nullopt;
    }
    for (std::size_t t = 0; t < SHIP_TYPES; ++t) {
        const auto count = number<int>(parts[1 + t], MIN_SHIPS_OF_TYPE, MAX_SHIPS_OF_TYPE);
        const auto power = number<int>(parts[4 + t], MIN_POWER, MAX_POWER);
        if (!count || !power) {
            return std::nullopt;
        }
        r.shipCount[t] = *count;
        r.attackPower[t] = *power;
    }
    r.boardSize = *board;
    r.roundLimit = *rounds;
    r.damageRule = *damage == 1;
    return r;
}

// The match is exact, capitals included; any other word gives nullopt.
std::optional<Computer> computerFrom(const std::string& name) {
    if (name == "default") {
        return Computer::Default;
    }
    if (name == "strong") {
        return Computer::Strong;
    }
    if (name == "greedy") {
        return Computer::Greedy;
    }
    if (name == "routine") {
        return Computer::Routine;
    }
    return std::nullopt;
}

}  // namespace

const char* arenaUsage() {
    return "usage: vomakl-arena --matches N [--seed S] [--rules R] A B\n"
           "\n"
           "Plays N headless VomakL matches between the computers A and B, A firing first\n"
           "in every other match, and prints won, drawn and lost for A and the mean number\n"
           "of rounds. The computers:\n"
           "  default   the game's own computer\n"
           "  strong    the stronger computer (its volleys for the fire power they take)\n"
           "  greedy    the likeliest cells of the deduction\n"
           "  routine   greedy, weighing the fleets by the game's own placement routine\n"
           "strong, greedy and routine hide their fleets uniformly among the legal layouts.\n"
           "\n"
           "options:\n"
           "  --matches N   matches to play, 1 to 1000000\n"
           "  --seed S      seed of the matches, 0 to 4294967295 (default 1)\n"
           "  --rules R     nine numbers separated by commas: board size (5-10), the ship\n"
           "                counts of Battleship, Cruiser, Destroyer (1-3 each), their attack\n"
           "                powers (1-3 each), the rounds (6-30, a multiple of 3) and the\n"
           "                damage rule (0 or 1); default 10,1,1,2,3,2,2,21,0\n"
           "  --help        print this usage\n";
}

ArenaArgs parseArenaArgs(const std::vector<std::string>& args) {
    ArenaArgs out;
    std::vector<std::string> names;
    bool haveMatches = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            // Parsing goes on after --help, so a bad option elsewhere on the line is still
            // reported as an error.
            out.options.help = true;
            continue;
        }
        if (a == "--matches" || a == "--seed" || a == "--rules") {
            if (i + 1 >= args.size()) {
                out.error = a + " needs a value";
                return out;
            }
            // The next argument is consumed whatever it looks like: "--seed --help" is a bad seed,
            // not a request for help. A repeated option overwrites the earlier value.
            const std::string& v = args[++i];
            if (a == "--matches") {
                const auto n = number<int>(v, 1, 1000000);
                if (!n) {
                    out.error = "--matches takes a number from 1 to 1000000";
                    return out;
                }
                out.options.matches = *n;
                haveMatches = true;
            } else if (a == "--seed") {
                const auto s = number<std::uint32_t>(v, 0, 4294967295u);
                if (!s) {
                    out.error = "--seed takes a number from 0 to 4294967295";
                    return out;
                }
                out.options.seed = *s;
            } else {
                const auto r = rulesFrom(v);
                if (!r) {
                    out.error = "--rules takes nine numbers: board,counts x3,powers x3,rounds,damage";
                    return out;
                }
                out.options.rules = *r;
            }
            continue;
        }
        // A lone "-" is not taken as an option; it lands among the names and is refused there.
        if (a.size() > 1 && a[0] == '-') {
            out.error = "unknown option " + a;
            return out;
        }
        names.push_back(a);
    }
    // Tested before the required arguments, so that --help alone succeeds without matches or
    // names.
    if (out.options.help) {
        out.ok = true;
        return out;
    }
    if (!haveMatches) {
        out.error = "--matches is missing";
        return out;
    }
    if (names.size() != 2) {
        out.error = "name two computers, A and B";
        return out;
    }
    const auto a = computerFrom(names[0]);
    const auto b = computerFrom(names[1]);
    if (!a || !b) {
        out.error = "a computer is default, strong, greedy or routine";
        return out;
    }
    out.options.a = *a;
    out.options.b = *b;
    out.ok = true;
    return out;
}

}  // namespace vomakl
