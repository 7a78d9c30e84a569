// SPDX-License-Identifier: GPL-3.0-or-later
// Standard error held back for a while: what is printed there meanwhile,
// by this program or by a library that writes to the descriptor itself,
// goes to a file instead, to be printed later in an order of our choosing.
// POSIX descriptors only; a program that cannot hold it back prints as usual.
#pragma once

#include <cstdio>
#include <string>

namespace kelvara {

class StandardErrorCapture {
  public:
    StandardErrorCapture();
    ~StandardErrorCapture() { release(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Puts standard error back and returns what was printed there meanwhile;
    // empty once it has been put back.
    std::string release();

  private:
    int m_stderr = -1; // standard error as it was
    std::FILE* m_captured = nullptr;
};

} // namespace kelvara
