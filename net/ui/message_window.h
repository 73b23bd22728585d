#pragma once
// The message window (MessageWClass, "メッセージ"): a small pop-up of the main window in
// which the player picks one of the registered messages and sends it to the other player,
// or opens the message set dialog to prepare them. The sender's own balloon never shows
// what was sent.

#include <vector>

#include "geometry/geometry.h"
#include "net/match_flow.h"
#include "net/ui/message_set_dialog.h"
#include "net/ui/values/message_values.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "screen/pull_on_screen.h"

namespace vomakl {

inline constexpr int MESSAGE_LIST = 110;
inline constexpr int MESSAGE_SEND = 100;
inline constexpr int MESSAGE_CREATE = 130;

class MessageWindow final : public ui::Window {
  public:
    // The inputs must outlive the window.
    // The chat goes to the match flow's opponent.
    MessageWindow(ui::Application& app, const BoardMetrics& metrics, MatchFlow& flow,
                  const MessageSetInputs& inputs)
        : ui::Window(app), metrics_(metrics), flow_(flow), inputs_(inputs) {}

    // Start-up: hidden, captioned, owned by the main window, at its rectangle (the
    // main window's font already measured), without the input method.
    bool create(ui::Window& main, const WindowRect& r);

    // The list anew from MES00 to MES09, without the empty ones; nothing selected.
    void refillMessageList();
    // "送信": the selected entry's registered message into messageText, the own message
    // file, then the own message flag. Nothing without a selection.
    void sendSelected();

    ui::Control list() const { return item(MESSAGE_LIST); }

  protected:
    bool onCreate() override;
    void onCommand(int id, int code) override;

  private:
    const BoardMetrics& metrics_;
    MatchFlow& flow_;
    const MessageSetInputs& inputs_;
    std::vector<int> rows_;  // the key row of each list entry
};

}  // namespace vomakl
