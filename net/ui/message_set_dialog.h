#pragma once
// The message set dialog ("SETMESSAGE", "メッセージ登録"): ten rows of a label, a field and a
// "テスト" button, in which the player prepares the messages the message window sends. A
// file dropped from the desktop onto a field puts its path there; storing a field whose
// text ends in "wav" stores only the file's name and copies the file into the program
// folder, where the other player's program finds it.

#include <functional>
#include <string>
#include <string_view>

#include "net/ui/values/message_values.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "screen/ui/dialog_templates.h"

namespace vomakl {

inline constexpr int SET_STORE_BUTTON = 10;
inline constexpr int SET_CANCEL_BUTTON = 11;
inline constexpr int SET_FIRST_FIELD = 690;  // 690 + row
inline constexpr int SET_FIRST_TEST = 611;   // 611 + row
inline constexpr int SET_NO_ID = -1;         // the labels

#define VOMAK_SET_ROW(k, label, labelWidth)                                                  \
    {SET_NO_ID, ui::ControlKind::Static, label, 0, 5, (k) == 0 ? 7 : 5 + 15 * (k), labelWidth, \
     7},                                                                                     \
        {SET_FIRST_FIELD + (k), ui::ControlKind::Edit, "",                                   \
         ui::style::BORDER | ui::style::AUTO_HSCROLL | ui::style::TAB_STOP, 25, 5 + 15 * (k), \
         155, 12},                                                                           \
        {SET_FIRST_TEST + (k), ui::ControlKind::PushButton, "テスト", ui::style::TAB_STOP, 185,   \
         5 + 15 * (k), 35, 14}

// The store button comes first: it takes the focus when the dialog opens, so that no field
// counts as touched before the player goes into it.
inline constexpr ui::ControlTemplate SETMESSAGE_CONTROLS[] = {
    {SET_STORE_BUTTON, ui::ControlKind::DefaultPushButton, "登録", ui::style::TAB_STOP, 118, 159,
     39, 14},
    {SET_CANCEL_BUTTON, ui::ControlKind::PushButton, "ｷｬﾝｾﾙ", ui::style::TAB_STOP, 161, 159, 35,
     14},
    VOMAK_SET_ROW(0, "M01:", 18),
    VOMAK_SET_ROW(1, "M02:", 18),
    VOMAK_SET_ROW(2, "M03:", 18),
    VOMAK_SET_ROW(3, "M04:", 18),
    VOMAK_SET_ROW(4, "M05:", 18),
    VOMAK_SET_ROW(5, "M06:", 17),
    VOMAK_SET_ROW(6, "M07:", 17),
    VOMAK_SET_ROW(7, "M08:", 17),
    VOMAK_SET_ROW(8, "M09:", 17),
    VOMAK_SET_ROW(9, "M10:", 17),
};

#undef VOMAK_SET_ROW

inline constexpr ui::DialogTemplate SETMESSAGE_TEMPLATE{
    .caption = "メッセージ登録",
    .fontFace = "System",
    .pointSize = 12,
    .style = ui::dialog_style::CAPTION | ui::dialog_style::MODAL_FRAME |
             ui::dialog_style::SYSTEM_MODAL,
    .x = 0,
    .y = 0,
    .w = 227,
    .h = 174,
    .controls = SETMESSAGE_CONTROLS,
};
inline const DialogTemplateEntry SETMESSAGE_ENTRY{"SETMESSAGE", SETMESSAGE_TEMPLATE,
                                                  SET_STORE_BUTTON};

struct MessageSetInputs {
    MessageStore& store;
    std::string programFolder;  // where WAV messages are copied (file system bytes)
    // "テスト": plays the field's text as a WAV name (CP932), when the sound is on.
    std::function<void(std::string_view cp932)> playWav;
};

// "作成": runs the dialog modally, owned by the message window, at its template's place.
// 1 after "登録", 0 after "ｷｬﾝｾﾙ" (and -1 if it could not be built).
int runMessageSetDialog(ui::Application& app, ui::Window& owner, const MessageSetInputs& inputs);

}  // namespace vomakl
