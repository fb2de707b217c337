#pragma once
// A block of memory for reading large pieces of a file, taken from the system as a whole (an
// anonymous mapping) and given back to it when the block goes; only the pages that a read
// fills are ever touched.
//
// Not from the allocator: a scan often follows the freeing of many small pieces (the lines of
// a list that is loaded anew), and a large request to the allocator first merges all of them,
// which costs more than the scan's reading.

#include <cstdint>

namespace platform::files {

class ReadBlock {
public:
    // A block of `length` bytes; an empty one (Size() 0) when the system has no room.
    explicit ReadBlock(int64_t length);
    ~ReadBlock();
    ReadBlock(const ReadBlock&) = delete;
    ReadBlock& operator=(const ReadBlock&) = delete;

    char* Data() const { return data_; }
    int64_t Size() const { return size_; }

private:
    char* data_ = nullptr;
    int64_t size_ = 0;
};

}  // namespace platform::files
