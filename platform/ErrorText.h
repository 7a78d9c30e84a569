// SPDX-License-Identifier: GPL-3.0-or-later
// The German text the user reads when a run-time error ends a handler:
// "Laufzeitfehler – ", the error's name and its detail. What the user typed
// or pasted (the error's subject) is quoted „so“ and cut after 24 letters.
//
// A letter is what a reader counts as one (Letters.h): an accent stays on
// its base, a flag stays whole, on every front end alike.
#pragma once

#include "RuntimeError.h"

#include <string>

namespace kelvara {

std::string errorText(const RuntimeError& error);

} // namespace kelvara
