/*
 * Builds the on-disk data and the running program that the scan benchmarks work on.
 * WriteProgramFiles writes a settings file and, for a nonzero count, two data files with identical
 * contents made from RecordBytes. BenchDirectory writes them first, then starts the program on
 * them with a scripted user whose complaints gather in one string until TakeFailure fetches it.
 * DirectoryOf keeps a single such object for the process and reuses it while the record count
 * stays the same.
 */
#include "bench_directory.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shared/datensatz.h"

namespace quillox::bench {

namespace {

const char* const kLieferanten[] = {"Marrowquist", "Bauer", "Zeta", "Werkzeug Huber"};

// Entry i: an order in one of the four statuses with a note of three lines.
std::string RecordBytes(int i) {
    const std::string n = std::to_string(i);
    TSatzPuffer satz{std::to_string(i % 4), "   ", "Artikel " + n + " Schraube M8",
                     std::to_string(1 + i % 50), "Kunde " + std::to_string(i % 997),
                     kLieferanten[i % 4], "01.12.2026", "02.12.2026", "03.12.2026", ""};
    const std::string notiz = "Bestellt am Telefon, Auftrag " + n +
                              "\r\nLieferung an das Lager Nord, Tor 3\r\n"
                              "Rechnung folgt mit der Lieferung\r\n";
    return KopfBytes(satz) + NotizFeld(notiz) + SatzEnde;
}

void WriteCategory(const std::string& path, int records) {
    std::ofstream out(path, std::ios::binary);
    std::string block;
    for (int i = 0; i < records; ++i) {
        block += RecordBytes(i);
        // Records gather until the block reaches 1 MiB, which keeps memory flat and writes few;
        // the write after the loop takes the remainder.
        if (block.size() < (std::size_t{1} << 20)) continue;
        out << block;
        block.clear();
    }
    out << block;
}

std::unique_ptr<BenchDirectory> gDirectory;

}  // namespace

void WriteProgramFiles(const std::string& dir, int records) {
    std::filesystem::create_directories(dir);
    const auto path = [&](const std::string& name) {
        return (std::filesystem::path(dir) / name).string();
    };
    std::ofstream(path("MQQLOX.INI"), std::ios::binary)
        << "[TabsSection]\r\nTabAnzahl=2\r\nTabNr0=Bestellung\r\nBestell0=True\r\n"
           "TabNr1=Lager\r\nBestell1=True\r\n"
           "[LieferSection]\r\nLieferAnzahl=4\r\nLieferant0=Marrowquist\r\nLieferant1=Bauer\r\n"
           "Lieferant2=Zeta\r\nLieferant3=Werkzeug Huber\r\n";
    if (records == 0) return;
    WriteCategory(path("MQQ0.MQT"), records);
    WriteCategory(path("MQQ1.MQT"), records);
}

BenchDirectory::BenchDirectory(int records)
    : dir_((std::filesystem::temp_directory_path() /
            ("quillox-bench-" + std::to_string(::getpid())))
               .string()),
      records_(records) {
    std::filesystem::remove_all(dir_);
    WriteProgramFiles(dir_, records);

    // Path("") yields the directory with a trailing separator.
    program_ = std::make_unique<TProgram>(
        TProgramEnvironment{backend_, files_, clock_, printer_, Path(""), {}});
    user_ = std::make_unique<platform::headless::ScriptedUser>(
        program_->Application, backend_,
        [this](const std::string& what) { failure_ += what + "\n"; });
    if (!program_->Start()) failure_ += "the program did not start\n";
}

BenchDirectory::~BenchDirectory() {
    // The scripted user was built on the program's Application, so it goes first; the files go
    // last, once the program is gone.
    user_.reset();
    program_.reset();
    std::filesystem::remove_all(dir_);
}

std::string BenchDirectory::Path(const std::string& name) const {
    return (std::filesystem::path(dir_) / name).string();
}

std::string BenchDirectory::DataFile(int category) const {
    return Path("MQQ" + std::to_string(category) + ".MQT");
}

void BenchDirectory::Append(int category, int i) const {
    std::ofstream(DataFile(category), std::ios::binary | std::ios::app) << RecordBytes(i);
}

std::string BenchDirectory::TakeFailure() {
    std::string failure;
    failure.swap(failure_);
    return failure;
}

BenchDirectory& DirectoryOf(int records) {
    if (gDirectory && gDirectory->Records() == records) return *gDirectory;
    // The directory name depends on the process id alone. The old object must go first, or its
    // destructor would delete the new one's files.
    gDirectory.reset();
    gDirectory = std::make_unique<BenchDirectory>(records);
    return *gDirectory;
}

void RemoveDirectory() { gDirectory.reset(); }

}  // namespace quillox::bench
