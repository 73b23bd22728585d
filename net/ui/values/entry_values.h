#pragma once
// The match entry's texts: who the player is and how the dialog greets them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vomakl {

// playerName is also the section of the settings file.
inline constexpr std::size_t PLAYER_NAME_MAX = 127;

// The name given with /N: (CP932) when there is one; otherwise the login name (as the
// system gives it, UTF-8) in CP932, where a character CP932 cannot hold becomes "?" as in
// every text that comes from outside, cut to 127 bytes without splitting a double-byte
// character; "Unknown" when there is no login name either.
std::string decidePlayerName(std::string_view commandLineName,
                             const std::optional<std::string>& loginName);

// "お早うございます" from 4 to 9 o'clock, "今日は" from 10 to 18, "今晩は" otherwise (CP932).
const std::string& hourGreeting(int hour);

// The text of static 150: the name, "さん，", the greeting of the hour, "。\n　", then
// "参加者が既に２人います。　" when two players are there already, else
// "ゲームに参加できます。　" (CP932).
std::string entryGreeting(std::string_view playerName, int hour, bool full);

// Button 10 when the folder is full: "不参加".
const std::string& leaveButtonText();

}  // namespace vomakl
