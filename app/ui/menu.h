#pragma once
// The main window's menu bar ("VOMAKMENU") and the texts its two show/hide items change to.

#include <span>
#include <string>

#include "game/phase.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "screen/menu_ids.h"

namespace vomakl {

// The template: UTF-8 texts, each with its mnemonic group "(" 0x1E letter 0x1F kana ")".
std::span<const ui::MenuEntry> vomakMenu();

// Item 102 while the match table is shown ("対戦非表示") or hidden ("対戦表示"), and item 365
// for the message window ("発言非表示" / "発言表示"): CP932 with the mnemonic group, no "...",
// ready for Window::setMenuItemText.
std::string matchTableItemText(bool shown);
std::string messageWindowItemText(bool shown);

// Where the run stands, as far as the menu cares.
struct MenuState {
    GamePhase phase = PHASE_OPENING;
    bool chat = false;  // the opponent takes chat messages: a network match was chosen
};

// The one place that decides whether an item can be chosen. The rules (145) can change
// until the placement is confirmed, never during a match; the message window (365) can be
// shown until the player chooses the computer; おまかせ配置 (165) is there during the
// placement only; every other item is always there.
bool menuItemEnabled(int id, const MenuState& state);

// Sets every item of the bar as menuItemEnabled says: at creation and whenever the phase
// moves past a point that changes an item.
void applyMenuItemStates(ui::Window& main, const MenuState& state);

}  // namespace vomakl
