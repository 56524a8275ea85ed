// The program's entry: CP_ENTRY defines the process entry point and opens the
// definition of CP_gmain, the start-up hook that makes the framework settings and
// calls the program's main routine.
//
//     CP_ENTRY {
//         CP::VersionCheck check(268);
//         gmain();
//     }
#pragma once

// Runs CP_gmain inside the framework and returns the process's exit code.
int CP_WinMain(int argc, char** argv);

// Defined by the program through CP_ENTRY.
void CP_gmain();

#define CP_ENTRY                                                                            \
    int main(int argc, char** argv) { return CP_WinMain(argc, argv); }                      \
    void CP_gmain()
