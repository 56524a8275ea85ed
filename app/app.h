// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: the main routine and the option commands.
#pragma once

class CPMenuBase;
class CPWindow;

// Binds the eleven commands of the program's menu to their handlers, in the menu's order
// of registration.
void bindCommands(CPMenuBase& menu);

// Builds the user interface, runs the pacing loop and takes the interface down again.
void gmain();

// Option commands of the Options menu, and the about box.
void large(CPWindow& wnd);
void ticks(CPWindow& wnd);
void rev(CPWindow& wnd);
void motion(CPWindow& wnd);
void about(CPWindow& wnd);
