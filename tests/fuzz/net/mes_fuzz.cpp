/*
 * Fuzzes the message reader and carries on into the steps that use the text, so that balloon line
 * counts and WAV paths drawn from arbitrary bytes are checked before fuzzExchange checks the game.
 */
#include "exchange_fuzz.h"
#include "net/received.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vomakl;
    return fuzz::fuzzExchange(data, size, ExchangeKind::Message, [](Game& g, NetSession& s) {
        if (!readMessageFile(g, s, GOTE)) {
            return false;
        }
        // What the poll then does with it: the balloon's state and the WAV's file.
        const ReceivedMessage m = applyReceivedMessage(g);
        if (g.balloon.lineCount < 1 || g.balloon.lineCount > 3) {
            fuzz::broken();
        }
        if (m.wav) {
            const auto path = wavPathInFolder("/folder", m.wavName);
            // No path is a valid answer; one that is given must start with the folder.
            if (path && path->rfind("/folder/", 0) != 0) {
                fuzz::broken();
            }
        }
        return true;
    });
}
