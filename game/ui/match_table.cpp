/*
 * Draws the table of hits per round in a pop-up and keeps track of where that window stands.
 * Creation sizes it from roundLimit, placeForMatch moves it for the match, and onMove records
 * later positions. Painting works out the layout afresh and hands it to matchTableLabels and
 * matchTableCells, so grid lines and texts share the same measures.
 */
#include "game/ui/match_table.h"

#include "game/ui/values/judgement_values.h"
#include "game/ui/values/match_table_values.h"
#include "platform/text/text.h"
#include "screen/ui/frame.h"
#include "screen/ui/placement.h"

namespace vomakl {

using namespace vomakl::literals;

bool MatchTable::create(ui::Window& main) {
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Popup;
    style.caption = true;
    const Size size =
        matchTableSize(game_.rules.roundLimit, app().metrics(), fontMetrics(metrics_));
    if (!ui::Window::create(style, "対戦結果"_sj, 0, 0, size.width, size.height, &main)) {
        return false;
    }
    setInputMethodEnabled(false);
    // Set only after creation has succeeded; until then record() leaves recorded_ empty.
    created_ = true;
    return true;
}

void MatchTable::placeForMatch(std::string_view rwin, const ui::Window& main) {
    const Rect own = rect();
    moveWindow(*this, matchTablePlacement(rwin, main.rect(), {own.width(), own.height()},
                                          game_.rules.roundLimit, app().metrics(),
                                          fontMetrics(metrics_)));
    // Also when the corner stayed where it was and so no move was reported.
    record();
}

void MatchTable::repaintNow() {
    invalidate(true);
    updateNow();
}

void MatchTable::record() {
    // While the window is minimised, the last rectangle recorded before that is kept.
    if (created_ && !isMinimised()) {
        recorded_ = rect();
    }
}

void MatchTable::onMove(int, int) {
    record();
}

void MatchTable::onEraseBackground(ui::Canvas& canvas) {
    fillLightGrey(canvas);
}

void MatchTable::onPaint(ui::Canvas& canvas) {
    const Rect client = clientRect();
    const int w = client.width();
    const int h = client.height();
    const MatchTableLayout l =
        matchTableLayout(game_.rules.roundLimit, fontMetrics(metrics_));

    canvas.setBackgroundMode(ui::BackgroundMode::Transparent);
    const ui::Pen previous = canvas.selectPen(ui::WHITE_PEN);
    const auto vertical = [&](int x) {
        canvas.moveTo(x, 0);
        canvas.lineTo(x, h);
    };
    const auto horizontal = [&](int y) {
        canvas.moveTo(0, y);
        canvas.lineTo(w, y);
    };
    // One line at the left edge of each round column: K = 21 gives 7 lines, the first also ending
    // the label column. The last column gets no line on its right.
    for (int i = 0; i < l.roundsPerBand; ++i) {
        vertical(l.labelColumn + i * l.roundColumn);
    }
    vertical(l.labelColumn + 1);  // doubled after the label column
    for (int j = 0; j < 12; ++j) {
        horizontal(j * l.rowHeight);
    }
    horizontal(4 * l.rowHeight + 1);  // doubled between the bands
    horizontal(8 * l.rowHeight + 1);

    canvas.setTextColour(ui::BLACK);
    canvas.setTextAlign(ui::TextAlign::Left);
    for (const TableText& t : matchTableLabels(l)) {
        canvas.textOut(t.x, t.y, t.text);
    }
    canvas.setTextAlign(ui::TextAlign::Centre);
    for (const TableText& t : matchTableCells(game_, l)) {
        canvas.textOut(t.x, t.y, t.text);
    }
    canvas.selectPen(previous);
}

}  // namespace vomakl
