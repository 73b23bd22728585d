#include "exchange_fuzz.h"
#include "net/received.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vomakl;
    return fuzz::fuzzExchange(data, size, ExchangeKind::Message, [](Game&, NetSession& s) {
        if (!readMessageFile(s, GOTE)) {
            return false;
        }
        // What the poll then does with it: the text kept within its buffer, and the WAV's
        // file within the folder.
        const ReceivedMessage m = takeReceivedMessage(s);
        if (s.messageText.size() > MESSAGE_TEXT_MAX) {
            fuzz::broken();
        }
        if (m.wav) {
            const auto path = wavPathInFolder("/folder", m.wavName);
            if (path && path->rfind("/folder/", 0) != 0) {
                fuzz::broken();
            }
        }
        return true;
    });
}
