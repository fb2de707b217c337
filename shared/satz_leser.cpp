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
      block_(std::make_unique<TBlock>(std::max<int64_t>(blockLaenge, SatzLaenge))) {
    block_->start = ersterSatz * SatzLaenge;
    // A scan shows what the file holds now, also what another client of a network share wrote
    // since this machine last read it.
    if (h_ >= 0) fs_.DropCache(h_, block_->start, 0);
}

bool TSatzLeser::Naechster() {
    const int64_t start = naechster_ * SatzLaenge;
    // A record the block does not hold whole: the file may hold more of it by now.
    if (!NaechsterImBlock() && !block_->fehler) Nachlesen(start);
    const int64_t vorhanden = block_->start + block_->gefuellt - start;
    if (vorhanden <= 0) return false;
    // A failed read may have cut the record short; it is no incomplete last record.
    if (vorhanden < SatzLaenge && block_->fehler) return false;
    const int64_t laenge = std::min<int64_t>(vorhanden, SatzLaenge);
    satz_ = std::string_view(block_->bytes.Data() + (start - block_->start),
                             static_cast<std::size_t>(laenge));
    index_ = naechster_++;
    return true;
}

bool TSatzLeser::NaechsterImBlock() const {
    return naechster_ * SatzLaenge + SatzLaenge <= block_->start + block_->gefuellt;
}

std::string_view TSatzLeser::Kopf() const { return satz_.substr(0, KopfLaenge); }

std::string_view TSatzLeser::Notiz() const {
    if (satz_.size() <= KopfLaenge) return {};
    return satz_.substr(KopfLaenge, NotizLaenge);
}

void TSatzLeser::Nachlesen(int64_t start) {
    // Without a block nothing can be read: that is a failure, not the end of the file.
    if (block_->bytes.Size() == 0) {
        block_->fehler = true;
        return;
    }
    if (vorleser_.Running()) {
        vorleser_.Wait();
        if (voraus_->start == start) std::swap(block_, voraus_);
    }
    // The block read ahead may end before the record: the file is asked again now.
    if (block_->start != start || (!NaechsterImBlock() && !block_->fehler)) {
        const int64_t ende = block_->start + block_->gefuellt;
        const int64_t rest = std::max<int64_t>(0, ende - start);
        Fuellen(*block_, block_->bytes.Data() + (start - block_->start), rest, start);
    }
    if (!block_->fehler && block_->gefuellt == block_->bytes.Size()) Vorauslesen();
}

void TSatzLeser::Fuellen(TBlock& ziel, const char* rest, int64_t restLaenge, int64_t start) {
    if (restLaenge > 0) std::memmove(ziel.bytes.Data(), rest, static_cast<size_t>(restLaenge));
    ziel.start = start;
    ziel.gefuellt = restLaenge;
    ziel.fehler = false;
    ziel.veraltet = false;
    // The file's length as it is now bounds the read: a file that says it is shorter than it
    // reads (or reads without end) is read only as far as its length.
    const int64_t laenge = fs_.Size(h_);
    const int64_t position =
        laenge < 0 ? laenge : fs_.Seek(h_, ziel.start + ziel.gefuellt, Origin::Begin);
    if (position < 0) {
        ziel.fehler = true;
        ziel.veraltet = position == kStale;
        return;
    }
    const int64_t bis = std::clamp<int64_t>(laenge - ziel.start, ziel.gefuellt, ziel.bytes.Size());
    while (ziel.gefuellt < bis) {
        const int64_t gelesen = fs_.Read(h_, ziel.bytes.Data() + ziel.gefuellt, bis - ziel.gefuellt);
        if (gelesen < 0) {
            ziel.fehler = true;
            ziel.veraltet = gelesen == kStale;
        }
        if (gelesen <= 0) return;
        ziel.gefuellt += gelesen;
    }
}

void TSatzLeser::Vorauslesen() {
    if (ohneVoraus_) return;
    if (!voraus_) voraus_ = std::make_unique<TBlock>(block_->bytes.Size());
    if (voraus_->bytes.Size() == 0) {
        ohneVoraus_ = true;
        return;
    }
    // The next block begins with the first record this one does not hold whole.
    const TBlock& jetzt = *block_;
    const int64_t ende = jetzt.start + jetzt.gefuellt;
    const int64_t start = jetzt.start + jetzt.gefuellt / SatzLaenge * SatzLaenge;
    const char* rest = jetzt.bytes.Data() + (start - jetzt.start);
    TBlock* ziel = voraus_.get();
    if (!vorleser_.Start([this, ziel, rest, ende, start] {
            Fuellen(*ziel, rest, ende - start, start);
        })) {
        ohneVoraus_ = true;
    }
}

}  // namespace quillox
