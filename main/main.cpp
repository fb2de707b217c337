// The program file: the program on the desktop, working on the files of its own directory.

#include <unistd.h>

#include <QApplication>
#include <climits>
#include <string>
#include <vector>

#include "main/program.h"
#include "platform/files/posix_file_system.h"
#include "platform/nls/clock.h"
#include "platform/nls/cp850.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printer_device.h"

namespace {

// The full path of the program file, whatever the current directory.
std::string ProgramFile() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return std::string(path, static_cast<size_t>(n));
}

// The command line words after the program name, as code page 850 texts (a word that code
// page 850 cannot hold is passed on as it is).
std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        words.push_back(platform::nls::Utf8ToCp850(word).value_or(word));
    }
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);  // takes Qt's own options off the command line
    platform::qt::QtBackend backend;
    platform::files::PosixFileSystem files;
    platform::nls::SystemClock clock;
    platform::qt::QtPrinterDevice printer;
    quillox::TProgram program({backend, files, clock, printer, ProgramFile(),
                               Arguments(argc, argv)});
    backend.SetApplication(program.Application);
    return program.ProgMain();
}
