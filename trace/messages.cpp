// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/messages.h"

#include "champ/language.h"

namespace trace {

std::string message(const char* source, std::initializer_list<std::string> values) {
    return CP::fillInPlain(CP::translate("orbline-trace-messages", source), values);
}

std::string countMessage(const char* source, std::uint64_t n) {
    return CP::withCount(CP::translate("orbline-trace-messages", source, n), n);
}

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters of a UTF-8 text.
size_t characters(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += !continuation(c);
    return count;
}

// The index of the byte after the first n characters.
size_t afterCharacters(const std::string& text, size_t n) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end)
        if (!continuation(text[end]) && seen++ == n) break;
    return end;
}

// The index of the first byte of the last n characters.
size_t beforeLastCharacters(const std::string& text, size_t n) {
    size_t begin = text.size();
    for (size_t seen = 0; begin > 0 && seen < n;)
        if (!continuation(text[--begin])) ++seen;
    return begin;
}

constexpr const char* ellipsis = "\u2026";

} // namespace

std::string typedText(const std::string& text) {
    if (characters(text) <= quotedLength) return text;
    return text.substr(0, afterCharacters(text, quotedLength - 1)) + ellipsis;
}

std::string typedPath(const std::string& path) {
    if (characters(path) <= quotedLength) return path;
    return ellipsis + path.substr(beforeLastCharacters(path, quotedLength - 1));
}

std::string cannotWritePicture(const std::string& file, const std::string& reason) {
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
    //: %1 is the file name, %2 the reason.
    return message(TRACE_MESSAGE("cannot write the picture %1: %2"), {typedPath(file), reason});
}

std::string cannotWriteRows(bool summary, const std::string& reason) {
    //: %1 is the system's reason.
    if (summary) return message(TRACE_MESSAGE("cannot write the summary rows: %1"), {reason});
    //: %1 is the system's reason.
    return message(TRACE_MESSAGE("cannot write the rows: %1"), {reason});
}

} // namespace trace
