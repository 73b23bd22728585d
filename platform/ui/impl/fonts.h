#pragma once
// The game's fonts.

#include <QFont>
#include <QFontMetrics>
#include <string_view>

namespace vomakl::ui::detail {

// The Japanese gothic face the game draws with (IPAGothic, Noto Sans CJK JP, VL Gothic,
// else the toolkit's default face), decided once; needs the toolkit to be started.
const QString& gameFace();
// The game's face at a pixel size: 16 for windows and the "System" face of dialogs.
QFont gameFont(int pixelSize = 16);
// The font of a dialog template: "System" (and faces that are not installed) are the game's
// face, "System" at 16 pixels, others at their point size for 96 dpi.
QFont dialogFont(std::string_view face, int pointSize);

// A font with its metrics, kept by a canvas that draws text.
class TextPainter {
  public:
    explicit TextPainter(const QFont& f) : font(f), metrics(f) {}
    QFont font;
    QFontMetrics metrics;
};

}  // namespace vomakl::ui::detail
