// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers of orbline-trace's CSV text.
#pragma once

#include <string>

namespace trace {

// A number with 9 significant digits, as printf's %.9g writes it: enough for every float
// to read back to itself.
std::string significant9(double value);

} // namespace trace
