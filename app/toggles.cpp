/*
 * Keeps the player's switches as bools indexed by their Toggle value, while the TOGGLES table ties
 * each to its menu items, key and start value. A new object takes the table's start values, load
 * replaces them all from the player's section, and flip changes one and stores it at once.
 */
#include "app/toggles.h"

#include "app/setting_values.h"

namespace vomakl {

namespace {

// A switch's row is found by its value.
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < TOGGLES.size(); ++i) {
        if (static_cast<std::size_t>(TOGGLES[i].toggle) != i) {
            return false;
        }
    }
    return true;
}
// flip indexes TOGGLES by the Toggle value, so a row out of place would store under another
// switch's key; the build stops instead.
static_assert(rowsInOrder());

}  // namespace

const ToggleRow* toggleOfItem(int item) {
    for (const ToggleRow& row : TOGGLES) {
        // An offItem of 0 means there is no second item; without the test, item 0 would match such
        // a row.
        if (item != 0 && (row.item == item || row.offItem == item)) {
            return &row;
        }
    }
    return nullptr;
}

bool storedOn(std::string_view stored) {
    return parseDigits(stored) != 0;
}

PlayerToggles::PlayerToggles() {
    for (const ToggleRow& row : TOGGLES) {
        on_[static_cast<std::size_t>(row.toggle)] = row.startsOn;
    }
}

void PlayerToggles::load(const Settings& settings) {
    for (const ToggleRow& row : TOGGLES) {
        // A missing key counts as off, so the sound, on at the start, goes off when the section
        // has no entry for it.
        on_[static_cast<std::size_t>(row.toggle)] =
            storedOn(settings.readSetting(SETTING_BUFFER, row.key));
    }
}

void PlayerToggles::flip(Toggle t, Settings& settings) {
    bool& value = on_[static_cast<std::size_t>(t)];
    value = !value;
    // The result is not used: the switch stays flipped for this run even when the write fails.
    settings.writeSetting(TOGGLES[static_cast<std::size_t>(t)].key, value ? "1" : "0");
}

}  // namespace vomakl
