/*
 * Fuzzes the volley reader; its GOTE must match the file name that fuzzExchange writes.
 */
#include "exchange_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vomakl;
    return fuzz::fuzzExchange(data, size, ExchangeKind::Volley,
                              [](Game& g, NetSession& s) { return readVolleyFile(g, s, GOTE); });
}
