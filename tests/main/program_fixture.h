#pragma once
// A whole program in a fresh directory on the headless back end: the files of the directory,
// a clock that tests set, a printer that records, and a scripted user. A test writes the files
// it needs, starts the program and acts as the user. A second workstation is a second open
// of the same files through `disk`.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "main/haupt.h"
#include "main/program.h"
#include "main/tab_fenst_unit.h"
#include "reports/sel_fenst_unit.h"
#include "reports/su_fenst_unit.h"
#include "settings/setup_unit.h"
#include "shared/datenbank.h"
#include "platform/files/faulty_file_system.h"
#include "platform/files/posix_file_system.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/scripted_user.h"
#include "platform/nls/clock.h"
#include "platform/nls/cp850.h"
#include "platform/printer/recording_printer_device.h"

namespace quillox::testing {

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        dir = std::filesystem::temp_directory_path() /
              ("quillox-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ProgramTest() override {
        user.reset();
        program.reset();
        std::filesystem::remove_all(dir);
    }

    // Builds the program with these command line words; Start() runs it up to the loop.
    TProgram& Build(std::vector<std::string> arguments = {}) {
        program = std::make_unique<TProgram>(TProgramEnvironment{
            backend, onFaultyDisk ? static_cast<platform::files::FileSystem&>(faults) : disk,
            clock, printer, dir.string() + "/", std::move(arguments)});
        user = std::make_unique<platform::headless::ScriptedUser>(
            program->Application, backend,
            [](const std::string& what) { ADD_FAILURE() << "scripted user: " << what; });
        return *program;
    }
    // Builds and starts the program; the start sequence has run when it returns.
    TProgram& Start(std::vector<std::string> arguments = {}) {
        Build(std::move(arguments));
        EXPECT_TRUE(program->Start()) << "the program ended during its start";
        return *program;
    }
    THaupt& Haupt() { return *program->Haupt; }

    // --- the files of the program directory (raw bytes) ---
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
    // Whether another workstation could hold the file for a delete now: nobody else, the
    // program included, has it open.
    bool OpenNowhereElse(const std::string& name) {
        platform::files::PosixFileSystem elsewhere;
        TDatenbank datei(elsewhere, 0);
        datei.SetFile(0, Path(name), Path("Temp.TMP"));
        return datei.Hold();
    }

    // A UTF-8 test text in code page 850.
    static std::string Cp(const std::string& utf8) {
        return platform::nls::Utf8ToCp850(utf8).value();
    }

    std::filesystem::path dir;
    platform::headless::HeadlessBackend backend;
    platform::files::PosixFileSystem disk;
    // Set before Build: the program's files go through `faults`, where the test arms them.
    bool onFaultyDisk = false;
    platform::files::FaultyFileSystem faults{disk};
    platform::nls::FixedClock clock{{2026, 12, 24, 9, 30, 0, 0}};
    platform::printer::RecordingPrinterDevice printer;
    std::unique_ptr<TProgram> program;
    std::unique_ptr<platform::headless::ScriptedUser> user;

private:
    static inline int counter_ = 0;
};

}  // namespace quillox::testing
