#include "shared/datenbank.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include "shared/datensatz.h"

namespace quillox {

using platform::files::FileStamp;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::OpenMode;

namespace {

// The write guard's byte: far beyond every record and every record lock, just below the byte
// the file services keep for their share modes.
constexpr int64_t kSchreibWache = (int64_t{1} << 62) - 1;

// The range the delete's test locks: every byte a data file's records can reach.
constexpr int64_t kLoeschBereich = 10'000'000;

// Reads up to n bytes into `teil`; the read's result (0 at the end, -1 on failure).
int64_t LeseTeil(FileSystem& fs, Handle h, int64_t n, std::string& teil) {
    teil.assign(static_cast<std::size_t>(n), '\0');
    const int64_t gelesen = fs.Read(h, teil.data(), n);
    teil.resize(gelesen > 0 ? static_cast<std::size_t>(gelesen) : 0);
    return gelesen;
}

bool SchreibeTeil(FileSystem& fs, Handle h, const std::string& teil) {
    if (teil.empty()) return true;
    const auto n = static_cast<int64_t>(teil.size());
    return fs.Write(h, teil.data(), n) == n;
}

}  // namespace

TSatzInhalt TSatzInhalt::Aus(const TSatzBytes& satz, bool vorhanden) {
    if (!vorhanden) return {};
    return {true, KopfText(satz.Kopf), NotizText(satz.Notiz)};
}

TSatzInhalt TSatzInhalt::Geschrieben(const std::string& kopf, const std::string& notizFeld) {
    return {true, KopfText(kopf), NotizText(notizFeld)};
}

TSatzInhalt LeseInhalt(FileSystem& fs, Handle h, int64_t r) {
    TSatzBytes satz;
    const bool vorhanden = LeseSatz(fs, h, r, satz) > 0;
    return TSatzInhalt::Aus(satz, vorhanden);
}

Handle OeffneDatenbank(FileSystem& fs, const std::string& datei, OpenMode mode, int wartezeit) {
    using Clock = std::chrono::steady_clock;
    const auto grenze = Clock::now() + std::chrono::milliseconds(wartezeit);
    for (;;) {
        const Handle h = fs.Open(datei, mode);
        if (h != -EBUSY || Clock::now() >= grenze) return h;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TSatzInhalt LeseInhalt(FileSystem& fs, const std::string& datei, int64_t r, int wartezeit) {
    const Handle h = OeffneDatenbank(fs, datei, OpenMode::ReadShared, wartezeit);
    if (h < 0) return {};
    TSatzInhalt inhalt = LeseInhalt(fs, h, r);
    fs.Close(h);
    return inhalt;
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
    aenderung.Geschrieben = SchreibeSatz(fs, h, r, kopf, notizFeld);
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
    if (fs_.Lock(h_, 0, kLoeschBereich, wartezeit)) return true;
    Schliessen();
    return false;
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

// Streams the records to `ziel`, one at a time, leaving out the marked ones; an incomplete
// last record is copied as read. A failed read is a failure, not the end: the copy would lack
// every record behind it.
bool TLoeschung::KopiereUnmarkierte(Handle ziel) {
    if (fs_.Seek(h_, 0, platform::files::Origin::Begin) < 0) return false;
    std::string kopf;
    std::string notiz;
    std::string ende;
    for (;;) {
        const int64_t gelesen = LeseTeil(fs_, h_, KopfLaenge, kopf);
        if (gelesen == 0) return true;
        if (gelesen < 0) return false;
        if (LeseTeil(fs_, h_, NotizLaenge, notiz) < 0) return false;
        if (LeseTeil(fs_, h_, EndeLaenge, ende) < 0) return false;
        if (IstLoeschMarkiert(kopf)) continue;
        if (!SchreibeTeil(fs_, ziel, kopf) || !SchreibeTeil(fs_, ziel, notiz) ||
            !SchreibeTeil(fs_, ziel, ende)) {
            return false;
        }
    }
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
