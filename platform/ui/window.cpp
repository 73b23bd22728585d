// The Window object: what the game calls, handed to its host.

#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLineEdit>

#include "platform/text/text.h"
#include "platform/ui/impl/controls.h"
#include "platform/ui/impl/pictures.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

using detail::WindowHost;

Window::Window(Application& app) : Window(app, false) {}

// The host is made together with the Window, not in create, so the methods below can use host_
// without a null test. Whether a window really exists is a separate question, answered by
// host_->alive().
Window::Window(Application& app, bool isDialog)
    : app_(app), host_(std::make_unique<WindowHost>(*this, isDialog)) {}

// Defined here because window.h only declares WindowHost, and unique_ptr needs the complete type
// to delete it.
Window::~Window() = default;

bool Window::create(const WindowStyle& style, std::string_view captionCp932, int x, int y, int w,
                    int h, Window* ownerOrParent) {
    return host_->create(style, captionCp932, Rect::xywh(x, y, w, h),
                         ownerOrParent ? ownerOrParent->host_.get() : nullptr);
}

void Window::destroy() {
    host_->destroy(true);
}
bool Window::exists() const {
    return host_->alive();
}

// Hosts are linked to hosts; the parent's host leads back to its Window object through its window
// member.
Window* Window::parent() const {
    return host_->parent() ? &host_->parent()->window : nullptr;
}

Rect Window::rect() const {
    return host_->screenRect();
}
Rect Window::clientRect() const {
    return {0, 0, host_->clientWidth(), host_->clientHeight()};
}

void Window::move(int x, int y, int w, int h) {
    if (host_->alive()) {
        host_->setOuter(Rect::xywh(x, y, w, h), true);
    }
}

// With the client origin at (100, 80) on the screen, client point (5, 7) becomes (105, 87);
// screenToClient subtracts the same origin.
Point Window::clientToScreen(Point p) const {
    const Point o = host_->clientOrigin();
    return {p.x + o.x, p.y + o.y};
}

Point Window::screenToClient(Point p) const {
    const Point o = host_->clientOrigin();
    return {p.x - o.x, p.y - o.y};
}

// A host with a top widget is shown through it, otherwise through its client widget alone. Only a
// Main window that is not a dialog is also activated, so showing a Popup does not ask for the
// keyboard.
void Window::show() {
    if (!host_->alive()) {
        return;
    }
    if (host_->top) {
        host_->top->show();
        if (host_->style().kind == WindowKind::Main && !host_->isDialog) {
            host_->top->activateWindow();
        }
    } else if (host_->client) {
        host_->client->show();
    }
}

void Window::hide() {
    if (host_->top) {
        host_->top->hide();
    } else if (host_->client) {
        host_->client->hide();
    }
}

// Qt calls a widget visible only if its ancestors are too, so a child in a hidden parent gives
// false although show was called on it.
bool Window::isVisible() const {
    return host_->client && host_->client->isVisible();
}
bool Window::isMinimised() const {
    return host_->minimised();
}

void Window::raise() {
    if (host_->top) {
        host_->top->raise();
    } else if (host_->client) {
        host_->client->raise();
    }
}

void Window::setEnabled(bool enabled) {
    // The outermost widget is chosen because Qt disables everything inside a disabled widget.
    // Without top or client the call has no effect.
    if (QWidget* w = host_->top ? host_->top.data() : host_->client.data()) {
        w->setEnabled(enabled);
    }
}

bool Window::isEnabled() const {
    return host_->client && host_->client->isEnabled();
}

void Window::setCaption(std::string_view cp932) {
    host_->setCaption(cp932);
}

std::string Window::caption() const {
    return host_->caption();
}

// Only a host with a top widget takes an icon. A picture that loads as null leaves the present
// icon alone.
void Window::setIcon(std::string_view pictureName) {
    const QImage picture = detail::loadPicture(pictureName);
    if (host_->top && !picture.isNull()) {
        host_->top->setWindowIcon(QIcon(QPixmap::fromImage(picture)));
    }
}

void Window::setFocus() {
    if (!host_->client) {
        return;
    }
    // A widget receives keys only while its top-level window is active, so the window is activated
    // before its client area takes the focus.
    if (host_->top) {
        host_->top->activateWindow();
    }
    host_->client->setFocus(Qt::OtherFocusReason);
}

// Compares hosts rather than widgets: the focused widget is traced to the host it belongs to.
bool Window::hasFocus() const {
    return host_->alive() && detail::hostOf(QApplication::focusWidget()) == host_.get();
}

void Window::setInputMethodEnabled(bool enabled) {
    host_->setInputMethodEnabled(enabled);
}

void Window::setPointer(const PointerShape& shape) {
    host_->setPointer(shape);
}

std::string Window::pointerPicture() const {
    return host_->pointerPicture();
}

// Fails at once if the window does not exist; otherwise the seam decides, which is how a test can
// refuse timers. Periods below 1 are raised to 1, so 0 and -5 both become 1 millisecond.
bool Window::setTimer(int id, int periodMs) {
    return host_->alive() && host_->timers.start(*app_.state().seam, id, std::max(periodMs, 1));
}

void Window::killTimer(int id) {
    host_->timers.stop(*app_.state().seam, id);
}

bool Window::hasTimer(int id) const {
    return host_->timers.has(id);
}

// The event goes to the host through Qt's queue, which takes ownership of it and so needs it made
// with new. post, postCommand and postClose use the same queue and priority, so their events keep
// the order of the calls. A call on a window that does not exist is dropped silently.
void Window::post(int message, std::intptr_t w, std::intptr_t l) {
    if (host_->alive()) {
        QCoreApplication::postEvent(host_.get(), new detail::MessageEvent(message, w, l));
    }
}

void Window::postCommand(int id, int code) {
    if (host_->alive()) {
        QCoreApplication::postEvent(host_.get(), new detail::CommandEvent(id, code));
    }
}

void Window::postClose() {
    if (host_->alive()) {
        // A close carries no data, so a plain QEvent with the type number is enough.
        QCoreApplication::postEvent(host_.get(), new QEvent(detail::CLOSE_EVENT));
    }
}

// Only runs the handler. The window goes away if the handler destroys it, as the default one does,
// so an override can keep it open.
void Window::close() {
    if (host_->alive()) {
        onClose();
    }
}

void Window::invalidate(bool erase) {
    host_->invalidate(QRegion(0, 0, host_->clientWidth(), host_->clientHeight()), erase);
}

void Window::invalidate(const Rect& r, bool erase) {
    host_->invalidate(QRegion(detail::toQRect(r)), erase);
}

void Window::updateNow() {
    host_->paintNow();
}
Canvas Window::canvas() {
    return host_->canvas();
}

void Window::captureMouse() {
    if (!host_->alive()) {
        return;
    }
    // An earlier capture is given up before this host is recorded, so the two do not overlap. The
    // host is recorded even when its client is hidden; the toolkit's grab is taken only for a
    // visible widget, since Qt cannot grab the mouse for a hidden one.
    app_.releaseCapture();
    app_.state().capture = host_.get();
    if (host_->client && host_->client->isVisible()) {
        host_->client->grabMouse();
    }
}

void Window::checkMenuItem(int id, bool checked) {
    host_->menu.check(id, checked);
}

bool Window::isMenuItemChecked(int id) const {
    return host_->menu.isChecked(id);
}

void Window::enableMenuItem(int id, bool enabled) {
    host_->menu.enable(id, enabled);
}

bool Window::isMenuItemEnabled(int id) const {
    return host_->menu.isEnabled(id);
}

void Window::setMenuItemText(int id, std::string_view cp932) {
    host_->menu.setText(id, cp932);
}

std::string Window::menuItemText(int id) const {
    return host_->menu.text(id);
}

// The group number is settled before the control is made, because a control with the GROUP style
// opens a new group that it belongs to itself. On a window that does not exist the result is a
// null Control.
Control Window::addControl(const ControlTemplate& t) {
    if (!host_->alive()) {
        return {};
    }
    const int group = host_->radioGroupFor(t.style);
    return Control(host_->addControl(t, Rect::xywh(t.x, t.y, t.w, t.h), group));
}

Control Window::item(int id) const {
    return Control(host_->controlShared(id));
}

// Fills the whole client area and leaves it to the canvas's clip to limit this to the part being
// repainted. The old brush is put back so that later drawing on this canvas does not inherit the
// background brush.
void Window::onEraseBackground(Canvas& canvas) {
    const Brush old = canvas.selectBrush(Brush{host_->style().background});
    canvas.patBlt(0, 0, host_->clientWidth(), host_->clientHeight());
    canvas.selectBrush(old);
}

void Window::onSize(SizeKind kind, int clientWidth, int clientHeight) {
    (void)kind;
    (void)clientWidth;
    (void)clientHeight;
}

void Window::onMove(int x, int y) {
    (void)x;
    (void)y;
}

void Window::onCommand(int id, int code) {
    (void)id;
    (void)code;
}

void Window::onMessage(int message, std::intptr_t w, std::intptr_t l) {
    (void)message;
    (void)w;
    (void)l;
}

namespace detail {

// Controls are numbered in the order they are added. If the counter stands at 4, a control with
// GROUP gets 5, those after it without GROUP also get 5, and the next one with GROUP gets 6.
int WindowHost::radioGroupFor(unsigned controlStyle) {
    if (controlStyle & style::GROUP) {
        ++radioGroup_;
    }
    return radioGroup_;
}

void WindowHost::setCaption(std::string_view cp932) {
    // The CP932 bytes are kept even when there is no top widget to show them; the toolkit's title
    // gets a converted copy.
    captionText_ = std::string(cp932);
    if (top) {
        top->setWindowTitle(toQString(cp932));
    }
}

void WindowHost::setInputMethodEnabled(bool enabled) {
    inputMethod_ = enabled;
    if (client) {
        // The client area itself never uses the input method; the setting reaches only the line
        // edits inside it, at any depth. Edits added later are not covered by this loop.
        client->setAttribute(Qt::WA_InputMethodEnabled, false);
        for (QLineEdit* e : client->findChildren<QLineEdit*>()) {
            e->setAttribute(Qt::WA_InputMethodEnabled, enabled);
        }
    }
}

void WindowHost::setPointer(const PointerShape& shape) {
    pointerPicture_ = std::string(shape.picture);
    if (!client) {
        return;
    }
    const QImage picture = loadPicture(shape.picture);
    // A picture that loads as null gives the arrow; otherwise the hot spot is given in the
    // picture's own pixels.
    if (picture.isNull()) {
        client->setCursor(Qt::ArrowCursor);
    } else {
        client->setCursor(QCursor(QPixmap::fromImage(picture), shape.hotX, shape.hotY));
    }
}

// The plain pointer does not keep the control alive; use controlShared where it must outlast the
// host's list.
ControlHost* WindowHost::control(int id) const {
    return controlShared(id).get();
}

// Searches in the order of adding, so with duplicate ids the first control wins. The shared
// pointer lets a Control handle keep its ControlHost alive.
std::shared_ptr<ControlHost> WindowHost::controlShared(int id) const {
    for (const auto& c : controls_) {
        if (c->id == id) {
            return c;
        }
    }
    return nullptr;
}

std::shared_ptr<ControlHost> WindowHost::addControl(const ControlTemplate& t, const Rect& pixels,
                                                    int group) {
    controls_.push_back(std::make_shared<ControlHost>(*this, t, pixels, group));
    // In a window that takes keys, a control with the focus would swallow them, so its widget is
    // barred from getting it. Some controls may have no widget, hence the test.
    if (style_.keys && controls_.back()->widget) {
        controls_.back()->widget->setFocusPolicy(Qt::NoFocus);
    }
    return controls_.back();
}

}  // namespace detail

}  // namespace vomakl::ui
