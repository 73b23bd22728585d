#pragma once
// Names in a folder found without regard to case. The other player's program lives on a
// file system that ignores case, so the folder may hold "s_user.inf" where the game asks
// for "S_USER.INF". Only ASCII letters are folded: names on disk are UTF-8, whose
// multi-byte characters are all bytes above 0x7F, so no part of one is ever folded.

#include <string>
#include <string_view>

namespace vomakl::files {

bool sameNameWithoutCase(std::string_view a, std::string_view b);

enum class NameMatch {
    None,     // no entry matches
    One,      // exactly one entry matches; its path is given
    Several,  // two or more entries differ only in case: which one the other program
              // sees cannot be known, so none is used
};

struct FoundName {
    NameMatch match = NameMatch::None;
    std::string path;  // the folder joined with the entry's own spelling (One only)
};

// Looks for the last component of path among the entries of its folder, without regard
// to case. The result is always an entry of that folder (never ".", "..", nor anything
// with a "/"), so it cannot lead anywhere else. A folder that cannot be listed matches
// nothing.
FoundName findWithoutCase(const std::string& path);

// The folder part of path ("." when it has none) and its last component.
std::string folderPart(const std::string& path);
std::string namePart(const std::string& path);

}  // namespace vomakl::files
