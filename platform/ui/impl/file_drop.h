#pragma once
// The toolkit's side of file drops: what a drag carries, for the client widget's drag and
// drop events.

#include <QMimeData>
#include <optional>
#include <string>

namespace vomakl::ui::detail {

// The first local file of the drag's text/uri-list (file system bytes), if any.
std::optional<std::string> droppedLocalFile(const QMimeData* mime);

}  // namespace vomakl::ui::detail
