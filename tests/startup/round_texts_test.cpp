#include <gtest/gtest.h>

#include "app/round_texts.h"

using namespace vomakl;

namespace {

// CP932 bytes written out, so that the texts are checked apart from the converter.
TEST(RoundTexts, CaptionAndFireButtonAreByteExact) {
    EXPECT_EQ(roundCaption(1), "VomakL\x81\x79  1\x89\xf1\x90\xed\x81\x7a");
    EXPECT_EQ(roundCaption(22), "VomakL\x81\x79 22\x89\xf1\x90\xed\x81\x7a");
    EXPECT_EQ(roundCaption(123),
              "VomakL\x81\x79"
              "123\x89\xf1\x90\xed\x81\x7a");
    EXPECT_EQ(fireButtonText(1), "\x91\xe6 1\x83\x89\x83\x45\x83\x93\x83\x68\x8a\x4a\x90\xed");
    EXPECT_EQ(fireButtonText(30),
              "\x91\xe6"
              "30\x83\x89\x83\x45\x83\x93\x83\x68\x8a\x4a\x90\xed");
}

}  // namespace
