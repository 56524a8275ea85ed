// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: CP_ENTRY defines the process entry point and opens the
// definition of CP_gmain, the start-up hook that makes the framework settings and
// calls the program's main routine.
//
//     CP_ENTRY {
//         CP::VersionCheck check(268);
//         gmain();
//     }
//
// CP_PROGRAM_ENTRY(info) does the same for a program that answers --help and --version
// from the given description, before any display is opened.
#pragma once

namespace CP {

// What --help and --version tell about the program.
struct ProgramInfo {
    const char* name = nullptr;        // the command's name, e.g. "orbline"
    const char* version = nullptr;     // printed after the name by --version
    const char* description = nullptr; // the paragraph that --help prints after its usage line
};

} // namespace CP

// Runs CP_gmain inside the framework and returns the process's exit code. With a
// program name in info, --help and --version are answered first and end the process.
int CP_WinMain(int argc, char** argv, const CP::ProgramInfo& info = {});

// Defined by the program through CP_ENTRY or CP_PROGRAM_ENTRY.
void CP_gmain();

#define CP_PROGRAM_ENTRY(info)                                                                     \
    int main(int argc, char** argv) { return CP_WinMain(argc, argv, info); }                       \
    void CP_gmain()

#define CP_ENTRY CP_PROGRAM_ENTRY(CP::ProgramInfo{})
