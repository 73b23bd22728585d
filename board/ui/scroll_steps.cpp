/*
 * Each scroll code picks a candidate value, and one clamp at the end brings it into the bar's
 * range.
 */
#include "board/ui/scroll_steps.h"

#include <algorithm>

namespace vomakl {

std::optional<int> scrolledValue(int value, ui::ScrollCode code, int pos, const ScrollSteps& s) {
    // With the range 1 to 10 and a page of 2, PageRight takes 9 to 11, which the clamp brings back
    // to 10.
    long long next = value;
    switch (code) {
        case ui::ScrollCode::LineLeft:
            next -= 1;
            break;
        case ui::ScrollCode::LineRight:
            next += 1;
            break;
        case ui::ScrollCode::PageLeft:
            next -= s.page;
            break;
        case ui::ScrollCode::PageRight:
            next += s.page;
            break;
        case ui::ScrollCode::ThumbPosition:
        case ui::ScrollCode::ThumbTrack:
            next = pos;
            break;
        case ui::ScrollCode::Left:
            if (s.jumpsToEnds) {
                next = s.min;
            }
            break;
        case ui::ScrollCode::Right:
            if (s.jumpsToEnds) {
                next = s.max;
            }
            break;
        case ui::ScrollCode::EndScroll:
            if (s.jumpsToEnds) {
                return std::nullopt;
            }
            break;
    }
    // The clamp needs s.min <= s.max; it also covers the thumb's pos, which is taken as it comes.
    return static_cast<int>(std::clamp<long long>(next, s.min, s.max));
}

}  // namespace vomakl
