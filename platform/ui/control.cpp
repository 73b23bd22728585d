// The Control handle.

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

template <class W>
W* as(ControlHost* h) {
    return h ? qobject_cast<W*>(h->widget.data()) : nullptr;
}

}  // namespace

int Control::id() const {
    return host_ ? host_->id : 0;
}
ControlKind Control::kind() const {
    return host_ ? host_->kind : ControlKind::Static;
}

void Control::setText(std::string_view cp932) {
    if (host_) {
        host_->setText(cp932);
    }
}

std::string Control::text() const {
    return host_ ? host_->text() : std::string();
}

void Control::setEnabled(bool enabled) {
    if (host_ && host_->widget) {
        host_->widget->setEnabled(enabled);
    }
}

bool Control::isEnabled() const {
    return host_ && host_->widget && host_->widget->isEnabled();
}

void Control::setVisible(bool visible) {
    if (host_ && host_->widget) {
        host_->widget->setVisible(visible);
    }
}

bool Control::isVisible() const {
    return host_ && host_->widget && !host_->widget->isHidden();
}

void Control::move(int x, int y, int w, int h) {
    if (host_) {
        host_->setGeometry(Rect::xywh(x, y, w, h));
    }
}

Rect Control::rect() const {
    return host_ && host_->widget ? detail::toRect(host_->widget->geometry()) : Rect{};
}

Rect Control::screenRect() const {
    if (!host_) {
        return {};
    }
    const Point o = host_->owner.clientOrigin();
    const Rect r = rect();
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

void Control::setFocus() {
    if (host_ && host_->widget) {
        host_->widget->setFocus(Qt::OtherFocusReason);
    }
}

bool Control::hasFocus() const {
    if (!host_ || !host_->widget) {
        return false;
    }
    const QWidget* f = QApplication::focusWidget();
    return f && (f == host_->widget || host_->widget->isAncestorOf(f));
}

void Control::setChecked(bool checked) {
    if (host_) {
        host_->setChecked(checked);
    }
}

bool Control::isChecked() const {
    auto* b = as<QAbstractButton>(host_);
    return b && b->isChecked();
}

int Control::addString(std::string_view cp932) {
    return host_ ? host_->addString(cp932) : -1;
}

void Control::clearList() {
    if (host_) {
        host_->clearList();
    }
}

int Control::count() const {
    return host_ ? static_cast<int>(host_->items.size()) : 0;
}

std::string Control::itemText(int index) const {
    if (!host_ || index < 0 || index >= static_cast<int>(host_->items.size())) {
        return {};
    }
    return host_->items[static_cast<std::size_t>(index)];
}

void Control::select(int index) {
    if (host_) {
        host_->select(index);
    }
}

int Control::selection() const {
    return host_ ? host_->selection : -1;
}

void Control::setTextLimit(int bytes) {
    if (host_) {
        host_->textLimit = bytes;
    }
}

void Control::setScrollRange(int min, int max) {
    if (auto* s = as<QScrollBar>(host_)) {
        s->setRange(min, max);
    }
}

void Control::setScrollPos(int pos) {
    if (auto* s = as<QScrollBar>(host_)) {
        s->setValue(pos);
    }
}

int Control::scrollPos() const {
    auto* s = as<QScrollBar>(host_);
    return s ? s->value() : 0;
}

Canvas Control::canvas() {
    return Canvas(host_ && host_->surface ? host_->surface.get() : nullptr, {});
}

}  // namespace vomakl::ui
