#include "platform/ui/impl/fonts.h"

#include <QFontInfo>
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

// Asks for the face itself rather than for the list of all faces, which takes long to build
// and would slow the start of the program.
bool installed(const QString& face) {
    return QFontInfo(QFont(face)).family().compare(face, Qt::CaseInsensitive) == 0;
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
    auto make = [](int size) {
        QFont f = gameFace().isEmpty() ? QGuiApplication::font() : QFont(gameFace());
        f.setPixelSize(size);
        return styled(f);
    };
    // Every bitmap and window takes the 16 pixel font: build it once.
    static const QFont standard = make(16);
    return pixelSize == 16 ? standard : make(pixelSize);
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
