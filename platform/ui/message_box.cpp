#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/impl/app_state.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/surface.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

namespace detail {

QMessageBox::StandardButton standardButton(BoxResult r) {
    switch (r) {
        case BoxResult::Ok:
            return QMessageBox::Ok;
        case BoxResult::Yes:
            return QMessageBox::Yes;
        case BoxResult::No:
            return QMessageBox::No;
        case BoxResult::Retry:
            return QMessageBox::Retry;
        case BoxResult::Cancel:
            return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

// Presses the box's button for the answer; false if the box has none.
bool answerBox(QMessageBox& box, BoxResult r) {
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
    if (owner && owner->exists() && owner->host()->client) {
        parent = owner->host()->client->window();
    }
    QMessageBox box(parent);
    box.setFont(detail::gameFont());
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
    BoxResult fallback = BoxResult::Ok;
    switch (buttons) {
        case BoxButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case BoxButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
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
    if (st.hooks.installed) {
        st.hooks.boxes.push_back(info);
    }
    st.openBoxes.push_back({&box, buttons});
    if (st.hooks.messageBoxHandler) {
        QTimer::singleShot(0, &box, [&box, &st, info] {
            if (!st.hooks.messageBoxHandler) {
                return;
            }
            if (const auto answer = st.hooks.messageBoxHandler(info)) {
                detail::answerBox(box, *answer);
            }
        });
    }
    box.exec();
    std::erase_if(st.openBoxes, [&box](const detail::OpenBox& o) { return o.box == &box; });
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return BoxResult::Ok;
        case QMessageBox::Yes:
            return BoxResult::Yes;
        case QMessageBox::No:
            return BoxResult::No;
        case QMessageBox::Retry:
            return BoxResult::Retry;
        case QMessageBox::Cancel:
            return BoxResult::Cancel;
        default:
            return fallback;
    }
}

}  // namespace vomakl::ui
