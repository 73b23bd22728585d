#pragma once
// The command line: "/EJ" test mode, "/N:name" the player name, "/T" WAV errors shown,
// "/F:DIR" the folder the two players share; "-" may stand for "/".
//
// On Linux the arguments after the program's name arrive as UTF-8. commandLineFromArgs
// turns them into the game's command line: each converted to CP932 ("?" for what CP932
// cannot hold), joined with single blanks. parseCommandLine then scans that text as the
// game always has. Build it from the arguments left after the toolkit has taken its own
// options out (its "-title" would otherwise read as "/t").

#include <cstddef>
#include <string>
#include <string_view>

namespace vomakl {

inline constexpr std::size_t COMMAND_LINE_MAX = 254;  // bytes scanned
inline constexpr std::size_t NAME_MAX_BYTES = 12;     // bytes kept of a /N: name

struct CommandLine {
    bool testMode = false;          // /EJ
    std::string commandLineName;    // /N:, CP932, at most 12 bytes
    bool reportWaveErrors = false;  // /T or /t
    std::string sharedFolder;       // /F: or /f:, CP932 as given; empty: none given
    bool operator==(const CommandLine&) const = default;
};

// args are the arguments after the program's own name.
std::string commandLineFromArgs(int count, const char* const* args);

// Scans the first 254 bytes byte by byte. Every "/" or "-" starts a switch whose letter is
// the next byte: "E" directly followed by "J" turns test mode on; "N" or "n" directly
// followed by ":" takes the bytes after the colon up to the first blank, at most 12 of
// them (a double-byte character may be cut in half), as the name, a later one replacing
// an earlier one; "T" or "t" turns the WAV error reports on; anything else is ignored.
// The scan goes on right after the letter, so "/N:Ta-T" gives the name "Ta-T" and /T too.
// "F" or "f" directly followed by ":" takes the folder: the bytes after the colon up to the
// end of the line or to the first blank that a "/" or "-" follows (the next switch), with
// blanks at its end dropped, so that a folder may hold blanks. Unlike a name, a folder is
// not scanned for switches (its own "/" would read as one): the scan goes on after it. A
// later /F: replaces an earlier one.
CommandLine parseCommandLine(std::string_view cp932);

}  // namespace vomakl
