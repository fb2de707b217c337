#pragma once
// What the program runs on: the back end that draws it, the file services, the clock of
// today's date, the printer device, the program directory and the command line. The real
// program passes the desktop's; a test passes the headless ones and a directory of its own.

#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/forms/backend.h"
#include "platform/nls/clock.h"
#include "platform/printer/printer_device.h"

namespace quillox {

struct TProgramEnvironment {
    platform::forms::Backend& backend;
    platform::files::FileSystem& files;
    const platform::nls::Clock& clock;
    platform::printer::PrinterDevice& printer;
    // The program directory, where every file of the program lives, with its trailing "/":
    // the data directory the program was told, or the directory of the program file.
    std::string programDirectory;
    // The words of the command line after the program's name.
    std::vector<std::string> arguments;
};

}  // namespace quillox
