#include "trace/start.h"

#include <QString>

#include <cstdio>

#include "sim/sim.h"
#include "support/driver.h"

namespace trace {

namespace {

// A float as text that the input dialog reads back to the same float.
QString exactText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return QString::fromLatin1(text);
}

} // namespace

void startWith(CPWindow& wnd, float speed, float duration) {
    testing_support::DialogScript answers;
    answers.enter(exactText(speed)).enter(exactText(duration));
    start(wnd);
}

} // namespace trace
