#pragma once
// The main window's menu bar ("VOMAKMENU") and the texts its two show/hide items change to.

#include <span>
#include <string>

#include "net/ui/entry_dialog.h"  // MENU_SHOW_MESSAGE_WINDOW (365)
#include "platform/ui/menu.h"

namespace vomakl {

inline constexpr int MENU_ABOUT = 100;
inline constexpr int MENU_MATCH_TABLE = 102;
inline constexpr int MENU_EXIT = 115;
inline constexpr int MENU_COLOURS = 120;
inline constexpr int MENU_SPEED = 135;
inline constexpr int MENU_RULES = 145;
inline constexpr int MENU_SOUND_ON = 149;
inline constexpr int MENU_SOUND_OFF = 150;
inline constexpr int MENU_HELP = 155;
inline constexpr int MENU_DEDUCTION = 160;        // "推理表示", checked while on
inline constexpr int MENU_STRONG_COMPUTER = 161;  // "コンピュータ：強", checked while on

// The template: UTF-8 texts, each with its mnemonic group "(" 0x1E letter 0x1F kana ")".
std::span<const ui::MenuEntry> vomakMenu();

// Item 102 while the match table is shown ("対戦非表示") or hidden ("対戦表示"), and item 365
// for the message window ("発言非表示" / "発言表示"): CP932 with the mnemonic group, no "...",
// ready for Window::setMenuItemText.
std::string matchTableItemText(bool shown);
std::string messageWindowItemText(bool shown);

// Items whose dialogs come later stay greyed: 120, 135, 145, 365.
std::span<const int> itemsGreyedAtStart();

}  // namespace vomakl
