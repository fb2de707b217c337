#include "shared/datenbank.h"

#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>

#include "shared/datensatz.h"
#include "shared/satz_leser.h"

namespace quillox {

using platform::files::FileStamp;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::kStale;
using platform::files::OpenMode;

namespace {

// The write guard's byte: far beyond every record and every record lock, just below the byte
// the file services keep for their share modes.
constexpr int64_t kSchreibWache = (int64_t{1} << 62) - 1;

// The range the delete's test locks through its exclusive handle (the first 5,800 records):
// the exclusive open is what keeps every other workstation out of the whole file.
constexpr int64_t kLoeschBereich = 10'000'000;

// The stretch of bytes with `satz`, which lies right behind it, added.
std::string_view Verlaengert(std::string_view strecke, std::string_view satz) {
    if (strecke.empty()) return satz;
    return {strecke.data(), strecke.size() + satz.size()};
}

}  // namespace

TSatzInhalt TSatzInhalt::Aus(const TSatzBytes& satz, bool vorhanden) {
    if (!vorhanden) return {};
    return {true, KopfText(satz.Kopf), NotizText(satz.Notiz)};
}

TSatzInhalt TSatzInhalt::Geschrieben(const std::string& kopf, const std::string& notizFeld) {
    return {true, KopfText(kopf), NotizText(notizFeld)};
}

int64_t LeseSatzVomServer(FileSystem& fs, Handle h, int64_t r, TSatzBytes& satz) {
    fs.DropCache(h, r * SatzLaenge, SatzLaenge);
    return LeseSatz(fs, h, r, satz);
}

TSatzInhalt LeseInhalt(FileSystem& fs, Handle h, int64_t r) {
    TSatzBytes satz;
    const bool vorhanden = LeseSatzVomServer(fs, h, r, satz) > 0;
    return TSatzInhalt::Aus(satz, vorhanden);
}

Handle OeffneDatenbank(FileSystem& fs, const std::string& datei, OpenMode mode, int wartezeit) {
    using Clock = std::chrono::steady_clock;
    const auto grenze = Clock::now() + std::chrono::milliseconds(wartezeit);
    bool ersteVeraltet = true;
    for (;;) {
        const Handle h = fs.Open(datei, mode);
        // The name still led to the file a delete elsewhere replaced; looked up again, it
        // leads to the new one.
        if (h == kStale && ersteVeraltet) {
            ersteVeraltet = false;
            continue;
        }
        const bool warten = h == -EBUSY || h == kStale;
        if (!warten || Clock::now() >= grenze) return h;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TSatzInhalt LeseInhalt(FileSystem& fs, const std::string& datei, int64_t r, int wartezeit) {
    // A handle whose file a delete elsewhere replaced after the open: the name names the new
    // file, which is read instead.
    for (int versuch = 0; versuch < 2; ++versuch) {
        const Handle h = OeffneDatenbank(fs, datei, OpenMode::ReadShared, wartezeit);
        if (h < 0) return {};
        TSatzBytes satz;
        const int64_t gelesen = LeseSatzVomServer(fs, h, r, satz);
        fs.Close(h);
        if (gelesen != kStale) return TSatzInhalt::Aus(satz, gelesen > 0);
    }
    return {};
}

int64_t Satzanzahl(FileSystem& fs, Handle h) {
    const int64_t laenge = fs.Size(h);
    if (laenge < 0) return -1;
    return (laenge + SatzLaenge - 1) / SatzLaenge;
}

int64_t SperrByte(int64_t r) { return r * SatzLaenge + (SatzLaenge - EndeLaenge); }

bool SperreSatz(FileSystem& fs, Handle h, int64_t r, int wartezeit) {
    return h >= 0 && fs.Lock(h, SperrByte(r), EndeLaenge, wartezeit);
}

void EntsperreSatz(FileSystem& fs, Handle h, int64_t r) {
    if (h >= 0) fs.Unlock(h, SperrByte(r), EndeLaenge);
}

bool SchreibWacheNehmen(FileSystem& fs, Handle h, int wartezeit) {
    return h >= 0 && fs.Lock(h, kSchreibWache, 1, wartezeit);
}

void SchreibWacheFreigeben(FileSystem& fs, Handle h) {
    if (h >= 0) fs.Unlock(h, kSchreibWache, 1);
}

int64_t AnhangBeginnen(FileSystem& fs, Handle h, int wartezeit) {
    if (!SchreibWacheNehmen(fs, h, wartezeit)) return -1;
    const int64_t anzahl = Satzanzahl(fs, h);
    if (anzahl < 0) SchreibWacheFreigeben(fs, h);
    return anzahl;
}

TEigeneAenderung SchreibeEigenenSatz(FileSystem& fs, Handle h, const std::string& datei, int64_t r,
                                     const std::string& kopf, const std::string& notizFeld,
                                     int wartezeit) {
    TEigeneAenderung aenderung;
    if (!SchreibWacheNehmen(fs, h, wartezeit)) return aenderung;
    aenderung.Vorher = fs.Stamp(datei);
    // On the disk (the server's, on a network share) before the guard lets anybody else count
    // or read the file; a record whose flush failed may not be there.
    aenderung.Geschrieben = SchreibeSatz(fs, h, r, kopf, notizFeld) && fs.Flush(h);
    aenderung.Nachher = fs.Stamp(datei);
    SchreibWacheFreigeben(fs, h);
    return aenderung;
}

void NachEigenerAenderung(FileStamp& gemerkt, const TEigeneAenderung& aenderung) {
    if (gemerkt == aenderung.Vorher) gemerkt = aenderung.Nachher;
}

// --- the delete ---

TLoeschung::TLoeschung(FileSystem& fs, std::string datei, std::string tempPrefix)
    : fs_(fs), datei_(std::move(datei)), tempPrefix_(std::move(tempPrefix)) {}

TLoeschung::~TLoeschung() { Schliessen(); }

bool TLoeschung::Test(int wartezeit) {
    Schliessen();
    h_ = fs_.Open(datei_, OpenMode::WriteExclusive);
    if (h_ < 0) return false;
    if (!fs_.Lock(h_, 0, kLoeschBereich, wartezeit)) {
        Schliessen();
        return false;
    }
    // Everything the delete reads (the test of the record, the compaction) comes from the file
    // as the others left it, not from pages this machine kept of it.
    fs_.DropCache(h_, 0, 0);
    return true;
}

bool TLoeschung::SatzIst(int64_t r, const TSatzInhalt& gesehen) {
    return h_ >= 0 && LeseInhalt(fs_, h_, r) == gesehen;
}

bool TLoeschung::Markieren(int64_t r) {
    TSatzBytes satz;
    if (LeseSatz(fs_, h_, r, satz) <= 0) return false;
    std::string kopf = satz.Kopf;
    kopf.resize(KopfLaenge, ' ');
    const std::string marke = LoeschMarke();
    kopf.replace(0, marke.size(), marke);
    return SchreibeSatz(fs_, h_, r, kopf, NotizFeld(NotizText(satz.Notiz)));
}

// Copies the records to `ziel`, leaving out the marked ones: each stretch of unmarked records
// that lie one after another in the reader's block goes out in one write, straight from the
// block. An incomplete last record is copied as read. A failed read is a failure, not the end:
// the copy would lack every record behind it.
bool TLoeschung::KopiereUnmarkierte(Handle ziel) {
    TSatzLeser leser(fs_, h_);
    std::string_view strecke;
    while (leser.Naechster()) {
        if (IstLoeschMarkiert(leser.Kopf())) {
            if (!SchreibeBytes(fs_, ziel, strecke)) return false;
            strecke = {};
        } else {
            strecke = Verlaengert(strecke, leser.Satz());
        }
        // The next read moves the block's bytes: the stretch goes out before it.
        if (!leser.NaechsterImBlock()) {
            if (!SchreibeBytes(fs_, ziel, strecke)) return false;
            strecke = {};
        }
    }
    return !leser.Fehlgeschlagen();
}

TEigeneAenderung TLoeschung::Entfernen(int64_t r) {
    TEigeneAenderung aenderung;
    if (h_ < 0) return aenderung;
    aenderung.Vorher = fs_.Stamp(datei_);
    if (!Markieren(r)) return aenderung;

    std::string temp;
    const Handle ziel = fs_.CreateTemporary(tempPrefix_, temp);
    if (ziel < 0) return aenderung;
    const bool kopiert = KopiereUnmarkierte(ziel) && fs_.Flush(ziel);
    fs_.Close(ziel);
    // The copy's stamp stays the file's once it has taken its place; taken now, before anybody
    // else can open it.
    aenderung.Nachher = fs_.Stamp(temp);
    if (kopiert && fs_.Replace(temp, datei_)) {
        aenderung.Geschrieben = true;
        return aenderung;
    }
    fs_.Delete(temp);
    return aenderung;
}

void TLoeschung::Schliessen() {
    if (h_ < 0) return;
    fs_.Unlock(h_, 0, kLoeschBereich);
    fs_.Close(h_);
    h_ = -1;
}

}  // namespace quillox
