// SPDX-License-Identifier: GPL-3.0-or-later
// Letters in a UTF-8 text: the grapheme clusters a reader sees, for the
// scripts and symbols a class types or pastes.
#include "Letters.h"

namespace kelvara {

namespace {

// Both bounds are inclusive.
bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Marks and modifiers that belong to the letter before them.
bool extends(char32_t c) {
    // U+200C is included here, while the joiner U+200D is handled in letterEnd because it also
    // takes in the code point after it.
    return within(c, 0x0300, 0x036F) || within(c, 0x0483, 0x0489) || within(c, 0x0591, 0x05C7) ||
           within(c, 0x0610, 0x061A) || within(c, 0x064B, 0x065F) || within(c, 0x0900, 0x0903) ||
           within(c, 0x093A, 0x094F) || within(c, 0x1AB0, 0x1AFF) || within(c, 0x1DC0, 0x1DFF) ||
           c == 0x200C || within(c, 0x20D0, 0x20FF) || within(c, 0xFE00, 0xFE0F) ||
           within(c, 0xFE20, 0xFE2F) || within(c, 0x1F3FB, 0x1F3FF) ||
           within(c, 0xE0020, 0xE007F) || within(c, 0xE0100, 0xE01EF);
}

bool regionalIndicator(char32_t c) {
    return within(c, 0x1F1E6, 0x1F1FF);
}

// Hangul jamo: leading consonants, vowels and trailing consonants, and the
// precomposed syllables (with or without a trailing consonant).
enum class Jamo { None, L, V, T, LV, LVT };

// Precomposed syllables repeat in runs of 28: one without a trailing consonant, then 27 with one.
// So U+AC00 and U+AC1C are LV, and U+AC01 is LVT.
Jamo jamoOf(char32_t c) {
    if (within(c, 0x1100, 0x115F) || within(c, 0xA960, 0xA97C)) {
        return Jamo::L;
    }
    if (within(c, 0x1160, 0x11A7) || within(c, 0xD7B0, 0xD7C6)) {
        return Jamo::V;
    }
    if (within(c, 0x11A8, 0x11FF) || within(c, 0xD7CB, 0xD7FB)) {
        return Jamo::T;
    }
    if (within(c, 0xAC00, 0xD7A3)) {
        return (c - 0xAC00) % 28 == 0 ? Jamo::LV : Jamo::LVT;
    }
    return Jamo::None;
}

// A leading consonant may be followed by another leading consonant or by a vowel or syllable. A
// vowel or LV syllable may be followed by a vowel or trailing consonant. Anything ending in a
// trailing consonant takes only more trailing consonants.
bool hangulJoins(Jamo before, Jamo after) {
    switch (before) {
    case Jamo::L:
        return after == Jamo::L || after == Jamo::V || after == Jamo::LV || after == Jamo::LVT;
    case Jamo::LV:
    case Jamo::V:
        return after == Jamo::V || after == Jamo::T;
    case Jamo::LVT:
    case Jamo::T:
        return after == Jamo::T;
    case Jamo::None:
        break;
    }
    return false;
}

} // namespace

// `at` must be below the text's size. The lead byte fixes the length; a sequence running past the
// end yields the lead byte alone and advances one. The mask keeps the lead's payload bits: for C3
// A9, 0xC3 & 0x1F gives 3, and (3 << 6) | 0x29 gives U+00E9.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size()) {
        return {lead, at + 1};
    }
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
    }
    return {code, at + length};
}

// An offset at or past the end returns the size, so callers can loop without a bounds check.
std::size_t letterEnd(std::string_view text, std::size_t from) {
    if (from >= text.size()) {
        return text.size();
    }
    auto [previous, at] = codePointAt(text, from);
    int indicators = regionalIndicator(previous) ? 1 : 0;
    while (at < text.size()) {
        const auto [next, after] = codePointAt(text, at);
        const bool joined = previous == 0x200D; // a zero-width joiner takes its partner in
        // Indicators pair up in order. With three in a row, the second joins the first, and the
        // third, arriving after an even count, starts a new letter.
        const bool flag = regionalIndicator(next) && indicators % 2 == 1;
        const bool crlf = previous == U'\r' && next == U'\n';
        if (!(extends(next) || next == 0x200D || joined || flag || crlf ||
              hangulJoins(jamoOf(previous), jamoOf(next)))) {
            break;
        }
        indicators += regionalIndicator(next) ? 1 : 0;
        previous = next;
        at = after;
    }
    return at;
}

// Stops early at the end of the text; zero letters cut at 0.
std::size_t cutAfterLetters(std::string_view text, std::size_t letters) {
    std::size_t at = 0;
    for (std::size_t count = 0; count < letters && at < text.size(); ++count) {
        at = letterEnd(text, at);
    }
    return at;
}

} // namespace kelvara
