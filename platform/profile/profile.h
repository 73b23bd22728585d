#pragma once
// Private-profile ("INI") files: bracketed sections of key=value lines, CP932 text.
// Section and key names match without regard to ASCII case; lines may end in CRLF or LF.
// The file is never held open between calls.

#include <cstddef>
#include <string>
#include <string_view>

namespace vomakl::profile {

// The value of key in section of the file at path, cut to bufferSize - 1 bytes (the
// reader's buffer holds a terminator); defaultValue (cut the same way) when the file,
// section or key is missing. Blanks around the value are not part of it.
std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize);

}  // namespace vomakl::profile
