/*
 * Turns the program's arguments into one CP932 line and reads the switches out of it in a single
 * pass from left to right. The two steps meet only in that string, so the argument boundaries are
 * gone before the scan: a blank inside an argument looks just like one between two.
 */
#include "app/cmdline.h"

#include <algorithm>

#include "platform/text/text.h"

namespace vomakl {

std::string commandLineFromArgs(int count, const char* const* args) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += text::toCp932(args[i]);
    }
    return line;
}

CommandLine parseCommandLine(std::string_view cp932) {
    // A C string ends at its first NUL.
    const std::string_view line = cp932.substr(0, cp932.find('\0'));
    // The views only narrow the caller's text without copying it; what the result keeps is copied
    // into its own strings.
    const std::string_view buffer = line.substr(0, std::min(line.size(), COMMAND_LINE_MAX));
    // The byte at i, or the terminator past the end.
    const auto at = [&](std::size_t i) { return i < buffer.size() ? buffer[i] : '\0'; };
    CommandLine result;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (buffer[i] != '/' && buffer[i] != '-') {
            continue;
        }
        const char letter = at(i + 1);
        if (letter == 'E' && at(i + 2) == 'J') {
            result.testMode = true;
        } else if ((letter == 'N' || letter == 'n') && at(i + 2) == ':') {
            const std::string_view rest = buffer.substr(std::min(i + 3, buffer.size()));
            const std::string_view name = rest.substr(0, rest.find(' '));
            result.commandLineName = std::string(name.substr(0, NAME_MAX_BYTES));
        } else if (letter == 'T' || letter == 't') {
            result.reportWaveErrors = true;
        } else if ((letter == 'F' || letter == 'f') && at(i + 2) == ':') {
            const std::size_t start = std::min(i + 3, buffer.size());
            std::size_t end = start;
            // In "/F:a b /T" the blank at 4 is passed over because "b" follows it, and the loop
            // stops at the blank at 6, which gives the folder "a b".
            while (end < buffer.size() &&
                   !(buffer[end] == ' ' && (at(end + 1) == '/' || at(end + 1) == '-'))) {
                ++end;
            }
            std::size_t last = end;
            while (last > start && buffer[last - 1] == ' ') {
                --last;
            }
            result.sharedFolder = std::string(buffer.substr(start, last - start));
            // end is at least 3 here, so the subtraction cannot wrap below zero.
            i = end - 1;  // the loop's step lands on the blank before the next switch
            continue;
        }
        // The byte after a "/" or "-" is used up even when it is another "/" or "-", so "//T"
        // turns nothing on: the scan goes on at the "T", which starts no switch.
        if (letter != '\0') {
            ++i;  // go on after the letter
        }
    }
    return result;
}

}  // namespace vomakl
