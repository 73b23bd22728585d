#pragma once
// The frame of the small framed windows on the main window (the judgement panel and the
// balloon): an inner sunken rectangle two pixels in from the edge, dark at the top and
// left and light at the bottom and right, and a dark outer edge on the right and bottom.

#include "platform/ui/canvas.h"

namespace vomakl {

// w and h are the client width and height. The canvas's pen is put back afterwards.
void drawSunkenFrame(ui::Canvas& canvas, int w, int h);

// The background of the game's small windows and dialogs: the stock light grey brush over
// the whole canvas. The canvas's brush is put back afterwards.
void fillLightGrey(ui::Canvas& canvas);

}  // namespace vomakl
