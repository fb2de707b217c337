#include "shared/satz_leser.h"

#include <algorithm>
#include <cstring>

#include "shared/datensatz.h"

namespace quillox {

using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::kStale;
using platform::files::Origin;

TSatzLeser::TSatzLeser(FileSystem& fs, Handle h, int64_t ersterSatz, int64_t blockLaenge)
    : fs_(fs),
      h_(h),
      naechster_(ersterSatz),
      block_(std::max<int64_t>(blockLaenge, SatzLaenge)),
      blockStart_(ersterSatz * SatzLaenge) {
    // A scan shows what the file holds now, also what another client of a network share wrote
    // since this machine last read it.
    if (h_ >= 0) fs_.DropCache(h_, blockStart_, 0);
}

bool TSatzLeser::Naechster() {
    const int64_t start = naechster_ * SatzLaenge;
    // A record the block does not hold whole: the file may hold more of it by now.
    if (!NaechsterImBlock() && !fehler_) Nachlesen(start);
    const int64_t vorhanden = blockStart_ + gefuellt_ - start;
    if (vorhanden <= 0) return false;
    // A failed read may have cut the record short; it is no incomplete last record.
    if (vorhanden < SatzLaenge && fehler_) return false;
    const int64_t laenge = std::min<int64_t>(vorhanden, SatzLaenge);
    satz_ = std::string_view(block_.Data() + (start - blockStart_),
                             static_cast<std::size_t>(laenge));
    index_ = naechster_++;
    return true;
}

bool TSatzLeser::NaechsterImBlock() const {
    return naechster_ * SatzLaenge + SatzLaenge <= blockStart_ + gefuellt_;
}

std::string_view TSatzLeser::Kopf() const { return satz_.substr(0, KopfLaenge); }

std::string_view TSatzLeser::Notiz() const {
    if (satz_.size() <= KopfLaenge) return {};
    return satz_.substr(KopfLaenge, NotizLaenge);
}

void TSatzLeser::Nachlesen(int64_t start) {
    // Without a block nothing can be read: that is a failure, not the end of the file.
    if (block_.Size() == 0) {
        fehler_ = true;
        return;
    }
    const int64_t rest = std::max<int64_t>(0, blockStart_ + gefuellt_ - start);
    if (rest > 0) std::memmove(block_.Data(), block_.Data() + (start - blockStart_), rest);
    blockStart_ = start;
    gefuellt_ = rest;
    // The file's length as it is now bounds the read: a file that says it is shorter than it
    // reads (or reads without end) is read only as far as its length.
    const int64_t laenge = fs_.Size(h_);
    const int64_t position =
        laenge < 0 ? laenge : fs_.Seek(h_, blockStart_ + gefuellt_, Origin::Begin);
    if (position < 0) {
        fehler_ = true;
        veraltet_ = position == kStale;
        return;
    }
    const int64_t ziel = std::clamp<int64_t>(laenge - blockStart_, gefuellt_, block_.Size());
    while (gefuellt_ < ziel) {
        const int64_t gelesen = fs_.Read(h_, block_.Data() + gefuellt_, ziel - gefuellt_);
        if (gelesen < 0) {
            fehler_ = true;
            veraltet_ = gelesen == kStale;
        }
        if (gelesen <= 0) return;
        gefuellt_ += gelesen;
    }
}

}  // namespace quillox
