/*
 * Reads and writes one player's section of the settings file and gathers the values a game set-up
 * needs. Both directions use the path and the player name held in Settings, so the name must be
 * set before an access meant for that player. Reads hand back plain text, which readPlayerSettings
 * turns into numbers and defaults.
 */
#include "app/settings.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

std::string messageKey(int n) {
    // Room for any int: "MES-2147483648" is 14 characters plus the NUL.
    char key[16];
    std::snprintf(key, sizeof key, "MES%02d", n);
    return key;
}

// rand and notices are held by reference and must outlive this object.
Settings::Settings(std::string settingsFilePath, Rand15& rand, Notices& notices, Sleep sleep)
    : path_(std::move(settingsFilePath)),
      rand_(rand),
      notices_(notices),
      sleep_(sleep ? std::move(sleep) : Sleep(clock::sleepMs)) {}

std::string Settings::readSetting(std::size_t bufferSize, std::string_view key) const {
    return profile::readString(path_, playerName_, key, "", bufferSize);
}

bool Settings::writeSetting(std::string_view key, std::string_view value) {
    for (int attempt = 1; attempt <= WRITE_ATTEMPTS; ++attempt) {
        const bool written = profile::writeString(path_, playerName_, key, value);
        // The pause comes before the success test, so a write that succeeds at attempt 6 still
        // draws one number; moving it would shift what the game's generator gives afterwards. A
        // write that fails throughout draws 95 numbers.
        if (attempt >= FIRST_SLEEPING_ATTEMPT) {
            sleep_(rand_.next() % 10);
        }
        if (written) {
            return true;
        }
    }
    notices_.showCaution("書き込み異常"_sj);
    return false;
}

PlayerSettings readPlayerSettings(const Settings& settings, int screenWidth, int screenHeight) {
    PlayerSettings s;

    const std::string colours = settings.readSetting(SETTING_BUFFER, KEY_BANIRO);
    if (!colours.empty()) {
        // The list has six entries whatever the text holds, so the indexing below stays in range:
        // "10,20" gives 10, 20, 0, 0, 0, 0.
        const std::vector<int> n = parseNumberList(colours, 6);
        s.boardColours = std::array<int, 6>{n[0], n[1], n[2], n[3], n[4], n[5]};
    }

    std::string rwin = settings.readSetting(SETTING_BUFFER, KEY_RWIN);
    if (rwin.empty()) {
        rwin = "0,0,0,0";
    }
    s.matchTable = parseWindowRect(rwin, screenWidth, screenHeight);

    // A missing value, one without digits, "0" and "-5" all end up as 1.
    s.returnSpeed = std::max(1, parseDecimal(settings.readSetting(SETTING_BUFFER, KEY_SPEED)));

    for (int n = 0; n < MESSAGE_KEYS; ++n) {
        s.messages[static_cast<std::size_t>(n)] =
            settings.readSetting(MESSAGE_BUFFER, messageKey(n));
    }
    return s;
}

}  // namespace vomakl
