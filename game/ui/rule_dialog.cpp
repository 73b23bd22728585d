/*
 * Runs the rule dialog modally and hands back the chosen rules. onInit fills each list from a
 * constant table and selects the entry equal to the current rule; confirm later turns each
 * selection index back into a value through the same table. That index is the only link between
 * list and table, so a table must stay in the order its sorted list shows. The result leaves
 * through stored and chosen, which runRuleDialog reads once run has returned.
 */
#include "game/ui/rule_dialog.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/rules.h"
#include "screen/ui/placement.h"

namespace vomakl {
namespace {

// A list's entries and the rule value each stands for, in the order they are added. The
// one-digit entries carry a leading blank so that the sorted list keeps this order.
struct Entry {
    std::string_view text;
    int value;
};

constexpr Entry ONE_TO_THREE[] = {{"1", 1}, {"2", 2}, {"3", 3}};
constexpr Entry BOARD_SIZES[] = {{" 5", 5}, {" 6", 6}, {" 7", 7}, {" 8", 8}, {" 9", 9}, {"10", 10}};
constexpr Entry ROUND_COUNTS[] = {{" 6", 6},  {" 9", 9},  {"12", 12}, {"15", 15}, {"18", 18},
                                  {"21", 21}, {"24", 24}, {"27", 27}, {"30", 30}};

class RuleDialog : public ui::Dialog {
  public:
    RuleDialog(ui::Application& app, ui::Window& main, const RuleSet& rules,
               const std::string& settingsFilePath)
        : ui::Dialog(app), main_(main), rules_(rules), path_(settingsFilePath) {}

    // Set only by confirm, after chosen is complete; until then chosen holds no answer.
    bool stored = false;
    RuleSet chosen;

  protected:
    bool onInit() override {
        for (int t = 0; t < SHIP_TYPES; ++t) {
            const auto i = static_cast<std::size_t>(t);
            fill(RULE_COUNT_FIRST + t, ONE_TO_THREE, rules_.shipCount[i]);
            fill(RULE_POWER_FIRST + t, ONE_TO_THREE, rules_.attackPower[i]);
        }
        fill(RULE_BOARD, BOARD_SIZES, rules_.boardSize);
        fill(RULE_ROUNDS, ROUND_COUNTS, rules_.roundLimit);
        damage_ = rules_.damageRule;
        item(RULE_DAMAGE).setChecked(damage_);
        setInputMethodEnabled(false);
        centreOverMain(*this, main_);
        pointToDefaultButton(*this);
        return true;
    }

    // The static labels all have the id -1, so id < 0 covers them without naming each one.
    bool onControlColour(int id) override { return id < 0 || id == RULE_DAMAGE; }

    void onCommand(int id, int) override {
        switch (id) {
            case RULE_DAMAGE:
                // damage_ is flipped first and the box drawn from it, so confirm can use the
                // member without asking the control.
                damage_ = !damage_;
                item(RULE_DAMAGE).setChecked(damage_);
                break;
            case RULE_OK:
                confirm();
                break;
            case RULE_CANCEL:
                // Confirming ends with 1 as well, so the two outcomes differ in stored, not in the
                // value passed to end.
                end(1);
                break;
            default:
                break;  // Escape included: the dialog ends only through its buttons
        }
    }

  private:
    void fill(int id, std::span<const Entry> entries, int current) {
        ui::Control list = item(id);
        // Stays -1 when no entry equals the current rule, which leaves the list without a
        // selection.
        int selected = -1;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            list.addString(entries[i].text);
            if (entries[i].value == current) {
                selected = static_cast<int>(i);
            }
        }
        list.select(selected);
    }

    // The value of the list's selected entry, or the rule as it was when nothing is chosen.
    int chosenValue(int id, std::span<const Entry> entries, int current) const {
        // The index is checked at both ends before use: 5 in the board list gives 10, while -1
        // falls through to current.
        const int i = item(id).selection();
        return i >= 0 && i < static_cast<int>(entries.size())
                   ? entries[static_cast<std::size_t>(i)].value
                   : current;
    }

    void confirm() {
        // Starting from a full copy keeps the old value of any rule that is not assigned below.
        chosen = rules_;
        for (int t = 0; t < SHIP_TYPES; ++t) {
            const auto i = static_cast<std::size_t>(t);
            chosen.shipCount[i] =
                chosenValue(RULE_COUNT_FIRST + t, ONE_TO_THREE, rules_.shipCount[i]);
            chosen.attackPower[i] =
                chosenValue(RULE_POWER_FIRST + t, ONE_TO_THREE, rules_.attackPower[i]);
        }
        chosen.boardSize = chosenValue(RULE_BOARD, BOARD_SIZES, rules_.boardSize);
        chosen.roundLimit = chosenValue(RULE_ROUNDS, ROUND_COUNTS, rules_.roundLimit);
        chosen.damageRule = damage_;
        writeRules(path_, chosen);
        stored = true;
        end(1);
    }

    ui::Window& main_;
    // Held by reference, like path_, so the caller's objects must outlive the dialog.
    const RuleSet& rules_;
    const std::string& path_;
    bool damage_ = false;
};

}  // namespace

bool runRuleDialog(ui::Application& app, ui::Window& main, const RuleSet& rules,
                   const std::string& settingsFilePath, RuleSet& chosen) {
    RuleDialog dialog(app, main, rules, settingsFilePath);
    dialog.run(RULE_TEMPLATE, &main);
    if (dialog.stored) {
        chosen = dialog.chosen;
    }
    return dialog.stored;
}

}  // namespace vomakl
