// The slot file as another program may have left it: any length, any bytes. Every read
// yields the stored value or, where the file ends, SLOT_EMPTY; the entry decision follows.

#include <cstring>

#include "fuzz_folder.h"
#include "net/slots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vomakl;
    const int slot = size > 0 ? data[0] % SLOT_COUNT : 0;
    if (size > 0) {
        ++data;
        --size;
    }
    RecordingNotices notices;
    NetSession session(fuzz::scratchFolder(), notices, {}, 1);
    fuzz::putFile(session.slotFilePath(), data, size);
    if (!session.slots.open(session.slotFilePath()) || session.slots.wasCreated()) {
        fuzz::broken();
    }
    const std::int32_t v = session.slots.readSlot(slot);
    const std::size_t at = 4 * static_cast<std::size_t>(slot);
    if (size >= at + 4) {
        std::uint32_t u = 0;
        for (int k = 3; k >= 0; --k) {
            u = (u << 8) | data[at + static_cast<std::size_t>(k)];
        }
        if (v != static_cast<std::int32_t>(u) || !notices.cautions.empty()) {
            fuzz::broken();
        }
    } else if (v != SLOT_EMPTY || notices.cautions.size() != 1) {
        fuzz::broken();
    }
    const EntryDecision d = decideEntry(v, GOTE);
    if ((d.result == 1) != (v < 1) || (d.written && *d.written != 0 && *d.written != 1)) {
        fuzz::broken();
    }
    session.slots.close();
    return 0;
}
