/*
 * Runs the settings dialogs from one table that pairs a menu id with a function.
 * runSettingsCommand searches that table and settingsCommands lists it, so a new row is answered
 * and listed alike.
 */
#include "app/ui/settings_commands.h"

#include "app/ui/menu.h"
#include "board/ui/colour_dialog.h"
#include "board/ui/speed_dialog.h"
#include "game/ui/rule_dialog.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

// The lambda holds t by reference, so the writer must not be used after the caller's targets are
// gone.
WriteSetting writerOf(const SettingsCommandTargets& t) {
    return [&t](std::string_view key, std::string_view value) {
        t.settings.writeSetting(key, value);
    };
}

void colours(const SettingsCommandTargets& t) {
    runColourDialog(t.app, t.main, t.view.colours, writerOf(t));
    t.view.repaintWindow();
}

void speed(const SettingsCommandTargets& t) {
    runSpeedDialog(t.app, t.main, t.view.returnSpeed, writerOf(t));
}

void rules(const SettingsCommandTargets& t) {
    RuleSet chosen;
    if (runRuleDialog(t.app, t.main, t.rules, t.settings.settingsFilePath(), chosen)) {
        // The caution comes before postClose, so the player learns the reason before the window is
        // asked to close.
        t.notices.showCaution("ルールが変更されたので，いったん終了します"_sj);
        t.main.postClose();
    }
}

constexpr struct {
    int id;
    void (*run)(const SettingsCommandTargets&);
} SETTINGS_COMMANDS[] = {{MENU_COLOURS, colours}, {MENU_SPEED, speed}, {MENU_RULES, rules}};

}  // namespace

bool runSettingsCommand(int id, const SettingsCommandTargets& t) {
    for (const auto& command : SETTINGS_COMMANDS) {
        if (command.id == id) {
            command.run(t);
            return true;
        }
    }
    // False tells the caller that no dialog ran and the id is still unhandled.
    return false;
}

std::vector<int> settingsCommands() {
    std::vector<int> ids;
    for (const auto& command : SETTINGS_COMMANDS) {
        ids.push_back(command.id);
    }
    return ids;
}

}  // namespace vomakl
