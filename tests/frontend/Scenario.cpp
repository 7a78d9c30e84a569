// SPDX-License-Identifier: GPL-3.0-or-later
// Reading scenarios.txt.
#include "Scenario.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace kelvara::test {

namespace {

// Encodes one code point in one to four UTF-8 bytes by its range, for example U+00E9 (233) gives
// 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One quoted piece from `at` (on its opening quote), with its repetition.
std::string quotedPiece(std::string_view line, std::size_t& at) {
    // Leaves `at` just past the closing quote and any *N, so that wordsOf carries on from there.
    std::string piece;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        // A backslash that ends the line is kept as it stands; the loop then runs out of line and
        // the unclosed quote throws.
        if (line[at] != '\\' || at + 1 >= line.size()) {
            piece += line[at];
            continue;
        }
        const char escaped = line[++at];
        const std::size_t digits = escaped == 'u' ? 4 : escaped == 'U' ? 8 : 0;
        if (digits > 0) {
            appendUtf8(piece, static_cast<char32_t>(
                                  std::stoul(std::string(line.substr(at + 1, digits)), nullptr, 16)));
            // Moves onto the last digit; the loop's own increment then steps past it.
            at += digits;
            continue;
        }
        const std::string_view from = "nrt0\\\"";
        // Built with an explicit length of 6, because the \0 would otherwise end the literal
        // there; `from` and `to` pair by position.
        const std::string_view to{"\n\r\t\0\\\"", 6};
        const std::size_t which = from.find(escaped);
        if (which == std::string_view::npos) {
            throw std::runtime_error("unknown escape \\" + std::string(1, escaped));
        }
        piece += to[which];
    }
    if (at >= line.size()) {
        throw std::runtime_error("a quote is not closed");
    }
    // Steps past the closing quote.
    ++at;
    if (at < line.size() && line[at] == '*') {
        std::size_t used = 0;
        // `used` counts the digits stoi read after the star, so "ab"*3 becomes ababab and reading
        // resumes after the 3; zero or a negative count gives an empty piece.
        const int times = std::stoi(std::string(line.substr(at + 1)), &used);
        at += 1 + used;
        std::string repeated;
        for (int i = 0; i < times; ++i) {
            repeated += piece;
        }
        return repeated;
    }
    return piece;
}

// A # ends the line only where a word would begin; inside an unquoted word it is kept.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[at])) != 0) {
            ++at;
        } else if (line[at] == '#') {
            break;
        } else if (line[at] == '"') {
            std::string word;
            while (at < line.size() && line[at] == '"') {
                word += quotedPiece(line, at);
                // Exactly one space between two quoted pieces joins them, so "a" "b" is the word
                // ab; two spaces or a tab start a new word.
                while (at < line.size() && line[at] == ' ' && at + 1 < line.size() &&
                       line[at + 1] == '"') {
                    ++at; // a quoted piece next to another belongs to the same word
                }
            }
            words.push_back(word);
        } else {
            // An unquoted word runs to the next space or tab, or with none to the end of the line.
            const std::size_t end = line.find_first_of(" \t", at);
            words.emplace_back(line.substr(at, end - at));
            at = end == std::string_view::npos ? line.size() : end;
        }
    }
    return words;
}

} // namespace

std::vector<Scenario> readScenarios(std::string_view text) {
    std::vector<Scenario> scenarios;
    std::istringstream lines{std::string(text)};
    int number = 0;
    // Lines are counted from 1 so that every error and step can name its line in scenarios.txt.
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::vector<std::string> words;
        try {
            words = wordsOf(line);
        } catch (const std::exception& e) {
            throw std::runtime_error("scenarios.txt:" + std::to_string(number) + ": " + e.what());
        }
        if (words.empty()) {
            continue;
        }
        // A line reading scenario NAME opens a new scenario; any other line with words becomes a
        // step of the latest one.
        if (words[0] == "scenario" && words.size() == 2) {
            scenarios.push_back({words[1], {}});
        } else if (scenarios.empty()) {
            throw std::runtime_error("scenarios.txt:" + std::to_string(number) +
                                     ": a step before the first scenario");
        } else {
            Step step{number, words[0], {words.begin() + 1, words.end()}};
            scenarios.back().steps.push_back(step);
        }
    }
    return scenarios;
}

} // namespace kelvara::test
