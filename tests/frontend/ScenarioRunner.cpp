// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite: every scenario of scenarios.json, one GoogleTest case
// each, on the front end this program is linked with. A step the front end
// cannot perform makes its scenario not applicable, with the driver's
// reason; so does a reading it cannot make, once the rest has run. Each
// outcome is also written to $KELVARA_FRONTEND_RESULTS/<front end>.tsv, from
// which `make test` prints the table of scenarios and front ends.
//
// A step is ["expect", WHAT, (NAME,) VALUE] or an action (FrontEndDriver.h).
// A text is a string, or a list of strings and [string, times] to repeat.
// Values compare as they stand, with these readings of the runner's own:
//   announced, error     the oldest sentence or message not yet read, or none
//   height NAME          the last number of its place
//   colour-has NAME      these colours among those shown there
//   at "X Y" or NAME     what a screen reader finds pointing there or at
//                        the control's middle
//   place, inner, outer  W and H stand for the inner width and height
// Sizes in the steps are pixels at 96 dpi. On a front end at another DPI
// they are scaled to its pixels, and a reading may differ from the scaled
// value by one pixel: each was rounded from twips once, not twice.
#include "FormOutline.h"
#include "FrontEndDriver.h"
#include "Scenarios.inc"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kelvara::test {

namespace {

using nlohmann::json;

const json& scenarios() {
    static const json all = json::parse(scenarioText)["scenarios"];
    return all;
}

std::string textOf(const json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    std::string text;
    for (const json& piece : value) {
        for (int i = 0; i < (piece.is_array() ? piece[1].get<int>() : 1); ++i) {
            text += textOf(piece.is_array() ? piece[0] : piece);
        }
    }
    return text;
}

std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// "H-100" with H the inner height: the pixels it stands for at `scale`
// times 96 dpi.
int evaluated(const std::string& term, const std::vector<std::string>& inner, double scale) {
    const bool relative = !term.empty() && (term[0] == 'W' || term[0] == 'H');
    const int base = relative ? std::stoi(inner.at(term[0] == 'W' ? 0 : 1)) : 0;
    const std::string offset = relative ? term.substr(1) : term;
    return base + static_cast<int>(std::lround((offset.empty() ? 0 : std::stoi(offset)) * scale));
}

void record(const std::string& scenario, const std::string& outcome) {
    const char* directory = std::getenv("KELVARA_FRONTEND_RESULTS");
    if (directory != nullptr && *directory != '\0') {
        std::ofstream(std::string(directory) + "/" + frontEndName() + ".tsv", std::ios::app)
            << scenario << '\t' << outcome << '\n';
    }
}

std::string takeOldest(std::deque<std::string>& queue) {
    if (queue.empty()) {
        return "none";
    }
    std::string oldest = queue.front();
    queue.pop_front();
    return oldest;
}

class FrontEnd : public ::testing::TestWithParam<std::size_t> {
  protected:
    static double scale(const FrontEndDriver& driver) { return driver.dpi() / 96.0; }

    Control* control(FrontEndDriver& driver, const std::string& name) {
        Control* found = controlNamed(driver.form(), name);
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    void check(FrontEndDriver& driver, const std::vector<std::string>& w, const std::string& at) {
        const std::string& what = w.at(1);
        const Control* named = w.size() > 3 && what != "at" ? control(driver, w[2]) : nullptr;
        const std::string& expected = w.back();
        if (what == "announced" || what == "error") {
            EXPECT_EQ(takeOldest(what == "error" ? driver.errors : driver.announced), expected)
                << at;
        } else if (what == "place" || what == "height" || what == "inner" || what == "outer") {
            std::vector<std::string> got =
                split(driver.read(what == "height" ? "place" : what, named));
            got = what == "height" ? std::vector{got.at(3)} : got;
            const std::vector<std::string> wanted = split(expected);
            const std::vector<std::string> inner = split(driver.read("inner", nullptr));
            bool same = got.size() == wanted.size();
            for (std::size_t i = 0; same && i < got.size(); ++i) {
                const int off = std::stoi(got[i]) - evaluated(wanted[i], inner, scale(driver));
                same = off == 0 || (driver.dpi() != 96 && std::abs(off) == 1);
            }
            EXPECT_TRUE(same) << at << ": " << ::testing::PrintToString(got) << " for " << expected
                              << " at " << driver.dpi() << " dpi";
        } else if (what == "at") {
            std::vector<std::string> point = split(w.at(2));
            const std::vector<std::string> inner = split(driver.read("inner", nullptr));
            double pixels = scale(driver); // 96-dpi pixels; a place is read in the driver's
            if (point.size() == 1) {       // the middle of a control
                pixels = 1;
                const std::vector<std::string> place =
                    split(driver.read("place", control(driver, point[0])));
                point = {std::to_string(std::stoi(place.at(0)) + std::stoi(place.at(2)) / 2),
                         std::to_string(std::stoi(place.at(1)) + std::stoi(place.at(3)) / 2)};
            }
            EXPECT_EQ(driver.pointedAt(evaluated(point.at(0), inner, pixels),
                                       evaluated(point.at(1), inner, pixels)),
                      expected)
                << at;
        } else if (what == "colour-has") {
            const std::vector<std::string> shown = split(driver.read("colours", named));
            for (const std::string& colour : split(expected)) {
                EXPECT_NE(std::find(shown.begin(), shown.end(), colour), shown.end())
                    << at << ": no " << colour << " among " << ::testing::PrintToString(shown);
            }
        } else {
            EXPECT_EQ(driver.read(what, named), expected) << at;
        }
    }
};

TEST_P(FrontEnd, behaves_as_on_every_front_end) {
    const json& scenario = scenarios().at(GetParam());
    const std::unique_ptr<FrontEndDriver> driver = startFrontEnd();
    std::string notApplicable;
    int number = 0;
    for (const json& step : scenario["steps"]) {
        std::vector<std::string> w;
        std::transform(step.begin(), step.end(), std::back_inserter(w), textOf);
        const std::string at = "step " + std::to_string(++number) + " (" + w[0] + " " +
                               (w.size() > 1 ? w[1] : "") + ")";
        try {
            if (w[0] == "expect") {
                check(*driver, w, at);
            } else if (w[0] == "set") {
                Control& target = *control(*driver, w.at(2));
                w[1] == "caption" ? target.setCaption(w.at(3))
                                  : target.setVisible(w.at(3) == "yes");
                driver->sync();
            } else if (w[0] == "resize") {
                driver->act(w[0], {std::to_string(evaluated(w.at(1), {}, scale(*driver))),
                                   std::to_string(evaluated(w.at(2), {}, scale(*driver)))});
            } else {
                driver->act(w[0], {w.begin() + 1, w.end()});
            }
        } catch (const FrontEndDriver::NotApplicable& reason) {
            if (notApplicable.empty()) {
                notApplicable.append(at).append(": ").append(reason.why);
            }
            if (w[0] != "expect") {
                break; // what follows depends on the step
            }
        }
    }
    if (HasFailure()) {
        record(scenario["name"], "FAILED");
    } else if (!notApplicable.empty()) {
        record(scenario["name"], "n/a: " + notApplicable);
        GTEST_SKIP() << "not applicable on " << frontEndName() << ": " << notApplicable;
    } else {
        record(scenario["name"], "passed");
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FrontEnd, ::testing::Range<std::size_t>(0, scenarios().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return scenarios()[info.param]["name"].get<std::string>();
                         });

} // namespace
} // namespace kelvara::test
