#pragma once
// How the settings dialogs' scroll bars step a value: a line is 1, a page is the dialog's
// own, the thumb carries its position, and the result is held to the bar's range.

#include <optional>

#include "platform/ui/dialog.h"

namespace vomakl {

struct ScrollSteps {
    int min = 0;
    int max = 0;
    int page = 1;
    // Left and Right jump to the ends, and EndScroll changes nothing; otherwise those three
    // step nowhere but still hold the value to the range.
    bool jumpsToEnds = false;
};

// The value after one scroll code; nullopt when the code leaves everything as it is. The
// value may lie anywhere in int (a hand-written setting): the step is taken wide.
std::optional<int> scrolledValue(int value, ui::ScrollCode code, int pos, const ScrollSteps& s);

}  // namespace vomakl
