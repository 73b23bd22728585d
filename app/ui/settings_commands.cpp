#include "app/ui/settings_commands.h"

#include "app/ui/menu.h"
#include "board/ui/colour_dialog.h"
#include "board/ui/speed_dialog.h"
#include "game/ui/rule_dialog.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

bool runSettingsCommand(int id, const SettingsCommandTargets& t) {
    const WriteSetting write = [&t](std::string_view key, std::string_view value) {
        t.settings.writeSetting(key, value);
    };
    switch (id) {
        case MENU_COLOURS:
            runColourDialog(t.app, t.main, t.view.colours, write);
            t.main.invalidate(true);
            t.main.updateNow();
            return true;
        case MENU_SPEED:
            runSpeedDialog(t.app, t.main, t.view.returnSpeed, write);
            return true;
        case MENU_RULES: {
            RuleSet chosen;
            if (runRuleDialog(t.app, t.main, t.rules, t.settings.settingsFilePath(), chosen)) {
                t.notices.showCaution("ルールが変更されたので，いったん終了します"_sj);
                t.main.postClose();
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vomakl
