// Start, with its numeric input dialogs answered from the command line.
#pragma once

class CPWindow;

namespace trace {

// Calls the program's start: the speed dialog gets the launch speed (km/s) and, when it
// opens, the duration dialog the duration (s), each typed in and confirmed with OK.
void startWith(CPWindow& wnd, float speed, float duration);

} // namespace trace
