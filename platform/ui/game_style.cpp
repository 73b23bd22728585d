#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>

#include "platform/ui/impl/game_style.h"

namespace vomakl::ui::detail {

namespace {

// The icon of the button a menu bar keeps for the items that do not fit on it. Every menu
// bar makes one, and the style reads its picture through the image readers, which load all
// the image format plugins to find one for it. The bar of the game is wide enough for its
// items, so the button is never shown: ask the style for the picture only when it is.
class DeferredIcon : public QIconEngine {
  public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // The style's own pictures of these buttons are never missing.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("vomakl.deferred"); }

  private:
    const QIcon& icon() {
        if (!loaded_) {
            loaded_ = true;
            if (style_) {
                real_ = style_->standardIcon(which_, nullptr, widget_);
            }
        }
        return real_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    bool loaded_ = false;
    QIcon real_;
};

class GameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The bar asks without an option; any other caller gets the icon at once.
        if (!option && (which == SP_ToolBarHorizontalExtensionButton ||
                        which == SP_ToolBarVerticalExtensionButton)) {
            return QIcon(new DeferredIcon(baseStyle(), which, widget));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Fusion draws the default button as it draws the one with the focus: the button with
    // the focus carries the mark as well.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            drawFocusMark(*painter, option->rect.adjusted(2, 2, -2, -2));
        }
    }

    // Fusion shows no focus on a scroll bar: its thumb carries the mark.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            drawFocusMark(*painter, subControlRect(control, option, SC_ScrollBarSlider, widget));
        }
    }
};

}  // namespace

void drawFocusMark(QPainter& p, const QRect& r) {
    const QRect inner = r.adjusted(2, 2, -3, -3);
    if (inner.width() < 2 || inner.height() < 2) {
        return;
    }
    p.save();
    QPen pen(Qt::black, 1, Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(inner);
    p.restore();
}

QStyle* makeGameStyle() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    return fusion ? new GameStyle(fusion) : nullptr;
}

}  // namespace vomakl::ui::detail
