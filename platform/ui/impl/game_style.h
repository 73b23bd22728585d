#pragma once
// The look of every window: the toolkit's Fusion style, with the icons it reads from files
// read only when first drawn.

#include <QStyle>

namespace vomakl::ui::detail {

// Null when the toolkit has no Fusion style.
QStyle* makeGameStyle();

}  // namespace vomakl::ui::detail
