// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, for each double given by its bits in hexadecimal, the text of that number in the
// rows of orbline-trace and the time display's text of the float nearest to it, one line
// each: "BITS NUMBER |TIME|". Built for the desktop and for Node, so that the two C
// libraries and number paths can be compared on values that no ordinary run reaches.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/time_text.h"
#include "trace/csv.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const uint64_t bits = std::strtoull(argv[i], &end, 16);
        if (end == argv[i] || *end != '\0') {
            std::fprintf(stderr, "number-texts: not a hexadecimal number: %s\n", argv[i]);
            return 2;
        }
        double value;
        std::memcpy(&value, &bits, sizeof value);
        char number[trace::maxNumberLength + 1];
        *trace::formatNumber(number, value) = '\0';
        char time[20];
        formatTime(float(value), time);
        std::printf("%s %s |%s|\n", argv[i], number, time);
    }
    return 0;
}
