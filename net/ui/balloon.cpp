/*
 * Fills, places and paints a small framed window that the player can drag. Each show method
 * replaces content_, works out a rectangle from its line count and hands it to showAt; onPaint
 * reads content_ again, so later repaints need nothing from the caller. The mouse handlers share
 * dragging_ and pressPoint_ from press to release.
 */
#include "net/ui/balloon.h"

#include "screen/ui/frame.h"
#include "screen/ui/placement.h"

namespace vomakl {

ui::Colour balloonTextColour(int mode) {
    switch (mode) {
        case BALLOON_NOTICE:
            return ui::rgb(255, 0, 0);
        case BALLOON_HITS:
            return ui::rgb(0, 0, 255);
        default:
            return ui::BLACK;
    }
}

bool Balloon::create(ui::Window& main) {
    return createHiddenChild(*this, main);
}

void Balloon::showAt(int x, int y, int width, int height) {
    move(x, y, width, height);
    show();
    invalidate(true);
    // Paints now instead of waiting for the event loop, so the text is visible before the caller
    // goes on.
    updateNow();
}

void Balloon::showBalloonNotice(std::string_view notice, int widthInLabels) {
    content_ = noticeBalloon(notice);
    const WindowRect r = balloonRect(geometry(), widthInLabels, balloonLines(content_));
    showAt(r.x, r.y, r.width, r.height);
}

void Balloon::showReceivedMessage(const ReceivedMessage& message) {
    content_ = receivedMessageBalloon(message, session_.messageText);
    const WindowRect r =
        balloonRect(geometry(), RECEIVED_MESSAGE_WIDTH, balloonLines(content_));
    showAt(r.x, r.y, r.width, r.height);
}

void Balloon::showHitReport(const RoundReport& report) {
    content_ = hitReportBalloon(report);
    const int mainWidth = parent() != nullptr ? parent()->rect().width() : 0;
    const WindowRect r =
        hitReportRect(geometry(), balloonLines(content_), mainWidth, app().metrics().cyFrame);
    showAt(r.x, r.y, r.width, r.height);
}

void Balloon::onEraseBackground(ui::Canvas& canvas) {
    fillLightGrey(canvas);
}

void Balloon::onPaint(ui::Canvas& canvas) {
    const Rect client = clientRect();
    const int w = client.width();
    const int h = client.height();
    canvas.setBackgroundMode(ui::BackgroundMode::Transparent);
    canvas.setTextAlign(ui::TextAlign::Left);
    drawSunkenFrame(canvas, w, h);
    const BalloonState& b = content_;
    canvas.setTextColour(balloonTextColour(b.mode));
    // Only these two modes draw from lines. The others draw the session's messageText as it is at
    // paint time, so a change to it shows at the next repaint even with content_ unchanged.
    if (b.mode == BALLOON_NOTICE || b.mode == BALLOON_HITS) {
        for (int i = 0; i < balloonLines(b); ++i) {
            canvas.textOut(4, balloonLineY(i, metrics_.lineHeight),
                           b.lines[static_cast<std::size_t>(i)]);
        }
    } else {
        canvas.drawWrappedText({2, 2, w - 4, h - 4}, session_.messageText);
    }
}

void Balloon::onLeftDown(Point p) {
    pressPoint_ = p;
    dragging_ = true;
    raise();  // in front of the judgement panel where they overlap
    show();
    invalidate(true);
    captureMouse();
}

void Balloon::onMouseMove(Point p) {
    if (!dragging_ || p == pressPoint_ || parent() == nullptr) {
        return;
    }
    const Rect outer = rect();
    // A child is moved in its parent's client pixels, while rect() is used here as screen pixels.
    // Pressed at (10, 5) and now at (13, 9), the window shifts by (3, 4), which puts the press
    // point under the pointer again.
    const Point corner = parent()->screenToClient({outer.left, outer.top});
    move(corner.x + p.x - pressPoint_.x, corner.y + p.y - pressPoint_.y, outer.width(),
         outer.height());
}

void Balloon::onLeftUp(Point) {
    if (app().captureWindow() == this) {
        app().releaseCapture();
    }
    dragging_ = false;
}

}  // namespace vomakl
