#include "platform/ui/impl/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace vomakl::ui::detail {

namespace {

QFont styled(QFont f) {
    // Crisp pixel text, as the game's screens always had: no smoothing, full hinting.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

bool installed(const QString& face) {
    return QFontDatabase::families().contains(face, Qt::CaseInsensitive);
}

}  // namespace

const QString& gameFace() {
    // Which faces are installed does not change while the program runs.
    static const QString face = [] {
        for (const char* candidate : {"IPAGothic", "Noto Sans CJK JP", "VL Gothic"}) {
            const QString name = QString::fromLatin1(candidate);
            if (installed(name)) {
                return name;
            }
        }
        return QString();
    }();
    return face;
}

QFont gameFont(int pixelSize) {
    QFont f = gameFace().isEmpty() ? QGuiApplication::font() : QFont(gameFace());
    f.setPixelSize(pixelSize);
    return styled(f);
}

QFont dialogFont(std::string_view face, int pointSize) {
    const QString name = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 || name.isEmpty()) {
        return gameFont(16);
    }
    const int pixels = std::max(1, (pointSize * 96 + 36) / 72);
    if (!installed(name)) {
        return gameFont(pixels);
    }
    QFont f(name);
    f.setPixelSize(pixels);
    return styled(f);
}

}  // namespace vomakl::ui::detail
