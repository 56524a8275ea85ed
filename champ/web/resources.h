// SPDX-License-Identifier: GPL-3.0-or-later
// The resources embedded in the browser edition, under /resources/TYPE/NAME.EXT.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace champ::web {

// The file of the resource whose name matches without regard to case; "" when none does.
std::string findResource(const char* type, const std::string& name);
// The JSON object of a template resource; a missing or damaged one is a fatal error.
nlohmann::json loadJsonResource(const char* type, const std::string& name);

} // namespace champ::web
