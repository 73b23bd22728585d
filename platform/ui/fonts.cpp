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

QFont faceAt(const QString& face, int pixelSize) {
    QFont f(face);
    f.setPixelSize(pixelSize);
    return styled(f);
}

// Asks for the face itself rather than for the list of all faces, which takes long to build
// and would slow the start of the program. Asked at the size and style it is then used in,
// so that the toolkit loads the face once for both.
bool installed(const QString& face, int pixelSize) {
    return QFontInfo(faceAt(face, pixelSize)).family().compare(face, Qt::CaseInsensitive) == 0;
}

}  // namespace

const QString& gameFace() {
    // Which faces are installed does not change while the program runs.
    static const QString face = [] {
        for (const char* candidate : {"IPAGothic", "Noto Sans CJK JP", "VL Gothic"}) {
            const QString name = QString::fromLatin1(candidate);
            if (installed(name, 16)) {
                return name;
            }
        }
        return QString();
    }();
    return face;
}

QFont gameFont(int pixelSize) {
    auto make = [](int size) {
        if (gameFace().isEmpty()) {
            QFont f = QGuiApplication::font();
            f.setPixelSize(size);
            return styled(f);
        }
        return faceAt(gameFace(), size);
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
    if (!installed(name, pixels)) {
        return gameFont(pixels);
    }
    return faceAt(name, pixels);
}

}  // namespace vomakl::ui::detail
