/*
 * Shows a modal box and turns the button that closed it into a BoxResult. messageBox() builds the
 * box, lists it in the application state's open boxes, tells the seam about it, and then blocks in
 * a nested event loop. While that loop runs, answerBox() can press a button from code, which ends
 * the loop the same way a click does. Because other events run meanwhile, the box may be destroyed
 * before the loop returns, so everything after it depends on a guarded pointer.
 */
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/impl/app_state.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/surface.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

namespace detail {

namespace {

struct ButtonOf {
    BoxResult result;
    QMessageBox::StandardButton button;
};
// Read both ways: from result to button when a box is answered from code, and from button to
// result when a box closes. A result without a row here could be neither pressed nor returned.
constexpr ButtonOf BUTTONS[] = {{BoxResult::Ok, QMessageBox::Ok},
                                {BoxResult::Yes, QMessageBox::Yes},
                                {BoxResult::No, QMessageBox::No},
                                {BoxResult::Retry, QMessageBox::Retry},
                                {BoxResult::Cancel, QMessageBox::Cancel}};

QMessageBox::StandardButton standardButton(BoxResult r) {
    for (const ButtonOf& b : BUTTONS) {
        if (b.result == r) {
            return b.button;
        }
    }
    return QMessageBox::NoButton;
}

}  // namespace

// Presses the box's button for the answer; false if the box has none.
bool answerBox(QMessageBox& box, BoxResult r) {
    // Null when the box lacks that button, for example Yes on a box that has only OK.
    QAbstractButton* b = box.button(standardButton(r));
    if (!b) {
        return false;
    }
    b->click();
    return true;
}

}  // namespace detail

BoxResult messageBox(Application& app, Window* owner, std::string_view textCp932,
                     std::string_view captionCp932, BoxIcon icon, BoxButtons buttons) {
    detail::AppState& st = app.state();
    QWidget* parent = nullptr;
    // An owner without a live client widget counts as none. The parent is the top-level window
    // around the client, since the owner may itself be a child window.
    if (owner && owner->exists() && owner->host()->client) {
        parent = owner->host()->client->window();
    }
    // On the heap and owned by the owner's window: destroying that window closes the box,
    // which then answers as if cancelled.
    QPointer<QMessageBox> guard = new QMessageBox(parent);
    QMessageBox& box = *guard;
    box.setFont(detail::gameFont());
    // Otherwise the toolkit may take text that looks like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(detail::toQString(textCp932));
    box.setWindowTitle(detail::toQString(captionCp932));
    switch (icon) {
        case BoxIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case BoxIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case BoxIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case BoxIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    // The answer when no known button closed the box: the negative choice where there is one, else
    // Ok.
    BoxResult fallback = BoxResult::Ok;
    switch (buttons) {
        case BoxButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case BoxButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // button() finds a button only after setStandardButtons() has made it, so the order
            // matters.
            box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
            box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
            fallback = BoxResult::No;
            break;
        case BoxButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            box.button(QMessageBox::Retry)->setText(QStringLiteral("再試行(&R)"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
            fallback = BoxResult::Cancel;
            break;
    }
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    const MessageBoxInfo info{std::string(textCp932), std::string(captionCp932), icon, buttons,
                              owner};
    st.seam->boxOpening(info);
    // Listed before exec(), which does not return until the box is closed.
    st.openBoxes.push_back({&box, buttons});
    // The zero timer fires once the event loop inside exec() is running. With the box as its
    // context the call is dropped if the box is destroyed first; `info` is captured by value.
    QTimer::singleShot(0, &box, [&box, &st, info] { st.seam->boxShown(info, box); });
    box.exec();
    // Drops entries whose box was destroyed; the guarded pointers in them have become null.
    std::erase_if(st.openBoxes, [](const detail::OpenBox& o) { return o.box.isNull(); });
    if (guard) {
        std::erase_if(st.openBoxes, [&guard](const detail::OpenBox& o) { return o.box == guard; });
    }
    // The box went with its window, so the reference `box` is dead and must not be touched from
    // here on.
    if (!guard) {
        return fallback;
    }
    // Read before the box is deleted. If no standard button was recorded, this matches no row of
    // the table and the fallback is returned.
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    delete guard.data();
    for (const auto& b : detail::BUTTONS) {
        if (b.button == pressed) {
            return b.result;
        }
    }
    return fallback;
}

}  // namespace vomakl::ui
