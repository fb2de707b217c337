// Loading the entry list of a category of 100,000 records (FileUPD of the main window, the
// program running headless on a temporary directory), against the plainest loop doing the
// same I/O: 100,000 reads of a 128-byte head at 1,724-byte steps through the file services.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "main/haupt.h"
#include "main/program.h"
#include "platform/files/posix_file_system.h"
#include "platform/headless/headless_backend.h"
#include "platform/nls/clock.h"
#include "platform/printer/recording_printer_device.h"
#include "shared/datensatz.h"

namespace {

using namespace quillox;
using platform::files::OpenMode;
using platform::files::Origin;

constexpr int kRecords = 100000;

// A temporary program directory with an order category of kRecords entries.
class Category {
public:
    // Writes the settings and the data before any timing starts. Both benchmarks build their
    // Category outside the timed loop, so this cost stays out of the results.
    Category()
        : dir_(std::filesystem::temp_directory_path() /
               ("quillox-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        std::ofstream(Path("MQQLOX.INI"), std::ios::binary)
            << "[TabsSection]\r\nTabAnzahl=1\r\nTabNr0=Bestellung\r\nBestell0=True\r\n";
        // The stream closes when the constructor ends, so the data is flushed before a benchmark
        // opens the file.
        std::ofstream data(Path("MQQ0.MQT"), std::ios::binary);
        for (int i = 0; i < kRecords; ++i) {
            TSatzPuffer satz{std::to_string(i % 4), "Res", "Artikel " + std::to_string(i), "2",
                             "Kunde " + std::to_string(i % 97), "Lieferant", "01.12.2026",
                             "", "", ""};
            data << KopfBytes(satz) << NotizFeld("Notiz\r\n") << SatzEnde;
        }
    }
    // The path is the same for each Category of this process, so two must not live at once: the
    // first one destroyed would take the other's files with it.
    ~Category() { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

// Gives the lower bound for BM_FileUPD: the same file services and the same record count, but no
// parsing and no list.
void BM_HeadReadLoop(benchmark::State& state) {
    Category category;
    platform::files::PosixFileSystem files;
    char kopf[KopfLaenge];
    for (auto _ : state) {
        // Opening and closing belong to the measured work, since they are inside the loop.
        const auto h = files.Open(category.Path("MQQ0.MQT"), OpenMode::ReadSharedCreate);
        for (int64_t r = 0; r < kRecords; ++r) {
            // Record r starts at r * SatzLaenge, so the last head is read at 99,999 * 1,724 =
            // 172,398,276. The 64-bit r keeps the product in 64 bits.
            files.Seek(h, r * SatzLaenge, Origin::Begin);
            // Keeps the compiler from dropping the result of the read as unused.
            benchmark::DoNotOptimize(files.Read(h, kopf, KopfLaenge));
        }
        files.Close(h);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_HeadReadLoop)->Unit(benchmark::kMillisecond);

void BM_FileUPD(benchmark::State& state) {
    Category category;
    platform::headless::HeadlessBackend backend;
    platform::files::PosixFileSystem files;
    platform::nls::FixedClock clock({2026, 12, 24, 9, 30, 0, 0});
    platform::printer::RecordingPrinterDevice printer;
    // Declared after the category and the services it is given, so it is destroyed before them and
    // the directory is removed last.
    TProgram program(TProgramEnvironment{backend, files, clock, printer,
                                         category.Path("quillox"), {}});
    // Without a started program there is no list to load, so the run is marked as failed and left
    // before the loop.
    if (!program.Start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    THaupt& haupt = *program.Haupt;
    for (auto _ : state) {
        haupt.FileUPD();
        benchmark::DoNotOptimize(haupt.ListBox1->Items().Count());
    }
    // Checked once after the loop: a load that stopped early would otherwise show up as a good
    // time.
    if (haupt.ListBox1->Items().Count() != kRecords) state.SkipWithError("wrong line count");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_FileUPD)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
