/*
 * Reads a match history written as text into an Observation, one statement per line. readHistory
 * strips comments, splits each line into words and passes them to a Reader, which sends rule
 * statements and round statements to separate methods. Rules must come before the first round
 * line; shots, hits and landed apply to the latest round. The first failure stops the reading with
 * its line number, and only after the last line are the counts of landed shots checked against the
 * cells left.
 */
#include "tools/deduce/history.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace vomakl {
namespace {

// The whole word must be a number. out is also overwritten when the value is out of range, so
// callers use it only after true.
bool number(const std::string& word, int lo, int hi, int& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && end == word.data() + word.size() && out >= lo && out <= hi;
}

// The state carried from line to line: the result so far, the current line counted from 1, and
// whether a round has begun.
struct Reader {
    HistoryRead out;
    int line = 0;
    bool inRounds = false;

    // Returns false so that a caller can record the error and give up in one return statement.
    bool fail(const std::string& why) {
        out.errorLine = line;
        out.error = why;
        return false;
    }

    // Three numbers, one per ship type.
    bool perType(const std::vector<std::string>& w, int lo, int hi, std::array<int, 3>& v,
                 const char* what) {
        // The statement's own word and three numbers make four.
        if (w.size() != 4) {
            return fail(std::string(what) + " takes three numbers: Battleship, Cruiser, Destroyer");
        }
        for (std::size_t t = 0; t < 3; ++t) {
            if (!number(w[t + 1], lo, hi, v[t])) {
                return fail(std::string(what) + " takes numbers from " + std::to_string(lo) +
                            " to " + std::to_string(hi) + ", not " + w[t + 1]);
            }
        }
        return true;
    }

    bool ruleStatement(const std::vector<std::string>& w) {
        // Shots and landed counts are checked against the board size as they are read, so the
        // rules may not change once a round has begun.
        if (inRounds) {
            return fail(w[0] + " belongs before the first round");
        }
        RuleSet& r = out.seen.rules;
        int v = 0;
        if (w[0] == "board") {
            if (w.size() != 2 || !number(w[1], LOWEST_BOARD, MAX_BOARD, v)) {
                return fail("board takes one number from 4 to 10");
            }
            r.boardSize = v;
        } else if (w[0] == "ships") {
            return perType(w, FEWEST_SHIPS_OF_TYPE, MAX_SHIPS_OF_TYPE, r.shipCount, "ships");
        } else if (w[0] == "power") {
            return perType(w, -POWER_BOUND, POWER_BOUND, r.attackPower, "power");
        } else if (w[0] == "damage") {
            if (w.size() != 2 || !number(w[1], 0, 1, v)) {
                return fail("damage takes 0 or 1");
            }
            r.damageRule = v == 1;
        } else {
            // A wrong number of words leaves k empty, which fails the test below with the same
            // message as an unknown reading.
            const std::string k = w.size() == 2 ? w[1] : "";
            if (k != "full" && k != "atleast" && k != "ignored") {
                return fail("reading takes full, atleast or ignored");
            }
            out.seen.reading = k == "full"      ? VolleyReading::Full
                               : k == "atleast" ? VolleyReading::AtLeast
                                                : VolleyReading::Ignored;
        }
        return true;
    }

    bool roundStatement(const std::vector<std::string>& w) {
        Observation& s = out.seen;
        if (w[0] == "round") {
            if (w.size() != 1) {
                return fail("round takes nothing after it");
            }
            // Checked before counting up, so rounds never passes MAX_ROUNDS and stays a valid
            // index into the per-round arrays.
            if (s.rounds == MAX_ROUNDS) {
                return fail("more than 30 rounds");
            }
            inRounds = true;
            ++s.rounds;
            s.rules.roundLimit = MAX_ROUNDS;
            return true;
        }
        if (s.rounds == 0) {
            return fail(w[0] + " comes after a round line");
        }
        // Rounds count from 1, so slot 0 of the per-round arrays is not written here.
        const auto R = static_cast<std::size_t>(s.rounds);
        const int n = s.rules.boardSize;
        if (w[0] == "shots") {
            for (std::size_t i = 1; i < w.size(); ++i) {
                const std::size_t comma = w[i].find(',');
                int c = 0, r = 0;
                // "3,4" is column 3, row 4, stored at 3 * GRID_SIZE + 4. In "3,4,5" the rest after
                // the first comma is "4,5", which is no whole number and fails.
                if (comma == std::string::npos || !number(w[i].substr(0, comma), 0, n - 1, c) ||
                    !number(w[i].substr(comma + 1), 0, n - 1, r)) {
                    return fail("a shot is column,row, each from 0 to " + std::to_string(n - 1) +
                                ", not " + w[i]);
                }
                auto& cell = s.shotRound[static_cast<std::size_t>(c * GRID_SIZE + r)];
                // 0 means not fired at. A cell named twice is refused, even within one line,
                // because its round was stored at the first mention.
                if (cell != 0) {
                    return fail("the cell " + w[i] + " was fired at in round " +
                                std::to_string(cell));
                }
                cell = static_cast<std::int8_t>(s.rounds);
            }
            return true;
        }
        if (w[0] == "hits") {
            std::array<int, 3> h{};
            if (!perType(w, 0, 12, h, "hits")) {
                return false;
            }
            for (std::size_t t = 0; t < 3; ++t) {
                s.hits[t][R] = h[t];
            }
            return true;
        }
        // Only landed is left by now, as statement passes on no other word.
        int v = 0;
        if (w.size() != 2 || !number(w[1], 0, n * n, v)) {
            return fail("landed takes one number from 0 to " + std::to_string(n * n));
        }
        s.foeLanded[R] = v;
        return true;
    }

    // Needs at least one word, since w[0] is read at once; readHistory skips blank lines.
    bool statement(const std::vector<std::string>& w) {
        static const char* const rules[] = {"board", "ships", "power", "damage", "reading"};
        for (const char* k : rules) {
            if (w[0] == k) {
                return ruleStatement(w);
            }
        }
        if (w[0] == "round" || w[0] == "shots" || w[0] == "hits" || w[0] == "landed") {
            return roundStatement(w);
        }
        return fail("unknown statement " + w[0]);
    }
};

}  // namespace

HistoryRead readHistory(const std::string& text) {
    Reader rd;
    // The line of each round's landed statement, kept because the count is checked only after all
    // lines are read and the error must still point to its source.
    std::array<int, MAX_ROUNDS + 1> landedLine{};
    rd.out.seen.rules = RuleSet{};
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        // Counted before anything is skipped, so blank and comment lines count too and the number
        // matches the text.
        ++rd.line;
        if (const auto hash = raw.find('#'); hash != std::string::npos) {
            raw.resize(hash);
        }
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        if (!w.empty() && !rd.statement(w)) {
            return rd.out;
        }
        if (!w.empty() && w[0] == "landed") {
            landedLine[static_cast<std::size_t>(rd.out.seen.rounds)] = rd.line;
        }
    }
    // The room of a full volley: the own cells the enemy had not yet fired at, known while
    // every earlier round's count is.
    Observation& s = rd.out.seen;
    int room = s.rules.boardSize * s.rules.boardSize;
    for (int r = 1; r <= s.rounds && room >= 0; ++r) {
        const int landed = s.foeLanded[static_cast<std::size_t>(r)];
        s.foeRoom[static_cast<std::size_t>(r)] = room;
        // With 3 cells left a count of 4 cannot be right; line is set back to that round's landed
        // statement before failing.
        if (landed > room) {
            rd.line = landedLine[static_cast<std::size_t>(r)];
            rd.fail("landed " + std::to_string(landed) + " is more than the " +
                    std::to_string(room) + " own cells not yet fired at");
            return rd.out;
        }
        // On a board of 10 with 8 and then 7 landed, the room is 100, 92 and 85 for rounds 1 to 3.
        // A negative count, which no landed line can give, means the round's number is unknown;
        // room becomes -1, the loop ends and later rounds keep the foeRoom they started with.
        room = landed < 0 ? -1 : room - landed;
    }
    rd.out.ok = true;
    return rd.out;
}

}  // namespace vomakl
