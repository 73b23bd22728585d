// The core of a window: creation, geometry, painting, timers, messages and mouse input.

#include "platform/ui/impl/window_host.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

#include "platform/ui/impl/controls.h"
#include "platform/ui/impl/file_drop.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/frames.h"

namespace vomakl::ui::detail {

// Joins a Window, whose handlers do the real work, to the toolkit widgets that show it. Drawing
// goes through a framebuffer: invalidate() gathers a region and posts one paint event, paintNow()
// lets the window draw into the framebuffer, and the client widget copies that to the screen.
// Input goes the other way, from the client widget through the host's checks to the window's
// handlers. alive_ turns true in create() and false in destroy(), and is tested again between
// handler calls because a handler may destroy the window.
QRect toQRect(const Rect& r) {
    return {r.left, r.top, r.width(), r.height()};
}
Rect toRect(const QRect& r) {
    return Rect::xywh(r.x(), r.y(), r.width(), r.height());
}
std::vector<Rect> toRects(const QRegion& region) {
    std::vector<Rect> out;
    for (const QRect& r : region) {
        out.push_back(toRect(r));
    }
    return out;
}

// The client widget.

ClientWidget::ClientWidget(WindowHost* h, QWidget* parent) : QWidget(parent), host(h) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // hostOf() finds the host through this property, which holds the pointer as a number.
    setProperty("vomakl.host", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(h)));
}

void ClientWidget::paintEvent(QPaintEvent* e) {
    if (host) {
        // Only copies pixels already drawn; the window's own paint handler runs in paintNow(), not
        // here.
        paintImage(*this, e->region(), host->framebuffer->image());
    } else {
        // After destroy() has cleared host, the widget lives on until its deferred deletion. It
        // promised opaque painting, so it must still fill itself.
        QPainter(this).fillRect(rect(), Qt::black);
    }
}

void ClientWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (host) {
        // A window that appears is painted whole, as it has nothing on screen yet.
        host->invalidate(QRegion(0, 0, host->clientWidth(), host->clientHeight()), true);
    }
}

void ClientWidget::mousePressEvent(QMouseEvent* e) {
    if (!host) {
        return;
    }
    const Point p{e->position().toPoint().x(), e->position().toPoint().y()};
    if (e->button() == Qt::LeftButton) {
        host->mouse(MouseKind::LeftDown, p);
    } else if (e->button() == Qt::RightButton) {
        host->mouse(MouseKind::RightDown, p);
    }
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (host && e->button() == Qt::LeftButton) {
        host->mouse(MouseKind::LeftUp, {e->position().toPoint().x(), e->position().toPoint().y()});
    }
}

void ClientWidget::mouseMoveEvent(QMouseEvent* e) {
    if (host) {
        host->mouse(MouseKind::Move, {e->position().toPoint().x(), e->position().toPoint().y()});
    }
}

void ClientWidget::keyPressEvent(QKeyEvent* e) {
    // A key the host refuses goes to the base class, which lets it travel on to the parent widget.
    if (host && host->key(*e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Only a drag that carries a file of this machine is taken (file_drop.cpp).
void ClientWidget::dragEnterEvent(QDragEnterEvent* e) {
    if (host && host->dialog.acceptFiles && droppedLocalFile(e->mimeData())) {
        e->acceptProposedAction();
    }
}

void ClientWidget::dragMoveEvent(QDragMoveEvent* e) {
    if (host && host->dialog.acceptFiles && droppedLocalFile(e->mimeData())) {
        e->acceptProposedAction();
    }
}

void ClientWidget::dropEvent(QDropEvent* e) {
    if (!host || !host->dialog.acceptFiles) {
        return;
    }
    if (const auto path = droppedLocalFile(e->mimeData())) {
        e->acceptProposedAction();
        const QPoint p = e->position().toPoint();
        host->filesDropped(*path, {p.x(), p.y()});
    }
}

// Finding the window of a widget.

WindowHost* hostOf(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property("vomakl.host");
        // destroy() sets an invalid value, which removes the property, so a widget awaiting
        // deletion is passed over and the search goes on with its parents.
        if (v.isValid()) {
            return reinterpret_cast<WindowHost*>(v.value<quintptr>());
        }
    }
    return nullptr;
}

bool blockedByModal(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    // Blocked means that a modal widget is active and w lies neither in its window nor beneath it.
    // A null w counts as not blocked.
    return modal && w && modal != w->window() && !modal->isAncestorOf(w);
}

// The window host.

WindowHost::WindowHost(Window& w, bool dialogWindow)
    : window(w),
      state(w.app().state()),
      isDialog(dialogWindow),
      framebuffer(std::make_shared<Surface>(0, 0, false)) {
    framebuffer->owner = this;
}

WindowHost::~WindowHost() {
    // Runs no onDestroy(), neither for this window nor for its dependents.
    destroy(false);
    framebuffer->owner = nullptr;  // a canvas may still hold it
}

// Dialogs, main windows and captioned pop-ups have the dialog frame; the others none.
bool WindowHost::framed() const {
    return isDialog || style_.kind == WindowKind::Main ||
           (style_.kind == WindowKind::Popup && style_.caption);
}

int WindowHost::frameX() const {
    return framed() ? state.metrics.cxDlgFrame : 0;
}

int WindowHost::frameBottom() const {
    return framed() ? state.metrics.cyDlgFrame : 0;
}

int WindowHost::frameY() const {
    const ScreenMetrics& m = state.metrics;
    // The top edge carries caption and menu on top of the plain frame. With a frame of 3, a
    // caption of 19 and a menu of 19 it is 41; an outer height of 300 then leaves a client height
    // of 300 - 41 - 3 = 256.
    return frameBottom() + (captioned_ ? m.cyCaption : 0) + (menu.exists() ? m.cyMenu : 0);
}

int WindowHost::clientWidth() const {
    // An outer rectangle smaller than its frame gives a client size of 0, never a negative one.
    return std::max(outer_.width() - 2 * frameX(), 0);
}
int WindowHost::clientHeight() const {
    return std::max(outer_.height() - frameY() - frameBottom(), 0);
}

Point WindowHost::clientOrigin() const {
    // A child's outer_ is relative to its parent's client area, so the origins add up along the
    // chain. A main window at (100, 50) with frame sizes 3 and 41 has its client at (103, 91); a
    // child at (10, 20) in it starts at (113, 111).
    if (!top && parentHost_) {
        const Point p = parentHost_->clientOrigin();
        return {p.x + outer_.left, p.y + outer_.top};
    }
    return {outer_.left + frameX(), outer_.top + frameY()};
}

Rect WindowHost::screenRect() const {
    if (!top && parentHost_) {
        const Point p = parentHost_->clientOrigin();
        return {p.x + outer_.left, p.y + outer_.top, p.x + outer_.right, p.y + outer_.bottom};
    }
    return outer_;
}

void WindowHost::applyGeometry() {
    const int cw = clientWidth();
    const int ch = clientHeight();
    if (framebuffer->width() != cw || framebuffer->height() != ch) {
        framebuffer->resize(cw, ch);
    }
    if (!client) {
        return;
    }
    if (!top) {
        client->setGeometry(outer_.left, outer_.top, cw, ch);
        return;
    }
    const int menuHeight = menu.exists() ? state.metrics.cyMenu : 0;
    const Point origin = clientOrigin();
    // The top widget holds the menu and the client but not the frame, so it starts one menu height
    // above the client. With the client origin at (103, 91), a client of 194 by 256 and a menu of
    // 19, it is placed at (103, 72) with size 194 by 275.
    const QRect g(origin.x, origin.y - menuHeight, std::max(cw, 1), std::max(menuHeight + ch, 1));
    if (top->minimumSize() != g.size() || top->maximumSize() != g.size()) {
        // Must come before setGeometry(), which would otherwise hold the window to the old fixed
        // size.
        top->setFixedSize(g.size());  // no sizing frame
    }
    top->setGeometry(g);
    menu.setGeometry(cw, menuHeight);
    client->setGeometry(0, menuHeight, cw, ch);
}

void WindowHost::setOuter(const Rect& r, bool notify) {
    const Rect old = outer_;
    // Stored before any handler runs, so that onSize() and onMove() already see the new rectangle.
    outer_ = r;
    applyGeometry();
    const bool resized = old.width() != r.width() || old.height() != r.height();
    if (resized) {
        invalidate(QRegion(0, 0, clientWidth(), clientHeight()), true);
    }
    if (!notify || !alive_) {
        return;
    }
    if (resized) {
        window.onSize(SizeKind::Restored, clientWidth(), clientHeight());
    }
    // onSize() may have destroyed the window, hence the second test of alive_. The position is
    // read afresh, so a move made inside onSize() is reported where the window now stands.
    if (alive_ && (old.left != r.left || old.top != r.top)) {
        const Rect s = screenRect();
        window.onMove(s.left, s.top);
    }
}

void WindowHost::frameMoved() {
    if (!alive_ || !top || minimised_) {
        return;
    }
    const QPoint p = top->geometry().topLeft();
    const int menuHeight = menu.exists() ? state.metrics.cyMenu : 0;
    // Undoes the sums of applyGeometry(): a top widget at (103, 72) with a menu of 19 and frame
    // sizes 3 and 41 gives the outer corner (100, 72 + 19 - 41) = (100, 50).
    const int left = p.x() - frameX();
    const int topEdge = p.y() + menuHeight - frameY();
    // A move that setOuter() made has its rectangle stored already and comes out equal here, so
    // onMove() is not called a second time for it.
    if (left == outer_.left && topEdge == outer_.top) {
        return;
    }
    outer_ = Rect::xywh(left, topEdge, outer_.width(), outer_.height());
    window.onMove(outer_.left, outer_.top);
}

void WindowHost::stateChanged(bool nowMinimised) {
    if (!alive_ || nowMinimised == minimised_) {
        return;
    }
    minimised_ = nowMinimised;
    if (minimised_) {
        window.onSize(SizeKind::Minimised, 0, 0);
    } else {
        // Nothing was painted while the window was minimised, so the framebuffer may be out of
        // date.
        invalidate(QRegion(0, 0, clientWidth(), clientHeight()), true);
        window.onSize(SizeKind::Restored, clientWidth(), clientHeight());
    }
}

// Painting.

void WindowHost::invalidate(const QRegion& r, bool erase) {
    if (!alive_) {
        return;
    }
    const QRegion inside = r & QRect(0, 0, clientWidth(), clientHeight());
    if (inside.isEmpty()) {
        return;
    }
    invalidRegion_ += inside;
    // One request with erase is enough to have the whole gathered region erased at the next
    // painting.
    erasePending_ = erasePending_ || erase;
    // At most one paint event is under way. Its low priority lets waiting messages and commands
    // run first, and their invalidations join the same painting.
    if (!paintPosted_) {
        paintPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(PAINT_EVENT), Qt::LowEventPriority);
    }
}

bool WindowHost::canPaint() const {
    return alive_ && client && client->isVisible() && !minimised_;
}

void WindowHost::paintNow() {
    // If the window cannot be painted now, the region stays gathered. showEvent() and
    // stateChanged() invalidate again once it is visible, which posts a new event.
    if (!canPaint() || invalidRegion_.isEmpty()) {
        return;
    }
    const QRegion region = invalidRegion_;
    const bool erase = erasePending_;
    // Cleared before the handlers run: what they invalidate is then kept for the next painting
    // instead of being wiped afterwards.
    invalidRegion_ = QRegion();
    erasePending_ = false;
    const std::vector<Rect> clip = toRects(region);
    // While this is set, showPixels() only queues its updates; the whole region is handed to the
    // widget at the end.
    painting_ = true;
    if (erase) {
        Canvas c(framebuffer, clip);
        window.onEraseBackground(c);
    }
    if (alive_) {
        Canvas c(framebuffer, clip);
        window.onPaint(c);
    }
    painting_ = false;
    if (client) {
        client->update(region);
    }
}

void WindowHost::showPixels(const Rect& r) {
    if (!client || !client->isVisible()) {
        return;
    }
    // Drawing outside painting reaches the screen at once (a sprite glides across it inside
    // one handler), at most every few milliseconds; in between the toolkit gathers it.
    if (!painting_ && (!lastShown_.isValid() || lastShown_.elapsed() >= 4)) {
        client->repaint(toQRect(r));
        lastShown_.restart();
    } else {
        client->update(toQRect(r));
    }
}

Canvas WindowHost::canvas() {
    // A window that is not alive hands out a canvas without a surface.
    return Canvas(alive_ ? framebuffer : nullptr, {});
}

// Events.

bool WindowHost::event(QEvent* e) {
    switch (static_cast<int>(e->type())) {
        case MESSAGE_EVENT:
            if (alive_) {
                auto* m = static_cast<MessageEvent*>(e);
                window.onMessage(m->message, m->w, m->l);
            }
            return true;
        case COMMAND_EVENT:
            command(static_cast<CommandEvent*>(e)->id, static_cast<CommandEvent*>(e)->code);
            return true;
        case CLOSE_EVENT:
            if (alive_) {
                window.onClose();
            }
            return true;
        case PAINT_EVENT:
            // Cleared first, so that an invalidate() from inside the paint handlers can post the
            // next event.
            paintPosted_ = false;
            paintNow();
            return true;
        default:
            return QObject::event(e);
    }
}

void WindowHost::timerEvent(QTimerEvent* e) {
    // Translates the toolkit's timer id into the window's own; an id that timers does not know is
    // ignored.
    if (const auto id = timers.idOf(e->timerId()); id && alive_) {
        window.onTimer(*id);
    }
}

bool WindowHost::inputAllowed() const {
    return alive_ && client && client->isEnabled() && !blockedByModal(client);
}

void WindowHost::mouse(MouseKind kind, Point p) {
    WindowHost* target = this;
    WindowHost* capture = state.capture;
    if (capture && capture != this && capture->alive_) {
        const Point origin = clientOrigin();
        const Point other = capture->clientOrigin();
        // Moves the point from this client area to the capturing one by way of the screen. Point
        // (5, 5) with origin (103, 91) becomes (-5, -15) for a capture whose origin is (113, 111),
        // so handlers must expect negative coordinates.
        p = {p.x + origin.x - other.x, p.y + origin.y - other.y};
        target = capture;
    }
    // The window that receives the input is the one checked, not the one under the pointer.
    if (!target->inputAllowed()) {
        return;
    }
    Window& w = target->window;
    switch (kind) {
        case MouseKind::LeftDown:
            w.onLeftDown(p);
            break;
        case MouseKind::LeftUp:
            w.onLeftUp(p);
            break;
        case MouseKind::RightDown:
            w.onRightDown(p);
            break;
        case MouseKind::Move:
            w.onMouseMove(p);
            break;
    }
}

namespace {

Key gameKey(const QKeyEvent& e) {
    // Combinations with these modifiers are left to the toolkit, for instance as shortcuts. Shift
    // is not among them and changes nothing.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return Key::Other;
    }
    switch (e.key()) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_R:
            return Key::R;
        default:
            return Key::Other;
    }
}

}  // namespace

bool WindowHost::key(const QKeyEvent& e) {
    if (!style_.keys || !inputAllowed()) {
        return false;
    }
    const Key k = gameKey(e);
    if (k == Key::Other) {
        return false;
    }
    window.onKeyDown(k);
    return true;
}

void WindowHost::command(int id, int code) {
    if (alive_) {
        window.onCommand(id, code);
    }
}

void WindowHost::closeBox() {
    if (!alive_) {
        return;
    }
    if (isDialog) {
        // For a dialog the close box is a click on Cancel; without a system menu it does nothing.
        if (dialog.systemMenu) {
            command(ID_CANCEL, NOTIFY_CLICKED);
        }
        return;
    }
    window.onClose();
}

void WindowHost::applyInputMethod(QWidget* w) const {
    if (!inputMethod_) {
        w->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

// Creation and destruction.

bool WindowHost::create(const WindowStyle& s, std::string_view caption, const Rect& outerRect,
                        WindowHost* parentOrOwner) {
    // A child needs a living parent, while the other kinds merely lose a dead owner and open
    // without one.
    if (alive_ || (s.kind == WindowKind::Child && (!parentOrOwner || !parentOrOwner->alive_))) {
        return false;
    }
    if (parentOrOwner && !parentOrOwner->alive_) {
        parentOrOwner = nullptr;
    }
    style_ = s;
    parentHost_ = parentOrOwner;
    outer_ = outerRect;
    captionText_ = std::string(caption);
    minimised_ = false;
    captioned_ = s.kind == WindowKind::Main || (s.kind == WindowKind::Popup && s.caption);
    if (s.kind == WindowKind::Child) {
        client = new ClientWidget(this, parentHost_->client);
        // Hidden explicitly, or the child would appear together with its parent.
        client->hide();
    } else {
        Qt::WindowFlags flags;
        if (s.kind == WindowKind::Main) {
            // CustomizeWindowHint drops the default decorations, leaving just those listed; there
            // is no maximise button.
            flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint;
        } else {
            flags = Qt::Tool | (s.caption ? Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                          : Qt::FramelessWindowHint);
        }
        QWidget* ownerWidget = parentHost_ ? parentHost_->client->window() : nullptr;
        top = new FrameWidget(this, ownerWidget, flags);
        top->setProperty("vomakl.host",
                         QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
        top->setWindowTitle(toQString(caption));
        if (s.kind == WindowKind::Main && !s.menu.empty()) {
            menu.build(*top, s.menu, *this);
        }
        client = new ClientWidget(this, top);
        if (s.keys) {
            client->setFocusPolicy(Qt::StrongFocus);
            // Focus given to the frame goes to the client, where the key events are handled.
            top->setFocusProxy(client);
        }
    }
    framebuffer->font = gameFont();
    client->setFont(*framebuffer->font);
    applyInputMethod(client);
    // Set before onCreate(), since canvas() and invalidate() give nothing for a window that is not
    // alive.
    alive_ = true;
    applyGeometry();
    if (parentHost_) {
        // Entered before onCreate(), so the destroy() after a failure finds the entry and removes
        // it.
        parentHost_->dependents_.push_back(this);
    }
    if (!window.onCreate()) {
        destroy(false);
        return false;
    }
    if (alive_) {
        window.onSize(SizeKind::Restored, clientWidth(), clientHeight());
    }
    if (alive_) {
        const Rect sr = screenRect();
        window.onMove(sr.left, sr.top);
    }
    return alive_;
}

void WindowHost::destroy(bool runHandlers) {
    if (!alive_) {
        return;
    }
    if (runHandlers) {
        window.onDestroy();
    }
    // A copy, because each dependent erases itself from dependents_ as it is destroyed.
    const std::vector<WindowHost*> others = dependents_;
    for (WindowHost* d : others) {
        d->destroy(runHandlers);
    }
    alive_ = false;
    if (isDialog && dialog.running) {
        // A dialog whose owner goes ends with it.
        dialog.running = false;
        if (auto* d = qobject_cast<QDialog*>(top.data())) {
            d->done(dialog.result);
        }
    }
    timers.stopAll(*state.seam);
    // Drops waiting messages, commands and paint events. paintPosted_ must be reset along with
    // them, or a window created again on this host would never post a painting.
    QCoreApplication::removePostedEvents(this);
    paintPosted_ = false;
    invalidRegion_ = QRegion();
    erasePending_ = false;
    if (state.capture == this) {
        state.capture = nullptr;
        if (client) {
            client->releaseMouse();
        }
    }
    controls_.clear();
    menu.clear();
    if (parentHost_) {
        std::erase(parentHost_->dependents_, this);
        parentHost_ = nullptr;
    }
    dependents_.clear();
    // Deleting the top widget takes the client with it; a child window has only the client to
    // delete.
    QWidget* widget = top ? top.data() : client.data();
    if (client) {
        // From here until its deletion the client ignores mouse and drops, and paints itself
        // black.
        client->host = nullptr;
        client->setProperty("vomakl.host", QVariant());
    }
    if (top) {
        top->setProperty("vomakl.host", QVariant());
        if (auto* f = dynamic_cast<FrameWidget*>(top.data())) {
            f->host = nullptr;
        } else if (auto* d = dynamic_cast<DialogFrame*>(top.data())) {
            d->host = nullptr;
        }
    }
    if (widget) {
        widget->hide();
        // Deferred, since destroy() may be running inside an event handler of this very widget.
        widget->deleteLater();
    }
    top = nullptr;
    client = nullptr;
    framebuffer->resize(0, 0);
}

}  // namespace vomakl::ui::detail
