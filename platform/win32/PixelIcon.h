// SPDX-License-Identifier: GPL-3.0-or-later
// A window icon from pixels drawn in code.
#pragma once

#include "Handles.h"

#include <windows.h>

#include <cstdint>
#include <span>

namespace kelvara {

// A square icon from its row-major 0xAARRGGBB pixels.
UniqueIcon iconFromPixels(std::span<const std::uint32_t> argb);

} // namespace kelvara
