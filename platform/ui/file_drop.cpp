// What a drag of the toolkit carries, read as a text/uri-list.

#include "platform/drop_list/file_drop.h"

#include "platform/ui/impl/file_drop.h"

namespace vomakl::ui::detail {

std::optional<std::string> droppedLocalFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasFormat("text/uri-list")) {
        return std::nullopt;
    }
    const QByteArray list = mime->data("text/uri-list");
    return firstLocalFile(
        std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
}

}  // namespace vomakl::ui::detail
