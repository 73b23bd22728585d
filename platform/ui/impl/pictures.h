#pragma once
// Pictures embedded with vomakl_embed_pictures.

#include <QImage>
#include <string_view>

namespace vomakl::ui::detail {

// The picture of that name (exact case first, then any case); a null image if missing.
QImage loadPicture(std::string_view name);

}  // namespace vomakl::ui::detail
