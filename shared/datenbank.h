#pragma once
// The data-file protocol: what every workstation relies on about a category's data file,
// in one place.
//
// - A record being edited is protected by the lock on its end byte (`SperreSatz`), held by the
//   workstation that edits it from the moment the editor is entered until it is left.
// - Every write into a data file happens under the write guard, a lock on a reserved byte far
//   beyond any record (`SchreibWacheNehmen`). An append counts the file's real records and writes
//   the new one inside the guard, so two appends never land on the same record and none leaves a
//   hole. The stamps an own write takes just before and just after itself are taken inside the
//   guard as well, so nobody else's write can hide between them (`NachEigenerAenderung`).
// - A delete holds the file exclusively from its test until the compacted copy has taken the
//   file's place (`TLoeschung`): nobody else can open the file in the meantime, so their saves
//   and adds fail visibly instead of going into a file that is about to be replaced.
// - A command acts on the entry the user saw: before it changes a record it reads the record
//   again and compares it with what was shown (`TSatzInhalt`).
//
// Like the file services, nothing here throws; failures come back as results.

#include <cstdint>
#include <string>

#include "platform/files/file_system.h"
#include "shared/record_io.h"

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

// Opens a data file; while another workstation holds it for a delete, tries again for up to
// `wartezeit` ms, as for a record lock (a compaction takes moments, not longer). So too when
// the name still led to the file a delete elsewhere replaced (kStale, on a network share).
platform::files::Handle OeffneDatenbank(platform::files::FileSystem& fs, const std::string& datei,
                                        platform::files::OpenMode mode, int wartezeit);

// Reads record r through a handle that may read, as the file holds it now: what this machine
// kept of the record's bytes is dropped first (DropCache), so that after a lock the read has
// what the lock's last holder wrote, also through another client of a network share. Returns
// what LeseSatz returns (kStale for a handle whose file was replaced).
int64_t LeseSatzVomServer(platform::files::FileSystem& fs, platform::files::Handle h, int64_t r,
                          TSatzBytes& satz);
// The content of record r read so; a record the file does not have is not `Vorhanden`.
TSatzInhalt LeseInhalt(platform::files::FileSystem& fs, platform::files::Handle h, int64_t r);
// The same through an open of its own (reading, sharing allowed, existing file only, waiting
// up to `wartezeit` ms for a delete elsewhere). A handle that turns out stale is opened again
// once: the name names the new file.
TSatzInhalt LeseInhalt(platform::files::FileSystem& fs, const std::string& datei, int64_t r,
                       int wartezeit);

// The number of records of a file: its length divided by the record length, rounded up (an
// incomplete last record counts). -1 when the length cannot be had.
int64_t Satzanzahl(platform::files::FileSystem& fs, platform::files::Handle h);

// The byte the lock of record r covers: its end byte.
int64_t SperrByte(int64_t r);
// Locks record r's end byte through a handle open for writing, waiting up to `wartezeit` ms.
bool SperreSatz(platform::files::FileSystem& fs, platform::files::Handle h, int64_t r,
                int wartezeit);
void EntsperreSatz(platform::files::FileSystem& fs, platform::files::Handle h, int64_t r);

// The write guard. Taking it again through the same handle changes nothing; releasing it once
// ends it.
bool SchreibWacheNehmen(platform::files::FileSystem& fs, platform::files::Handle h,
                        int wartezeit);
void SchreibWacheFreigeben(platform::files::FileSystem& fs, platform::files::Handle h);

// Begins an append through a handle open for writing: takes the write guard and gives the
// number of records the file holds, which is the new record's index. The guard stays held
// until the record was written (`SchreibeEigenenSatz`) or the append is given up. -1 when the
// guard could not be had within `wartezeit` ms or the length is unknown (nothing is held then).
int64_t AnhangBeginnen(platform::files::FileSystem& fs, platform::files::Handle h,
                       int wartezeit);

// What an own write leaves: whether it wrote the whole record, and the file's stamps just
// before and just after it, taken while nobody else could write.
struct TEigeneAenderung {
    bool Geschrieben = false;
    platform::files::FileStamp Vorher;
    platform::files::FileStamp Nachher;
};

// Writes record r inside the write guard (taken here when not held already, and released at
// the end): the stamp, the write, its flush (Flush: on the disk, on a network share on the
// server's, before the guard lets anybody else in), the stamp again. Not `Geschrieben` when
// the write or its flush failed.
TEigeneAenderung SchreibeEigenenSatz(platform::files::FileSystem& fs, platform::files::Handle h,
                                     const std::string& datei, int64_t r, const std::string& kopf,
                                     const std::string& notizFeld, int wartezeit);

// The remembered stamp of a file after an own change: it becomes the stamp after the change
// only when it was the stamp before it. When the file had changed elsewhere first, the
// remembered stamp stays as it was, so the reload that change asks for is still due.
void NachEigenerAenderung(platform::files::FileStamp& gemerkt, const TEigeneAenderung& aenderung);

// A delete: the data file held exclusively from the test until the compacted copy has taken
// its place. Closing (or the destructor) lets the others in again.
class TLoeschung {
public:
    TLoeschung(platform::files::FileSystem& fs, std::string datei, std::string tempPrefix);
    ~TLoeschung();
    TLoeschung(const TLoeschung&) = delete;
    TLoeschung& operator=(const TLoeschung&) = delete;

    // The exclusive test: an open that denies the others reading and writing, and the lock
    // over the record range through it, waiting up to `wartezeit` ms. Passes when nobody else
    // has the file open; the file then stays held, and what this machine kept of it is
    // dropped, so that the delete reads what the others wrote.
    bool Test(int wartezeit);
    // Whether record r is still the one the user saw.
    bool SatzIst(int64_t r, const TSatzInhalt& gesehen);
    // Marks record r as deleted, copies every unmarked record into a new temporary file and
    // puts the copy in the file's place in one step. When anything fails, the data file keeps
    // all its records (the marked one included, which the next delete drops) and no
    // temporary file is left. The stamps are those of the file before the delete and of the
    // compacted copy.
    TEigeneAenderung Entfernen(int64_t r);
    void Schliessen();

private:
    bool Markieren(int64_t r);
    bool KopiereUnmarkierte(platform::files::Handle ziel);

    platform::files::FileSystem& fs_;
    std::string datei_;
    std::string tempPrefix_;
    platform::files::Handle h_ = -1;
};

}  // namespace quillox
