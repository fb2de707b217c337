#pragma once
// Reading and writing one record of a data file through the file services. Record r starts at
// byte r * SatzLaenge. Like the file services, nothing here throws.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace quillox {

// The bytes of one record as the file held them: fewer than their lengths at the end of an
// incomplete last record.
struct TSatzBytes {
    std::string Kopf;
    std::string Notiz;
};

// Reads the head of record r into `kopf` (the bytes read, at most KopfLaenge). Returns the
// number of bytes read: 0 or less at or past the end of the file, or when positioning or
// reading failed (`kopf` is then empty; kStale when the handle's file was replaced).
int64_t LeseKopf(platform::files::FileSystem& fs, platform::files::Handle h, int64_t r,
                 std::string& kopf);

// Reads record r whole: head, note and end byte. Returns what the head read returned; the
// note holds the bytes that followed it (fewer at the end of the file). A note whose read
// failed fails the whole read: the result is that failure, head and note are empty.
int64_t LeseSatz(platform::files::FileSystem& fs, platform::files::Handle h, int64_t r,
                 TSatzBytes& satz);

// Writes record r: positions at r * SatzLaenge, then writes the head, the note field and the
// end mark "@" in one write, so that another workstation (or a program killed in the middle)
// never leaves a record whose head is new and whose note is old. `kopf` must hold KopfLaenge
// bytes and `notizFeld` NotizLaenge bytes (KopfBytes and NotizFeld build them). True when the
// whole record was written; false when the positioning failed or the write failed or was short.
bool SchreibeSatz(platform::files::FileSystem& fs, platform::files::Handle h, int64_t r,
                  const std::string& kopf, const std::string& notizFeld);

// Writes all of `bytes` at the handle's position; true when every byte was written.
bool SchreibeBytes(platform::files::FileSystem& fs, platform::files::Handle h,
                   std::string_view bytes);

}  // namespace quillox
