// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of a translation file, as the tests of its texts read them.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace testing_support {

// Every message of the .ts file at path: its source text and its translation, in the
// file's order; a text with a count once for each of its forms. A file that cannot be
// read or parsed fails the test that asked.
std::vector<std::pair<QString, QString>> translatedMessages(const QString& path);

} // namespace testing_support
