// SPDX-License-Identifier: GPL-3.0-or-later
// Where one letter of a UTF-8 text ends, as a reader counts letters: a base
// with its accents, a flag of two regional indicators, an emoji with its
// modifiers and joined partners, a Hangul syllable of its jamo. The rule
// needs no toolkit, so every front end cuts a quoted text at the same place.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace kelvara {

// The code point that starts at byte `at`, and the offset after it; a byte
// that starts no well-formed sequence stands for itself.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at);

// The byte offset where the letter that starts at `from` ends.
std::size_t letterEnd(std::string_view text, std::size_t from);

// The length in bytes of the first `letters` letters of a text, or of the
// whole text if it has no more.
std::size_t cutAfterLetters(std::string_view text, std::size_t letters);

} // namespace kelvara
