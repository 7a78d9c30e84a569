// SPDX-License-Identifier: GPL-3.0-or-later
// The page's series without the page: the same handler, headless, in
// WebAssembly, in the same browser. make bench sets a click on the page
// beside it. Given ROLLS and REPETITIONS as its arguments, it prints the
// median time of a series, in microseconds.
#include "FrmMain.h"
#include "RandomSource.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string rolls = argc > 1 ? argv[1] : "100000";
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 15;
    kelvara::RandomSource random;
    kelvara::FrmMain frmMain(random);
    kelvara::Form& form = frmMain.form();
    form.load();
    form.control("txtAnz").setText(rolls);
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        form.click("cmdCancel");
        const auto start = std::chrono::steady_clock::now();
        form.click("cmdOptions");
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + repetitions / 2, times.end());
    std::printf("%.0f\n", times[static_cast<std::size_t>(repetitions / 2)]);
}
