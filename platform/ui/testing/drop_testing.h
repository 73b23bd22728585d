#pragma once
// Test hook for file drops: a drag that carries a text/uri-list of the test's making enters
// a dialog's client area and is dropped at a client point, through the toolkit's own drag
// and drop events, as a file manager's drop arrives.

#include <string_view>

#include "platform/ui/dialog.h"
#include "platform/ui/types.h"

namespace vomakl::ui {

struct DropOutcome {
    bool entered = false;  // the dialog accepted the drag as it came in
    bool dropped = false;  // and took the drop
};

DropOutcome dropUriList(Dialog& d, std::string_view uriList, Point client);

}  // namespace vomakl::ui
