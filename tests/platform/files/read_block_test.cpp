// The read block: the bytes asked for, all of them writable; none for a length of 0 or less.

#include "platform/files/read_block.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform::files {
namespace {

TEST(ReadBlock, HoldsTheBytesAskedFor) {
    for (const int64_t length : {int64_t{1}, int64_t{4096}, int64_t{1} << 20}) {
        ReadBlock block(length);
        ASSERT_NE(block.Data(), nullptr);
        ASSERT_EQ(block.Size(), length);
        std::memset(block.Data(), 'x', static_cast<size_t>(length));
        EXPECT_EQ(block.Data()[length - 1], 'x');
    }
    for (const int64_t length : {int64_t{0}, int64_t{-1}}) {
        ReadBlock block(length);
        EXPECT_EQ(block.Data(), nullptr);
        EXPECT_EQ(block.Size(), 0);
    }
}

}  // namespace
}  // namespace platform::files
