#include "app/ui/title.h"

#include <algorithm>

namespace vomakl {

bool TitleScreen::load() {
    title_ = ui::Bitmap::load("title");
    signature_ = ui::Bitmap::load("kedori");
    return !title_.isNull() && !signature_.isNull();
}

void TitleScreen::paint(ui::Canvas& canvas, int clientWidth) const {
    const int x = left(clientWidth);
    // A monochrome picture takes the text colour for black and the background colour for
    // white.
    const ui::Colour oldText = canvas.setTextColour(TITLE_INK);
    const ui::Colour oldBack = canvas.setBackgroundColour(TITLE_BACKGROUND);

    // The band is rows 36 - r .. 36 + r - 1 of the picture at y = 76 - r; rows beyond the
    // picture draw nothing, so only the part inside it is copied.
    const int half = TITLE_HEIGHT / 2;
    const int firstRow = std::max(0, half - titleReveal_);
    const int endRow = std::min(TITLE_HEIGHT, half + titleReveal_);
    if (endRow > firstRow) {
        canvas.bitBlt(x, TITLE_MIDDLE_Y - half + firstRow, TITLE_WIDTH, endRow - firstRow, title_,
                      0, firstRow, ui::RasterOp::SrcCopy);
    }
    canvas.bitBlt(x + SIGNATURE_OFFSET_X, SIGNATURE_Y, signature_.width(), signature_.height(),
                  signature_, 0, 0, ui::RasterOp::SrcCopy);

    canvas.setTextColour(oldText);
    canvas.setBackgroundColour(oldBack);
}

TitleScreen::Tick TitleScreen::openingTick(int clientWidth) {
    if (titleReveal_ >= TITLE_REVEAL_END) {
        return {true, {}};
    }
    titleReveal_ += 2;
    const int x = left(clientWidth);
    return {false,
            {x, TITLE_MIDDLE_Y - titleReveal_, x + TITLE_WIDTH, TITLE_MIDDLE_Y + titleReveal_}};
}

}  // namespace vomakl
