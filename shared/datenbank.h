#pragma once
// The data file of one category (`Datenbank`) as one object: it owns the file's name, the
// stamp the list was loaded at, the handle of an open record edit and the edit's state, and it
// does every step that several workstations rely on, in the one order that keeps them safe.
// The handlers keep their steps and call it; none of them touches a handle, an offset, a lock
// byte or a stamp. The lock bytes are in lock_bytes.h.
//
// The rules, each kept here for every operation:
//
// 1. Identity: after every open, and before anything is written, the handle is checked to be
//    the file the name names now (device and inode). When a delete elsewhere replaced the file
//    between the open and its first lock, the file is opened again and the step retried, so
//    nothing ever goes into a file that is no longer the category's.
// 2. Record lock: an existing record is written only under the lock on its end byte, taken
//    when its edit begins. Once the lock is granted the record is read again: when it is no
//    longer what the editors show, or it carries the delete mark, the edit has no lock and its
//    first change is refused.
// 3. Write guard: every write happens under the guard. An append counts the file's records
//    under it and writes at that count, so two appends never land on one record and none
//    leaves a hole; an append that could not be written whole is cut back to the old length.
// 4. Durability: a write is flushed to the disk before it counts as written; a failed flush
//    is a failed write.
// 5. Stamps: an own write takes the file's stamps just before and just after itself, inside
//    the guard; the remembered stamp follows the write only when it was the stamp before, so
//    a change made elsewhere stays due for a reload.
// 6. Delete: the file is held exclusively from the test until the compacted copy has taken
//    its place; nobody else can open it meanwhile. A move holds its source the same way before
//    it appends the copy, so it is done whole or not at all.
// 7. Categories: nothing is created or written in a category that the workstation's settings
//    may no longer hold (the owner's check, `SetCategoryCheck`); the settings dialog
//    removes a category's file under the delete's hold.
// 8. Leftovers: a delete removes the temporary files that an interrupted compaction of its
//    category left, and drops records an interrupted delete marked.
//
// Like the file services, nothing here throws; failures come back as results.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/files/file_system.h"
#include "shared/record_io.h"
#include "shared/satz_leser.h"

namespace quillox {

// The meaningful content of a record: its head as text (up to the first NUL) and its note (up
// to its first NUL). Two reads of an unchanged record give equal contents; the bytes after a
// NUL, which carry no meaning, do not count.
struct TSatzInhalt {
    bool Vorhanden = false;  // the file had the record (at least one byte of it)
    std::string Kopf;
    std::string Notiz;

    static TSatzInhalt Aus(const TSatzBytes& satz, bool vorhanden);
    // The content of a record as a save writes it: 128 head bytes and 1595 note bytes.
    static TSatzInhalt Geschrieben(const std::string& kopf, const std::string& notizFeld);
    bool operator==(const TSatzInhalt&) const = default;
};

// What an own write leaves: whether it was written whole and flushed, the record it went to,
// and the file's stamps just before and just after it, taken while nobody else could write.
struct TEigeneAenderung {
    bool Geschrieben = false;
    int64_t Satz = -1;
    platform::files::FileStamp Vorher;
    platform::files::FileStamp Nachher;
};

// One read-only pass over a data file, front to back through the sequential reader; the file
// is closed when the pass goes. A pass whose file could not be opened has no records; it failed
// when the file is there and could not be opened.
class TReadPass {
public:
    TReadPass() = default;
    TReadPass(platform::files::FileSystem& fs, platform::files::Handle h, int64_t ersterSatz);
    ~TReadPass();
    TReadPass(TReadPass&& other) noexcept;
    TReadPass& operator=(TReadPass&& other) noexcept;

    bool IsOpen() const { return h_ >= 0; }
    // A delete elsewhere held the file longer than the open waited: the file was not read.
    bool Busy() const { return busy_; }
    // The next record (see TSatzLeser); false at once when the file was not opened.
    bool Next() { return leser_ && leser_->Naechster(); }
    const TSatzLeser& Reader() const { return *leser_; }
    bool Failed() const { return failed_ || (leser_ && leser_->Fehlgeschlagen()); }
    // The records the file holds now, from its length (0 when it was not opened).
    int64_t RecordCount() const;

    static TReadPass Refused(bool belegt);
    // The file could not be opened for another reason than a delete's hold or its absence.
    static TReadPass Unreadable();

private:
    void Schliessen();

    platform::files::FileSystem* fs_ = nullptr;
    platform::files::Handle h_ = -1;
    std::unique_ptr<TSatzLeser> leser_;
    bool busy_ = false;
    bool failed_ = false;
};

class TDatenbank {
public:
    // `wartezeit`: the longest wait of a lock request, and of an open while a delete elsewhere
    // holds the file, in milliseconds (LockZeit).
    TDatenbank(platform::files::FileSystem& fs, int wartezeit);
    // Ends an open edit and gives up a hold, as the end of the process would.
    ~TDatenbank();
    TDatenbank(const TDatenbank&) = delete;
    TDatenbank& operator=(const TDatenbank&) = delete;

    // --- the file ---

    // Names the file: category `kategorie`'s data file `datei` and its compaction's temporary
    // file `tempDatei`. An open edit or hold ends first. The remembered stamp is kept until the
    // next load: a file that was never loaded counts as changed.
    void SetFile(int kategorie, std::string datei, std::string tempDatei);
    int Category() const { return category_; }
    const std::string& DataFileName() const { return file_; }
    // The owner's check whether its settings still hold category `kategorie` as it shows it;
    // asked before a data file is created and before anything is written. Without one, every
    // category is held.
    void SetCategoryCheck(std::function<bool(int kategorie)> pruefung);
    // Shown while an open waits for a delete elsewhere longer than `wartezeit` (true), and
    // when the wait ends (false).
    void SetWaitDisplay(std::function<void(bool wartet)> anzeige);

    // --- change detection ---

    // Whether the file's stamp differs from the one the list was loaded at (or an own write
    // brought it to): another workstation changed the file.
    bool ChangedElsewhere();
    // The last load did not read the whole file (a read failed): the next check finds a
    // change, until a load succeeds.
    void ReloadDue() { reloadDue_ = true; }
    const platform::files::FileStamp& DataFileAge() const { return DataFileAge_; }

    // --- reading ---

    // The list load: a pass over the whole file; the stamp taken before the open becomes the
    // remembered one. A missing file is created empty when the category is still held. While a
    // delete elsewhere holds the file, waits for it (with the wait display after `wartezeit`)
    // up to `langeWartezeit` ms; a pass that is still `Belegt` then leaves the remembered stamp
    // as it was, so the next check tries again.
    TReadPass Load(int langeWartezeit);
    // A read-only pass from record `ersterSatz` on over an existing file (the scans), waiting
    // like the load.
    TReadPass Read(int64_t ersterSatz, int langeWartezeit);
    // Record r as the file holds it now (open, read, close); not `Vorhanden` when the file or
    // the record is not there. `bytes`, when given, gets the record's bytes.
    TSatzInhalt Content(int64_t r, TSatzBytes* bytes = nullptr);
    // The number of records the file holds now, from its length; 0 for a missing file, and a
    // missing file of a held category is created (a copy's first count of its target).
    int64_t RecordCount();

    // --- the record edit ---

    bool RecordEditOpen() const { return RecordEditOpen_; }
    bool GotRecordLock() const { return GotRecordLock_; }
    bool EntryChanged() const { return EntryChanged_; }
    bool AppendMode() const { return kind_ == TKind::Append; }
    // The new record's index during an append edit.
    int64_t TargetRecordCount() const { return TargetRecordCount_; }
    // Whether the last edit or hold could not open the file for want of permission (the
    // file's or its directory's), rather than for a lock or a delete elsewhere.
    bool NoPermission() const;

    // Begins the edit of record r, which the editors show as `gezeigt`: opens the file for
    // writing and locks the record (rules 1 and 2). GotRecordLock tells whether the edit may
    // write; the edit is open either way.
    void BeginEdit(int64_t r, const TSatzInhalt& gezeigt);
    // Begins an append edit: opens the file for writing, takes the guard and locks the new
    // record's end byte at the file's real end (TargetRecordCount). `halten`: the append is
    // part of a move, and its locks stay held after the write until EndHeldAppend.
    void BeginAppend(bool halten = false);
    // A change of the entry in the editors: true when the edit holds its lock. A change without
    // the lock is refused: the file is closed, the edit stays open until it ends.
    bool Change();
    // Writes the edit's record (the head's 128 bytes and the note's 1595) under the guard and
    // flushes it (rules 1, 3, 4, 5). An append goes to TargetRecordCount and is cut back when it
    // was not written whole. The remembered stamp follows the own write as rule 5 says (not
    // for an append to another category's file, which is not the list's).
    TEigeneAenderung Write(const std::string& kopf, const std::string& notizFeld);
    // Ends the edit: releases the lock and closes the file. An append held for a move stays
    // held until EndHeldAppend.
    void EndEdit();
    // The end of a held append: kept (`behalten`) or cut back to the file's old length, then
    // the locks are released. False when the cut failed.
    bool EndHeldAppend(bool behalten);

    // --- delete, move and removal ---

    // The delete's test: the file held exclusively, nobody else has it open (rule 6). Waits up
    // to `wartezeit` for the others. True when held.
    bool Hold();
    bool Held() const { return hold_ >= 0; }
    // Under the hold: whether record r is still `gesehen`.
    bool RecordIs(int64_t r, const TSatzInhalt& gesehen);
    // Under the hold: marks record r, copies every unmarked record into a new temporary file
    // and puts it in the file's place in one step (rule 8 for leftovers). When anything fails,
    // the file keeps all its records: the marked one too, which the next delete drops, or with
    // `unmarkOnFailure` (a move, which must leave its entry where it was) as it was. The
    // stamps are those of the file before and of the compacted copy; the remembered stamp
    // stays (the list shows the file before the delete until it is loaded again, and the
    // compaction may also have dropped records marked earlier). The hold ends with it.
    TEigeneAenderung Remove(int64_t r, bool unmarkOnFailure = false);
    // Ends the hold without a change.
    void Release();
    // The remembered stamp after an own change that the list has not been loaded for (a
    // delete): rule 5.
    void AfterOwnChange(const TEigeneAenderung& aenderung);
    // The settings dialog's removal of the category: the file is held as for a delete and then
    // deleted, with the leftovers of its compactions, provided `nochEntfernen` (asked under the
    // hold) still says so. True when no file of the category is left; a missing file is
    // removed already.
    bool RemoveFile(const std::function<bool()>& nochEntfernen = {});

private:
    enum class TKind { None, Record, Append };

    // Opens the file in `mode` as its name names it now, waiting up to `warte` ms while a
    // delete elsewhere holds it (rule 1). Creates a missing file only for the modes that create
    // and only for a category that is held.
    platform::files::Handle Open(platform::files::OpenMode mode, int warte);
    // Whether the handle is still the file the name names; when not, it is opened again (mode
    // as before), the handle replaced, and false returned so that the step is retried.
    bool StillTheFile(platform::files::Handle& h, platform::files::OpenMode mode);
    bool CategoryHeld() const;
    void CloseWriteHandle();
    // The locks of a record edit and of an append, on the handle as its name names it.
    bool LockRecord(const TSatzInhalt& gezeigt);
    bool LockAppend();
    TEigeneAenderung WriteRecord(const std::string& kopf, const std::string& notizFeld);
    TEigeneAenderung WriteAppend(const std::string& kopf, const std::string& notizFeld);
    void ReleaseAppend();
    bool Mark(int64_t r, TSatzBytes& satz);
    void Unmark(int64_t r, const TSatzBytes& satz);
    bool CopyUnmarked(platform::files::Handle ziel);
    void RemoveLeftovers();

    platform::files::FileSystem& fs_;
    const int wartezeit_;
    int category_ = -1;
    std::string file_;
    std::string tempFile_;
    std::function<bool(int)> categoryCheck_;
    std::function<void(bool)> waitDisplay_;
    platform::files::FileStamp DataFileAge_;
    bool reloadDue_ = false;

    // The record edit.
    platform::files::Handle WriteHandle_ = -1;
    platform::files::Handle openError_ = 0;  // the failed open of the last edit or hold
    TKind kind_ = TKind::None;
    bool RecordEditOpen_ = false;
    bool GotRecordLock_ = false;
    bool EntryChanged_ = false;
    int64_t record_ = -1;  // the record a record edit locks
    TSatzInhalt gezeigt_;  // the record as the editors showed it when its edit began
    int64_t TargetRecordCount_ = 0;
    int64_t oldLength_ = 0;  // the file's length before an append
    bool holdAppend_ = false;
    bool appendHeld_ = false;  // a held append was written and waits for its end

    // The delete's hold.
    platform::files::Handle hold_ = -1;
};

// The same for a file that is no category's current one (the search and the selection scan
// other categories): a read-only pass over `datei` from record `ersterSatz` on.
TReadPass ReadDataFile(platform::files::FileSystem& fs, const std::string& datei,
                      int64_t ersterSatz, int wartezeit, int langeWartezeit);

}  // namespace quillox
