// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace's messages on standard error, in the language of the locale: the English
// text is the source, and the values fill its %1, %2, ... The program's name before a
// message, the option names and what the user typed stay as they are.
#pragma once

#include <initializer_list>
#include <string>

// Marks a message for the translation tools (context "orbline-trace-messages").
#define TRACE_MESSAGE(text) text

namespace trace {

// The message in the chosen language, its %1, %2, ... replaced by values.
std::string message(const char* source, std::initializer_list<std::string> values = {});

// "cannot write the picture FILE: REASON", for each of the ways a picture fails.
std::string cannotWritePicture(const std::string& file, const std::string& reason);

} // namespace trace
