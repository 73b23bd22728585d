#pragma once
// The notice dialog ("MESSAGE"), which announces the result of a match and closes only
// through its button, and the about box ("ABOUTBOX").

#include <string>
#include <string_view>

#include "app/layout.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "screen/ui/dialog_templates.h"

namespace vomakl {

inline constexpr int NOTICE_BUTTON = 10;
inline constexpr int NOTICE_TEXT = 299;

inline constexpr int NOTICE_INFORMATION = 0;  // "VomakL：お知らせ"
inline constexpr int NOTICE_CAUTION = 1;      // "VomakL：注意"
inline constexpr int NOTICE_JUDGEMENT = 2;    // "VomakL：判定", the end of a match

inline constexpr ui::ControlTemplate MESSAGE_CONTROLS[] = {
    {NOTICE_BUTTON, ui::ControlKind::DefaultPushButton, "了解", ui::style::TAB_STOP, 129, 71, 42,
     14},
    {NOTICE_TEXT, ui::ControlKind::Static, "Static", ui::style::CENTRE | ui::style::GROUP, 12, 10,
     167, 48},
};

// Caption and size are replaced when it opens: the dialog is laid out around its text.
inline constexpr ui::DialogTemplate MESSAGE_TEMPLATE{
    .caption = "お知らせ",
    .fontFace = "System",
    .pointSize = 10,
    .style =
        ui::dialog_style::CAPTION | ui::dialog_style::SYSTEM_MENU | ui::dialog_style::MODAL_FRAME,
    .x = 0,
    .y = 0,
    .w = 185,
    .h = 94,
    .controls = MESSAGE_CONTROLS,
};
inline const DialogTemplateEntry MESSAGE_ENTRY{"MESSAGE", MESSAGE_TEMPLATE, NOTICE_BUTTON};

inline constexpr int ABOUT_BUTTON = 10;
inline constexpr int ABOUT_AUTHORS = 99;
inline constexpr int ABOUT_PROGRAM = 104;
inline constexpr int ABOUT_ICON = 106;
inline constexpr int ABOUT_VERSION = 108;

inline constexpr ui::ControlTemplate ABOUTBOX_CONTROLS[] = {
    {ABOUT_PROGRAM, ui::ControlKind::Static, "VomakL for Windows9x,NT", ui::style::CENTRE, 38, 24,
     102, 8},
    {ABOUT_BUTTON, ui::ControlKind::DefaultPushButton, "了解", ui::style::TAB_STOP, 132, 4, 24, 14},
    {ABOUT_AUTHORS, ui::ControlKind::Static, "", ui::style::CENTRE, 18, 57, 130, 10},
    {ABOUT_ICON, ui::ControlKind::StaticIcon, "VOMAKICON", 0, 10, 11, 20, 20},
    {ABOUT_VERSION, ui::ControlKind::Static, "Version 2.01", ui::style::CENTRE, 37, 39, 85, 9},
};

inline constexpr ui::DialogTemplate ABOUTBOX_TEMPLATE{
    .caption = "VOMAKのバージョン情報",
    .fontFace = "System",
    .pointSize = 10,
    .style =
        ui::dialog_style::CAPTION | ui::dialog_style::SYSTEM_MENU | ui::dialog_style::MODAL_FRAME,
    .x = 0,
    .y = 0,
    .w = 159,
    .h = 76,
    .controls = ABOUTBOX_CONTROLS,
};
inline const DialogTemplateEntry ABOUTBOX_ENTRY{"ABOUTBOX", ABOUTBOX_TEMPLATE, ABOUT_BUTTON};

// The notice caption of an index, CP932; an index outside 0..2 gives that of 0.
const std::string& noticeCaptionText(int noticeCaption);

// The fixed authorship line of the about box, CP932.
const std::string& aboutAuthorsText();

// Runs the notice modally over the main window with the text (CP932, lines separated by
// "\n") and the caption of noticeCaption, laid out for the main window's font. Returns 1
// once the player pressed its button (or Enter); -1 if it could not be built.
int showNotice(ui::Application& app, ui::Window& main, std::string_view messageCp932,
               int noticeCaption, const FontMetrics& font);

// Menu command 100: the about box, modal over the main window, until its button, Escape or
// the close box.
void showAbout(ui::Application& app, ui::Window& main);

}  // namespace vomakl
