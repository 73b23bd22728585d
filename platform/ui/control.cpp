// The Control handle: every call finds the control again, so a handle kept after its
// window has gone is harmless.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/impl/controls.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui {

using detail::ControlHost;

namespace {

// The widget as a W, or nullptr when the host or its widget has gone or the widget is of another
// class, so callers need a single test. The pointer does not keep the host alive: use it at once.
template <class W>
W* as(const std::shared_ptr<ControlHost>& h) {
    return h ? qobject_cast<W*>(h->widget.data()) : nullptr;
}

}  // namespace

Control::operator bool() const {
    return !host_.expired();
}

ControlHost* Control::host() const {
    // The shared pointer taken here ends on return, so the result is good only as long as another
    // owner keeps the host; don't store it.
    return host_.lock().get();
}

int Control::id() const {
    const auto h = host_.lock();
    return h ? h->id : 0;
}
ControlKind Control::kind() const {
    const auto h = host_.lock();
    return h ? h->kind : ControlKind::Static;
}

void Control::setText(std::string_view cp932) {
    if (const auto h = host_.lock()) {
        h->setText(cp932);
    }
}

std::string Control::text() const {
    const auto h = host_.lock();
    return h ? h->text() : std::string();
}

void Control::setEnabled(bool enabled) {
    if (const auto h = host_.lock(); h && h->widget) {
        h->widget->setEnabled(enabled);
    }
}

bool Control::isEnabled() const {
    const auto h = host_.lock();
    return h && h->widget && h->widget->isEnabled();
}

void Control::setVisible(bool visible) {
    if (const auto h = host_.lock(); h && h->widget) {
        h->widget->setVisible(visible);
    }
}

bool Control::isVisible() const {
    const auto h = host_.lock();
    // isHidden() asks whether this widget itself was hidden, so a control set visible in a window
    // not yet shown still answers true.
    return h && h->widget && !h->widget->isHidden();
}

void Control::move(int x, int y, int w, int h) {
    if (const auto c = host_.lock()) {
        // The host may change the size: a combo box takes h as the height of its opened list, and
        // an icon keeps its picture's size. rect() then answers the real size, not the one given
        // here.
        c->setGeometry(Rect::xywh(x, y, w, h));
    }
}

Rect Control::rect() const {
    const auto h = host_.lock();
    return h && h->widget ? detail::toRect(h->widget->geometry()) : Rect{};
}

Rect Control::screenRect() const {
    const auto h = host_.lock();
    if (!h) {
        return {};
    }
    const Point o = h->owner.clientOrigin();
    const Rect r = rect();
    // With the client origin at (100, 50), a control at left 10, top 20 has its screen corner at
    // (110, 70).
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

void Control::setFocus() {
    if (const auto h = host_.lock(); h && h->widget) {
        h->widget->setFocus(Qt::OtherFocusReason);
    }
}

bool Control::hasFocus() const {
    const auto h = host_.lock();
    if (!h || !h->widget) {
        return false;
    }
    const QWidget* f = QApplication::focusWidget();
    // A child widget holding the focus counts as the control having it.
    return f && (f == h->widget || h->widget->isAncestorOf(f));
}

void Control::setChecked(bool checked) {
    if (const auto h = host_.lock()) {
        h->setChecked(checked);
    }
}

bool Control::isChecked() const {
    auto* b = as<QAbstractButton>(host_.lock());
    return b && b->isChecked();
}

int Control::addString(std::string_view cp932) {
    const auto h = host_.lock();
    return h ? h->addString(cp932) : -1;
}

void Control::clearList() {
    if (const auto h = host_.lock()) {
        h->clearList();
    }
}

int Control::count() const {
    const auto h = host_.lock();
    return h ? static_cast<int>(h->items.size()) : 0;
}

std::string Control::itemText(int index) const {
    const auto h = host_.lock();
    if (!h || index < 0 || index >= static_cast<int>(h->items.size())) {
        return {};
    }
    return h->items[static_cast<std::size_t>(index)];
}

void Control::select(int index) {
    if (const auto h = host_.lock()) {
        h->select(index);
    }
}

int Control::selection() const {
    const auto h = host_.lock();
    return h ? h->selection : -1;
}

void Control::setTextLimit(int bytes) {
    if (const auto h = host_.lock()) {
        // Only stored here: the edit's textEdited handler applies it to typing, so text already
        // there is not cut. A negative limit turns the check off.
        h->textLimit = bytes;
    }
}

void Control::setScrollRange(int min, int max) {
    if (auto* s = as<QScrollBar>(host_.lock())) {
        s->setRange(min, max);
    }
}

void Control::setScrollPos(int pos) {
    // Setting the value sends the owner no scroll call, since the host listens to the bar's
    // actions and the slider's release; a scroll handler can therefore call this.
    if (auto* s = as<QScrollBar>(host_.lock())) {
        s->setValue(pos);
    }
}

int Control::scrollPos() const {
    auto* s = as<QScrollBar>(host_.lock());
    return s ? s->value() : 0;
}

Canvas Control::canvas() {
    const auto h = host_.lock();
    // Without a surface, which just the owner-drawn kind has, the canvas is built on nullptr.
    return Canvas(h && h->surface ? h->surface : nullptr, {});
}

}  // namespace vomakl::ui
