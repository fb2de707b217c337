#pragma once
// The program on the Qt back end in a process of its own, as the program file runs it (real
// files, the system clock, the Qt printer device), for the benchmark of the program's process.
// It starts on a directory, reports when its list shows, then takes commands line by line on
// its standard input and reports each when it is done and shown:
//
//     shown <resident KiB> <peak resident KiB>          after the start
//     switch | search | quit                             the commands
//     done <nanoseconds> <resident KiB> <peak resident KiB>
//
// "switch" clicks the other category's tab; "search" gives the search command with a term
// that no entry holds (F11: the window, the term, Return, the scan, the box that says so,
// answered).

#include <string>

namespace quillox::bench {

// The option that makes the benchmark program this process.
inline constexpr const char* kGuiChildOption = "--program-process";

int RunGuiChild(int argc, char** argv, const std::string& dir);

}  // namespace quillox::bench
