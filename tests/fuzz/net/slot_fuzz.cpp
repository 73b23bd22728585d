// The slot file as another program may have left it: any length, any bytes. Every read
// yields the stored value or, where the file ends, SLOT_EMPTY; the entry decision follows.

#include <cstring>

#include "fuzz_folder.h"
#include "net/match.h"
#include "net/slots.h"
#include "tests/support/recording_notices.h"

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
    if (slot != SLOT_ENTRY) {
        return 0;  // the entry's retries over a short file are slow: one input in seven
    }

    // The entry over the same bytes, alone in the folder: a file with all seven slots and
    // room in it is joined as it stands; any other is stale, cleared and joined afresh.
    // Either way the folder ends with a whole slot file whose entry says who joined.
    fuzz::putFile(session.slotFilePath(), data, size);
    RecordingNotices entryNotices;
    NetSession entry(fuzz::scratchFolder(), entryNotices, {}, 2);
    if (!entry.slots.open(entry.slotFilePath())) {
        fuzz::broken();
    }
    std::int32_t first = SLOT_EMPTY;
    if (size >= SLOT_FILE_SIZE) {
        std::uint32_t u = 0;
        for (int k = 3; k >= 0; --k) {
            u = (u << 8) | data[static_cast<std::size_t>(k)];
        }
        first = static_cast<std::int32_t>(u);
    }
    const bool asItStands = size >= SLOT_FILE_SIZE && first < 1;
    const EntryDecision e = enterMatch(entry);
    const std::vector<std::string> cleared{staleSlotFileClearedText()};
    if (e.result != 1 || !entry.slots.joined() ||
        entryNotices.cautions != (asItStands ? std::vector<std::string>{} : cleared)) {
        fuzz::broken();
    }
    const std::int32_t after = entry.slots.readSlot(SLOT_ENTRY);
    // SENTE's 0 on an empty or fresh file, else the second player's 1.
    if (after != (asItStands && first != SLOT_EMPTY ? 1 : 0)) {
        fuzz::broken();
    }
    closeSlotFile(entry);
    return 0;
}
