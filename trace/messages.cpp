// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/messages.h"

#include "champ/language.h"

namespace trace {

std::string message(const char* source, std::initializer_list<std::string> values) {
    return CP::fillIn(CP::translate("orbline-trace-messages", source), values);
}

std::string cannotWritePicture(const std::string& file, const std::string& reason) {
    //: A message of orbline-trace on standard error, after "orbline-trace: "; one line.
    //: %1 is the file name, %2 the reason.
    return message(TRACE_MESSAGE("cannot write the picture %1: %2"), {file, reason});
}

} // namespace trace
