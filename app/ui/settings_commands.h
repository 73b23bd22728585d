#pragma once
// The settings menu's dialogs as the main window runs them: the rules (145), the board
// colours (120) and the return speed (135).

#include <string>
#include <vector>

#include "app/settings.h"
#include "board/ui/board_view.h"
#include "game/notices.h"
#include "game/state.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

namespace vomakl {

// What the three commands work on: the main window's own objects.
struct SettingsCommandTargets {
    ui::Application& app;
    ui::Window& main;
    BoardView& view;       // its colours and return speed are edited in place
    Settings& settings;    // the player's section, with its retries
    const RuleSet& rules;  // the rules of the running match, never changed by the dialog
    Notices& notices;
};

// Runs the dialog of menu command 120, 135 or 145 (false for any other id). After the
// colours the whole window is repainted at once, whatever the result. After a confirmed rule
// change the caution "ルールが変更されたので，いったん終了します" is shown and the main window
// is asked to close: the new rules are in the settings file for the next start, while this
// run's match keeps the rules it started with.
bool runSettingsCommand(int id, const SettingsCommandTargets& t);

// The ids runSettingsCommand answers.
std::vector<int> settingsCommands();

}  // namespace vomakl
