#pragma once
// The commands of the main window's menu bar. The windows that open from it or answer for
// an item know them from here, without knowing the menu or the main window.

namespace vomakl {

inline constexpr int MENU_ABOUT = 100;
inline constexpr int MENU_MATCH_TABLE = 102;
inline constexpr int MENU_EXIT = 115;
inline constexpr int MENU_NEW_MATCH = 116;  // "新しい対戦": this run ends, the game starts again
inline constexpr int MENU_COLOURS = 120;
inline constexpr int MENU_SPEED = 135;
inline constexpr int MENU_RULES = 145;
inline constexpr int MENU_SOUND_ON = 149;
inline constexpr int MENU_SOUND_OFF = 150;
inline constexpr int MENU_HELP = 155;
inline constexpr int MENU_DEDUCTION = 160;        // "推理表示", checked while on
inline constexpr int MENU_STRONG_COMPUTER = 161;  // "コンピュータ：強", checked while on
inline constexpr int MENU_AUTO_PLACE = 165;       // "おまかせ配置", during the placement only
inline constexpr int MENU_SHOW_MESSAGE_WINDOW = 365;

}  // namespace vomakl
