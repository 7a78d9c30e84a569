// SPDX-License-Identifier: GPL-3.0-or-later
// Standard error held back for a while.
#include "StandardErrorCapture.h"

#include <unistd.h>

namespace kelvara {

StandardErrorCapture::StandardErrorCapture() {
    std::fflush(stderr);
    m_captured = std::tmpfile();
    if (m_captured != nullptr && (m_stderr = dup(STDERR_FILENO)) < 0) {
        std::fclose(m_captured); // nowhere to put it back: print as usual
        m_captured = nullptr;
    }
    if (m_captured != nullptr) {
        dup2(fileno(m_captured), STDERR_FILENO);
    }
}

std::string StandardErrorCapture::release() {
    std::string printed;
    if (m_captured == nullptr) {
        return printed;
    }
    std::fflush(stderr);
    dup2(m_stderr, STDERR_FILENO);
    close(m_stderr);
    std::rewind(m_captured);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_captured)) > 0;) {
        printed.append(buffer, n);
    }
    std::fclose(m_captured);
    m_captured = nullptr;
    return printed;
}

} // namespace kelvara
