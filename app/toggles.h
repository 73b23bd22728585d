#pragma once
// The switches of the menus that each player keeps in his own section: the sound, the
// deduction overlay and the stronger computer. One table of them: a new switch is one row,
// and the menu, the set-up and the settings file all follow it.

#include <array>
#include <optional>
#include <string_view>

#include "app/settings.h"
#include "screen/menu_ids.h"

namespace vomakl {

enum class Toggle : int { Sound, Deduction, StrongComputer };

struct ToggleRow {
    Toggle toggle;
    int item;     // the menu item checked while it is on
    int offItem;  // the item checked while it is off ("音無し"), or 0 for one item
    std::string_view key;
    bool startsOn;       // before the set-up has read the player's section
    bool redrawsBoards;  // the boards show it: they are drawn anew when it flips
};

inline constexpr std::array<ToggleRow, 3> TOGGLES{{
    {Toggle::Sound, MENU_SOUND_ON, MENU_SOUND_OFF, KEY_SOUND, true, false},
    {Toggle::Deduction, MENU_DEDUCTION, 0, KEY_SUIRI, false, true},
    {Toggle::StrongComputer, MENU_STRONG_COMPUTER, 0, KEY_COMKYO, false, false},
}};

// The row of a menu item: either item of a pair toggles, so choosing the item that already
// carries the mark flips the switch too. None for any other item.
const ToggleRow* toggleOfItem(int item);

// A stored value is on when its digits are not 0 ("1abc" is on, "x" and a missing key off).
bool storedOn(std::string_view stored);

class PlayerToggles {
  public:
    PlayerToggles();
    bool on(Toggle t) const { return on_[static_cast<std::size_t>(t)]; }
    // Game set-up: every switch as the player's section holds it.
    void load(const Settings& settings);
    // The menu: flips the switch and stores it as "1" or "0".
    void flip(Toggle t, Settings& settings);

  private:
    std::array<bool, TOGGLES.size()> on_{};
};

}  // namespace vomakl
