#pragma once
// The board colour dialog ("SELPAT", "盤色設定"): red, green and blue of the board fill and
// of the window background, each by a scroll bar and a number, with a preview of the colour
// being edited. Changes act on the live colours at once; leaving stores them as "BANIRO".

#include <functional>
#include <string_view>

#include "board/colours.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "screen/ui/dialog_templates.h"

namespace vomakl {

inline constexpr int SELPAT_OK = 10;
inline constexpr int SELPAT_CANCEL = 11;
inline constexpr int SELPAT_BOARD = 107;         // radio: edit the board colour
inline constexpr int SELPAT_BACKGROUND = 108;    // radio: edit the background colour
inline constexpr int SELPAT_SWATCH_FIRST = 650;  // 650 + component: pure red, green, blue
inline constexpr int SELPAT_BAR_FIRST = 653;     // 653 + component
inline constexpr int SELPAT_EDIT_FIRST = 656;    // 656 + component
inline constexpr int SELPAT_PREVIEW = 659;

inline constexpr unsigned SELPAT_EDIT_STYLE = ui::style::BORDER | ui::style::TAB_STOP;

inline constexpr ui::ControlTemplate SELPAT_CONTROLS[] = {
    {SELPAT_OK, ui::ControlKind::DefaultPushButton, "了解", ui::style::TAB_STOP, 98, 48, 24, 14},
    {SELPAT_CANCEL, ui::ControlKind::PushButton, "取消", ui::style::TAB_STOP, 126, 48, 24, 14},
    {SELPAT_BAR_FIRST, ui::ControlKind::HScrollBar, "", ui::style::TAB_STOP, 16, 4, 65, 10},
    {SELPAT_BAR_FIRST + 1, ui::ControlKind::HScrollBar, "", ui::style::TAB_STOP, 16, 19, 65, 10},
    {SELPAT_BAR_FIRST + 2, ui::ControlKind::HScrollBar, "", ui::style::TAB_STOP, 16, 35, 65, 10},
    {SELPAT_EDIT_FIRST, ui::ControlKind::Edit, "", SELPAT_EDIT_STYLE, 82, 3, 22, 12},
    {SELPAT_EDIT_FIRST + 1, ui::ControlKind::Edit, "", SELPAT_EDIT_STYLE, 82, 18, 22, 12},
    {SELPAT_EDIT_FIRST + 2, ui::ControlKind::Edit, "", SELPAT_EDIT_STYLE, 82, 34, 22, 12},
    {SELPAT_SWATCH_FIRST, ui::ControlKind::OwnerDrawButton, "", 0, 2, 3, 12, 12},
    {SELPAT_SWATCH_FIRST + 1, ui::ControlKind::OwnerDrawButton, "", 0, 2, 18, 12, 12},
    {SELPAT_SWATCH_FIRST + 2, ui::ControlKind::OwnerDrawButton, "", 0, 2, 34, 12, 12},
    {SELPAT_PREVIEW, ui::ControlKind::OwnerDrawButton, "", 0, 107, 3, 44, 42},
    {SELPAT_BOARD, ui::ControlKind::RadioButton, "盤", ui::style::GROUP | ui::style::TAB_STOP, 10,
     51, 24, 10},
    {SELPAT_BACKGROUND, ui::ControlKind::RadioButton, "背景", 0, 40, 51, 32, 10},
};

// No system menu, so no close box.
inline constexpr ui::DialogTemplate SELPAT_TEMPLATE{
    .caption = "盤色設定",
    .fontFace = "System",
    .pointSize = 8,
    .style = ui::dialog_style::CAPTION | ui::dialog_style::MODAL_FRAME,
    .x = 191,
    .y = 39,
    .w = 153,
    .h = 64,
    .controls = SELPAT_CONTROLS,
};
inline const DialogTemplateEntry SELPAT_ENTRY{"SELPAT", SELPAT_TEMPLATE, SELPAT_OK};

// Stores a settings key of the player (the settings writer with its retries).
using WriteSetting = std::function<void(std::string_view key, std::string_view value)>;

// Menu command 120: runs the dialog modally over the main window, editing `colours` in
// place. "了解" and Enter keep the changes, "取消" puts back the colours of the opening;
// either way the six numbers are written as "BANIRO". Escape does nothing. The caller
// repaints the main window afterwards.
void runColourDialog(ui::Application& app, ui::Window& main, BoardColours& colours,
                     const WriteSetting& writeSetting);

}  // namespace vomakl
