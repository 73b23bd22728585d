/*
 * Paints the four lines of judgementTexts on a framed grey child window. The window is created
 * hidden, placed for the board size in the rules, and redrawn through repaintNow. Nothing is
 * cached, so a change in the game shows only after a repaint.
 */
#include "game/ui/judgement_panel.h"

#include "game/ui/values/judgement_values.h"
#include "screen/ui/frame.h"
#include "screen/ui/placement.h"

namespace vomakl {

bool JudgementPanel::create(ui::Window& main) {
    return createHiddenChild(*this, main);
}

void JudgementPanel::place() {
    moveWindow(*this, judgementPanelRect(boardGeometry(metrics_, game_.boardSize()), app().metrics()));
}

void JudgementPanel::repaintNow() {
    invalidate(true);
    updateNow();
}

void JudgementPanel::onEraseBackground(ui::Canvas& canvas) {
    fillLightGrey(canvas);
}

void JudgementPanel::onPaint(ui::Canvas& canvas) {
    const Rect client = clientRect();
    // Transparent text keeps the grey laid down by onEraseBackground visible around the
    // characters.
    canvas.setBackgroundMode(ui::BackgroundMode::Transparent);
    canvas.setTextAlign(ui::TextAlign::Left);
    drawSunkenFrame(canvas, client.width(), client.height());
    canvas.setTextColour(ui::BLACK);
    const auto lines = judgementTexts(game_);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        canvas.textOut(JUDGEMENT_TEXT_X, judgementLineY(i, metrics_.lineHeight),
                       lines[static_cast<std::size_t>(i)]);
    }
}

}  // namespace vomakl
