// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end scenarios (scenarios.txt) as every C++ driver reads them:
// a scenario is a name and its steps, each step a verb and its words. A
// word in double quotes may hold \n, \r, \t, \0 and \uXXXX or \UXXXXXXXX,
// and may be followed by *N to stand N times; quoted words next to each
// other are one word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvara::test {

struct Step {
    int line = 0;
    std::string verb;               // an action, or "expect"
    std::vector<std::string> words; // for "expect": what, then its words, the value last
};

struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// Throws std::runtime_error naming the line of anything it cannot read.
std::vector<Scenario> readScenarios(std::string_view text);

} // namespace kelvara::test
