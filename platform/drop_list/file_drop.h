#pragma once
// Files dropped from the desktop: a file manager's drag and drop carries a text/uri-list
// (one URI a line, CRLF, "#" lines are comments). Only files of this machine are taken:
// a file: URI with no host or "localhost"; any other URI is passed over.

#include <optional>
#include <string>
#include <string_view>

namespace vomakl::ui {

// The path of the first local file in the list, percent-decoded into the file system's
// bytes; nullopt when the list names none. A URI with a bad escape or a zero byte in its
// path names no file.
std::optional<std::string> firstLocalFile(std::string_view uriList);

}  // namespace vomakl::ui
