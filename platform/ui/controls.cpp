// Controls: the widgets behind them and the Control handle.

#include "platform/ui/impl/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/impl/pictures.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui::detail {

namespace {

// Sorted lists compare bytes, ASCII letters without regard to case.
bool sortsBefore(const std::string& a, const std::string& b) {
    // Bytes compare as unsigned so that those from 0x80 up sort after ASCII even where char is
    // signed. Upper-casing both sides makes abc and ABC equal, which lets addString place a new
    // equal entry after the old one.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(text::asciiUpper(x)) <
               static_cast<unsigned char>(text::asciiUpper(y));
    });
}

Qt::Alignment staticAlignment(unsigned style) {
    const Qt::Alignment h = (style & style::CENTRE)  ? Qt::AlignHCenter
                            : (style & style::RIGHT) ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    return h | Qt::AlignTop;
}

// A push button whose double click counts as one click. The toolkit delivers the second
// press of a double click as a press followed by a double-click event; the release after
// that event is let through without a click.
class SingleClickButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        secondOfDouble_ = false;
        QPushButton::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        secondOfDouble_ = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (secondOfDouble_ && e->button() == Qt::LeftButton) {
            secondOfDouble_ = false;
            setDown(false);
            QPushButton::mouseReleaseEvent(e);  // not down: no click
            // The base class ignores a release while the button is up; accepting it keeps it from
            // going on to the parent.
            e->accept();
            return;
        }
        QPushButton::mouseReleaseEvent(e);
    }

  private:
    bool secondOfDouble_ = false;
};

}  // namespace

OwnerDrawWidget::OwnerDrawWidget(ControlHost* h, QWidget* parent)
    : QAbstractButton(parent), host(h) {
    // Tells the toolkit that paintEvent covers its region, so the background is not erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The owner draws the pressed and the raised look, so either change needs a new drawing. host
    // is tested because ~ControlHost clears it while the widget may live on.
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
}

void OwnerDrawWidget::showEvent(QShowEvent* e) {
    QAbstractButton::showEvent(e);
    if (host) {
        // redraw does nothing while the widget is hidden, so changes made then are caught up here.
        host->redraw();
    }
}

void OwnerDrawWidget::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    if (host && host->surface) {
        // The surface takes the new size before the owner draws on it. While the widget is hidden,
        // the drawing waits for showEvent.
        host->surface->resize(width(), height());
        if (isVisible()) {
            host->redraw();
        }
    }
}

// Builds the widget for t.kind, then applies what the kinds share: focus, input method, place,
// enabled and visible state. pixels is in client pixels; the x, y, w and h of t are not read here.
// The host is the context of its connections, so they end with it.
ControlHost::ControlHost(WindowHost& o, const ControlTemplate& t, const Rect& pixels, int g)
    : owner(o), id(t.id), kind(t.kind), style(t.style), group(g) {
    QWidget* parent = owner.client;
    const QString label = QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size()));
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* b = (style & style::SINGLE_CLICK) ? new SingleClickButton(label, parent)
                                                    : new QPushButton(label, parent);
            b->setAutoDefault(owner.isDialog);
            b->setDefault(kind == ControlKind::DefaultPushButton && owner.isDialog);
            connect(b, &QPushButton::clicked, this, [this] { owner.command(id, NOTIFY_CLICKED); });
            widget = b;
            break;
        }
        case ControlKind::Static: {
            auto* l = new QLabel(parent);
            // Keeps text that looks like markup from being shown as rich text.
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(staticAlignment(style));
            l->setText(label);
            widget = l;
            break;
        }
        case ControlKind::StaticIcon: {
            auto* l = new QLabel(parent);
            const QImage picture = loadPicture(t.text);
            if (!picture.isNull()) {
                l->setPixmap(QPixmap::fromImage(picture));
            }
            widget = l;
            break;
        }
        case ControlKind::Edit: {
            auto* e = new QLineEdit(parent);
            e->setFrame((style & style::BORDER) != 0);
            e->setText(label);
            e->installEventFilter(this);
            accepted = label;
            connect(e, &QLineEdit::textEdited, this, [this, e](const QString& s) {
                // The limit counts encoded bytes: with a limit of 5, two characters of two bytes
                // fit, and a third makes 6 and is refused. The last accepted text then goes back.
                if (textLimit >= 0 && static_cast<int>(fromQString(s).size()) > textLimit) {
                    // Read before setText, which moves the cursor to the end; the old text can be
                    // shorter, hence the minimum.
                    const int cursor =
                        std::min(e->cursorPosition(), static_cast<int>(accepted.size()));
                    e->setText(accepted);
                    e->setCursorPosition(cursor);
                } else {
                    accepted = s;
                }
            });
            connect(e, &QLineEdit::textChanged, this, [this](const QString& s) {
                // Text from ControlHost::setText becomes the new fallback even beyond the limit.
                // Restoring a refused edit passes here too, with settingText false, and leaves
                // accepted alone.
                if (settingText) {
                    accepted = s;
                }
            });
            widget = e;
            break;
        }
        case ControlKind::ComboBox:
        case ControlKind::DropDownList: {
            auto* c = new QComboBox(parent);
            const bool editable = kind == ControlKind::ComboBox;
            c->setEditable(editable);
            if (editable) {
                // NoInsert keeps Enter from adding typed text to the widget's list, whose rows
                // must stay in step with items. Without a completer the typed text is not finished
                // for the player.
                c->setInsertPolicy(QComboBox::NoInsert);
                c->setCompleter(nullptr);
                connect(c, &QComboBox::editTextChanged, this, [this](const QString& s) {
                    // setText, addString, clearList and select set the selection themselves; a
                    // search here could read items while it is out of step with the widget.
                    if (settingText) {
                        return;
                    }
                    const std::string typed = fromQString(s);
                    auto it = std::find(items.begin(), items.end(), typed);
                    selection = it == items.end() ? -1 : static_cast<int>(it - items.begin());
                });
            }
            connect(c, &QComboBox::activated, this, [this](int index) { selection = index; });
            widget = c;
            break;
        }
        case ControlKind::HScrollBar: {
            auto* s = new QScrollBar(Qt::Horizontal, parent);
            s->setRange(0, 100);
            s->setPageStep(1);
            connect(s, &QScrollBar::actionTriggered, this, [this](int a) { scrollAction(a); });
            connect(s, &QScrollBar::sliderReleased, this, [this] {
                owner.scroll(id, ScrollCode::ThumbPosition, lastTrack);
                owner.scroll(id, ScrollCode::EndScroll, 0);
            });
            widget = s;
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(label, parent);
            connect(b, &QCheckBox::clicked, this, [this] { owner.command(id, NOTIFY_CLICKED); });
            widget = b;
            break;
        }
        case ControlKind::RadioButton: {
            auto* b = new QRadioButton(label, parent);
            b->setAutoExclusive(false);
            connect(b, &QRadioButton::clicked, this, [this] {
                setChecked(true);
                owner.command(id, NOTIFY_CLICKED);
            });
            widget = b;
            break;
        }
        case ControlKind::OwnerDrawButton: {
            surface = std::make_shared<Surface>(pixels.width(), pixels.height(), false);
            surface->owner = this;
            surface->font = parent->font();
            auto* b = new OwnerDrawWidget(this, parent);
            connect(b, &QAbstractButton::clicked, this,
                    [this] { owner.command(id, NOTIFY_CLICKED); });
            widget = b;
            break;
        }
    }
    // StrongFocus takes the focus by Tab and by click, ClickFocus by click alone. Edit and
    // ComboBox get Tab even without TAB_STOP; a DropDownList needs the bit.
    widget->setFocusPolicy((style & style::TAB_STOP) || kind == ControlKind::Edit ||
                                   kind == ControlKind::ComboBox
                               ? Qt::StrongFocus
                               : Qt::ClickFocus);
    // Overrides the policy above, so TAB_STOP has no effect on texts and icons.
    if (kind == ControlKind::Static || kind == ControlKind::StaticIcon) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    owner.applyInputMethod(widget);
    // An editable combo box takes typing in an inner line edit, which needs the same setup; a
    // drop-down list has none and gives nullptr.
    if (QLineEdit* inner = qobject_cast<QComboBox*>(widget.data())
                               ? qobject_cast<QComboBox*>(widget.data())->lineEdit()
                               : nullptr) {
        owner.applyInputMethod(inner);
    }
    setGeometry(pixels);
    widget->setEnabled(!(style & style::DISABLED));
    // Needed even when HIDDEN is not set: a child added to a window already on screen stays hidden
    // until shown. It comes last, so the widget appears in place and in its final state.
    widget->setVisible(!(style & style::HIDDEN));
}

// The widget is not deleted here and may outlive the host, so its links back to the host are cut.
ControlHost::~ControlHost() {
    if (surface) {
        surface->owner = nullptr;  // a canvas may still hold it
    }
    if (auto* b = dynamic_cast<OwnerDrawWidget*>(widget.data())) {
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
        // With r.height() 120, a closed height of 24 and rows of 16, (120 - 24) / 16 = 6 rows
        // show. The row height is at least 1 to avoid a division by zero, and a small r still
        // gives one row.
        const int row = std::max(c->fontMetrics().height(), 1);
        c->setMaxVisibleItems(std::max(1, (r.height() - h) / row));
    } else if (kind == ControlKind::StaticIcon) {
        if (auto* l = qobject_cast<QLabel*>(widget.data()); l && !l->pixmap().isNull()) {
            widget->setGeometry(r.left, r.top, l->pixmap().width(), l->pixmap().height());
            return;
        }
    }
    widget->setGeometry(r.left, r.top, r.width(), h);
}

void ControlHost::setText(std::string_view cp932) {
    if (!widget) {
        return;
    }
    const QString s = toQString(cp932);
    // Tells the handlers that the change is not the player's: an edit takes the text as accepted,
    // an editable combo box leaves the selection to the code below. The flag is cleared at the
    // end, so no return may come in between.
    settingText = true;
    if (auto* b = qobject_cast<QAbstractButton*>(widget.data())) {
        b->setText(s);
    } else if (auto* l = qobject_cast<QLabel*>(widget.data())) {
        l->setText(s);
    } else if (auto* e = qobject_cast<QLineEdit*>(widget.data())) {
        e->setText(s);
    } else if (auto* c = qobject_cast<QComboBox*>(widget.data())) {
        if (c->isEditable()) {
            c->setEditText(s);
            auto it = std::find(items.begin(), items.end(), std::string(cp932));
            selection = it == items.end() ? -1 : static_cast<int>(it - items.begin());
        }
    }
    settingText = false;
}

std::string ControlHost::text() const {
    if (!widget) {
        return {};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(widget.data())) {
        return fromQString(b->text());
    }
    if (auto* l = qobject_cast<QLabel*>(widget.data())) {
        return fromQString(l->text());
    }
    if (auto* e = qobject_cast<QLineEdit*>(widget.data())) {
        return fromQString(e->text());
    }
    if (auto* c = qobject_cast<QComboBox*>(widget.data())) {
        return fromQString(c->currentText());
    }
    return {};
}

void ControlHost::setChecked(bool checked) {
    auto* b = qobject_cast<QAbstractButton*>(widget.data());
    if (!b) {
        return;
    }
    b->setChecked(checked);
    // The toolkit's exclusion is off, so the group is cleared here. Unchecking a button touches no
    // other, so a group can have none checked. The toolkit's setChecked emits no clicked, so the
    // owner gets no commands.
    if (checked && kind == ControlKind::RadioButton) {
        for (const auto& other : owner.controls) {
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
        // upper_bound places an equal entry after the old ones: apple added to Apple, Pear gets
        // index 1. In an unsorted list the entry goes to the end.
        at = std::upper_bound(items.begin(), items.end(), entry, sortsBefore);
    }
    const int index = static_cast<int>(at - items.begin());
    items.insert(at, entry);
    settingText = true;
    // insertItem and setCurrentIndex can change the edit field, so its text is saved first and put
    // back below.
    const QString shownText = c->isEditable() ? c->currentText() : QString();
    c->insertItem(index, toQString(entry));
    // The selected entry moves down by one if the new one went in at or above it: selection 1 with
    // an insert at 1 becomes 2. A selection of -1 stays, as index is never negative.
    if (selection >= index) {
        ++selection;
    }
    // A new entry never changes what the edit field shows or what is selected.
    c->setCurrentIndex(selection);
    if (c->isEditable()) {
        c->setEditText(shownText);
    }
    settingText = false;
    return index;
}

void ControlHost::clearList() {
    if (auto* c = qobject_cast<QComboBox*>(widget.data())) {
        // clear() can change the edit text while items still holds the old entries; the flag keeps
        // the handler from searching them.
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
    if (index < 0 && c->isEditable()) {
        c->setEditText(QString());
    }
    settingText = false;
    selection = index;
}

void ControlHost::setColourLook(bool transparentOnGrey) {
    if (!widget || !transparentOnGrey) {
        return;
    }
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void ControlHost::redraw() {
    // A hidden widget is skipped; OwnerDrawWidget::showEvent calls again when it appears.
    if (surface && widget && widget->isVisible()) {
        owner.drawItem(*this);
    }
}

void ControlHost::showPixels(const Rect& r) {
    if (widget && widget->isVisible()) {
        // repaint() paints before it returns, where update() would wait for the event loop.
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
    // The filter only watches: the edit must still get its focus events.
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
    // The slider position already has the move and value() has not, so pos is read first and the
    // position is then set back. With the value at 10 and a drag to 40, the bar returns to 10 and
    // the owner gets 40; it moves when the owner calls setScrollPos.
    bar->setSliderPosition(bar->value());
    if (code == ScrollCode::ThumbTrack) {
        lastTrack = pos;
    }
    owner.scroll(id, code, code == ScrollCode::ThumbTrack ? pos : 0);
}

}  // namespace vomakl::ui::detail
