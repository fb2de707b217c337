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
//   meanwhile are handed out as well; a file that shrinks ends where it ended when the
//   reader read there;
// - the records are read from the file as it is when the scan begins, not from pages this
//   machine kept of it (DropCache), so that a scan through one client of a network share
//   sees what another client wrote;
// - a record is the bytes that the reads gave, even when another workstation rewrote it later;
// - a length, positioning or read that failed ends the scan after the last whole record read before
//   it (`Fehlgeschlagen` then tells it from the end of the file): the list, the search and the
//   selection take it for the end, the compaction for a failure.
//
// Reading ahead: when a read filled the whole block, the file goes on behind it, and the next
// block is read on a second thread while the records of this one are handed out (the kernel's
// copy and the work on the records then take place at the same time). Its reads are the ones
// the reader would make when it came to them, only earlier: a file that changes under the scan
// gives the bytes it held when they were read, up to one block ahead of the record handed out.
// A block read ahead that holds no whole record more is read again when it is needed, so that a
// file that grew meanwhile is read on.
//
// Memory is one block, or two while reading ahead, whatever the file's length; without room for
// the first the scan ends as after a failed read, without room for the second it reads without
// reading ahead. Like the file services, nothing throws.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/files/read_ahead.h"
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
    bool Fehlgeschlagen() const { return block_->fehler; }
    // Whether that failure was a stale handle (kStale).
    bool Veraltet() const { return block_->veraltet; }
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
    // A block and the piece of the file it holds.
    struct TBlock {
        explicit TBlock(int64_t laenge) : bytes(laenge) {}
        platform::files::ReadBlock bytes;
        int64_t start = 0;      // the file position of its first byte
        int64_t gefuellt = 0;   // the bytes it holds
        bool fehler = false;    // the read that filled it failed (or it has no room)
        bool veraltet = false;  // with a stale handle
    };

    // Brings the record at `start` into the current block: from the block read ahead, or read
    // now; then, when the block is full, has the next one read ahead.
    void Nachlesen(int64_t start);
    // Fills `ziel` with the piece of the file from `start` on: first the `restLaenge` bytes at
    // `rest` that a block already holds of it, then what the file gives.
    void Fuellen(TBlock& ziel, const char* rest, int64_t restLaenge, int64_t start);
    // Starts the read of the block behind the current one on the second thread.
    void Vorauslesen();

    platform::files::FileSystem& fs_;
    platform::files::Handle h_;
    int64_t naechster_;            // the index of the record Naechster gives next
    int64_t index_ = -1;           // the index of the record given last
    std::string_view satz_;        // its bytes, in the current block
    std::unique_ptr<TBlock> block_;    // the block whose records are handed out
    std::unique_ptr<TBlock> voraus_;   // the block read ahead, made at the first read ahead
    bool ohneVoraus_ = false;          // no room or no thread for reading ahead
    // Last, so that it ends first: it waits for a read ahead still running into voraus_.
    platform::files::ReadAhead vorleser_;
};

}  // namespace quillox
