#pragma once
// The pending file of a settings rewrite in place, without any file access: its form, and
// whether a file is what such a rewrite leaves at some moment. The file lies in the shared
// folder, so its image is outside input like the settings file itself.

#include <optional>
#include <string>
#include <string_view>

namespace vomakl::profile::store {

// The pending file holds the old and the new text of a rewrite in place: the old text's
// length in decimal and a line feed, the old text, the new text.
struct Pending {
    std::string_view old;
    std::string_view next;
};
std::string pendingImage(std::string_view old, std::string_view next);
std::optional<Pending> parsePending(std::string_view image);

// Whether file is what a rewrite from p.old to p.next leaves at some moment (the new
// text's start over the old text's rest, or the new text).
bool isMidRewrite(std::string_view file, const Pending& p);

}  // namespace vomakl::profile::store
