/*
 * Lets the player pick a stored message from a drop-down list and send it through flow_, or open
 * the dialog that edits the messages. onCreate only builds the controls; the list is empty until
 * refillMessageList runs. That method also sets rows_, which sendSelected needs to get from a list
 * entry back to its store row.
 */
#include "net/ui/message_window.h"

#include <array>

#include "net/match.h"
#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

bool MessageWindow::create(ui::Window& main, const WindowRect& r) {
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Popup;
    style.caption = true;
    if (!ui::Window::create(style, "メッセージ"_sj, r.x, r.y, r.width, r.height, &main)) {
        return false;
    }
    setInputMethodEnabled(false);
    return true;
}

bool MessageWindow::onCreate() {
    const ScreenMetrics& m = app().metrics();
    const Rect outer = rect();
    const MessageWindowLayout l = messageWindowLayout(
        outer.width(), outer.height(), metrics_.charWidth, metrics_.lineHeight, m);
    addControl({MESSAGE_LIST, ui::ControlKind::DropDownList, "",
                ui::style::VSCROLL | ui::style::AUTO_HSCROLL, l.list.x, l.list.y, l.list.width,
                l.list.height});
    addControl({MESSAGE_CREATE, ui::ControlKind::PushButton, "作成", 0, l.create.x, l.create.y,
                l.create.width, l.create.height});
    addControl({MESSAGE_SEND, ui::ControlKind::DefaultPushButton, "送信", 0, l.send.x, l.send.y,
                l.send.width, l.send.height});
    raise();
    invalidate(true);
    return true;
}

void MessageWindow::refillMessageList() {
    ui::Control l = list();
    l.clearList();
    std::array<std::string, MESSAGE_ROWS> messages;
    for (int k = 0; k < MESSAGE_ROWS; ++k) {
        messages[static_cast<std::size_t>(k)] = inputs_.store.readMessage(k);
    }
    // List positions and store rows can differ: if the listed rows are 0 and 3, entry 1 stands for
    // row 3. The strings are added in the order of rows_ to keep the two in step.
    rows_ = listedRows(messages);
    for (const int k : rows_) {
        l.addString(messages[static_cast<std::size_t>(k)]);
    }
    // Nothing is selected after a refill, so sending does nothing until the player picks an entry.
    l.select(-1);
}

void MessageWindow::sendSelected() {
    if (!flow_.opponentChats()) {
        return;
    }
    const int entry = list().selection();
    // Covers no selection (-1) and keeps the index inside rows_.
    if (entry < 0 || entry >= static_cast<int>(rows_.size())) {
        return;
    }
    // Read again: the entry shows what the key held at the last refill.
    flow_.say(inputs_.store.readMessage(rows_[static_cast<std::size_t>(entry)]));
}

void MessageWindow::onCommand(int id, int code) {
    if (id == MESSAGE_SEND && code == ui::NOTIFY_CLICKED) {
        sendSelected();
    } else if (id == MESSAGE_CREATE && code == ui::NOTIFY_CLICKED) {
        runMessageSetDialog(app(), *this, inputs_);
        // Whether anything was stored or not.
        if (exists()) {
            // The list is rebuilt only if this window still exists once the modal dialog has
            // returned.
            refillMessageList();
        }
    }
}

}  // namespace vomakl
