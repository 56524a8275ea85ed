// The application shell: the main routine and the option commands.
#pragma once

class CPWindow;

// Builds the user interface, runs the pacing loop and takes the interface down again.
void gmain();

// Option commands of the Options menu, and the about box.
void large(CPWindow& wnd);
void ticks(CPWindow& wnd);
void rev(CPWindow& wnd);
void motion(CPWindow& wnd);
void about(CPWindow& wnd);
