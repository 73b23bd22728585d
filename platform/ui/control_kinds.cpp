// The kinds of control, one row each: the widget, and its text.

#include "platform/ui/impl/control_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/ui/impl/controls.h"
#include "platform/ui/impl/pictures.h"
#include "platform/ui/impl/static_text.h"
#include "platform/ui/impl/window_host.h"

namespace vomakl::ui::detail {

namespace {

// The cast is unchecked. It holds because the row that calls it also made the widget, and
// ControlHost::setText and text() test that the widget still exists before they go through the
// row.
template <class W>
W& as(const ControlHost& c) {
    return *static_cast<W*>(c.widget.data());
}

// Centring wins when both bits are set: CENTRE | RIGHT is 4 + 8 = 12, and the first test already
// picks AlignHCenter.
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
        // A plain press starts a new click, so a mark left by an earlier double click must not
        // swallow its release.
        secondOfDouble_ = false;
        QPushButton::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // QWidget's own handler would treat the event as another press and put the button down.
        // Not calling it keeps the button up.
        secondOfDouble_ = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (secondOfDouble_ && e->button() == Qt::LeftButton) {
            secondOfDouble_ = false;
            setDown(false);
            QPushButton::mouseReleaseEvent(e);  // not down: no click
            // The base class ignores a release that finds the button up. Accepting it again keeps
            // it from going on to the parent widget.
            e->accept();
            return;
        }
        QPushButton::mouseReleaseEvent(e);
    }

  private:
    bool secondOfDouble_ = false;
};

// Passing c as the context ends the connection when the host is destroyed, so the captured
// reference cannot outlive it. The signal comes from user clicks and not from setChecked, so
// checks set by the program send no command.
void clicked(ControlHost& c, QAbstractButton* b) {
    QObject::connect(b, &QAbstractButton::clicked, &c,
                     [&c] { c.owner.command(c.id, NOTIFY_CLICKED); });
}

// Texts.

void setButtonText(ControlHost& c, const QString& s, std::string_view) {
    as<QAbstractButton>(c).setText(s);
}
QString buttonText(const ControlHost& c) {
    return as<QAbstractButton>(c).text();
}
void setLabelText(ControlHost& c, const QString& s, std::string_view) {
    as<QLabel>(c).setText(s);
}
QString labelText(const ControlHost& c) {
    return as<QLabel>(c).text();
}
// A wrapping static keeps the text as set; what it shows is that text broken into lines.
void setStaticText(ControlHost& c, const QString& s, std::string_view) {
    as<StaticLabel>(c).setStaticText(s);
}
QString staticText(const ControlHost& c) {
    return as<StaticLabel>(c).staticText();
}
void setEditText(ControlHost& c, const QString& s, std::string_view) {
    as<QLineEdit>(c).setText(s);
}
QString editText(const ControlHost& c) {
    return as<QLineEdit>(c).text();
}
// A drop-down list ignores the call. For an editable combo the selection is looked up here by
// exact bytes, because the editTextChanged handler stands aside while settingText is set. With
// entries "A", "B", "B" the text "B" selects 1, the first match, and "b" selects -1.
void setComboText(ControlHost& c, const QString& s, std::string_view cp932) {
    auto& combo = as<QComboBox>(c);
    if (combo.isEditable()) {
        combo.setEditText(s);
        auto it = std::find(c.items.begin(), c.items.end(), std::string(cp932));
        c.selection = it == c.items.end() ? -1 : static_cast<int>(it - c.items.begin());
    }
}
QString comboText(const ControlHost& c) {
    return as<QComboBox>(c).currentText();
}
// ControlHost calls through the row without testing for null, so a kind without text still needs
// both functions.
void setNoText(ControlHost&, const QString&, std::string_view) {}
QString noText(const ControlHost&) {
    return {};
}

// Widgets.

QWidget* makePushButton(ControlHost& c, const QString& label, const Rect&, QWidget* parent) {
    auto* b = (c.style & style::SINGLE_CLICK) ? new SingleClickButton(label, parent)
                                              : new QPushButton(label, parent);
    // Outside a dialog both flags are off, and a DefaultPushButton there behaves like a
    // PushButton.
    b->setAutoDefault(c.owner.isDialog);
    b->setDefault(c.kind == ControlKind::DefaultPushButton && c.owner.isDialog);
    clicked(c, b);
    return b;
}

QWidget* makeStatic(ControlHost& c, const QString& label, const Rect&, QWidget* parent) {
    auto* l = new StaticLabel(parent);
    l->setAlignment(staticAlignment(c.style));
    // The final width is not known here. The ControlHost constructor calls setGeometry after this,
    // and that calls rewrap() once the width is set.
    l->setStaticText(label);
    return l;
}

// The label text is the picture's name and is not displayed. If no picture loads, the label stays
// empty and setGeometry falls back to the template's size. A later setText replaces the picture,
// since a QLabel shows either a pixmap or a text.
QWidget* makeStaticIcon(ControlHost&, const QString& label, const Rect&, QWidget* parent) {
    auto* l = new QLabel(parent);
    const QImage picture = loadPicture(label.toStdString());
    if (!picture.isNull()) {
        l->setPixmap(QPixmap::fromImage(picture));
    }
    return l;
}

QWidget* makeEdit(ControlHost& c, const QString& label, const Rect&, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setFrame((c.style & style::BORDER) != 0);
    e->setText(label);
    // ControlHost::eventFilter turns the edit's focus changes into commands.
    e->installEventFilter(&c);
    c.accepted = label;
    // textEdited fires for the user's changes only, so the limit does not touch text set by the
    // program. The limit counts converted bytes, not characters: with a limit of 4 and "abc"
    // accepted, a two-byte character makes 5, so "abc" is put back and the cursor goes from 4 to
    // 3. A negative limit means none.
    QObject::connect(e, &QLineEdit::textEdited, &c, [&c, e](const QString& s) {
        if (c.textLimit >= 0 && static_cast<int>(fromQString(s).size()) > c.textLimit) {
            const int cursor = std::min(e->cursorPosition(), static_cast<int>(c.accepted.size()));
            e->setText(c.accepted);
            e->setCursorPosition(cursor);
        } else {
            c.accepted = s;
        }
    });
    // Text set through ControlHost::setText must become the accepted text too, or the next refused
    // keystroke would bring back an older one.
    QObject::connect(e, &QLineEdit::textChanged, &c, [&c](const QString& s) {
        if (c.settingText) {
            c.accepted = s;
        }
    });
    return e;
}

QWidget* makeCombo(ControlHost& c, const QString&, const Rect&, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    const bool editable = c.kind == ControlKind::ComboBox;
    combo->setEditable(editable);
    if (editable) {
        // Both toolkit helpers are turned off: inserting on Enter would add an entry that c.items
        // does not have and put the indexes out of step, and completion would alter what was
        // typed.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        QObject::connect(combo, &QComboBox::editTextChanged, &c, [&c](const QString& s) {
            // addString, select, clearList and setComboText set the selection themselves and raise
            // this flag, so their changes of the edit text must not be searched for here.
            if (c.settingText) {
                return;
            }
            const std::string typed = fromQString(s);
            auto it = std::find(c.items.begin(), c.items.end(), typed);
            c.selection = it == c.items.end() ? -1 : static_cast<int>(it - c.items.begin());
        });
    }
    // Sent only for a choice by the user, after the edit text has changed. Of two equal entries
    // the one picked therefore stands, not the first that the search above found.
    QObject::connect(combo, &QComboBox::activated, &c, [&c](int index) { c.selection = index; });
    return combo;
}

// A horizontal scroll bar that, with the focus, turns the arrow keys, Page Up and Page Down,
// Home and End into its own scroll codes, and ends each with EndScroll once the key is let
// go. The toolkit's own key handling is not used: its scroll bars invert their controls (so
// that Page Up scrolls a vertical bar up), which on a horizontal bar turns the arrows round.
class KeyedScrollBar final : public QScrollBar {
  public:
    KeyedScrollBar(ControlHost& c, QWidget* parent) : QScrollBar(Qt::Horizontal, parent), c_(c) {}

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const std::optional<ScrollCode> code = codeOf(*e);
        if (!code) {
            QWidget::keyPressEvent(e);  // Tab, Enter and the rest go on to the dialog
            return;
        }
        e->accept();
        // Only the latest key ends the scroll. Press Left, then Right: releasing Left does not
        // match and sends nothing, and releasing Right sends the one EndScroll.
        held_ = e->key();
        c_.owner.scroll(c_.id, *code, 0);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        // A held key repeats as release and press pairs. Those releases are skipped, so each
        // repeat sends its scroll code without an EndScroll between.
        if (e->isAutoRepeat() || e->key() != held_ || !codeOf(*e)) {
            QWidget::keyReleaseEvent(e);
            return;
        }
        e->accept();
        held_ = 0;
        c_.owner.scroll(c_.id, ScrollCode::EndScroll, 0);
    }

  private:
    // Ctrl, Alt and Meta combinations are not scroll keys, but Shift and the keypad flag do not
    // matter. Up and Down count as Left and Right.
    static std::optional<ScrollCode> codeOf(const QKeyEvent& e) {
        if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            return std::nullopt;
        }
        switch (e.key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                return ScrollCode::LineLeft;
            case Qt::Key_Right:
            case Qt::Key_Down:
                return ScrollCode::LineRight;
            case Qt::Key_PageUp:
                return ScrollCode::PageLeft;
            case Qt::Key_PageDown:
                return ScrollCode::PageRight;
            case Qt::Key_Home:
                return ScrollCode::Left;
            case Qt::Key_End:
                return ScrollCode::Right;
            default:
                return std::nullopt;
        }
    }

    ControlHost& c_;
    int held_ = 0;
};

QWidget* makeScrollBar(ControlHost& c, const QString&, const Rect&, QWidget* parent) {
    auto* s = new KeyedScrollBar(c, parent);
    s->setRange(0, 100);
    s->setPageStep(1);
    QObject::connect(s, &QScrollBar::actionTriggered, &c, [&c](int a) { c.scrollAction(a); });
    QObject::connect(s, &QScrollBar::sliderReleased, &c, [&c] {
        // scrollAction has put the bar back by now, so the position comes from lastTrack. After a
        // drag from 10 to 40 the owner gets ThumbPosition 40, then EndScroll.
        c.owner.scroll(c.id, ScrollCode::ThumbPosition, c.lastTrack);
        c.owner.scroll(c.id, ScrollCode::EndScroll, 0);
    });
    return s;
}

QWidget* makeCheckBox(ControlHost& c, const QString& label, const Rect&, QWidget* parent) {
    auto* b = new QCheckBox(label, parent);
    clicked(c, b);
    return b;
}

QWidget* makeRadioButton(ControlHost& c, const QString& label, const Rect&, QWidget* parent) {
    auto* b = new QRadioButton(label, parent);
    // The toolkit would treat all radio buttons of one parent as a single group. Groups are kept
    // by ControlHost::setChecked instead, using the group number.
    b->setAutoExclusive(false);
    QObject::connect(b, &QRadioButton::clicked, &c, [&c] {
        // Without auto-exclusion, a click on a button that is already checked would uncheck it.
        // This checks it again and clears its group before the owner hears of the click.
        c.setChecked(true);
        c.owner.command(c.id, NOTIFY_CLICKED);
    });
    return b;
}

QWidget* makeOwnerDrawButton(ControlHost& c, const QString&, const Rect& pixels, QWidget* parent) {
    // The surface is shared because a canvas may hold it longer than the control lives. The
    // destructor of ControlHost then clears its owner.
    c.surface = std::make_shared<Surface>(pixels.width(), pixels.height(), false);
    c.surface->owner = &c;
    c.surface->font = parent->font();
    auto* b = new OwnerDrawWidget(&c, parent);
    clicked(c, b);
    return b;
}

constexpr ControlKindOps BUTTON_OPS{makePushButton, setButtonText, buttonText};

// In the order of ControlKind.
constexpr std::array<ControlKindOps, 11> OPS{{
    BUTTON_OPS,                                        // PushButton
    BUTTON_OPS,                                        // DefaultPushButton
    {makeStatic, setStaticText, staticText},           // Static
    {makeStaticIcon, setLabelText, labelText},         // StaticIcon
    {makeEdit, setEditText, editText},                 // Edit
    {makeCombo, setComboText, comboText},              // ComboBox
    {makeCombo, setComboText, comboText},              // DropDownList
    {makeScrollBar, setNoText, noText},                // HScrollBar
    {makeCheckBox, setButtonText, buttonText},         // CheckBox
    {makeRadioButton, setButtonText, buttonText},      // RadioButton
    {makeOwnerDrawButton, setButtonText, buttonText},  // OwnerDrawButton
}};
// This checks the count alone, 10 + 1 == 11, and relies on OwnerDrawButton being the last kind.
// Two swapped rows would pass, so a new kind needs its row at the same place as in the enum.
static_assert(static_cast<std::size_t>(ControlKind::OwnerDrawButton) + 1 == OPS.size(),
              "one row per kind of control");

}  // namespace

// A value outside the enum gets the Static row. A negative one converts to a huge index and ends
// there too.
const ControlKindOps& opsOf(ControlKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return OPS[i < OPS.size() ? i : static_cast<std::size_t>(ControlKind::Static)];
}

}  // namespace vomakl::ui::detail
