// SPDX-License-Identifier: GPL-3.0-or-later
// orbline-trace's messages on standard error, in the language of the locale: the English
// text is the source, and the values fill its %1, %2, ... The program's name before a
// message, the option names and what the user typed stay as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// Marks a message for the translation tools (context "orbline-trace-messages").
#define TRACE_MESSAGE(text) text
// Marks a message with a count, written %n, which has a form for each plural form.
#define TRACE_COUNT_MESSAGE(text) text

namespace trace {

// The message in the chosen language, its %1, %2, ... replaced by values.
std::string message(const char* source, std::initializer_list<std::string> values = {});
// The form of a message with a count that the language takes for n, %n replaced by n.
std::string countMessage(const char* source, std::uint64_t n);

// What the user typed, as a message quotes it: whole up to quotedLength characters, else
// its first characters and "…", so that a huge argument does not flood the terminal.
inline constexpr size_t quotedLength = 48;
std::string typedText(const std::string& text);
// The same for a file's path, which keeps its end, the file's name: "…" and its last
// characters.
std::string typedPath(const std::string& path);

// "cannot write the picture FILE: REASON", for each of the ways a picture fails.
std::string cannotWritePicture(const std::string& file, const std::string& reason);

// "cannot write the rows: REASON", or the summary rows.
std::string cannotWriteRows(bool summary, const std::string& reason);

} // namespace trace
