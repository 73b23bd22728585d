/*
 * Paints both boards onto the canvas from the sizes in BoardGeometry, and refills one radar cell
 * when it has to look empty again. drawBoards lays down the two fills first, then the grid lines,
 * then the captions and labels, because each layer paints over the one before. Nothing is kept
 * between calls, and the pen and brushes selected here are put back before returning.
 */
#include "board/ui/boards.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

const std::array<std::string, 10>& columnLabels() {
    static const std::array<std::string, 10> labels{"Ａ"_sj, "Ｂ"_sj, "Ｃ"_sj, "Ｄ"_sj, "Ｅ"_sj,
                                                    "Ｆ"_sj, "Ｇ"_sj, "Ｈ"_sj, "Ｉ"_sj, "Ｊ"_sj};
    return labels;
}

// Full-width digits, except the two ASCII digits of ten.
const std::array<std::string, 10>& rowLabels() {
    static const std::array<std::string, 10> labels{"１"_sj, "２"_sj, "３"_sj, "４"_sj, "５"_sj,
                                                    "６"_sj, "７"_sj, "８"_sj, "９"_sj, "10"};
    return labels;
}

ui::Colour colourOf(Rgb c) {
    return colourRef(c);
}

}  // namespace

void drawBoards(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour) {
    const int n = g.boardSize;
    const int c = g.cellSize;
    const int l = g.labelWidth;
    const int h = g.lineHeight;
    const int span = n * c;
    const ui::Pen oldPen = canvas.selectPen({ui::BLACK, 2});

    // The fills reach 2 pixels beyond the grid, so a 2-pixel pen stays inside them.
    const ui::Brush oldBrush = canvas.selectBrush({colourOf(boardColour)});
    canvas.patBlt(l + 8, 2 * h + 3, span + 4, span + 4);
    canvas.patBlt((n + 1) * c + 2 * l + 8, 2 * h + 3, span + 4, span + 4);
    canvas.selectBrush(oldBrush);

    // n cells need n + 1 lines, hence the inclusive bound here and in the three loops below.
    for (int i = 0; i <= n; ++i) {
        canvas.moveTo(g.radarLeft() + i * c, g.radarTop());
        canvas.lineTo(g.radarLeft() + i * c, g.boardBottom());
    }
    for (int i = 0; i <= n; ++i) {
        canvas.moveTo(g.radarLeft(), g.radarTop() + i * c);
        canvas.lineTo(g.radarLeft() + span, g.radarTop() + i * c);
    }
    for (int j = 0; j <= n; ++j) {
        const int x = 2 * l + 10 + (n + 1 + j) * c;
        canvas.moveTo(x, g.radarTop());
        canvas.lineTo(x, g.boardBottom());
    }
    for (int j = 0; j <= n; ++j) {
        canvas.moveTo(g.fleetLeft(), g.radarTop() + j * c);
        canvas.lineTo(g.fleetRight(), g.radarTop() + j * c);
    }

    canvas.setTextAlign(ui::TextAlign::Centre);
    canvas.setTextColour(ui::BLACK);
    canvas.setBackgroundMode(ui::BackgroundMode::Transparent);
    // Each caption is centred half a cell off its grid's middle, towards the gap between the
    // boards: with n = 10 and c = 20 the radar caption is 110 pixels from the grid's left edge,
    // not 100.
    canvas.textOut(((n + 1) * c) / 2 + l + 10, g.cyFrame, "敵陣レーダー"_sj);
    canvas.textOut(((3 * n + 1) * c) / 2 + 2 * l + 10, g.cyFrame, "自陣配置"_sj);
    // The label arrays hold ten entries, so a larger board gets its full grid but labels on its
    // first ten rows and columns only.
    const int rows = std::min(n, 10);
    for (int j = 0; j < rows; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const int rowY = g.radarTop() + j * c + (c - h) / 2;
        canvas.textOut(g.radarLeft() + j * c + c / 2, h + 3, columnLabels()[k]);
        canvas.textOut(g.fleetLeft() + j * c + c / 2, h + 3, columnLabels()[k]);
        canvas.textOut(10, rowY, rowLabels()[k]);
        canvas.textOut((n + 1) * c + l + 10, rowY, rowLabels()[k]);
    }
    canvas.selectPen(oldPen);
}

void eraseRadarCell(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour, int col, int row) {
    const ui::Brush oldBrush = canvas.selectBrush({colourOf(boardColour)});
    const int c = g.cellSize;
    // For a 20-pixel cell this covers 18 by 18 pixels from offset 1, leaving offsets 0 and 19 to
    // the grid lines.
    canvas.patBlt(g.radarLeft() + col * c + 1, g.radarTop() + row * c + 1, c - 2, c - 2);
    canvas.selectBrush(oldBrush);
}

}  // namespace vomakl
