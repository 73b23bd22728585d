// Dialogs from templates, run modally.

#include "platform/ui/dialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "platform/text/text.h"
#include "platform/ui/impl/controls.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/frames.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

namespace {

// a x b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c) {
    // The product is taken in 64 bits so that it cannot overflow before the division brings it
    // back into range. The half of c is added towards the sign of n because integer division
    // truncates: 7 x 6 / 4 gives (42 + 2) / 4 = 11, and -7 x 6 / 4 gives -11. Needs c > 0.
    const long long n = static_cast<long long>(a) * b;
    return static_cast<int>((n >= 0 ? n + c / 2 : n - c / 2) / c);
}

}  // namespace

namespace detail {

bool WindowHost::createDialog(const DialogTemplate& t, WindowHost* ownerHost) {
    if (alive_) {
        return false;
    }
    // A dead owner counts as none: the position is then taken from the screen's corner and the
    // dialog blocks the whole application.
    if (ownerHost && !ownerHost->alive_) {
        ownerHost = nullptr;
    }
    style_ = WindowStyle{WindowKind::Popup, (t.style & dialog_style::CAPTION) != 0, LIGHT_GREY, {}};
    parentHost_ = ownerHost;
    captioned_ = style_.caption;
    minimised_ = false;
    radioGroup_ = 0;
    captionText_ = text::toCp932(t.caption);
    // Drops what an earlier run left, including its result and the acceptFiles flag, so it has to
    // come before the fields set below.
    dialog = DialogData{};
    inputMethod_ = true;
    dialog.systemMenu = (t.style & dialog_style::SYSTEM_MENU) != 0;
    dialog.font = dialogFont(t.fontFace, t.pointSize);
    const QFontMetrics fm(dialog.font);
    // At least 1, so that a font reporting no size cannot shrink every control to nothing.
    dialog.baseX = std::max(fm.averageCharWidth(), 1);
    dialog.baseY = std::max(fm.height(), 1);

    const Point origin = ownerHost ? ownerHost->clientOrigin() : Point{0, 0};
    const int cw = mulDiv(t.w, dialog.baseX, 4);
    const int ch = mulDiv(t.h, dialog.baseY, 8);
    outer_ = Rect::xywh(origin.x + mulDiv(t.x, dialog.baseX, 4),
                       origin.y + mulDiv(t.y, dialog.baseY, 8), 0, 0);
    // The template gives the client size, so the frame is added around it on both axes.
    outer_.right = outer_.left + cw + 2 * frameX();
    outer_.bottom = outer_.top + ch + frameY() + frameBottom();

    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    flags |= captioned_ ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    if (dialog.systemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    QWidget* ownerWidget = ownerHost ? ownerHost->client->window() : nullptr;
    auto* frame = new DialogFrame(this, ownerWidget, flags);
    top = frame;
    frame->setProperty("vomakl.host",
                       QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
    frame->setWindowTitle(
        QString::fromUtf8(t.caption.data(), static_cast<qsizetype>(t.caption.size())));
    // Blocking only the owner's window needs an owner; without one the dialog blocks every window,
    // as SYSTEM_MODAL asks for anyway.
    frame->setWindowModality(ownerWidget && !(t.style & dialog_style::SYSTEM_MODAL)
                                 ? Qt::WindowModal
                                 : Qt::ApplicationModal);
    frame->setFont(dialog.font);
    client = new ClientWidget(this, frame);
    client->setFont(dialog.font);
    framebuffer->font = dialog.font;
    applyInputMethod(client);
    alive_ = true;
    applyGeometry();
    if (parentHost_) {
        parentHost_->dependents_.push_back(this);
    }
    for (const ControlTemplate& c : t.controls) {
        // A control with GROUP opens a new group and belongs to it: flags set, clear, set, clear
        // number the controls 1, 1, 2, 2. Controls before the first flag stay in group 0.
        if (c.style & style::GROUP) {
            ++radioGroup_;
        }
        const Rect units = Rect::xywh(c.x, c.y, c.w, c.h);
        // The edges are scaled, not the width and height, so that controls touching in units also
        // touch in pixels. With baseX 6, x = 1 and w = 1 give 2 to 3, and a neighbour at x = 2
        // starts at 3; a width rounded by itself would be 2 and overlap it.
        const Rect px{mulDiv(units.left, dialog.baseX, 4), mulDiv(units.top, dialog.baseY, 8),
                      mulDiv(units.right, dialog.baseX, 4), mulDiv(units.bottom, dialog.baseY, 8)};
        addControl(c, px, radioGroup_);
    }
    return true;
}

void WindowHost::scroll(int id, ScrollCode code, int pos) {
    // The cast holds only for a host whose window is a Dialog, hence the isDialog test first.
    if (alive_ && isDialog) {
        static_cast<Dialog&>(window).onHScroll(id, code, pos);
    }
}

void WindowHost::drawItem(ControlHost& c) {
    if (!alive_ || !isDialog || !c.surface) {
        return;
    }
    Canvas canvas(c.surface, {});
    static_cast<Dialog&>(window).onDrawItem(c.id, canvas,
                                            {0, 0, c.surface->width(), c.surface->height()});
}

void WindowHost::filesDropped(const std::string& path, Point p) {
    if (alive_ && isDialog) {
        static_cast<Dialog&>(window).onFilesDropped(text::toCp932(path), p);
    }
}

}  // namespace detail

Dialog::Dialog(Application& app) : Window(app, true) {}
Dialog::~Dialog() = default;

int Dialog::run(const DialogTemplate& t, Window* owner) {
    detail::WindowHost& h = *host();
    // Running the same dialog again while it is open returns -1 and leaves the open one untouched.
    if (h.dialog.running || !h.createDialog(t, owner ? owner->host() : nullptr)) {
        return -1;
    }
    // Set before onInit so that end() works from there: it stores the result and clears the flag,
    // and the loop below is skipped.
    h.dialog.running = true;
    // These controls are asked before onInit, so onControlColour cannot rely on anything onInit
    // prepares.
    for (const auto& c : h.controls()) {
        switch (c->kind) {
            case ControlKind::Static:
            case ControlKind::StaticIcon:
            case ControlKind::Edit:
            case ControlKind::CheckBox:
            case ControlKind::RadioButton:
                c->setColourLook(onControlColour(c->id));
                break;
            default:
                break;
        }
    }
    const bool focusFirst = onInit();
    if (focusFirst && h.alive()) {
        // The dialog is not shown yet, so isVisible would be false for each control; isHidden
        // tells only those hidden on purpose.
        for (const auto& c : h.controls()) {
            if ((c->style & style::TAB_STOP) && c->widget && c->widget->isEnabled() &&
                !c->widget->isHidden()) {
                c->widget->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    detail::AppState& st = app().state();
    if (h.dialog.running && h.alive()) {
        st.runningDialogs.push_back(this);
        // A real timer, not a queued call: whatever the seam does from inside the delivery of
        // queued events would hold back the dialog's own queued repaints while it runs.
        QTimer::singleShot(1, &h, [this, &st] {
            // The dialog may have ended before the timer fired.
            if (isRunning()) {
                st.seam->dialogShown(*this);
            }
        });
        // Blocks in a nested loop until end() calls done() on the frame.
        static_cast<QDialog*>(h.top.data())->exec();
        std::erase(st.runningDialogs, this);
    }
    // Copied out before destroy, so the return value does not depend on what the teardown leaves.
    const int result = h.dialog.result;
    h.dialog.running = false;
    h.destroy(true);
    return result;
}

void Dialog::end(int result) {
    detail::WindowHost& h = *host();
    if (!h.dialog.running) {
        return;
    }
    h.dialog.result = result;
    // Cleared before done(), so an end() called again from inside it returns at once and the first
    // result stands.
    h.dialog.running = false;
    if (auto* d = qobject_cast<QDialog*>(h.top.data())) {
        d->done(result);
    }
}

bool Dialog::isRunning() const {
    return host()->dialog.running;
}

Rect Dialog::mapDialogRect(const Rect& u) const {
    const detail::DialogData& d = host()->dialog;
    // Scales edges as createDialog does, so the rectangles line up with the template's controls.
    return {mulDiv(u.left, d.baseX, 4), mulDiv(u.top, d.baseY, 8), mulDiv(u.right, d.baseX, 4),
            mulDiv(u.bottom, d.baseY, 8)};
}

int Dialog::baseUnitX() const {
    return host()->dialog.baseX;
}
int Dialog::baseUnitY() const {
    return host()->dialog.baseY;
}

void Dialog::acceptFiles(bool accept) {
    detail::WindowHost& h = *host();
    // Call it from onInit or later: createDialog resets this flag.
    h.dialog.acceptFiles = accept;
    if (h.client) {
        h.client->setAcceptDrops(accept);
        // Edits would take a dropped file's name as text; the dialog takes the drop instead.
        for (QLineEdit* e : h.client->findChildren<QLineEdit*>()) {
            e->setAcceptDrops(!accept);
        }
    }
}

void Dialog::onEraseBackground(Canvas& canvas) {
    // The previous brush is put back afterwards, so later drawing on this canvas finds its own
    // selection.
    const Brush old = canvas.selectBrush(LIGHT_GREY_BRUSH);
    canvas.patBlt(0, 0, canvas.width(), canvas.height());
    canvas.selectBrush(old);
}

}  // namespace vomakl::ui
