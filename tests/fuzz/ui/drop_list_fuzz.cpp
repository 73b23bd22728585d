// A desktop drop's text/uri-list: whatever it holds, a named file is an absolute path
// without a zero byte, taken from inside the list.

#include <cstdint>
#include <string_view>

#include "platform/drop_list/file_drop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const auto path = vomakl::ui::firstLocalFile(list);
    if (path) {
        // Decoding never makes a path longer than the list that held it.
        if (path->empty() || (*path)[0] != '/' || path->find('\0') != std::string::npos ||
            path->size() > size) {
            __builtin_trap();
        }
    }
    return 0;
}
