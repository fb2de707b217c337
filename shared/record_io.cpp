#include "shared/record_io.h"

#include "shared/datensatz.h"

namespace quillox {

namespace {

using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::Origin;

// Reads up to n bytes into `out`, which keeps the bytes read; the read's result.
int64_t LeseTeil(FileSystem& fs, Handle h, int64_t n, std::string& out) {
    out.assign(static_cast<std::size_t>(n), '\0');
    const int64_t gelesen = fs.Read(h, out.data(), n);
    // A negative result must not reach the cast, where it would become a huge size.
    out.resize(gelesen > 0 ? static_cast<std::size_t>(gelesen) : 0);
    return gelesen;
}

}  // namespace

int64_t LeseKopf(FileSystem& fs, Handle h, int64_t r, std::string& kopf) {
    kopf.clear();
    const int64_t stelle = fs.Seek(h, r * SatzLaenge, Origin::Begin);
    if (stelle < 0) return stelle;
    return LeseTeil(fs, h, KopfLaenge, kopf);
}

int64_t LeseSatz(FileSystem& fs, Handle h, int64_t r, TSatzBytes& satz) {
    satz.Notiz.clear();
    const int64_t gelesen = LeseKopf(fs, h, r, satz.Kopf);
    if (gelesen <= 0) return gelesen;
    // A note that could not be read makes the whole read fail: a record of its head alone
    // would be written back without its note by whoever writes from it (a delete's mark and
    // the restore after a failed compaction).
    const int64_t notiz = LeseTeil(fs, h, NotizLaenge, satz.Notiz);
    if (notiz < 0) {
        satz.Kopf.clear();
        satz.Notiz.clear();
        return notiz;
    }
    char ende = 0;
    fs.Read(h, &ende, EndeLaenge);
    return gelesen;
}

bool SchreibeSatz(FileSystem& fs, Handle h, int64_t r, const std::string& kopf,
                  const std::string& notizFeld) {
    // Checked before anything is written: 128 + 1595 + 1 bytes make exactly 1724, and a longer
    // record would run into the next one.
    if (kopf.size() != KopfLaenge || notizFeld.size() != NotizLaenge) return false;
    if (fs.Seek(h, r * SatzLaenge, Origin::Begin) < 0) return false;
    return SchreibeBytes(fs, h, kopf + notizFeld + SatzEnde);
}

bool SchreibeBytes(FileSystem& fs, Handle h, std::string_view bytes) {
    if (bytes.empty()) return true;
    const auto n = static_cast<int64_t>(bytes.size());
    return fs.Write(h, bytes.data(), n) == n;
}

}  // namespace quillox
