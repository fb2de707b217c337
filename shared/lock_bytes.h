#pragma once
// The bytes of a data file that the workstations lock, all in one place. Every lock is an
// exclusive lock on a byte range of the data file, also beyond its end:
//
//     0 ............................ records ............................ 2^62-1   2^62
//     | record r's end byte: r * SatzLaenge + SatzLaenge - 1 (LockByte) |  guard  | share
//     | the delete's range: bytes 0 to 9,999,999 (kDeleteRange)         |
//
// - The record lock covers the end byte of the record being edited.
// - The write guard (kWriteGuard) is held around every write into the file: an append counts
//   the records and writes the new one inside it, so two appends never land on one record.
// - The delete's range is locked through its exclusive handle; the exclusive open itself is
//   what keeps every other workstation out of the whole file.
// - The byte 2^62 belongs to the file services: their emulated share modes (an exclusive
//   open fails while anybody else has the file open). No lock of the program reaches it.

#include <cstdint>

#include "shared/datensatz.h"

namespace quillox {

// The write guard's byte: far beyond every record and every record lock, just below the byte
// the file services keep for their share modes.
inline constexpr int64_t kWriteGuard = (int64_t{1} << 62) - 1;

// The range the delete's test locks through its exclusive handle (the first 5,800 records).
inline constexpr int64_t kDeleteRange = 10'000'000;

// The byte the lock of record r covers: its end byte.
constexpr int64_t LockByte(int64_t r) { return r * SatzLaenge + (SatzLaenge - EndeLaenge); }

}  // namespace quillox
