/*
 * Sets the round number, right-aligned to 3 or 2 places, between fixed CP932 pieces: 5 becomes "
 * 5" or " 5".
 */
#include "app/round_texts.h"

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

std::string roundCaption(int round) {
    return "VomakL【"_sj + text::rightAligned(round, 3) + "回戦】"_sj;
}

std::string fireButtonText(int round) {
    return "第"_sj + text::rightAligned(round, 2) + "ラウンド開戦"_sj;
}

}  // namespace vomakl
