// SPDX-License-Identifier: GPL-3.0-or-later
// Where one letter ends, as a reader counts them.
#include "Letters.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvara {
namespace {

struct LetterCase {
    const char* name;
    const char* letter; // one letter as a reader sees it
};

class OneLetter : public ::testing::TestWithParam<LetterCase> {};

TEST_P(OneLetter, stays_whole_when_a_text_of_them_is_cut) {
    const std::string letter = GetParam().letter;
    std::string thirty;
    for (int i = 0; i < 30; ++i) {
        thirty += letter;
    }
    EXPECT_EQ(cutAfterLetters(thirty, 24), 24 * letter.size());
    EXPECT_EQ(letterEnd(thirty, letter.size()), 2 * letter.size());
}

INSTANTIATE_TEST_SUITE_P(
    Letters, OneLetter,
    ::testing::Values(LetterCase{"plain", "x"}, LetterCase{"umlaut", "ü"},
                      LetterCase{"combining_accent", "e\u0301"},
                      LetterCase{"two_accents", "a\u0308\u0301"},
                      LetterCase{"flag_of_two_indicators", "\U0001F1E9\U0001F1EA"},
                      LetterCase{"hangul_jamo", "\u1112\u1161\u11AB"},
                      LetterCase{"hangul_syllable_and_trail", "\uD55C\u11AB"},
                      LetterCase{"emoji_with_skin_tone", "\U0001F44D\U0001F3FD"},
                      LetterCase{"family_joined", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
                      LetterCase{"keycap", "1\uFE0F\u20E3"}, LetterCase{"line_end", "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letters, neighbours_that_do_not_join_stay_apart) {
    EXPECT_EQ(letterEnd("ab", 0), 1U);
    EXPECT_EQ(letterEnd("\U0001F1E9\U0001F1EA\U0001F1EB", 0), 8U); // a third indicator starts anew
    EXPECT_EQ(letterEnd("\u11AB\u1112", 0), 3U);                   // a trailing jamo takes no lead
    EXPECT_EQ(cutAfterLetters("abc", 5), 3U);
    EXPECT_EQ(letterEnd("\xE2\x82", 0), 1U); // a cut-off sequence: a byte at a time
}

} // namespace
} // namespace kelvara
