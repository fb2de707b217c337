#pragma once
// A program directory in the temporary directory for the scan benchmarks: two order
// categories of the same number of entries, and the program started on it on the headless
// back end with a scripted user, as a test runs it. One directory exists at a time (a category
// of 1,000,000 entries is 1.7 GB); asking for another size removes the one before.

#include <memory>
#include <string>

#include "main/haupt.h"
#include "main/program.h"
#include "platform/files/posix_file_system.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/scripted_user.h"
#include "platform/nls/clock.h"
#include "platform/printer/recording_printer_device.h"

namespace quillox::bench {

// Writes into `dir` the settings file of two order categories and the data files of
// categories 0 and 1, `records` entries each (none for 0).
void WriteProgramFiles(const std::string& dir, int records);

class BenchDirectory {
public:
    // Writes the settings file and the data files of categories 0 and 1, `records` each.
    explicit BenchDirectory(int records);
    ~BenchDirectory();
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    int Records() const { return records_; }
    std::string Path(const std::string& name) const;
    std::string DataFile(int category) const;
    // Appends entry i to a category's data file.
    void Append(int category, int i) const;

    // The program started on the directory, its list showing category 0.
    TProgram& Program() { return *program_; }
    THaupt& Haupt() { return *program_->Haupt; }
    platform::headless::ScriptedUser& User() { return *user_; }
    platform::headless::HeadlessBackend& Backend() { return backend_; }
    // What the scripted user reported since the last call ("" when nothing went wrong).
    std::string TakeFailure();

private:
    std::string dir_;
    int records_;
    platform::headless::HeadlessBackend backend_;
    platform::files::PosixFileSystem files_;
    platform::nls::FixedClock clock_{{2026, 12, 24, 9, 30, 0, 0}};
    platform::printer::RecordingPrinterDevice printer_;
    std::unique_ptr<TProgram> program_;
    std::unique_ptr<platform::headless::ScriptedUser> user_;
    std::string failure_;
};

// The directory of this size, made when it is not the one there.
BenchDirectory& DirectoryOf(int records);
// Removes the directory there.
void RemoveDirectory();

}  // namespace quillox::bench
