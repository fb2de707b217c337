// Fuzz target of the settings reader: any bytes as the shared settings file, read through
// the ini-file class from a file of a temporary directory. Whatever the file holds, the counts
// stay within the tables and the intervals stay positive.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz_check.h"
#include "platform/files/posix_file_system.h"
#include "shared/einstellungen.h"

using namespace quillox;

namespace {

// The directory of this process's settings file; removed when the process ends normally.
const std::filesystem::path& Verzeichnis() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("quillox-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] { std::filesystem::remove_all(Verzeichnis()); });
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = (Verzeichnis() / "MQQLOX.INI").string();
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
    return 0;
}
