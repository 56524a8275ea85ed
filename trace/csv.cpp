#include "trace/csv.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "sim/sim.h"

namespace trace {

namespace {

const char* stateName(RunState s) {
    switch (s) {
    case finished: return "finished";
    case closed: return "closed";
    case stopped: return "stopped";
    case running: return "running";
    case aborting: return "aborting";
    }
    return "unknown";
}

char* put(char* at, const char* text) {
    const size_t n = std::strlen(text);
    std::memcpy(at, text, n);
    return at + n;
}

} // namespace

char* formatNumber(char* at, double value) {
    return std::to_chars(at, at + maxNumberLength, value, std::chars_format::general, 9).ptr;
}

size_t formatRow(char* row, int64_t call) {
    // Derived values in double from the stored floats; G M / r with r in metres.
    const double r = std::hypot(double(x), double(y));
    const double v = std::hypot(double(vx), double(vy));
    const double energy = v * v / 2.0 - double(G) * double(M) / r;
    char* at = std::to_chars(row, row + 20, call).ptr;
    for (const float value : {t, x, y, vx, vy}) {
        *at++ = ',';
        at = formatNumber(at, double(value));
    }
    *at++ = ',';
    at = put(at, stateName(state));
    for (const double value : {r / 1000.0, v, energy}) {
        *at++ = ',';
        at = formatNumber(at, value);
    }
    *at++ = '\n';
    return size_t(at - row);
}

void writeHeader(std::ostream& out) { out.write(csvHeader, sizeof csvHeader - 1); }

void writeRow(std::ostream& out, int64_t call) {
    char row[maxRowLength];
    out.write(row, std::streamsize(formatRow(row, call)));
}

} // namespace trace
