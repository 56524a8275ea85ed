#include "trace/csv.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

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

} // namespace

void writeHeader(std::ostream& out) { out << "call,t,x,y,vx,vy,state,r,v,energy\n"; }

void writeRow(std::ostream& out, int64_t call) {
    // Derived values in double from the stored floats; G M / r with r in metres.
    const double r = std::hypot(double(x), double(y));
    const double v = std::hypot(double(vx), double(vy));
    const double energy = v * v / 2.0 - double(G) * double(M) / r;
    char row[256];
    const int n = std::snprintf(row, sizeof row,
                                "%" PRId64 ",%.9g,%.9g,%.9g,%.9g,%.9g,%s,%.9g,%.9g,%.9g\n", call,
                                double(t), double(x), double(y), double(vx), double(vy),
                                stateName(state), r / 1000.0, v, energy);
    out.write(row, n);
}

} // namespace trace
