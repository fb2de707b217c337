#pragma once
// What the windows of settings/ and reports/ take from the program, declared below them so
// that they never reach into main/: the application object, the file services, the printer
// object, the data directory and the waits of the data files. The program object
// (main/program.cpp) fills it and hands it to each window it creates; the main window's unit
// holds the data directory and the load wait, which the context names.

#include <string>

namespace platform::files {
class FileSystem;
}
namespace platform::forms {
class TApplication;
}
namespace platform::printer {
class TPrinter;
}

namespace quillox {

struct TWindowContext {
    // The longest wait of a lock request, in milliseconds.
    static constexpr int LockZeit = 1000;

    platform::forms::TApplication& Application;
    platform::files::FileSystem& Files;
    platform::printer::TPrinter& Printer;
    // The program directory with its trailing "/", where the data files are: set by the start
    // sequence.
    const std::string& ProgPfad;
    // The longest wait of a list load or a scan for a delete elsewhere that holds the file
    // (the wait box shows after LockZeit).
    const int& LoadWait;
};

}  // namespace quillox
