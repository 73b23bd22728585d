#pragma once
// Private-profile ("INI") files: bracketed sections of key=value lines, CP932 text.
// Section and key names match without regard to ASCII case; lines may end in CRLF or LF.
// The file is never held open between calls. How names and values are stored (and why no
// name or value can add lines to the file) is told in profile_text.h. The file is found and
// opened as every file of the game's folder is (platform/files/safe_open.h): without regard
// to case, never through a link, never blocking, only when it is a regular file.

#include <cstddef>
#include <string>
#include <string_view>

namespace vomakl::profile {

// Files larger than this are not settings files: they read as missing keys and are never
// rewritten (a write fails), so nothing in them is lost.
inline constexpr std::size_t MAX_FILE_SIZE = 16u << 20;

// The value of key in section of the file at path, cut to bufferSize - 1 bytes (the
// reader's buffer holds a terminator) and at a NUL byte; defaultValue (cut the same way)
// when the file, section or key is missing. Blanks around the value are not part of it.
std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize);

// Sets key to value in section of the file at path, creating the file, the section or the
// key as needed; every other line is kept as it was. Safe between processes and machines
// sharing the file: the file is re-read under an exclusive lock on a byte far beyond its
// end (readers, who take no lock, never meet it), the new text goes to a temporary file in
// the same folder, is flushed to disk and renamed over the file, so a crash leaves the old
// file or the new one. Where the server refuses that rename, the file is rewritten in place
// under the lock, its new text kept beside it until then (readString reads that text
// meanwhile, and the next write finishes a rewrite that was cut off). Temporary files that
// killed writers left behind are removed once they are old. Returns false at once when
// another writer holds the lock (the caller retries), and on any failure, the file then
// unchanged.
bool writeString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value);

}  // namespace vomakl::profile
