#pragma once
// The player's settings in S_USER.INF: one section per player, named by playerName, read
// and written through a Settings object. The rules' section "COMMON" is read by readRules
// and written by the rule dialog straight through platform/profile/profile.h.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/setting_values.h"
#include "game/notices.h"
#include "game/state.h"
#include "screen/pull_on_screen.h"

namespace vomakl {

inline constexpr std::string_view KEY_SOUND = "SOUND";    // "0" or "1"
inline constexpr std::string_view KEY_BANIRO = "BANIRO";  // board and background RGB
inline constexpr std::string_view KEY_RWIN = "RWIN";      // match table rectangle
inline constexpr std::string_view KEY_SPEED = "SPEED";    // return speed
inline constexpr std::string_view KEY_SUIRI = "SUIRI";    // deduction overlay, "1" on
inline constexpr std::string_view KEY_COMKYO = "COMKYO";  // stronger computer, "1" on
inline constexpr int MESSAGE_KEYS = 10;                   // MES00 to MES09

// Reader buffer sizes: the per-player keys, and the message keys.
inline constexpr std::size_t SETTING_BUFFER = 128;
inline constexpr std::size_t MESSAGE_BUFFER = 255;

inline constexpr int WRITE_ATTEMPTS = 100;
inline constexpr int FIRST_SLEEPING_ATTEMPT = 6;

// "MES00" to "MES09".
std::string messageKey(int n);

class Settings {
  public:
    using Sleep = std::function<void(int ms)>;

    // rand is the game's one generator (the retry pauses draw from it); notices receives
    // the write failure report; sleep defaults to the real clock.
    Settings(std::string settingsFilePath, Rand15& rand, Notices& notices, Sleep sleep = {});

    const std::string& settingsFilePath() const { return path_; }

    // The section name, CP932. Empty until the match entry dialog sets it; reads and writes
    // made before that use the section with the empty name.
    const std::string& playerName() const { return playerName_; }
    void setPlayerName(std::string cp932) { playerName_ = std::move(cp932); }

    // The key of the player's section, at most bufferSize - 1 bytes; "" when missing.
    std::string readSetting(std::size_t bufferSize, std::string_view key) const;

    // Writes value (CP932) under key in the player's section: up to 100 attempts, each
    // from the sixth on followed by a pause of rand15 % 10 ms (also after the one that
    // succeeds). After 100 failures the caution "書き込み異常" is shown and the value is
    // dropped. Returns whether it was written.
    bool writeSetting(std::string_view key, std::string_view value);

  private:
    std::string path_;
    std::string playerName_;
    Rand15& rand_;
    Notices& notices_;
    Sleep sleep_;
};

// What the game set-up reads from the player's section, with the defaults applied.
struct PlayerSettings {
    std::optional<std::array<int, 6>> boardColours;  // BANIRO, unclamped; none: start colours
    WindowRect matchTable;                           // RWIN, as parseWindowRect gives it
    int returnSpeed = 1;                             // SPEED, at least 1
    std::array<std::string, MESSAGE_KEYS> messages;  // MES00 to MES09; "" for none
    bool operator==(const PlayerSettings&) const = default;
};

PlayerSettings readPlayerSettings(const Settings& settings, int screenWidth, int screenHeight);

}  // namespace vomakl
