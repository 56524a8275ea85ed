// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/messages.h"

#include "champ/language.h"

namespace trace {

std::string message(const char* source, std::initializer_list<std::string> values) {
    const std::string form = CP::translate("orbline-trace-messages", source);
    std::string text;
    for (std::string::size_type i = 0; i < form.size(); ++i) {
        const size_t n = i + 1 < form.size() ? size_t(form[i + 1] - '1') : values.size();
        if (form[i] == '%' && n < values.size()) {
            text += values.begin()[n];
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

std::string cannotWritePicture(const std::string& file, const std::string& reason) {
    //: %1 is the file name, %2 the reason.
    return message(TRACE_MESSAGE("cannot write the picture %1: %2"), {file, reason});
}

} // namespace trace
