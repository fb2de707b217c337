#pragma once
// The memory the texts of a list's lines live in: blocks of characters that never move, so a
// text keeps its place from the moment it is stored until the store is cleared. A list keeps
// a pointer and a length per line instead of a string with memory of its own, and a long list
// costs its characters and little more.
//
// A list that knows how much text is coming asks for it first (Reserve): one block of that
// size, filled without ever growing. Without it, each new block is twice the size of the one
// before (up to kLargestStep), so a growing list never copies what it holds.
//
// A text that no line uses any more (a line deleted or replaced) stays where it is until the
// store is cleared; the store only counts it (Forget), so that the list can tell when
// gathering its lines' texts into a new store is worth the copy.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::forms {

class TTextStore {
public:
    static constexpr std::size_t kFirstStep = 256;
    static constexpr std::size_t kLargestStep = std::size_t{1} << 20;

    TTextStore() = default;
    TTextStore(TTextStore&&) = default;
    TTextStore& operator=(TTextStore&&) = default;

    // Room for `bytes` more characters in one block, unless the store already has that much
    // room left in its current block.
    void Reserve(std::size_t bytes);
    // A place for a text of `length` characters, there until the store is cleared (inline:
    // a list loaded anew takes one for every line).
    char* New(std::size_t length) {
        if (length == 0) return nullptr;
        Block& block = RoomInCurrent(length) ? blocks_[current_] : BlockFor(length);
        char* place = block.data.get() + block.filled;
        block.filled += length;
        stored_ += length;
        return place;
    }
    // A copy of `text` in the store; `text` may itself lie in the store.
    std::string_view Add(std::string_view text);
    // A text of `length` characters is no longer used.
    void Forget(std::size_t length) { unused_ += length; }

    // Gives back all memory.
    void Clear();
    // Forgets every text but keeps the blocks, which take the texts stored next.
    void ClearKeepingRoom();

    // The characters of the texts stored and not forgotten, of those forgotten, and of all
    // blocks.
    std::size_t Used() const { return stored_ - unused_; }
    std::size_t Unused() const { return unused_; }
    std::size_t Capacity() const;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
        std::size_t filled = 0;
    };

    bool RoomInCurrent(std::size_t length) const {
        return current_ < blocks_.size() && blocks_[current_].size - blocks_[current_].filled >= length;
    }
    // The block a text of `length` characters goes into: the current one, the next kept one
    // with the room, or a new one.
    Block& BlockFor(std::size_t length);

    std::vector<Block> blocks_;
    std::size_t current_ = 0;   // the block being filled
    std::size_t stored_ = 0;    // the characters stored since the last clear
    std::size_t unused_ = 0;    // of them, those of texts forgotten
};

}  // namespace platform::forms
