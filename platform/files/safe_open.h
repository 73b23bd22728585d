#pragma once
// The one way the game opens a file of its folder. The folder is writable by another
// account, so nothing in it is trusted: a symlink is never followed, an open never blocks
// (a FIFO or a device under a game's name cannot hang the game), and what is not a
// regular file fails just like a file that cannot be opened; so does, for writing, a file
// with a second (hard) link, which may lie outside the folder. Names are found without
// regard to case (folder_names.h): the exact spelling first, else the one entry that
// matches without case; a new file always gets the spelling asked for.

#include <cstddef>
#include <string>

namespace vomakl::files {

enum class Access { Read, Write, ReadWrite };

enum class Create {
    No,         // the file must exist
    IfMissing,  // made when no entry matches, never truncated
};

// Errors of our own besides the system's (errno) ones.
inline constexpr int ERROR_NOT_REGULAR = -1;    // a folder, FIFO, device or socket
inline constexpr int ERROR_SEVERAL_NAMES = -2;  // two entries differ only in case
inline constexpr int ERROR_TOO_LARGE = -3;      // larger than the reader accepts
inline constexpr int ERROR_LINKED = -4;         // for writing: the file has another name too

// A descriptor of a regular file opened for the access asked, blocking reads and writes
// restored; or fd -1 and error set (an errno value, or one of the errors above; missing
// files give ENOENT).
struct RegularOpen {
    int fd = -1;
    int error = 0;
    bool created = false;  // exact: this open made the file
    std::string path;      // the entry opened, in its own spelling
};

RegularOpen openRegular(const std::string& path, Access access, Create create);

// The same for a name that only this program writes: no search without case.
RegularOpen openRegularExact(const std::string& path, Access access);

// The whole content of the regular file at path, found and opened as above, when it holds
// at most maxBytes; false (error set as above) otherwise.
bool readWholeFile(const std::string& path, std::size_t maxBytes, std::string& content,
                   int* error = nullptr);

// The path of the entry that path names, found as above: the exact spelling when it
// exists in any form (a link, a folder...), else the one entry matching without case,
// else path itself.
std::string resolveName(const std::string& path);

// Removes the entry that path names, found as above (a symlink itself, never what it
// points to).
bool removeEntry(const std::string& path);

}  // namespace vomakl::files
