#pragma once
// Static texts that wrap: the text is kept as it was set and shown broken into lines the way
// the game's dialogs break them.

#include <QLabel>
#include <QString>

class QFontMetrics;

namespace vomakl::ui::detail {

// The lines of a static text for a box `width` pixels wide, joined by line feeds. Lines
// break at CR LF, CR and LF; within a line between words: after a blank (also the
// ideographic one, which may hang past the edge like any trailing blank) and after Japanese
// punctuation. A run without such a break that is wider than the box breaks after its last
// character that fits, never so that a closing mark starts a line.
QString breakStaticText(const QString& text, const QFontMetrics& fm, int width);

class StaticLabel : public QLabel {
  public:
    explicit StaticLabel(QWidget* parent);
    void setStaticText(const QString& s);
    const QString& staticText() const { return source_; }
    // Breaks the text anew for the label's width: called after every change of its size
    // (from the control's geometry, not from a resize handler, which would set the text
    // while the toolkit lays the dialog out).
    void rewrap();

  protected:
    void changeEvent(QEvent* e) override;

  private:
    QString source_;
};

}  // namespace vomakl::ui::detail
