#include <gtest/gtest.h>

#include <string>

#include "net/received.h"
#include "net/ui/balloon.h"
#include "platform/text/text.h"
#include "screen_fixture.h"

// Golden pictures of the balloon with received chat texts of 23, 24, 48, 200 and 255 bytes,
// in ASCII and in CP932: one, two and three lines high, each line holding only its own
// words, and what does not fit left out below the third line.
// VOMAKL_UPDATE_GOLDEN=1 writes them anew.

using namespace vomakl;
using namespace vomakl::literals;
using namespace vomakl::paneltest;

namespace {

// The phrase repeated up to `bytes` bytes; a double-byte character that would be cut is
// left out and the byte it leaves free becomes "!".
std::string textOf(const std::string& phrase, std::size_t bytes) {
    std::string out;
    for (std::size_t i = 0; out.size() < bytes;) {
        const bool lead = text::isLeadByte(static_cast<unsigned char>(phrase[i]));
        const std::size_t n = lead ? 2 : 1;
        if (out.size() + n > bytes) {
            out += '!';
            break;
        }
        out.append(phrase, i, n);
        i = (i + n) % phrase.size();
    }
    return out;
}

const std::string& asciiPhrase() {
    static const std::string s = "Good shot! Shall we have another match after this one? ";
    return s;
}

const std::string& japanesePhrase() {
    static const std::string s = "次の一斉射撃で貴方の戦艦を沈めます。覚悟してください。"_sj;
    return s;
}

TEST(BalloonGolden, ReceivedTextsOfEveryLength) {
    for (const std::size_t bytes : {23u, 24u, 48u, 200u, 255u}) {
        for (const bool japanese : {false, true}) {
            const std::string name = std::string("balloon_text_") +
                                     (japanese ? "cp932_" : "ascii_") + std::to_string(bytes);
            Screen s;
            s.session.messageText =
                textOf(japanese ? japanesePhrase() : asciiPhrase(), bytes);
            ASSERT_EQ(s.session.messageText.size(), bytes) << name;
            Balloon balloon(application(), s.game, s.metrics, s.session);
            ASSERT_TRUE(balloon.create(s.main));
            balloon.showReceivedMessage(takeReceivedMessage(s.session));
            const ui::GoldenCheck check = ui::checkGolden(s.driver, balloon, goldenPath(name));
            EXPECT_TRUE(check.ok) << check.message;
        }
    }
}

}  // namespace
