// The program file: the program on the desktop, working on the files of the data directory
// it is told, or of its own directory.

#include <unistd.h>

#include <QApplication>
#include <climits>
#include <cstdlib>
#include <filesystem>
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

// The program directory with its trailing "/": the data directory that the launcher names in
// QUILLOX_DATA (a relative one taken from the current directory, once, at the start), else
// the directory of the program file. The program runs from where it is installed, never from
// a directory that others may write.
std::string ProgramDirectory() {
    const char* data = std::getenv("QUILLOX_DATA");
    if (data == nullptr || *data == '\0') {
        const std::string file = ProgramFile();
        return file.substr(0, file.rfind('/') + 1);
    }
    std::error_code error;
    std::string directory = std::filesystem::absolute(data, error).string();
    if (error) directory = data;
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory == "/" ? directory : directory + "/";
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
    quillox::TProgram program({backend, files, clock, printer, ProgramDirectory(),
                               Arguments(argc, argv)});
    backend.SetApplication(program.Application);
    return program.ProgMain();
}
