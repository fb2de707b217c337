#pragma once
// The sequential reader of a data file, which the scans share (the list load, the search, the
// selection and the compaction): it reads the file from one record on in large blocks and
// hands out one record after another, as reading each record on its own (LeseKopf, LeseSatz)
// would give it:
//
// - a record is there when the file holds at least one byte of it; an incomplete last record
//   comes with the bytes the file holds (a head shorter than its columns, a short note);
// - the scan ends where a record would begin at or past the end of the file. Each read goes
//   no further than the file's length as the file gives it at that moment, so a file that
//   reads without end is still read only as far as its length. A file that grows under the
//   scan is read on: the reader asks the file again before it ends, so records appended
//   meanwhile are handed out as well; a file that shrinks ends where it now ends;
// - the records are read from the file as it is when the scan begins, not from pages this
//   machine kept of it (DropCache), so that a scan through one client of a network share
//   sees what another client wrote;
// - a record is the bytes that the reads gave, even when another workstation rewrote it later;
// - a length, positioning or read that failed ends the scan after the last whole record read before
//   it (`Fehlgeschlagen` then tells it from the end of the file): the list, the search and the
//   selection take it for the end, the compaction for a failure.
//
// Memory is one block, whatever the file's length; without room for it the scan ends as after a
// failed read. Like the file services, nothing throws.

#include <cstdint>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/files/read_block.h"

namespace quillox {

class TSatzLeser {
public:
    // The most one read asks for.
    static constexpr int64_t kBlockLaenge = int64_t{1} << 20;

    // Reads through `h`, a handle that may read, from record `ersterSatz` on. `blockLaenge`
    // is taken as at least one record's length.
    TSatzLeser(platform::files::FileSystem& fs, platform::files::Handle h,
               int64_t ersterSatz = 0, int64_t blockLaenge = kBlockLaenge);

    // Moves to the next record; false at the end of the file or after a failed read.
    bool Naechster();
    // Whether the scan ended because positioning or reading failed.
    bool Fehlgeschlagen() const { return fehler_; }
    // Whether that failure was a stale handle (kStale).
    bool Veraltet() const { return veraltet_; }
    // Whether the block holds the next record whole. Naechster then reads nothing, and the
    // records handed out since the last read stay where they are, one after another, so that
    // a copy can write them in one piece.
    bool NaechsterImBlock() const;

    // The record that Naechster gave last, valid until its next call: its index, its bytes
    // (SatzLaenge, fewer for an incomplete last record), its head (at most KopfLaenge bytes)
    // and its note (at most NotizLaenge bytes, those behind the head).
    int64_t Index() const { return index_; }
    std::string_view Satz() const { return satz_; }
    std::string_view Kopf() const;
    std::string_view Notiz() const;

private:
    // Keeps the bytes from `start` on that the block still holds, moved to its front, and
    // fills the rest of the block from the file.
    void Nachlesen(int64_t start);

    platform::files::FileSystem& fs_;
    platform::files::Handle h_;
    int64_t naechster_;            // the index of the record Naechster gives next
    int64_t index_ = -1;           // the index of the record given last
    std::string_view satz_;        // its bytes, in the block
    platform::files::ReadBlock block_;
    int64_t blockStart_;           // the file position of the block's first byte
    int64_t gefuellt_ = 0;         // the bytes the block holds
    bool fehler_ = false;
    bool veraltet_ = false;
};

}  // namespace quillox
