#pragma once
// The game's transparent drawing of a sheet cell, step by step: white in the sheet is
// transparent. Shared by the tests and the benchmarks of the screen layer.

#include "platform/ui/canvas.h"

namespace vomakl::ui::testsupport {

// Draws the w x h cell at (sx, sy) of the sheet onto the screen at (dx, dy); returns the mask.
inline Bitmap drawTransparent(Canvas& screen, const Bitmap& sheet, int sx, int sy, int dx, int dy,
                              int w, int h) {
    Bitmap mask = Bitmap::monochrome(w, h);
    Bitmap inverse = Bitmap::monochrome(w, h);
    Bitmap work = screen.createCompatibleBitmap(w, h);
    Bitmap sprite = screen.createCompatibleBitmap(w, h);
    Canvas maskDc(mask), inverseDc(inverse), workDc(work), spriteDc(sprite);
    spriteDc.bitBlt(0, 0, w, h, sheet, sx, sy, RasterOp::SrcCopy);
    maskDc.bitBlt(0, 0, w, h, sheet, sx, sy, RasterOp::SrcCopy);  // background white: 1
    inverseDc.bitBlt(0, 0, w, h, maskDc, 0, 0, RasterOp::NotSrcCopy);
    workDc.bitBlt(0, 0, w, h, screen, dx, dy, RasterOp::SrcCopy);
    workDc.bitBlt(0, 0, w, h, maskDc, 0, 0, RasterOp::SrcAnd);
    spriteDc.bitBlt(0, 0, w, h, inverseDc, 0, 0, RasterOp::SrcAnd);
    workDc.bitBlt(0, 0, w, h, spriteDc, 0, 0, RasterOp::SrcPaint);
    screen.bitBlt(dx, dy, w, h, workDc, 0, 0, RasterOp::SrcCopy);
    return mask;
}

}  // namespace vomakl::ui::testsupport
