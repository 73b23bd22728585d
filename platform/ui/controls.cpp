// Controls: what every kind of control shares (geometry, lists, checks, the owner-drawn
// surface, notifications).

#include "platform/ui/impl/controls.h"

#include "platform/ui/impl/control_kinds.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/impl/game_style.h"
#include "platform/ui/impl/static_text.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui::detail {

namespace {

// Sorted lists compare bytes, ASCII letters without regard to case.
bool sortsBefore(const std::string& a, const std::string& b) {
    // The bytes are compared unsigned, so a CP932 lead byte such as 0x82 sorts after "Z" (0x5A);
    // as a signed char it would be negative and come first. "abc" and "ABC" count as equal, and a
    // prefix comes before the longer text.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(text::asciiUpper(x)) <
               static_cast<unsigned char>(text::asciiUpper(y));
    });
}

}  // namespace

OwnerDrawWidget::OwnerDrawWidget(ControlHost* h, QWidget* parent)
    : QAbstractButton(parent), host(h) {
    // The image covers the widget, so the toolkit need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Painting only copies the surface, so a pressed or released look appears only if the owner
    // draws the item again. The host is null once the ControlHost has gone, as the widget can
    // outlive it.
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (host) {
            host->redraw();
        }
    });
    connect(this, &QAbstractButton::released, this, [this] {
        if (host) {
            host->redraw();
        }
    });
}

void OwnerDrawWidget::paintEvent(QPaintEvent* e) {
    if (host && host->surface) {
        paintImage(*this, e->region(), host->surface->image());
    }
    // The window draws the pixels; the focus is shown over them, as with every control.
    if (hasFocus()) {
        QPainter p(this);
        drawFocusMark(p, rect());
    }
}

void OwnerDrawWidget::focusInEvent(QFocusEvent* e) {
    QAbstractButton::focusInEvent(e);
    // Only the focus mark changes, so a repaint is enough and the owner need not draw.
    update();
}

void OwnerDrawWidget::focusOutEvent(QFocusEvent* e) {
    QAbstractButton::focusOutEvent(e);
    update();
}

void OwnerDrawWidget::showEvent(QShowEvent* e) {
    QAbstractButton::showEvent(e);
    if (host) {
        // redraw() does nothing while the widget is hidden, so whatever was missed is drawn here.
        host->redraw();
    }
}

void OwnerDrawWidget::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    if (host && host->surface) {
        // The surface must have its new size before the owner draws on it. A hidden button waits
        // for showEvent.
        host->surface->resize(width(), height());
        if (isVisible()) {
            host->redraw();
        }
    }
}

ControlHost::ControlHost(WindowHost& o, const ControlTemplate& t, const Rect& pixels, int g)
    : owner(o), id(t.id), kind(t.kind), style(t.style), group(g) {
    const QString label = QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size()));
    // The make function reads kind, style and owner, so these are set first. The widget becomes a
    // child of the client area, which deletes it; hence the null tests on widget in the other
    // methods.
    widget = opsOf(kind).make(*this, label, pixels, owner.client);
    // StrongFocus takes Tab and click, ClickFocus only a click. Edits and editable combos can be
    // reached by Tab even without TAB_STOP.
    widget->setFocusPolicy((style & style::TAB_STOP) || kind == ControlKind::Edit ||
                                   kind == ControlKind::ComboBox
                               ? Qt::StrongFocus
                               : Qt::ClickFocus);
    if (kind == ControlKind::Static || kind == ControlKind::StaticIcon) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    owner.applyInputMethod(widget);
    // An editable combo types into an inner line edit, a widget of its own that needs the same
    // input method setting. A drop-down list has none.
    if (QLineEdit* inner = qobject_cast<QComboBox*>(widget.data())
                               ? qobject_cast<QComboBox*>(widget.data())->lineEdit()
                               : nullptr) {
        owner.applyInputMethod(inner);
    }
    setGeometry(pixels);
    widget->setEnabled(!(style & style::DISABLED));
    widget->setVisible(!(style & style::HIDDEN));
}

ControlHost::~ControlHost() {
    if (surface) {
        surface->owner = nullptr;  // a canvas may still hold it
    }
    if (auto* b = dynamic_cast<OwnerDrawWidget*>(widget.data())) {
        // The widget belongs to its parent and is not deleted here. With the link cut, its later
        // events skip the host.
        b->host = nullptr;
    }
    if (widget) {
        widget->removeEventFilter(this);
    }
}

void ControlHost::setGeometry(const Rect& r) {
    if (!widget) {
        return;
    }
    int h = r.height();
    if (auto* c = qobject_cast<QComboBox*>(widget.data())) {
        // The template's height is that of the opened list.
        h = c->sizeHint().height();
        const int row = std::max(c->fontMetrics().height(), 1);
        // The height left under the closed box is shared out in text rows: 100 in the template, 20
        // for the box and 16 a row give 80 / 16 = 5. At least one row is kept when the template is
        // too low.
        c->setMaxVisibleItems(std::max(1, (r.height() - h) / row));
    } else if (kind == ControlKind::StaticIcon) {
        if (auto* l = qobject_cast<QLabel*>(widget.data()); l && !l->pixmap().isNull()) {
            // A loaded picture keeps its own size, and only the position is taken from the
            // rectangle.
            widget->setGeometry(r.left, r.top, l->pixmap().width(), l->pixmap().height());
            return;
        }
    }
    widget->setGeometry(r.left, r.top, r.width(), h);
    if (kind == ControlKind::Static) {
        static_cast<StaticLabel*>(widget.data())->rewrap();
    }
}

void ControlHost::setText(std::string_view cp932) {
    if (!widget) {
        return;
    }
    // The toolkit sends its change signals during the call. The flag tells their handlers that the
    // program, not the user, changed the text.
    settingText = true;
    opsOf(kind).setText(*this, toQString(cp932), cp932);
    settingText = false;
}

std::string ControlHost::text() const {
    return widget ? fromQString(opsOf(kind).text(*this)) : std::string();
}

void ControlHost::setChecked(bool checked) {
    auto* b = qobject_cast<QAbstractButton*>(widget.data());
    if (!b) {
        return;
    }
    b->setChecked(checked);
    // Unchecking leaves the rest of the group alone. The others are cleared directly on their
    // widgets, so this method does not call itself again.
    if (checked && kind == ControlKind::RadioButton) {
        for (const auto& other : owner.controls()) {
            if (other.get() != this && other->kind == ControlKind::RadioButton &&
                other->group == group) {
                if (auto* ob = qobject_cast<QAbstractButton*>(other->widget.data())) {
                    ob->setChecked(false);
                }
            }
        }
    }
}

int ControlHost::addString(std::string_view cp932) {
    auto* c = qobject_cast<QComboBox*>(widget.data());
    if (!c) {
        return -1;
    }
    const std::string entry(cp932);
    auto at = items.end();
    if (style & style::SORTED) {
        // upper_bound puts an equal entry after those already there: "BEE" added to "Ant", "bee"
        // gets index 2. The search relies on the list being in order already.
        at = std::upper_bound(items.begin(), items.end(), entry, sortsBefore);
    }
    // The index is taken first, because the insertion may invalidate the iterator.
    const int index = static_cast<int>(at - items.begin());
    items.insert(at, entry);
    settingText = true;
    const QString shownText = c->isEditable() ? c->currentText() : QString();
    c->insertItem(index, toQString(entry));
    // An entry put at or before the selected one moves it down: with 1 selected, an insertion at 0
    // makes it 2. A selection of -1 is below every index and stays.
    if (selection >= index) {
        ++selection;
    }
    // A new entry never changes what the edit field shows or what is selected.
    c->setCurrentIndex(selection);
    if (c->isEditable()) {
        // Setting the current index copies that entry's text into the edit field, so the text
        // saved before the insertion is put back.
        c->setEditText(shownText);
    }
    settingText = false;
    return index;
}

void ControlHost::clearList() {
    if (auto* c = qobject_cast<QComboBox*>(widget.data())) {
        // Clearing can change the edit text while items still holds the old entries, so the
        // handler must not search them now.
        settingText = true;
        c->clear();
        settingText = false;
    }
    items.clear();
    selection = -1;
}

void ControlHost::select(int index) {
    auto* c = qobject_cast<QComboBox*>(widget.data());
    if (!c) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(items.size())) {
        index = -1;
    }
    settingText = true;
    c->setCurrentIndex(index);
    // If the toolkit's index is already -1, setting it again changes nothing and typed text would
    // remain, so the field is emptied here.
    if (index < 0 && c->isEditable()) {
        c->setEditText(QString());
    }
    settingText = false;
    selection = index;
}

// This works one way: false leaves the widget as it is and does not undo an earlier true.
void ControlHost::setColourLook(bool transparentOnGrey) {
    if (!widget || !transparentOnGrey) {
        return;
    }
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    widget->setPalette(p);
    // A child widget does not paint its Window colour unless it is told to fill its background.
    widget->setAutoFillBackground(true);
}

void ControlHost::redraw() {
    if (surface && widget && widget->isVisible()) {
        owner.drawItem(*this);
    }
}

void ControlHost::showPixels(const Rect& r) {
    if (widget && widget->isVisible()) {
        // repaint() paints at once, where update() would wait for the event loop.
        widget->repaint(toQRect(r));
    }
}

bool ControlHost::eventFilter(QObject* o, QEvent* e) {
    if (o == widget.data() && kind == ControlKind::Edit) {
        if (e->type() == QEvent::FocusIn) {
            owner.command(id, NOTIFY_SET_FOCUS);
        } else if (e->type() == QEvent::FocusOut) {
            owner.command(id, NOTIFY_KILL_FOCUS);
        }
    }
    // The event is only observed. Returning false lets the edit handle its focus as usual.
    return false;
}

void ControlHost::scrollAction(int action) {
    auto* bar = qobject_cast<QScrollBar*>(widget.data());
    if (!bar) {
        return;
    }
    ScrollCode code;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = ScrollCode::LineLeft;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = ScrollCode::LineRight;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = ScrollCode::PageLeft;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = ScrollCode::PageRight;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = ScrollCode::Left;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = ScrollCode::Right;
            break;
        case QAbstractSlider::SliderMove:
            code = ScrollCode::ThumbTrack;
            break;
        default:
            return;
    }
    // The bar stays where it was: the owner decides the new position.
    const int pos = bar->sliderPosition();
    // The signal comes after the slider position has moved but before the value follows it. With
    // the value at 10, a step right arrives as position 11; putting back 10 leaves the toolkit
    // nothing to apply. The moved position must be read before this.
    bar->setSliderPosition(bar->value());
    if (code == ScrollCode::ThumbTrack) {
        lastTrack = pos;
    }
    // Only a thumb drag carries a position; the other codes carry 0.
    owner.scroll(id, code, code == ScrollCode::ThumbTrack ? pos : 0);
}

}  // namespace vomakl::ui::detail
