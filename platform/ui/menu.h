#pragma once
// Menu bars from constexpr templates: pop-ups, items with command ids, separators. A choice
// arrives at the window as a command (id, NOTIFY_CLICKED); a greyed item cannot be chosen.

#include <span>
#include <string>
#include <string_view>

namespace vomakl::ui {

enum class MenuEntryKind { Popup, Item, Separator, EndPopup };

// Texts are UTF-8 source literals. A mnemonic group "(" 0x1E letter 0x1F kana ")" shows as
// the toolkit's mnemonic of the letter, "(&F)"; a trailing "..." stays.
struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Item;
    int id = 0;
    std::string_view text;
};

// Entries for templates: {popup("ファイル..."), item(115, "終了..."), endPopup(), ...}.
constexpr MenuEntry popup(std::string_view text) {
    return {MenuEntryKind::Popup, 0, text};
}
constexpr MenuEntry item(int id, std::string_view text) {
    return {MenuEntryKind::Item, id, text};
}
constexpr MenuEntry separator() {
    return {MenuEntryKind::Separator, 0, {}};
}
constexpr MenuEntry endPopup() {
    return {MenuEntryKind::EndPopup, 0, {}};
}

// The text as the toolkit shows it: each mnemonic group "(\x1E" L "\x1F" K ")" becomes "(&L)",
// and a lone "&" becomes "&&". UTF-8 in and out.
std::string toolkitMnemonicText(std::string_view utf8);

}  // namespace vomakl::ui
