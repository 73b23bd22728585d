#pragma once
// Placing windows on the screen layer the way every window of the game is placed: the
// dialog conventions of opening centred over the main window with the pointer on button 10.

#include "platform/ui/application.h"
#include "platform/ui/types.h"
#include "platform/ui/window.h"
#include "screen/pull_on_screen.h"
#include "screen/window_layout.h"

namespace vomakl {

inline void moveWindow(ui::Window& window, const WindowRect& r) {
    window.move(r.x, r.y, r.width, r.height);
}

// Start-up: a child of the main window, hidden, at (0, 0) with zero size, without the input
// method (the judgement panel and the balloon).
bool createHiddenChild(ui::Window& child, ui::Window& main);

// Centred over the main window's outer rectangle and kept on the screen, size unchanged.
void centreOverMain(ui::Window& window, const ui::Window& main);

// The pointer to the centre of the window's control 10 (the default button of every dialog).
void pointToDefaultButton(ui::Window& dialog);

}  // namespace vomakl
