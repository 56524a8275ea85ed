// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "champ/message.h"

namespace champ::web {

namespace {
// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts are needed because std::tolower is undefined for negative char values.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

std::string findResource(const char* type, const std::string& name) {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path("/resources") / type;
    // With an error code, a missing folder yields an empty range instead of an exception, so it
    // ends as "not found". The extension is ignored: "About.json" matches "ABOUT".
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && sameIgnoringCase(entry.path().stem().string(), name))
            return entry.path().string();
    }
    return {};
}

nlohmann::json loadJsonResource(const char* type, const std::string& name) {
    const std::string path = findResource(type, name);
    // CP::error does not return, so the code below can rely on a path.
    if (path.empty()) CP::error("Resource %s \"%s\" not found.", type, name.c_str());
    std::ifstream file(path, std::ios::binary);
    if (!file) CP::error("Resource %s \"%s\" cannot be read.", type, name.c_str());
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is no object either; the
    // one test below catches both that and valid JSON of another type.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object())
        CP::error("Resource %s \"%s\" is damaged: not a JSON object.", type, name.c_str());
    return doc;
}

} // namespace champ::web
