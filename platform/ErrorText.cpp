// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a run-time error as the user reads it.
#include "ErrorText.h"

#include "Letters.h"

namespace kelvara {

namespace {

// The limit counts letters, not bytes, so a letter made of several bytes or code points is never
// split by the cut.
constexpr std::size_t longestQuote = 24;

std::string quoted(const std::string& subject) {
    const std::size_t kept = cutAfterLetters(subject, longestQuote);
    std::string shown = subject.substr(0, kept);
    if (kept < subject.size()) {
        shown += "…";
    }
    return "„" + shown + "“";
}

} // namespace

std::string errorText(const RuntimeError& error) {
    std::string detail = error.detail();
    // Only the first "%1" takes the quoted subject; a detail without one never shows it.
    if (const auto at = detail.find("%1"); at != std::string::npos) {
        detail.replace(at, 2, quoted(error.subject()));
    }
    std::string text = std::string("Laufzeitfehler – ") + RuntimeError::nameOf(error.kind());
    // An empty detail leaves just the error's name, with no colon after it.
    if (!detail.empty()) {
        text += ": " + detail;
    }
    return text;
}

} // namespace kelvara
