#include "platform/forms/text_store.h"

#include <algorithm>
#include <cstring>

namespace platform::forms {

void TTextStore::Reserve(std::size_t bytes) {
    if (stored_ == 0) {
        // An empty store keeps its room when that is about what is asked for; otherwise a
        // long list's room is not kept for a short one, nor grown block by block.
        const std::size_t room = Capacity();
        if (room >= bytes && room <= 2 * bytes) return;
        Clear();
    } else if (blocks_[current_].size - blocks_[current_].filled >= bytes) {
        return;
    }
    if (bytes == 0) return;
    // The kept blocks behind the current one hold nothing; the new block takes their place.
    if (!blocks_.empty()) blocks_.resize(current_ + 1);
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(bytes), bytes, 0});
    current_ = blocks_.size() - 1;
}

TTextStore::Block& TTextStore::BlockFor(std::size_t length) {
    for (; current_ < blocks_.size(); ++current_) {
        Block& block = blocks_[current_];
        if (block.size - block.filled >= length) return block;
        if (current_ + 1 == blocks_.size()) break;
    }
    const std::size_t last = blocks_.empty() ? 0 : blocks_.back().size;
    const std::size_t size = std::max(length, std::clamp(2 * last, kFirstStep, kLargestStep));
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0});
    current_ = blocks_.size() - 1;
    return blocks_.back();
}

// The new place never overlaps a text stored before, so a text from the store copies safely.
std::string_view TTextStore::Add(std::string_view text) {
    char* place = New(text.size());
    if (!text.empty()) std::memcpy(place, text.data(), text.size());
    return {place, text.size()};
}

void TTextStore::Clear() {
    std::vector<Block>().swap(blocks_);
    current_ = 0;
    stored_ = 0;
    unused_ = 0;
}

void TTextStore::ClearKeepingRoom() {
    for (Block& block : blocks_) block.filled = 0;
    current_ = 0;
    stored_ = 0;
    unused_ = 0;
}

std::size_t TTextStore::Capacity() const {
    std::size_t capacity = 0;
    for (const Block& block : blocks_) capacity += block.size;
    return capacity;
}

}  // namespace platform::forms
