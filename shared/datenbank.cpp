#include "shared/datenbank.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>

#include "shared/datensatz.h"
#include "shared/lock_bytes.h"
#include "shared/schreibrecht.h"

namespace quillox {

using platform::files::FileStamp;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::kStale;
using platform::files::OpenMode;

namespace {

using Clock = std::chrono::steady_clock;

// How often a step is tried again on a file that a delete elsewhere replaced under it. Each
// replacement needs a whole delete elsewhere in between, so a few tries always suffice.
constexpr int kTries = 8;

constexpr auto kWaitStep = std::chrono::milliseconds(5);

bool Erzeugt(OpenMode mode) {
    return mode == OpenMode::ReadSharedCreate || mode == OpenMode::WriteSharedCreate;
}

// The same mode without creating a missing file. Writing always creates; its callers refuse
// before they open.
OpenMode OhneAnlegen(OpenMode mode) {
    return mode == OpenMode::ReadSharedCreate ? OpenMode::ReadShared : mode;
}

int64_t AnzahlAusLaenge(int64_t laenge) { return (laenge + SatzLaenge - 1) / SatzLaenge; }

// The stretch of bytes with `satz`, which lies right behind it, added.
std::string_view Verlaengert(std::string_view strecke, std::string_view satz) {
    if (strecke.empty()) return satz;
    return {strecke.data(), strecke.size() + satz.size()};
}

TSatzInhalt LeseInhalt(FileSystem& fs, Handle h, int64_t r, TSatzBytes& satz) {
    const bool vorhanden = LeseSatz(fs, h, r, satz) > 0;
    return TSatzInhalt::Aus(satz, vorhanden);
}

}  // namespace

TSatzInhalt TSatzInhalt::Aus(const TSatzBytes& satz, bool vorhanden) {
    if (!vorhanden) return {};
    return {true, KopfText(satz.Kopf), NotizText(satz.Notiz)};
}

TSatzInhalt TSatzInhalt::Geschrieben(const std::string& kopf, const std::string& notizFeld) {
    return {true, KopfText(kopf), NotizText(notizFeld)};
}

// --- a read-only pass ---

TReadPass::TReadPass(FileSystem& fs, Handle h, int64_t ersterSatz)
    : fs_(&fs), h_(h), leser_(std::make_unique<TSatzLeser>(fs, h, ersterSatz)) {}

TReadPass::~TReadPass() { Schliessen(); }

TReadPass::TReadPass(TReadPass&& other) noexcept { *this = std::move(other); }

TReadPass& TReadPass::operator=(TReadPass&& other) noexcept {
    if (this == &other) return *this;
    Schliessen();
    fs_ = other.fs_;
    h_ = other.h_;
    leser_ = std::move(other.leser_);
    busy_ = other.busy_;
    failed_ = other.failed_;
    other.h_ = -1;
    return *this;
}

int64_t TReadPass::RecordCount() const {
    if (h_ < 0) return 0;
    const int64_t laenge = fs_->Size(h_);
    return laenge < 0 ? 0 : AnzahlAusLaenge(laenge);
}

TReadPass TReadPass::Refused(bool belegt) {
    TReadPass lesung;
    lesung.busy_ = belegt;
    return lesung;
}

TReadPass TReadPass::Unreadable() {
    TReadPass lesung;
    lesung.failed_ = true;
    return lesung;
}

void TReadPass::Schliessen() {
    leser_.reset();
    if (h_ >= 0) fs_->Close(h_);
    h_ = -1;
}

// --- the data file ---

TDatenbank::TDatenbank(FileSystem& fs, int wartezeit) : fs_(fs), wartezeit_(wartezeit) {}

TDatenbank::~TDatenbank() {
    CloseWriteHandle();
    Release();
}

void TDatenbank::SetFile(int kategorie, std::string datei, std::string tempDatei) {
    if (kategorie == category_ && datei == file_) return;
    CloseWriteHandle();
    Release();
    RecordEditOpen_ = false;
    EntryChanged_ = false;
    kind_ = TKind::None;
    category_ = kategorie;
    file_ = std::move(datei);
    tempFile_ = std::move(tempDatei);
}

void TDatenbank::SetCategoryCheck(std::function<bool(int)> pruefung) {
    categoryCheck_ = std::move(pruefung);
}

void TDatenbank::SetWaitDisplay(std::function<void(bool)> anzeige) {
    waitDisplay_ = std::move(anzeige);
}

bool TDatenbank::CategoryHeld() const {
    return !categoryCheck_ || categoryCheck_(category_);
}

bool TDatenbank::ChangedElsewhere() {
    return reloadDue_ || fs_.Stamp(file_) != DataFileAge_;
}

// Each try opens by the name: a file that a delete elsewhere replaced between the open and
// the open's share lock is not the category's file any more, and is opened again.
Handle TDatenbank::Open(OpenMode mode, int warte) {
    const auto beginn = Clock::now();
    const auto grenze = beginn + std::chrono::milliseconds(warte);
    const auto anzeigeAb = beginn + std::chrono::milliseconds(wartezeit_);
    bool angezeigt = false;
    int versuche = 0;
    bool ersteVeraltet = true;
    Handle h = -1;
    for (;;) {
        OpenMode modus = mode;
        if (Erzeugt(mode) && !fs_.Stamp(file_).exists && !CategoryHeld()) {
            if (mode == OpenMode::WriteSharedCreate) {
                h = -ENOENT;
                break;
            }
            modus = OhneAnlegen(mode);
        }
        h = fs_.Open(file_, modus);
        if (h >= 0) {
            if (fs_.NamesOpenFile(file_, h)) break;
            fs_.Close(h);
            h = -ESTALE;
            if (++versuche < kTries) continue;
            break;
        }
        // On a network share the name may still lead to the file a delete elsewhere replaced
        // (stale): looked up again, it leads to the new one.
        if (h == kStale && ersteVeraltet) {
            ersteVeraltet = false;
            continue;
        }
        // Or, while another client puts the compacted copy in the file's place, to no file for
        // a moment: a file that is there right after is opened again.
        if (h == -ENOENT && ++versuche < kTries && fs_.Stamp(file_).exists) continue;
        const auto jetzt = Clock::now();
        if ((h != -EBUSY && h != kStale) || jetzt >= grenze) break;
        if (!angezeigt && jetzt >= anzeigeAb && waitDisplay_) {
            waitDisplay_(true);
            angezeigt = true;
        }
        std::this_thread::sleep_for(kWaitStep);
    }
    if (angezeigt) waitDisplay_(false);
    return h;
}

bool TDatenbank::StillTheFile(Handle& h, OpenMode mode) {
    if (fs_.NamesOpenFile(file_, h)) return true;
    fs_.Close(h);
    h = Open(mode, wartezeit_);
    return false;
}

// --- reading ---

TReadPass TDatenbank::Load(int langeWartezeit) {
    // Taken before the open: a change made while the list loads counts as one.
    FileStamp stempel = fs_.Stamp(file_);
    const Handle h = Open(OpenMode::ReadSharedCreate, langeWartezeit);
    reloadDue_ = h == -EBUSY;
    if (reloadDue_) return TReadPass::Refused(true);
    // A file that is there and cannot be opened (a failing device or share), or that was
    // there just before the open found none, was not read: the list it shows is not the
    // file's, and the next check loads it again.
    if (h < 0 && (h != -ENOENT || stempel.exists)) {
        reloadDue_ = true;
        return TReadPass::Unreadable();
    }
    // A file the open just created: its stamp, still before anything is read, is the one the
    // list shows.
    if (!stempel.exists) stempel = fs_.Stamp(file_);
    DataFileAge_ = stempel;
    if (h < 0) return TReadPass::Refused(false);
    return TReadPass(fs_, h, 0);
}

TReadPass TDatenbank::Read(int64_t ersterSatz, int langeWartezeit) {
    const Handle h = Open(OpenMode::ReadShared, langeWartezeit);
    if (h < 0) return TReadPass::Refused(h == -EBUSY);
    return TReadPass(fs_, h, ersterSatz);
}

// What this machine kept of the record is dropped first, so that the read has what the last
// writer wrote, also through another client of a network share. A handle that turns out stale
// (the file was replaced after the open) is opened again once: the name names the new file.
TSatzInhalt TDatenbank::Content(int64_t r, TSatzBytes* bytes) {
    TSatzBytes satz;
    TSatzInhalt inhalt;
    for (int versuch = 0; versuch < 2; ++versuch) {
        const Handle h = Open(OpenMode::ReadShared, wartezeit_);
        if (h < 0) break;
        fs_.DropCache(h, r * SatzLaenge, SatzLaenge);
        const int64_t gelesen = LeseSatz(fs_, h, r, satz);
        fs_.Close(h);
        if (gelesen == kStale) continue;
        inhalt = TSatzInhalt::Aus(satz, gelesen > 0);
        break;
    }
    if (bytes) *bytes = inhalt.Vorhanden ? std::move(satz) : TSatzBytes{};
    return inhalt;
}

int64_t TDatenbank::RecordCount() {
    const Handle h = Open(OpenMode::ReadSharedCreate, wartezeit_);
    if (h < 0) return 0;
    const int64_t laenge = fs_.Size(h);
    fs_.Close(h);
    return laenge < 0 ? 0 : AnzahlAusLaenge(laenge);
}

// --- the record edit ---

void TDatenbank::BeginEdit(int64_t r, const TSatzInhalt& gezeigt) {
    CloseWriteHandle();
    kind_ = TKind::Record;
    record_ = r;
    gezeigt_ = gezeigt;
    EntryChanged_ = false;
    WriteHandle_ = Open(OpenMode::WriteSharedCreate, wartezeit_);
    openError_ = std::min(WriteHandle_, 0);
    GotRecordLock_ = WriteHandle_ >= 0 && LockRecord(gezeigt);
    RecordEditOpen_ = true;
}

bool TDatenbank::LockRecord(const TSatzInhalt& gezeigt) {
    for (int versuch = 0; versuch < kTries; ++versuch) {
        if (!fs_.Lock(WriteHandle_, LockByte(record_), EndeLaenge, wartezeit_)) return false;
        if (!StillTheFile(WriteHandle_, OpenMode::WriteSharedCreate)) {
            if (WriteHandle_ < 0) return false;
            continue;
        }
        // The lock may have come after a wait, or the change came within the same stamp step:
        // the editors may show an older version than the file now holds. A record that a
        // delete marked, or that the read does not find (past the end, or unreadable), is no
        // entry. Nothing typed on such a copy may be written.
        TSatzBytes bytes;
        const TSatzInhalt jetzt = Content(record_, &bytes);
        if (jetzt.Vorhanden && jetzt == gezeigt && !IstLoeschMarkiert(bytes.Kopf)) return true;
        fs_.Unlock(WriteHandle_, LockByte(record_), EndeLaenge);
        return false;
    }
    return false;
}

void TDatenbank::BeginAppend(bool halten) {
    CloseWriteHandle();
    openError_ = 0;
    kind_ = TKind::Append;
    holdAppend_ = halten;
    EntryChanged_ = false;
    GotRecordLock_ = false;
    if (CategoryHeld()) {
        WriteHandle_ = Open(OpenMode::WriteSharedCreate, wartezeit_);
        openError_ = std::min(WriteHandle_, 0);
        GotRecordLock_ = WriteHandle_ >= 0 && LockAppend();
    }
    RecordEditOpen_ = true;
}

// The new record's place is the file's real end, counted under the write guard, which stays
// held until the record was written: no other append and no delete comes between.
bool TDatenbank::LockAppend() {
    for (int versuch = 0; versuch < kTries; ++versuch) {
        if (!fs_.Lock(WriteHandle_, kWriteGuard, 1, wartezeit_)) return false;
        if (!StillTheFile(WriteHandle_, OpenMode::WriteSharedCreate)) {
            if (WriteHandle_ < 0) return false;
            continue;
        }
        oldLength_ = fs_.Size(WriteHandle_);
        if (oldLength_ < 0) break;
        TargetRecordCount_ = AnzahlAusLaenge(oldLength_);
        if (fs_.Lock(WriteHandle_, LockByte(TargetRecordCount_), EndeLaenge, wartezeit_)) {
            return true;
        }
        break;
    }
    if (WriteHandle_ >= 0) fs_.Unlock(WriteHandle_, kWriteGuard, 1);
    return false;
}

bool TDatenbank::NoPermission() const { return OhneSchreibrecht(openError_); }

bool TDatenbank::Change() {
    EntryChanged_ = true;
    if (GotRecordLock_) return true;
    EntryChanged_ = false;
    CloseWriteHandle();
    return false;
}

TEigeneAenderung TDatenbank::Write(const std::string& kopf, const std::string& notizFeld) {
    if (!GotRecordLock_ || WriteHandle_ < 0 || !CategoryHeld()) return {};
    if (kind_ == TKind::Append) return WriteAppend(kopf, notizFeld);
    return WriteRecord(kopf, notizFeld);
}

TEigeneAenderung TDatenbank::WriteRecord(const std::string& kopf, const std::string& notizFeld) {
    TEigeneAenderung aenderung;
    if (!fs_.Lock(WriteHandle_, kWriteGuard, 1, wartezeit_)) return aenderung;
    // The share lock of the open keeps a delete elsewhere out while the edit runs, so the name
    // still names the file. Where a file system broke that, the edit is begun again on the file
    // the name names now, and written only when that file holds the entry as it was shown.
    if (!fs_.NamesOpenFile(file_, WriteHandle_)) {
        fs_.Unlock(WriteHandle_, kWriteGuard, 1);
        fs_.Close(WriteHandle_);
        WriteHandle_ = Open(OpenMode::WriteSharedCreate, wartezeit_);
        GotRecordLock_ = WriteHandle_ >= 0 && LockRecord(gezeigt_);
        if (!GotRecordLock_ || !fs_.Lock(WriteHandle_, kWriteGuard, 1, wartezeit_)) {
            return aenderung;
        }
    }
    aenderung.Satz = record_;
    aenderung.Vorher = fs_.Stamp(file_);
    aenderung.Geschrieben =
        SchreibeSatz(fs_, WriteHandle_, record_, kopf, notizFeld) && fs_.Flush(WriteHandle_);
    aenderung.Nachher = fs_.Stamp(file_);
    fs_.Unlock(WriteHandle_, kWriteGuard, 1);
    if (aenderung.Geschrieben) AfterOwnChange(aenderung);
    return aenderung;
}

// Inside the guard that BeginAppend took. A record that did not reach the disk whole is
// cut off again, so the file never keeps a piece of it.
TEigeneAenderung TDatenbank::WriteAppend(const std::string& kopf,
                                             const std::string& notizFeld) {
    TEigeneAenderung aenderung;
    aenderung.Satz = TargetRecordCount_;
    aenderung.Vorher = fs_.Stamp(file_);
    aenderung.Geschrieben = fs_.NamesOpenFile(file_, WriteHandle_) &&
                            SchreibeSatz(fs_, WriteHandle_, TargetRecordCount_, kopf, notizFeld) &&
                            fs_.Flush(WriteHandle_);
    if (!aenderung.Geschrieben && fs_.Truncate(WriteHandle_, oldLength_)) {
        fs_.Flush(WriteHandle_);
    }
    aenderung.Nachher = fs_.Stamp(file_);
    appendHeld_ = aenderung.Geschrieben && holdAppend_;
    if (!appendHeld_) ReleaseAppend();
    if (aenderung.Geschrieben) AfterOwnChange(aenderung);
    return aenderung;
}

void TDatenbank::ReleaseAppend() {
    if (WriteHandle_ < 0) return;
    fs_.Unlock(WriteHandle_, LockByte(TargetRecordCount_), EndeLaenge);
    fs_.Unlock(WriteHandle_, kWriteGuard, 1);
}

void TDatenbank::EndEdit() {
    EntryChanged_ = false;
    RecordEditOpen_ = false;
    if (appendHeld_) return;
    CloseWriteHandle();
    kind_ = TKind::None;
}

bool TDatenbank::EndHeldAppend(bool behalten) {
    if (!appendHeld_) return true;
    appendHeld_ = false;
    bool ok = true;
    if (!behalten) {
        ok = fs_.Truncate(WriteHandle_, oldLength_) && fs_.Flush(WriteHandle_);
    }
    CloseWriteHandle();
    kind_ = TKind::None;
    return ok;
}

// The close releases the locks as well, so a failed release does not matter.
void TDatenbank::CloseWriteHandle() {
    appendHeld_ = false;
    if (WriteHandle_ < 0) return;
    if (kind_ == TKind::Record) fs_.Unlock(WriteHandle_, LockByte(record_), EndeLaenge);
    if (kind_ == TKind::Append) ReleaseAppend();
    fs_.Close(WriteHandle_);
    WriteHandle_ = -1;
}

void TDatenbank::AfterOwnChange(const TEigeneAenderung& aenderung) {
    if (DataFileAge_ == aenderung.Vorher) DataFileAge_ = aenderung.Nachher;
}

// --- delete, move and removal ---

bool TDatenbank::Hold() {
    Release();
    const auto grenze = Clock::now() + std::chrono::milliseconds(wartezeit_);
    for (int versuche = 0; versuche < kTries;) {
        hold_ = fs_.Open(file_, OpenMode::WriteExclusive);
        openError_ = std::min(hold_, 0);
        if (hold_ == -EBUSY && Clock::now() < grenze) {
            std::this_thread::sleep_for(kWaitStep);
            continue;
        }
        if (hold_ < 0) break;
        if (fs_.NamesOpenFile(file_, hold_)) {
            if (!fs_.Lock(hold_, 0, kDeleteRange, wartezeit_)) break;
            // Everything the delete reads comes from the file as the others left it, not from
            // pages this machine kept of it.
            fs_.DropCache(hold_, 0, 0);
            return true;
        }
        // A delete elsewhere replaced the file between the open and its hold.
        fs_.Close(hold_);
        ++versuche;
    }
    Release();
    return false;
}

bool TDatenbank::RecordIs(int64_t r, const TSatzInhalt& gesehen) {
    TSatzBytes satz;
    return hold_ >= 0 && LeseInhalt(fs_, hold_, r, satz) == gesehen;
}

bool TDatenbank::Mark(int64_t r, TSatzBytes& satz) {
    if (LeseSatz(fs_, hold_, r, satz) <= 0) return false;
    std::string kopf = satz.Kopf;
    kopf.resize(KopfLaenge, ' ');
    const std::string marke = LoeschMarke();
    kopf.replace(0, marke.size(), marke);
    return SchreibeSatz(fs_, hold_, r, kopf, NotizFeld(NotizText(satz.Notiz)));
}

// The record as it was before its mark, so that a delete that could not finish leaves the
// entry as the user saw it.
void TDatenbank::Unmark(int64_t r, const TSatzBytes& satz) {
    std::string kopf = satz.Kopf;
    kopf.resize(KopfLaenge, ' ');
    std::string notiz = satz.Notiz;
    notiz.resize(NotizLaenge, '\0');
    if (SchreibeSatz(fs_, hold_, r, kopf, notiz)) fs_.Flush(hold_);
}

// Copies the records to `ziel`, leaving out the marked ones: each stretch of unmarked records
// that lie one after another in the reader's block goes out in one write, straight from the
// block. An incomplete last record is copied as read. A failed read is a failure, not the end:
// the copy would lack every record behind it.
bool TDatenbank::CopyUnmarked(Handle ziel) {
    TSatzLeser leser(fs_, hold_);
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

// Under the hold nobody else compacts this category, so every temporary file of its
// compaction is one that an interrupted delete left behind.
void TDatenbank::RemoveLeftovers() {
    for (const std::string& rest : fs_.List(tempFile_ + ".")) fs_.Delete(rest);
}

TEigeneAenderung TDatenbank::Remove(int64_t r, bool unmarkOnFailure) {
    TEigeneAenderung aenderung;
    if (hold_ < 0) return aenderung;
    aenderung.Satz = r;
    aenderung.Vorher = fs_.Stamp(file_);
    RemoveLeftovers();
    TSatzBytes satz;
    if (!Mark(r, satz)) {
        Release();
        return aenderung;
    }
    std::string temp;
    const Handle ziel = fs_.CreateTemporary(tempFile_ + ".", temp);
    bool kopiert = ziel >= 0 && CopyUnmarked(ziel) && fs_.Flush(ziel);
    if (ziel >= 0) fs_.Close(ziel);
    // The copy's stamp stays the file's once it has taken its place; taken now, before anybody
    // else can open it.
    if (kopiert) aenderung.Nachher = fs_.Stamp(temp);
    aenderung.Geschrieben = kopiert && fs_.Replace(temp, file_);
    if (!aenderung.Geschrieben) {
        if (ziel >= 0) fs_.Delete(temp);
        if (unmarkOnFailure) Unmark(r, satz);
    }
    Release();
    return aenderung;
}

void TDatenbank::Release() {
    if (hold_ < 0) return;
    fs_.Unlock(hold_, 0, kDeleteRange);
    fs_.Close(hold_);
    hold_ = -1;
}

bool TDatenbank::RemoveFile(const std::function<bool()>& nochEntfernen) {
    if (!fs_.Stamp(file_).exists) return true;
    if (!Hold()) return false;
    if (nochEntfernen && !nochEntfernen()) {
        Release();
        return false;
    }
    RemoveLeftovers();
    const bool entfernt = fs_.Delete(file_);
    Release();
    return entfernt;
}

TReadPass ReadDataFile(FileSystem& fs, const std::string& datei, int64_t ersterSatz,
                      int wartezeit, int langeWartezeit) {
    TDatenbank datenbank(fs, wartezeit);
    datenbank.SetFile(-1, datei, "");
    return datenbank.Read(ersterSatz, langeWartezeit);
}

}  // namespace quillox
