#pragma once
// The match entry dialog ("MODE", "試合形式"): the first question after the opening. It
// greets the player, tells whether the shared folder still has room, and lets the player
// choose a network match or one against the computer. Opening it decides the player's name
// and, for a network match, the role, which it announces in the slot file at once.

#include <functional>
#include <optional>
#include <string>

#include "net/session.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "screen/ui/dialog_templates.h"

namespace vomakl {

inline constexpr int ENTRY_NETWORK_BUTTON = 10;
inline constexpr int ENTRY_COMPUTER_BUTTON = 11;
inline constexpr int ENTRY_GREETING = 150;

inline constexpr ui::ControlTemplate MODE_CONTROLS[] = {
    {ENTRY_NETWORK_BUTTON, ui::ControlKind::DefaultPushButton, "ネット対戦", ui::style::TAB_STOP,
     12, 39, 90, 14},
    {ENTRY_COMPUTER_BUTTON, ui::ControlKind::PushButton, "コンピュータ対戦", ui::style::TAB_STOP,
     12, 57, 90, 14},
    {ENTRY_GREETING, ui::ControlKind::Static, "", 0, 11, 7, 100, 29},
};

// No system menu and no close box: the dialog ends only through its two buttons.
inline constexpr ui::DialogTemplate MODE_TEMPLATE{
    .caption = "試合形式",
    .fontFace = "System",
    .pointSize = 8,
    .style = ui::dialog_style::CAPTION | ui::dialog_style::MODAL_FRAME,
    .x = 10,
    .y = 30,
    .w = 116,
    .h = 77,
    .controls = MODE_CONTROLS,
};
inline const DialogTemplateEntry MODE_ENTRY{"MODE", MODE_TEMPLATE, ENTRY_NETWORK_BUTTON};

struct EntryInputs {
    std::string commandLineName;                            // /N:, CP932; empty when none was given
    std::function<int()> localHour;                         // default: the clock's
    std::function<std::optional<std::string>()> loginName;  // default: the system's
};

struct EntryOutcome {
    int result = 0;          // 1: set the game up; 0: two players are there, close
    std::string playerName;  // CP932, also the section of the settings file
};

// Message 1026, after the slot file has been opened: runs the dialog modally over the main
// window. The roles and the network mode (the player's choice) end up in the session; the
// main window's menu is the main window's to update. A dialog that cannot be
// built gives the result 0, so the program closes rather than play without an entry.
EntryOutcome runMatchEntry(ui::Application& app, ui::Window& main, NetSession& session,
                           const EntryInputs& inputs);

}  // namespace vomakl
