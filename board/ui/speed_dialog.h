#pragma once
// The return speed dialog ("SPEED", "艦戻り速度"): how fast a ship glides to its cells or
// back to the dock, 1 (slow) to 10 (fast). The value acts at once; leaving stores it as
// "SPEED".

#include "board/ui/colour_dialog.h"  // WriteSetting
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "screen/ui/dialog_templates.h"

namespace vomakl {

inline constexpr int SPEED_OK = 10;
inline constexpr int SPEED_BAR = 140;
inline constexpr int SPEED_SLOW_LABEL = 104;
inline constexpr int SPEED_FAST_LABEL = 105;
inline constexpr int SPEED_VALUE = 141;
inline constexpr int SPEED_MIN = 1;
inline constexpr int SPEED_MAX = 10;

inline constexpr ui::ControlTemplate SPEED_CONTROLS[] = {
    {SPEED_OK, ui::ControlKind::DefaultPushButton, "了解", ui::style::TAB_STOP, 33, 32, 24, 14},
    {SPEED_BAR, ui::ControlKind::HScrollBar, "", ui::style::TAB_STOP, 3, 17, 81, 10},
    {SPEED_SLOW_LABEL, ui::ControlKind::Static, "遅", 0, 12, 3, 12, 11},
    {SPEED_FAST_LABEL, ui::ControlKind::Static, "速", 0, 68, 3, 12, 11},
    {SPEED_VALUE, ui::ControlKind::Static, "", ui::style::RIGHT, 33, 2, 21, 12},
};

// No system menu, so no close box.
inline constexpr ui::DialogTemplate SPEED_TEMPLATE{
    .caption = "艦戻り速度",
    .fontFace = "System",
    .pointSize = 8,
    .style = ui::dialog_style::CAPTION | ui::dialog_style::MODAL_FRAME,
    .x = 11,
    .y = 37,
    .w = 88,
    .h = 48,
    .controls = SPEED_CONTROLS,
};
inline const DialogTemplateEntry SPEED_ENTRY{"SPEED", SPEED_TEMPLATE, SPEED_OK};

// Menu command 135: runs the dialog modally over the main window, changing returnSpeed in
// place with every scroll message. "了解" or Enter writes "SPEED"; Escape does nothing.
void runSpeedDialog(ui::Application& app, ui::Window& main, int& returnSpeed,
                    const WriteSetting& writeSetting);

}  // namespace vomakl
