#pragma once
// The text form of a private-profile file, without any file access: finding a value and
// changing one key. The file functions of profile.h are built on these; tests and fuzz
// targets use them directly.
//
// Names and values are CP932. Section and key names match without regard to ASCII case,
// double-byte characters byte for byte. Lines end in LF or CRLF when read; every line this
// code writes ends in CRLF, and every line it does not change is kept byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace vomakl::profile {

// The form a section name takes in the file: blanks around it dropped, and every byte
// that would end the header line or the bracket early (CR, LF, NUL, a single-byte "]")
// turned into "_". So no name can add lines or sections to the file. Names without such
// bytes are unchanged. Readers and writers both look sections up by this form.
std::string storedSectionName(std::string_view section);

// A key can be written when it is not empty after trimming and holds no "=", CR, LF or
// NUL, and does not start with "[" (it would read as a section header).
bool isValidKey(std::string_view key);

// The form a value takes in the file: every CR, LF and NUL becomes a blank, so a value
// stays on its own line.
std::string storedValue(std::string_view value);

// The value of key in the first section called section that holds it, blanks around it
// dropped; nullopt when there is none. The result points into content.
std::optional<std::string_view> findValue(std::string_view content, std::string_view section,
                                          std::string_view key);

// content with key set to value in section: the first line that findValue would read is
// replaced, else the key is added after the last line of the first such section, else the
// section is added at the end. key must satisfy isValidKey.
std::string setValue(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view value);

}  // namespace vomakl::profile
