/*
 * Keeps the main window's menu bar as one constant table and decides which of its items can be
 * chosen. vomakMenu hands out a view of the table, and applyMenuItemStates walks the same table,
 * passing menuItemEnabled's answer for each item to the window. No state is remembered here, so
 * the caller must apply the states again whenever the phase or the chat flag changes an answer.
 */
#include "app/ui/menu.h"

#include "game/state.h"
#include "platform/text/text.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// "(" 0x1E letter 0x1F kana ")": split into literals so that no hex escape runs on.
#define VOMAK_GROUP(letter, kana) "(\x1E" letter "\x1F" kana ")"

constexpr ui::MenuEntry VOMAKMENU[] = {
    ui::popup("ファイル" VOMAK_GROUP("F", "ﾌ")),
    ui::item(MENU_NEW_MATCH, "新しい対戦" VOMAK_GROUP("N", "ｱ")),
    ui::item(MENU_EXIT, "終了" VOMAK_GROUP("X", "ｼ")),
    ui::endPopup(),
    ui::popup("設定" VOMAK_GROUP("S", "ｾ")),
    ui::item(MENU_RULES, "ルール" VOMAK_GROUP("R", "ﾙ") "..."),
    ui::item(MENU_COLOURS, "盤色" VOMAK_GROUP("C", "ｲ") "..."),
    ui::item(MENU_SPEED, "艦戻り速度" VOMAK_GROUP("K", "ｶ") "..."),
    ui::item(MENU_SHOW_MESSAGE_WINDOW, "メッセージ表示" VOMAK_GROUP("M", "ﾒ") "..."),
    ui::item(MENU_MATCH_TABLE, "対戦表示" VOMAK_GROUP("T", "ﾀ") "..."),
    ui::separator(),
    ui::item(MENU_SOUND_ON, "音あり" VOMAK_GROUP("S", "ｻ")),
    ui::item(MENU_SOUND_OFF, "音無し" VOMAK_GROUP("D", "ﾅ")),
    ui::separator(),
    ui::item(MENU_DEDUCTION, "推理表示" VOMAK_GROUP("Y", "ｽ")),
    ui::item(MENU_STRONG_COMPUTER, "コンピュータ：強" VOMAK_GROUP("P", "ｺ")),
    ui::separator(),
    ui::item(MENU_AUTO_PLACE, "おまかせ配置" VOMAK_GROUP("O", "ｵ")),
    ui::endPopup(),
    ui::popup("ヘルプ" VOMAK_GROUP("H", "ﾍ") "..."),
    ui::item(MENU_HELP, "遊び方" VOMAK_GROUP("A", "ｱ") "..."),
    ui::separator(),
    ui::item(MENU_ABOUT, "バージョン情報" VOMAK_GROUP("A", "ｱ") "..."),
    ui::endPopup(),
};

#undef VOMAK_GROUP

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const ui::MenuEntry> vomakMenu() {
    return VOMAKMENU;
}

std::string matchTableItemText(bool shown) {
    return shown ? "対戦非表示(\x1E"
                   "T\x1F"
                   "ﾀ)"_sj
                 : "対戦表示(\x1E"
                   "T\x1F"
                   "ﾀ)"_sj;
}

// Both texts carry the mnemonic H, while the table's entry for the message window starts out with
// M.
std::string messageWindowItemText(bool shown) {
    return shown ? "発言非表示(\x1E"
                   "H\x1F"
                   "ﾊ)"_sj
                 : "発言表示(\x1E"
                   "H\x1F"
                   "ﾊ)"_sj;
}

bool menuItemEnabled(int id, const MenuState& state) {
    switch (id) {
        case MENU_RULES:
            return !pastPlacement(state.phase);
        case MENU_AUTO_PLACE:
            return state.phase == PHASE_PLACEMENT;
        // Until matchEntered holds, chat does not matter; from then on it alone decides. With chat
        // true the item stays enabled in either case.
        case MENU_SHOW_MESSAGE_WINDOW:
            // Greyed once the player has chosen the computer.
            return !matchEntered(state.phase) || state.chat;
        // An id that is not in the table also ends here and counts as enabled.
        default:
            return true;
    }
}

void applyMenuItemStates(ui::Window& main, const MenuState& state) {
    for (const ui::MenuEntry& e : VOMAKMENU) {
        if (e.kind == ui::MenuEntryKind::Item) {
            main.enableMenuItem(e.id, menuItemEnabled(e.id, state));
        }
    }
}

}  // namespace vomakl
