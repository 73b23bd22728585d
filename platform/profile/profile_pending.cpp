#include "platform/profile/profile_pending.h"

namespace vomakl::profile::store {

std::string pendingImage(std::string_view old, std::string_view next) {
    std::string image = std::to_string(old.size()) + "\n";
    image.append(old);
    image.append(next);
    return image;
}

std::optional<Pending> parsePending(std::string_view image) {
    const std::size_t lf = image.find('\n');
    if (lf == std::string_view::npos || lf == 0 || lf > 9) {
        return std::nullopt;
    }
    std::size_t oldSize = 0;
    for (const char c : image.substr(0, lf)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        oldSize = oldSize * 10 + static_cast<std::size_t>(c - '0');
    }
    const std::string_view texts = image.substr(lf + 1);
    if (oldSize > texts.size()) {
        return std::nullopt;
    }
    return Pending{texts.substr(0, oldSize), texts.substr(oldSize)};
}

bool isMidRewrite(std::string_view file, const Pending& p) {
    // The rewrite writes the new text from the start over the old one, then cuts the file
    // to the new length: after k bytes the file is new[0, k) followed by what is left of
    // the old text beyond k.
    if (file.size() > p.old.size()) {
        return p.next.substr(0, file.size()) == file;
    }
    if (file.size() < p.old.size()) {
        return file == p.next;  // cut already: only the complete new text is this short
    }
    std::size_t prefix = 0;  // how far the file agrees with the new text
    while (prefix < file.size() && prefix < p.next.size() && file[prefix] == p.next[prefix]) {
        ++prefix;
    }
    std::size_t suffix = file.size();  // from where it agrees with the old text
    while (suffix > 0 && file[suffix - 1] == p.old[suffix - 1]) {
        --suffix;
    }
    return suffix <= prefix;
}

}  // namespace vomakl::profile::store
