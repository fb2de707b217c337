// Fuzz target of the settings reader: any bytes as the shared settings file, read through
// the ini-file class from a file of a temporary directory, which is removed after each
// input. Whatever the file holds, the counts stay within the tables and the intervals stay
// positive.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz_check.h"
#include "platform/files/posix_file_system.h"
#include "shared/einstellungen.h"

using namespace quillox;

namespace {

// The directory of this process's settings file; it exists only while one input is read.
std::filesystem::path Verzeichnis() {
    return std::filesystem::temp_directory_path() /
           ("quillox-fuzz-" + std::to_string(::getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path dir = Verzeichnis();
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "MQQLOX.INI").string();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::files::PosixFileSystem fs;
    // The tables are large: one reader's copy lives on the heap, as the program's does.
    auto e = std::make_unique<TEinstellungen>();
    LeseEinstellungen(fs, path, *e);
    FUZZ_CHECK(e->TabAnzahl >= 0 && e->TabAnzahl <= kMaxTabs);
    FUZZ_CHECK(e->LieferAnzahl >= 0 && e->LieferAnzahl <= kMaxLieferanten);
    FUZZ_CHECK(e->AutoSaveZeit > 0 && e->AutoUPDZeit > 0);
    const int zeilen = DropDownLines(e->LieferAnzahl);
    FUZZ_CHECK(zeilen >= 0 && zeilen <= 23);
    std::filesystem::remove_all(dir);
    return 0;
}
