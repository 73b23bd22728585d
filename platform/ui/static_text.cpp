// Static texts broken into lines between words. The toolkit's own breaking would cut a
// Japanese sentence between any two characters (or put a full stop alone on a line); the
// game's texts are built to break at their blanks and punctuation.

#include "platform/ui/impl/static_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

namespace vomakl::ui::detail {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Marks that end a phrase: a line may break after them, and none may start a line.
bool isClosingMark(QChar c) {
    static const QString marks = QString::fromUtf8("、。，．！？）」』】・ー");
    return marks.contains(c);
}

bool breaksAfter(QChar c) {
    return isBlank(c) || (isClosingMark(c) && c != QChar(0x30FC));  // not after "ー"
}

QString trimmedEnd(QString s) {
    while (!s.isEmpty() && isBlank(s.back())) {
        s.chop(1);
    }
    return s;
}

// The longest start of a run that fits (at least one character, never half a surrogate
// pair), pulled back by one when the rest would start with a closing mark.
qsizetype fittingStart(const QString& run, const QFontMetrics& fm, int width) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < run.size();) {
        const qsizetype step = run.at(i).isHighSurrogate() && i + 1 < run.size() ? 2 : 1;
        if (n > 0 && fm.horizontalAdvance(run.left(i + step)) > width) {
            break;
        }
        i += step;
        n = i;
    }
    if (n < run.size() && n > 1 && isClosingMark(run.at(n))) {
        --n;
    }
    return n;
}

void breakParagraph(const QString& paragraph, const QFontMetrics& fm, int width,
                    QStringList& lines) {
    // The paragraph as runs that each end where a line may break.
    QStringList runs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        if (breaksAfter(paragraph.at(i)) &&
            (i + 1 == paragraph.size() || !breaksAfter(paragraph.at(i + 1)))) {
            runs.append(paragraph.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < paragraph.size()) {
        runs.append(paragraph.mid(start));
    }
    QString line;
    for (QString run : runs) {
        if (fm.horizontalAdvance(trimmedEnd(line + run)) <= width) {
            line += run;
            continue;
        }
        if (!line.isEmpty()) {
            lines.append(trimmedEnd(line));
            line.clear();
        }
        while (fm.horizontalAdvance(trimmedEnd(run)) > width) {
            const qsizetype n = fittingStart(run, fm, width);
            if (n >= run.size()) {
                break;
            }
            lines.append(run.left(n));
            run = run.mid(n);
        }
        line = run;
    }
    lines.append(trimmedEnd(line));
}

}  // namespace

QString breakStaticText(const QString& text, const QFontMetrics& fm, int width) {
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& paragraph : s.split(QLatin1Char('\n'))) {
        breakParagraph(paragraph, fm, std::max(width, 1), lines);
    }
    return lines.join(QLatin1Char('\n'));
}

StaticLabel::StaticLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);  // the lines are broken here
}

void StaticLabel::setStaticText(const QString& s) {
    source_ = s;
    rewrap();
}

void StaticLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        rewrap();
    }
}

void StaticLabel::rewrap() {
    const QString shown = breakStaticText(source_, fontMetrics(), contentsRect().width());
    if (shown != text()) {
        setText(shown);
    }
}

}  // namespace vomakl::ui::detail
