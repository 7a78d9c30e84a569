// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite: every scenario of scenarios.txt, one GoogleTest case
// each, on the front end this program is linked with. A step the front end
// cannot perform makes its scenario not applicable, with the driver's
// reason; a reading it cannot make does too, once the rest has run. Each
// outcome is also written to $KELVARA_FRONTEND_RESULTS/<front end>.tsv, from
// which `make test` prints the table of scenarios and front ends.
//
// Readings, and how the expected value is compared:
//   text NAME, name NAME, role NAME, label NAME, selected NAME, focus,
//   pointer, announced, error        as they stand ("none": nothing more
//                                     announced or shown since the last read)
//   shown NAME                        yes or no
//   items NAME                        the chart's items' names, joined by |
//   place NAME, inner, outer          pixels; W and H in the expected value
//                                     stand for the inner width and height
//   height NAME                       the place's height
//   colours NAME, colour-has NAME     exactly these colours, or at least these
#include "FrontEndDriver.h"
#include "Scenario.h"
#include "Scenarios.inc"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kelvara::test {

namespace {

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = readScenarios(scenarioText);
    return all;
}

std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// "W-100" with W the inner width: the expected number.
std::string evaluated(const std::string& term, int width, int height) {
    if (term.empty() || (term[0] != 'W' && term[0] != 'H')) {
        return term;
    }
    const int base = term[0] == 'W' ? width : height;
    return std::to_string(base + (term.size() > 1 ? std::stoi(term.substr(1)) : 0));
}

void record(const std::string& scenario, const std::string& outcome) {
    const char* directory = std::getenv("KELVARA_FRONTEND_RESULTS");
    if (directory != nullptr && *directory != '\0') {
        std::ofstream(std::string(directory) + "/" + frontEndName() + ".tsv", std::ios::app)
            << scenario << '\t' << outcome << '\n';
    }
}

class FrontEnd : public ::testing::TestWithParam<std::size_t> {
  protected:
    // Checks one "expect" step; returns why it could not be read, or "".
    std::string check(FrontEndDriver& driver, const Step& step) {
        const std::vector<std::string>& w = step.words;
        if (w.size() < 2) {
            ADD_FAILURE() << "line " << step.line << ": expect what, and its value";
            return "";
        }
        std::string what = w[0];
        const std::string name = w.size() > 2 ? w[1] : "";
        std::string expected = w.back();
        const bool height = what == "height";
        const bool contains = what == "colour-has";
        if (height) {
            what = "place";
        } else if (contains) {
            what = "colours";
        }
        Reading got = driver.read(what, name);
        if (!got.notApplicable.empty()) {
            return got.notApplicable;
        }
        if (what == "place" || what == "inner" || what == "outer") {
            const std::vector<std::string> inner = split(driver.read("inner", "").value);
            const int width = inner.size() == 2 ? std::stoi(inner[0]) : 0;
            const int tall = inner.size() == 2 ? std::stoi(inner[1]) : 0;
            std::vector<std::string> terms = split(expected);
            std::transform(terms.begin(), terms.end(), terms.begin(),
                           [&](const std::string& t) { return evaluated(t, width, tall); });
            std::vector<std::string> values = split(got.value);
            if (height && values.size() == 4) {
                values = {values[3]};
            }
            EXPECT_EQ(values, terms) << "line " << step.line << ": " << what << " " << name;
        } else if (contains) {
            const std::vector<std::string> present = split(got.value);
            for (const std::string& colour : split(expected)) {
                EXPECT_NE(std::find(present.begin(), present.end(), colour), present.end())
                    << "line " << step.line << ": no " << colour << " in " << name << ", only "
                    << got.value;
            }
        } else {
            EXPECT_EQ(got.value, expected) << "line " << step.line << ": " << what << " " << name;
        }
        return "";
    }
};

TEST_P(FrontEnd, behaves_as_on_every_front_end) {
    const Scenario& scenario = scenarios().at(GetParam());
    const std::unique_ptr<FrontEndDriver> driver = startFrontEnd();
    std::string notApplicable;
    for (const Step& step : scenario.steps) {
        if (step.verb == "expect") {
            const std::string why = check(*driver, step);
            if (notApplicable.empty() && !why.empty()) {
                notApplicable = "line " + std::to_string(step.line) + ": " + why;
            }
            continue;
        }
        const std::string why = driver->act(step);
        if (!why.empty()) {
            notApplicable = "line " + std::to_string(step.line) + ": " + why;
            break; // what follows depends on the step
        }
    }
    if (HasFailure()) {
        record(scenario.name, "FAILED");
    } else if (!notApplicable.empty()) {
        record(scenario.name, "n/a: " + notApplicable);
        GTEST_SKIP() << "not applicable on " << frontEndName() << ": " << notApplicable;
    } else {
        record(scenario.name, "passed");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, FrontEnd, ::testing::Range<std::size_t>(0, scenarios().size()),
    [](const ::testing::TestParamInfo<std::size_t>& info) { return scenarios()[info.param].name; });

} // namespace
} // namespace kelvara::test
