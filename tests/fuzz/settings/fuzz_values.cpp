// The value parsers of the player's settings on arbitrary text.

#include <cstdint>
#include <string_view>

#include "app/setting_values.h"
#include "tests/fuzz/settings/check.h"

using vomakl::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const int digits = vomakl::parseDigits(text);
    check(digits >= 0 && digits <= 10009);

    (void)vomakl::parseDecimal(text);
    check(vomakl::parseNumberList(text, 6).size() == 6);
    check(vomakl::parseNumberList(text, 0).empty());

    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{0, 0}, std::pair{640, 480}}) {
        const vomakl::WindowRect r = vomakl::parseWindowRect(text, w, h);
        if (r.width > 0) {
            // On the screen, or at 0 when the window is larger than the screen.
            check(r.x >= 0 && r.y >= 0);
            check(r.x == 0 || r.x <= w - r.width);
            check(r.y == 0 || static_cast<long long>(r.y) <= static_cast<long long>(h) - r.height);
        }
    }
    return 0;
}
