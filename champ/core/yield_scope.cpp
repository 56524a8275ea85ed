// SPDX-License-Identifier: GPL-3.0-or-later
#include "yield_scope.h"

namespace {
int depth = 0; // CP::yield calls on the stack
} // namespace

namespace CP::detail {

YieldScope::YieldScope() { ++depth; }
YieldScope::~YieldScope() { --depth; }

bool insideYield() { return depth > 0; }

} // namespace CP::detail
