/*
 * Runs a modal dialog that settles the player's name and the kind of match. onInit enters the
 * match and keeps the answer in result_, which decides what the buttons offer and what onCommand
 * ends with. runMatchEntry then turns the dialog's result and the name into the outcome.
 */
#include "net/ui/entry_dialog.h"

#include "net/match.h"
#include "net/ui/values/entry_values.h"
#include "platform/clock/clock.h"
#include "platform/user/login_name.h"
#include "screen/ui/placement.h"

namespace vomakl {
namespace {

class MatchEntryDialog : public ui::Dialog {
  public:
    MatchEntryDialog(ui::Application& app, ui::Window& main, NetSession& session,
                     const EntryInputs& inputs)
        : ui::Dialog(app), main_(main), session_(session), inputs_(inputs) {}

    // Public because runMatchEntry reads it after the dialog has ended; it stays empty if onInit
    // never ran.
    std::string playerName;

  protected:
    bool onInit() override {
        const int hour = inputs_.localHour ? inputs_.localHour() : clock::localHour();
        playerName = decidePlayerName(inputs_.commandLineName,
                                      inputs_.loginName ? inputs_.loginName() : user::loginName());
        // One look at the slot, read and answered under its lock, tells both the greeting
        // and the decision, so the text never says there is room where there is none.
        const EntryDecision decision = enterMatch(session_);
        result_ = decision.full ? 0 : 1;
        item(ENTRY_GREETING).setText(entryGreeting(playerName, hour, decision.full));
        if (decision.full) {
            // With no room, the network button becomes the way out: it ends the dialog with
            // result_, which is then 0.
            item(ENTRY_NETWORK_BUTTON).setText(leaveButtonText());
            item(ENTRY_COMPUTER_BUTTON).setVisible(false);
        }
        setInputMethodEnabled(false);
        centreOverMain(*this, main_);
        pointToDefaultButton(*this);
        return true;
    }

    bool onControlColour(int id) override { return id == ENTRY_GREETING; }

    void onCommand(int id, int) override {
        if (id == ENTRY_NETWORK_BUTTON) {
            chooseNetworkMatch(session_);
            // result_ rather than a fixed 1, since this button serves both cases.
            end(result_);
        } else if (id == ENTRY_COMPUTER_BUTTON && result_ == 1) {
            // Reached only when there was room, so a command from the hidden button cannot end a
            // full dialog with 1.
            chooseComputerMatch(session_);
            end(1);
        }
        // Escape and everything else: nothing.
    }

  private:
    ui::Window& main_;
    NetSession& session_;
    const EntryInputs& inputs_;
    int result_ = 0;
};

}  // namespace

EntryOutcome runMatchEntry(ui::Application& app, ui::Window& main, NetSession& session,
                           const EntryInputs& inputs) {
    MatchEntryDialog dialog(app, main, session, inputs);
    const int result = dialog.run(MODE_TEMPLATE, &main);
    // Anything but 1, including a failure value from run, counts as 0.
    return {result == 1 ? 1 : 0, dialog.playerName};
}

}  // namespace vomakl
