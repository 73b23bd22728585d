#include "board/ui/sprites.h"

#include "board/marks.h"

namespace vomakl {

namespace {

using ui::Bitmap;
using ui::Canvas;
using ui::RasterOp;

// The sprite's masks: white (transparent) is 1 in the mask, 0 in the inverse mask.
struct Masks {
    Bitmap mask;
    Bitmap inverse;
};

Masks makeMasks(const Bitmap& sheet, WindowRect s) {
    Masks m{Bitmap::monochrome(s.width, s.height), Bitmap::monochrome(s.width, s.height)};
    {
        Canvas mask(m.mask);
        // A colour-to-monochrome copy turns the source's background colour, white, into 1.
        mask.bitBlt(0, 0, s.width, s.height, sheet, s.x, s.y, RasterOp::SrcCopy);
        Canvas inverse(m.inverse);
        inverse.bitBlt(0, 0, s.width, s.height, mask, 0, 0, RasterOp::NotSrcCopy);
    }
    return m;
}

// The sheet's pixels with the transparent ones made black, ready to be ORed over a hole.
Bitmap maskedSprite(const Canvas& like, const Bitmap& sheet, WindowRect s, const Bitmap& inverse) {
    Bitmap sprite = like.createCompatibleBitmap(s.width, s.height);
    {
        Canvas c(sprite);
        c.bitBlt(0, 0, s.width, s.height, sheet, s.x, s.y, RasterOp::SrcCopy);
        // Monochrome into colour: 1 becomes a fresh canvas's white background, 0 its black
        // text colour.
        c.bitBlt(0, 0, s.width, s.height, inverse, 0, 0, RasterOp::SrcAnd);
    }
    return sprite;
}

}  // namespace

Bitmap loadShipSheet(int cellSize) {
    return Bitmap::load(cellSize == 40 ? "LKOMA" : "MKOMA");
}

void drawTransparent(Canvas& canvas, const Bitmap& sheet, WindowRect s, Point at) {
    if (sheet.isNull() || s.width <= 0 || s.height <= 0) {
        return;
    }
    const Masks m = makeMasks(sheet, s);
    const Bitmap sprite = maskedSprite(canvas, sheet, s, m.inverse);
    Bitmap work = canvas.createCompatibleBitmap(s.width, s.height);
    {
        Canvas w(work);
        w.bitBlt(0, 0, s.width, s.height, canvas, at.x, at.y, RasterOp::SrcCopy);
        w.bitBlt(0, 0, s.width, s.height, m.mask, 0, 0, RasterOp::SrcAnd);
        w.bitBlt(0, 0, s.width, s.height, sprite, 0, 0, RasterOp::SrcPaint);
    }
    canvas.bitBlt(at.x, at.y, s.width, s.height, work, 0, 0, RasterOp::SrcCopy);
}

void drawShip(Canvas& canvas, const Bitmap& sheet, const ShipRecord& ship, int cellSize) {
    if (!isShipType(ship.type)) {
        return;
    }
    drawTransparent(canvas, sheet, shipSource(ship.type, ship.orientation, cellSize),
                    {ship.posX, ship.posY});
}

void drawMarker(Canvas& canvas, const Bitmap& sheet, const Table& table, int col, int row, int round,
                BoardSide side) {
    drawTransparent(canvas, sheet,
                    markerSource(markerColumn(table.game, side, round), table.metrics.cellSize),
                    table.geometry().cellOrigin(side, col, row));
}

void drawRoundNumber(Canvas& canvas, const Bitmap& sheet, const Table& table, int col, int row,
                     int round, BoardSide side) {
    // The sheet holds the numbers 1 to 30 only.
    if (!isMarkedRound(round)) {
        return;
    }
    drawTransparent(canvas, sheet, roundNumberSource(round, table.metrics.cellSize),
                    table.geometry().cellOrigin(side, col, row));
}

void drawShotMark(Canvas& canvas, const Bitmap& sheet, const Table& table, int col, int row,
                  int round, BoardSide side) {
    drawMarker(canvas, sheet, table, col, row, round, side);
    drawRoundNumber(canvas, sheet, table, col, row, round, side);
}

void drawAllShotMarks(Canvas& canvas, const Bitmap& sheet, const Table& table) {
    for (const ShotMark& m : allShotMarks(table.game)) {
        drawShotMark(canvas, sheet, table, m.col, m.row, m.round, m.side);
    }
}

void revealFoeFleet(Canvas& canvas, const Bitmap& sheet, Table& table) {
    for (int i = 0; i < MAX_SHIPS; ++i) {
        if (setRevealRecord(table, i)) {
            drawShip(canvas, sheet, table.fleetRecords[REVEAL_RECORD], table.metrics.cellSize);
        }
    }
}

void SpriteStore::captureBackground(Canvas& canvas, int index, const ShipRecord& ship,
                                    int cellSize) {
    const Size size = spriteExtent(ship, cellSize);
    Bitmap saved = canvas.createCompatibleBitmap(size.width, size.height);
    {
        Canvas c(saved);
        c.bitBlt(0, 0, size.width, size.height, canvas, ship.posX, ship.posY, RasterOp::SrcCopy);
    }
    saved_[static_cast<std::size_t>(index)] = std::move(saved);
}

void SpriteStore::eraseShip(Canvas& canvas, int index, const ShipRecord& ship) const {
    const Bitmap& saved = savedBackground(index);
    if (saved.isNull()) {
        return;
    }
    canvas.bitBlt(ship.posX, ship.posY, saved.width(), saved.height(), saved, 0, 0,
                  RasterOp::SrcCopy);
}

const SpriteStore::Picture& SpriteStore::picture(const Canvas& like, const Bitmap& sheet,
                                                 const ShipRecord& ship, int cellSize) {
    if (picturesSheet_ != sheet.surface() || picturesCell_ != cellSize) {
        pictures_ = {};
        picturesSheet_ = sheet.surface();
        picturesCell_ = cellSize;
    }
    Picture& p = pictures_[static_cast<std::size_t>(ship.type * 2 + (isVertical(ship) ? 1 : 0))];
    if (p.mask.isNull()) {
        const WindowRect s = shipSource(ship.type, ship.orientation, cellSize);
        const Masks m = makeMasks(sheet, s);
        p.sprite = maskedSprite(like, sheet, s, m.inverse);
        // Kept in the screen's own format: 1 as white, 0 as black, as every monochrome AND
        // into a fresh colour canvas turns it, so each AND of a move is a plain one.
        p.mask = like.createCompatibleBitmap(s.width, s.height);
        Canvas c(p.mask);
        c.bitBlt(0, 0, s.width, s.height, m.mask, 0, 0, RasterOp::SrcCopy);
    }
    return p;
}

void SpriteStore::moveShip(Canvas& canvas, const Bitmap& sheet, int index, ShipRecord& ship, int dx,
                           int dy, int cellSize) {
    const Size size = spriteExtent(ship, cellSize);
    const int w = size.width;
    const int h = size.height;
    Bitmap& saved = saved_[static_cast<std::size_t>(index)];
    if (!isShipType(ship.type) || sheet.isNull() || saved.isNull()) {
        ship.posX += dx;
        ship.posY += dy;
        return;
    }
    const Point old{ship.posX, ship.posY};
    ship.posX += dx;
    ship.posY += dy;
    const Picture& p = picture(canvas, sheet, ship, cellSize);
    const Bitmap& mask = p.mask;
    const Bitmap& sprite = p.sprite;

    // The true background at the new place: the screen there, except where the old sprite
    // still covers it, which the old saved background knows.
    Bitmap background = canvas.createCompatibleBitmap(w, h);
    {
        Canvas bg(background);
        bg.bitBlt(0, 0, w, h, canvas, ship.posX, ship.posY, RasterOp::SrcCopy);
        bg.bitBlt(-dx, -dy, w, h, saved, 0, 0, RasterOp::SrcCopy);
    }
    // The old place as it must look afterwards: its background, with the sprite at its new
    // place wherever the two rectangles overlap.
    {
        Canvas oldPlace(saved);
        oldPlace.bitBlt(dx, dy, w, h, mask, 0, 0, RasterOp::SrcAnd);
        oldPlace.bitBlt(dx, dy, w, h, sprite, 0, 0, RasterOp::SrcPaint);
    }
    Bitmap composite = background.copy();
    {
        Canvas top(composite);
        top.bitBlt(0, 0, w, h, mask, 0, 0, RasterOp::SrcAnd);
        top.bitBlt(0, 0, w, h, sprite, 0, 0, RasterOp::SrcPaint);
    }
    canvas.bitBlt(ship.posX, ship.posY, w, h, composite, 0, 0, RasterOp::SrcCopy);
    canvas.bitBlt(old.x, old.y, w, h, saved, 0, 0, RasterOp::SrcCopy);
    saved = std::move(background);
}

}  // namespace vomakl
