/*
 * Drives an application's real windows by sending Qt events and actions to their widgets, and
 * reads the results back from framebuffers and widgets. The constructor puts a seam object into
 * the application's state; it holds the handlers, the timers to refuse and the virtual clock, and
 * the destructor puts the plain seam back. Input methods find the widget behind a window or
 * control and act before they return, except queueMouseClick, which leaves its events in the
 * queue. runUntil and runFor then move the event loop on, either in real time or by firing virtual
 * timers in turn.
 */
#include "platform/ui/testing/testing.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QUrl>
#include <algorithm>

#include "platform/ui/impl/app_state.h"
#include "platform/ui/impl/controls.h"
#include "platform/ui/impl/help_viewer.h"
#include "platform/ui/impl/window_host.h"
#include "platform/ui/testing/test_seam.h"

namespace vomakl::ui {

using detail::WindowHost;

// The driver owns the seam and the application's state holds a bare pointer to it, so the
// application must outlive the driver. The kind of clock is fixed here for the driver's whole
// life.
UiTestDriver::UiTestDriver(Application& app, TestClock clock)
    : app_(app), seam_(std::make_unique<detail::TestSeam>()) {
    seam_->virtualTime = clock == TestClock::Virtual;
    app_.state().seam = seam_.get();
}

UiTestDriver::~UiTestDriver() {
    // The state must stop pointing at the driver's seam before seam_ is destroyed, which happens
    // right after this body.
    app_.state().seam = &app_.state().plainSeam;
}

void UiTestDriver::refuseTimers(int count) {
    // Replaces what is left of an earlier count; it does not add to it.
    seam_->timersToRefuse = count;
}

void UiTestDriver::onMessageBox(
    std::function<std::optional<BoxResult>(const MessageBoxInfo&)> handler) {
    seam_->messageBoxHandler = std::move(handler);
}

const std::vector<MessageBoxInfo>& UiTestDriver::messageBoxes() const {
    // A reference into the seam: it ends with the driver.
    return seam_->boxes;
}

bool UiTestDriver::answerMessageBox(BoxResult answer) {
    auto& open = app_.state().openBoxes;
    // The last entry is the innermost box. Its box pointer can be null, so it is checked before
    // use.
    return !open.empty() && open.back().box && detail::answerBox(*open.back().box, answer);
}

int UiTestDriver::openMessageBoxes() const {
    return static_cast<int>(app_.state().openBoxes.size());
}

void UiTestDriver::onDialog(std::function<void(Dialog&)> handler) {
    seam_->dialogHandler = std::move(handler);
}

Dialog* UiTestDriver::activeDialog() const {
    const auto& running = app_.state().runningDialogs;
    return running.empty() ? nullptr : running.back();
}

namespace {

void sendMouse(Window& w, QEvent::Type type, Qt::MouseButton button, Point p) {
    WindowHost* h = w.host();
    if (!h->client) {
        return;
    }
    const QPointF local(p.x, p.y);
    const QPointF global = h->client->mapToGlobal(local);
    // The held buttons are those after the event, so only a press carries one. A press, moveMouse
    // and release sequence reports the button, then none, then none.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent e(type, local, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(h->client, &e);
}

Qt::MouseButton qtButton(MouseButton b) {
    return b == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

}  // namespace

void UiTestDriver::press(Window& w, MouseButton b, Point client) {
    sendMouse(w, QEvent::MouseButtonPress, qtButton(b), client);
}

void UiTestDriver::release(Window& w, MouseButton b, Point client) {
    sendMouse(w, QEvent::MouseButtonRelease, qtButton(b), client);
}

void UiTestDriver::moveMouse(Window& w, Point client) {
    sendMouse(w, QEvent::MouseMove, Qt::NoButton, client);
}

bool UiTestDriver::click(Window& w, int controlId) {
    detail::ControlHost* c = w.host()->control(controlId);
    auto* b = c ? qobject_cast<QAbstractButton*>(c->widget.data()) : nullptr;
    // click() passes by the toolkit's own modal blocking, so that is checked here. Visibility is
    // not, unlike in mouseClick.
    if (!b || !b->isEnabled() || detail::blockedByModal(b)) {
        return false;
    }
    b->click();
    return true;
}

bool UiTestDriver::mouseClick(Window& w, int controlId, bool secondOfDoubleClick) {
    detail::ControlHost* c = w.host()->control(controlId);
    QWidget* b = c ? c->widget.data() : nullptr;
    if (!b || !b->isVisible() || !b->isEnabled() || detail::blockedByModal(b)) {
        return false;
    }
    const QPointF local(b->width() / 2, b->height() / 2);
    const QPointF global = b->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(b, &press);
    // No release comes between the two presses; the button stays down until the one release below.
    if (secondOfDoubleClick) {
        QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b, &twice);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(b, &release);
    return true;
}

// Checks the control now but only posts the press and release, so the click happens when the event
// loop next delivers them, possibly inside a nested loop. The caller gets true before anything has
// been clicked.
bool UiTestDriver::queueMouseClick(Window& w, int controlId) {
    detail::ControlHost* c = w.host()->control(controlId);
    QWidget* b = c ? c->widget.data() : nullptr;
    if (!b || !b->isVisible() || !b->isEnabled()) {
        return false;
    }
    const QPointF local(b->width() / 2, b->height() / 2);
    const QPointF global = b->mapToGlobal(local);
    // postEvent takes ownership of the events, so they are allocated here and not deleted.
    QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                   Qt::LeftButton, Qt::LeftButton,
                                                   Qt::NoModifier));
    QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                   Qt::LeftButton, Qt::NoButton,
                                                   Qt::NoModifier));
    return true;
}

bool UiTestDriver::chooseMenuItem(Window& w, int id) {
    WindowHost* h = w.host();
    if (detail::blockedByModal(h->client) || !h->menu.trigger(id)) {
        return false;
    }
    // Delivers the host's waiting command events at once, so their handling is done when this
    // returns. Its other posted events stay queued.
    QCoreApplication::sendPostedEvents(h, detail::COMMAND_EVENT);
    return true;
}

// Lists the menu flat, level 0 for titles and 1 for their entries. A title File with Open, a
// separator and Quit gives four entries. Submenus further down appear as plain entries and are not
// walked.
std::vector<UiTestDriver::ShownMenuEntry> UiTestDriver::shownMenu(const Window& w) const {
    std::vector<ShownMenuEntry> out;
    const WindowHost* h = w.host();
    if (!h || !h->menu.bar()) {
        return out;
    }
    for (const QAction* title : h->menu.bar()->actions()) {
        out.push_back({0, title->text().toStdString(), 0, title->isEnabled()});
        if (!title->menu()) {
            continue;
        }
        for (const QAction* a : title->menu()->actions()) {
            if (a->isSeparator()) {
                out.push_back({1, "-", 0, true});
            } else {
                out.push_back({1, a->text().toStdString(), h->menu.idOf(a), a->isEnabled()});
            }
        }
    }
    return out;
}

bool UiTestDriver::scroll(Dialog& d, int scrollBarId, ScrollCode code, int pos) {
    detail::ControlHost* c = d.host()->control(scrollBarId);
    auto* bar = c ? qobject_cast<QScrollBar*>(c->widget.data()) : nullptr;
    if (!bar) {
        return false;
    }
    switch (code) {
        case ScrollCode::LineLeft:
            // Slider actions move the real scroll bar, which keeps to its range and sends its own
            // signals. pos plays no part in them.
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case ScrollCode::LineRight:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case ScrollCode::PageLeft:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case ScrollCode::PageRight:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case ScrollCode::Left:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case ScrollCode::Right:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        case ScrollCode::ThumbPosition:
        case ScrollCode::ThumbTrack:
        case ScrollCode::EndScroll:
            // These codes have no slider action that carries a position, so they go straight to
            // the host with pos.
            d.host()->scroll(scrollBarId, code, pos);
            break;
    }
    return true;
}

bool UiTestDriver::focus(Window& w, int controlId) {
    detail::ControlHost* c = w.host()->control(controlId);
    if (!c || !c->widget) {
        return false;
    }
    QWidget* window = c->widget->window();
    window->activateWindow();
    // Qt gives focus only within the active window, and activateWindow is merely a request to the
    // window system, so the application is told directly too.
    QApplication::setActiveWindow(window);
    c->widget->setFocus(Qt::TabFocusReason);
    // Reports what really happened: a control that cannot take the focus gives false.
    return c->widget->hasFocus();
}

bool UiTestDriver::typeText(Window& w, int controlId, std::string_view cp932) {
    detail::ControlHost* c = w.host()->control(controlId);
    QWidget* target = c ? c->widget.data() : nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        target = combo->lineEdit();
    }
    // A combo box without an edit field has no line edit, so the target is null here and the call
    // fails.
    if (!qobject_cast<QLineEdit*>(target) || !target->isEnabled()) {
        return false;
    }
    for (const QChar ch : detail::toQString(cp932)) {
        // One press per UTF-16 unit, with key code 0: the line edit inserts the event's text. True
        // means the keys were sent, not that the edit took each of them.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
    }
    return true;
}

namespace {

// To the widget of the top-level window that has the focus, else to the window itself.
void sendKeyTo(QWidget* top, int key, Qt::KeyboardModifiers modifiers) {
    if (!top) {
        return;
    }
    QWidget* target = QApplication::focusWidget();
    // The focus may be in another window. Then the key goes to the widget that would get the focus
    // if top were activated.
    if (!target || target->window() != top) {
        target = top->focusWidget() ? top->focusWidget() : top;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

void sendKey(Dialog& d, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendKeyTo(d.host()->top, key, modifiers);
}

bool sendNamedKey(QWidget* top, std::string_view name) {
    const QKeySequence seq = QKeySequence::fromString(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
        QKeySequence::PortableText);
    // Takes exactly one key with its modifiers: "Ctrl+S" works, while "Ctrl+K, Ctrl+C" counts as
    // two and an empty name as none, and both are refused.
    if (!top || seq.count() != 1 || seq[0].key() == Qt::Key_unknown) {
        return false;
    }
    sendKeyTo(top, seq[0].key(), seq[0].keyboardModifiers());
    return true;
}

}  // namespace

void UiTestDriver::pressEnter(Dialog& d) {
    sendKey(d, Qt::Key_Return);
}
void UiTestDriver::pressEscape(Dialog& d) {
    sendKey(d, Qt::Key_Escape);
}
void UiTestDriver::pressTab(Dialog& d, bool backwards) {
    if (backwards) {
        // Qt reports Shift+Tab as its own key, Backtab, with Shift still held.
        sendKey(d, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        sendKey(d, Qt::Key_Tab);
    }
}

bool UiTestDriver::pressKey(Window& w, std::string_view key) {
    return sendNamedKey(w.host()->top, key);
}

bool UiTestDriver::helpViewerShown() const {
    return app_.state().help && app_.state().help->isVisible();
}

bool UiTestDriver::pressKeyInHelpViewer(std::string_view key) {
    return helpViewerShown() && sendNamedKey(app_.state().help.get(), key);
}

bool UiTestDriver::clickHelpViewerClose() {
    if (!helpViewerShown()) {
        return false;
    }
    // Clicks the first push button found and returns; false is for a viewer without one.
    for (QPushButton* b : app_.state().help->findChildren<QPushButton*>()) {
        b->click();
        return true;
    }
    return false;
}

bool UiTestDriver::chooseListEntry(Window& w, int controlId, int index) {
    detail::ControlHost* c = w.host()->control(controlId);
    auto* combo = c ? qobject_cast<QComboBox*>(c->widget.data()) : nullptr;
    if (!combo || !combo->isEnabled() || index < 0 || index >= combo->count()) {
        return false;
    }
    combo->setCurrentIndex(index);
    // setCurrentIndex does not send activated, which stands for a choice by the user, so it is
    // sent by hand, also when the index was already current.
    emit combo->activated(index);
    return true;
}

void UiTestDriver::pressCloseBox(Window& w) {
    if (w.host()->top) {
        // close() sends a close event first, so the window's own handling runs and can refuse.
        w.host()->top->close();
    }
}

bool UiTestDriver::dropFile(Dialog& d, const std::string& path, Point client) {
    WindowHost* h = d.host();
    if (!h->client || !h->dialog.acceptFiles) {
        return false;
    }
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str()))});
    const QPoint at(client.x, client.y);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h->client, &enter);
    // The drop follows only an accepted entry, as in a real drag. Both events point at mime, which
    // has to outlive the two sends.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent e(QPointF(at), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h->client, &e);
    return e.isAccepted();
}

void UiTestDriver::minimise(Window& w) {
    if (w.host()->top) {
        w.host()->top->setWindowState(Qt::WindowMinimized);
    }
}

void UiTestDriver::restore(Window& w) {
    if (w.host()->top) {
        w.host()->top->setWindowState(Qt::WindowNoState);
        // The state alone does not make a hidden window visible.
        w.host()->top->show();
    }
}

namespace {

// Handles everything that is waiting, also what that posts in turn; true if done() became
// true on the way.
bool drain(const std::function<bool()>& done) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // The limit ends a chain of events that keeps posting new ones. done() is asked before each
    // round, so nothing is handled if it is true from the start.
    for (int round = 0; round < 100000; ++round) {
        if (done()) {
            return true;
        }
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents)) {
            break;
        }
    }
    return done();
}

}  // namespace

bool UiTestDriver::runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    if (!seam_->virtualTime) {
        while (!done()) {
            // done() comes before the time check, so a condition already met succeeds even with a
            // timeout of 0. A slow handler can overrun the limit, as time is checked only between
            // passes.
            if (clock.elapsed() >= timeoutMs) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (!done()) {
                // Half a millisecond's rest keeps the wait from taking a whole processor.
                QThread::usleep(500);
            }
        }
        return true;
    }
    // In virtual time both clocks limit the wait: timers fire up to this virtual end, and the real
    // clock stops the loop after the same number of milliseconds.
    const long long end = seam_->now + timeoutMs;
    while (!drain(done)) {
        if (clock.elapsed() >= timeoutMs) {
            return false;
        }
        // Fires one timer, then drains again before the next. From 0 with a timeout of 100 and
        // timers due at 40, 80 and 120, the first two fire and the clock is then set to 100.
        if (seam_->fireNext(end)) {
            continue;
        }
        if (seam_->hasVirtualTimers()) {
            // Nothing more is due before the time is up.
            seam_->now = end;
            return drain(done);
        }
        // With no virtual timer to advance to, only something in real time, such as another
        // thread, can still bring events, so this waits for it.
        QThread::usleep(500);
    }
    return true;
}

void UiTestDriver::runFor(int ms) {
    const auto never = [] { return false; };
    if (!seam_->virtualTime) {
        runUntil(never, ms);
        return;
    }
    // Virtual: the clock moves on by ms with every tick on the way, and nothing waits.
    const long long end = seam_->now + ms;
    // Waiting events go first, as they may start timers that belong within this span. After each
    // tick, what it posted is handled before the next one fires.
    drain(never);
    while (seam_->fireNext(end)) {
        drain(never);
    }
    // A handler may have moved the clock past end with a run of its own; max keeps it from going
    // back.
    seam_->now = std::max(seam_->now, end);
}

long long UiTestDriver::virtualNow() const {
    return seam_->now;
}

bool UiTestDriver::inputMethodEnabled(const Window& w, int controlId) const {
    QWidget* target = w.host()->client;
    if (controlId != -1) {
        detail::ControlHost* c = w.host()->control(controlId);
        target = c ? c->widget.data() : nullptr;
        // Typing goes to a combo box's edit field, so that widget's setting counts.
        if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) {
            target = combo->lineEdit();
        }
    }
    return target && target->testAttribute(Qt::WA_InputMethodEnabled);
}

Colour UiTestDriver::pixel(const Window& w, int x, int y) const {
    const detail::Surface& fb = *w.host()->framebuffer;
    // Points outside the framebuffer read as black, so countPixels for black also counts the parts
    // of its rectangle that lie outside.
    if (!fb.bounds().contains({x, y})) {
        return BLACK;
    }
    return detail::toColour(fb.row(y)[x]);
}

int UiTestDriver::countPixels(const Window& w, const Rect& r, Colour c) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            n += pixel(w, x, y) == c ? 1 : 0;
        }
    }
    return n;
}

Bitmap UiTestDriver::snapshot(const Window& w) const {
    detail::Surface& fb = *w.host()->framebuffer;
    Bitmap b = Bitmap::colour(fb.width(), fb.height());
    Canvas to(b);
    const Canvas from(w.host()->framebuffer, {});
    to.bitBlt(0, 0, fb.width(), fb.height(), from, 0, 0, RasterOp::SrcCopy);
    return b;
}

bool UiTestDriver::savePng(const Window& w, const std::string& path) const {
    return snapshot(w).savePng(path);
}

Bitmap UiTestDriver::screenshot(const Window& w) const {
    detail::WindowHost* h = w.host();
    if (!h || !h->client) {
        return snapshot(w);
    }
    // The conversion guarantees four bytes per pixel, which reading the rows as 32-bit values
    // below depends on.
    const QImage shot = h->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Bitmap b = Bitmap::colour(shot.width(), shot.height());
    for (int y = 0; y < b.height(); ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(shot.constScanLine(y));
        std::uint32_t* row = b.surface()->row(y);
        for (int x = 0; x < b.width(); ++x) {
            // The top byte of an RGB32 pixel carries no colour, so it is set to one fixed value.
            row[x] = 0xFF000000u | from[x];
        }
    }
    return b;
}

}  // namespace vomakl::ui
