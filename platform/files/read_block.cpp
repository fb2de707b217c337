/*
 * Maps the block in the constructor and unmaps it in the destructor; a length of zero or below, or
 * a refused mapping, leaves it empty.
 */
#include "platform/files/read_block.h"

#include <sys/mman.h>

namespace platform::files {

ReadBlock::ReadBlock(int64_t length) {
    if (length <= 0) return;
    void* block = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return;
    data_ = static_cast<char*>(block);
    size_ = length;
}

ReadBlock::~ReadBlock() {
    if (data_) ::munmap(data_, static_cast<size_t>(size_));
}

}  // namespace platform::files
