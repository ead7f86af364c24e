/*
 * Checks MemReadStream over GuardedBlock memory, where any read one byte past the end faults
 * instead of passing unseen. Reads return only the bytes left and advance the position and
 * end-of-stream state. Null data, negative sizes and non-positive counts read nothing.
 */
#include "upp/core/Stream.h"
#include "GuardedBlock.h"
#include <gtest/gtest.h>
#include <vector>

using namespace Upp;

namespace {

TEST(MemReadStream, ReadsExactlyTheBlock)
{
    GuardedBlock block("0123456789");
    MemReadStream in(block.data(), static_cast<int64>(block.size()));
    EXPECT_EQ(in.GetSize(), 10);
    char buf[16] = {};
    EXPECT_EQ(in.Get(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(in.GetPos(), 4);
    EXPECT_FALSE(in.IsEof());
    // At position 4 of 10, asking for 16 yields 6: the count is clamped to size minus position.
    EXPECT_EQ(in.Get(buf, 16), 6); // only what is left, never past the end
    EXPECT_EQ(std::string(buf, 6), "456789");
    EXPECT_TRUE(in.IsEof());
    EXPECT_EQ(in.Get(buf, 16), 0);
    EXPECT_EQ(in.GetPos(), 10);
}

TEST(MemReadStream, ReadsInSmallSteps)
{
    GuardedBlock block("abcdefg");
    MemReadStream in(block.data(), 7);
    std::string got;
    char c;
    // One-byte reads up to the last byte would touch the guard page if the stream ever read ahead.
    while(in.Get(&c, 1) == 1)
        got += c;
    EXPECT_EQ(got, "abcdefg");
}

TEST(MemReadStream, EmptyAndInvalidArguments)
{
    char buf[4] = {'x', 'x', 'x', 'x'};
    const char data[] = "abc";

    MemReadStream none(nullptr, 0);
    EXPECT_TRUE(none.IsEof());
    EXPECT_EQ(none.Get(buf, 4), 0);

    MemReadStream negative(data, -5);
    EXPECT_EQ(negative.GetSize(), 0);
    EXPECT_EQ(negative.Get(buf, 4), 0);

    MemReadStream nullWithLength(nullptr, 100);
    EXPECT_EQ(nullWithLength.GetSize(), 0);
    EXPECT_EQ(nullWithLength.Get(buf, 4), 0);

    MemReadStream in(data, 3);
    EXPECT_EQ(in.Get(buf, 0), 0);
    EXPECT_EQ(in.Get(buf, -1), 0);
    EXPECT_EQ(in.GetPos(), 0);
    // A refused read leaves the buffer untouched and the position at 0.
    EXPECT_EQ(buf[0], 'x');
}

} // namespace
