// The pending file of a settings rewrite in place, on arbitrary bytes. Input: a length
// byte and that many bytes of old text, the same for the new text, a byte that picks a
// moment of the rewrite, then a pending image to parse as it comes.
// Checks that an image round-trips, that every moment of a rewrite is told as one, and that
// no image, however damaged, is read beyond its end.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile/profile_pending.h"
#include "tests/fuzz/settings/check.h"

namespace {

std::string_view take(std::string_view& in) {
    if (in.empty()) {
        return {};
    }
    const std::size_t n =
        std::min<std::size_t>(static_cast<unsigned char>(in[0]) % 64, in.size() - 1);
    const std::string_view part = in.substr(1, n);
    in.remove_prefix(1 + n);
    return part;
}

}  // namespace

using vomakl::fuzz::check;
using namespace vomakl::profile::store;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string old(take(in));
    const std::string next(take(in));
    const std::size_t moment = in.empty() ? 0 : static_cast<unsigned char>(in[0]);
    if (!in.empty()) {
        in.remove_prefix(1);
    }

    const std::string image = pendingImage(old, next);
    const std::optional<Pending> p = parsePending(image);
    check(p && p->old == old && p->next == next);

    // The file after k bytes of the new text went over the old one, and after the cut.
    const std::size_t k = moment % (next.size() + 1);
    std::string file = next.substr(0, k);
    if (k < old.size()) {
        file += old.substr(k);
    }
    check(isMidRewrite(file, *p));
    check(isMidRewrite(next, *p));
    check(isMidRewrite(old, *p));

    // A damaged image parses to parts of itself or to nothing.
    const std::string damaged(in);
    if (const std::optional<Pending> d = parsePending(damaged)) {
        const std::string_view whole(damaged);
        check(d->old.data() >= whole.data() &&
              d->next.data() + d->next.size() == whole.data() + whole.size());
        isMidRewrite(file, *d);
    }
    return 0;
}
