/*
 * Settles the player's name from the command line, the login name or a fixed fallback, and
 * composes the CP932 greeting around it.
 */
#include "net/ui/values/entry_values.h"

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

// At most max bytes, never ending in the first half of a double-byte character.
std::string cutAtCharacter(std::string_view cp932, std::size_t max) {
    // end moves by whole characters only. With max 127, 63 double-byte characters reach 126 and
    // the next would need 128, so the cut falls at 126. A lead byte with nothing after it is
    // dropped too.
    std::size_t end = 0;
    while (end < cp932.size()) {
        const std::size_t step = text::isLeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
        if (end + step > max || end + step > cp932.size()) {
            break;
        }
        end += step;
    }
    return std::string(cp932.substr(0, end));
}

}  // namespace

std::string decidePlayerName(std::string_view commandLineName,
                             const std::optional<std::string>& loginName) {
    if (!commandLineName.empty()) {
        return std::string(commandLineName);
    }
    if (loginName) {
        // The cut comes after the conversion because the limit counts CP932 bytes. A login name
        // that is empty after both falls through to "Unknown".
        std::string name = cutAtCharacter(text::toCp932(*loginName), PLAYER_NAME_MAX);
        if (!name.empty()) {
            return name;
        }
    }
    return "Unknown";
}

const std::string& hourGreeting(int hour) {
    if (hour >= 4 && hour <= 9) {
        return "お早うございます"_sj;
    }
    if (hour >= 10 && hour <= 18) {
        return "今日は"_sj;
    }
    return "今晩は"_sj;
}

std::string entryGreeting(std::string_view playerName, int hour, bool full) {
    std::string text(playerName);
    text += "さん，"_sj;
    text += hourGreeting(hour);
    text += "。\n　"_sj;
    text += full ? "参加者が既に２人います。　"_sj : "ゲームに参加できます。　"_sj;
    return text;
}

const std::string& leaveButtonText() {
    return "不参加"_sj;
}

}  // namespace vomakl
