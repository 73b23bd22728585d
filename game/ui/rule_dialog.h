#pragma once
// The rule dialog ("RULE", "ルール設定"): board size, ships and attack power per type, the
// number of rounds and the damage rule. Confirming stores the rules in "COMMON" and ends the
// program; the rules apply from the next start.

#include <string>

#include "game/state.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "screen/ui/dialog_templates.h"

namespace vomakl {

inline constexpr int RULE_OK = 10;
inline constexpr int RULE_CANCEL = 11;
inline constexpr int RULE_COUNT_FIRST = 1000;  // 1000 + type
inline constexpr int RULE_POWER_FIRST = 1100;  // 1100 + type
inline constexpr int RULE_BOARD = 1150;
inline constexpr int RULE_ROUNDS = 1151;
inline constexpr int RULE_DAMAGE = 1200;

// The lists have no edit field, so nothing typed can ever stand for a value outside them.
inline constexpr unsigned RULE_LIST_STYLE =
    ui::style::TAB_STOP | ui::style::SORTED | ui::style::VSCROLL;

inline constexpr ui::ControlTemplate RULE_CONTROLS[] = {
    {RULE_OK, ui::ControlKind::DefaultPushButton, "了解", ui::style::TAB_STOP, 55, 100, 24, 14},
    {RULE_CANCEL, ui::ControlKind::PushButton, "取消", ui::style::TAB_STOP, 84, 100, 24, 14},
    {-1, ui::ControlKind::Static, "升目：", 0, 2, 9, 25, 8},
    {RULE_BOARD, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 27, 6, 30, 76},
    {-1, ui::ControlKind::Static, "回戦：", 0, 60, 9, 24, 8},
    {RULE_ROUNDS, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 85, 6, 30, 74},
    {-1, ui::ControlKind::Static, "隻数", 0, 44, 24, 17, 8},
    {-1, ui::ControlKind::Static, "攻撃力", 0, 83, 24, 25, 8},
    {-1, ui::ControlKind::Static, "戦　艦：", 0, 3, 38, 33, 8},
    {RULE_COUNT_FIRST, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 40, 35, 30, 30},
    {RULE_POWER_FIRST, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 80, 35, 30, 32},
    {-1, ui::ControlKind::Static, "巡洋艦：", 0, 3, 53, 33, 8},
    {RULE_COUNT_FIRST + 1, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 40, 50, 30, 30},
    {RULE_POWER_FIRST + 1, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 80, 50, 30, 30},
    {-1, ui::ControlKind::Static, "駆逐艦：", 0, 3, 66, 33, 8},
    {RULE_COUNT_FIRST + 2, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 40, 65, 30, 30},
    {RULE_POWER_FIRST + 2, ui::ControlKind::DropDownList, "", RULE_LIST_STYLE, 80, 65, 30, 30},
    {RULE_DAMAGE, ui::ControlKind::CheckBox, "ダメージで攻撃力減", ui::style::TAB_STOP, 6, 82, 90,
     10},
};

inline constexpr ui::DialogTemplate RULE_TEMPLATE{
    .caption = "ルール設定",
    .fontFace = "System",
    .pointSize = 8,
    .style = ui::dialog_style::CAPTION | ui::dialog_style::MODAL_FRAME,
    .x = 0,
    .y = 0,
    .w = 119,
    .h = 121,
    .controls = RULE_CONTROLS,
};
inline const DialogTemplateEntry RULE_ENTRY{"RULE", RULE_TEMPLATE, RULE_OK};

// Menu command 145: runs the dialog modally over the main window, opening on `rules`. On
// "了解" the chosen rules are written into "COMMON" of the settings file and returned in
// `chosen`, and the result is true (the rules changed; the caller ends the program). "取消"
// stores nothing and gives false. A value of `rules` that no list offers (a hand-edited
// round count of 20, say) shows no selection and is stored as it was unless the player
// picks an entry.
bool runRuleDialog(ui::Application& app, ui::Window& main, const RuleSet& rules,
                   const std::string& settingsFilePath, RuleSet& chosen);

}  // namespace vomakl
