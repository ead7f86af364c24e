// A damaged block must give at most the text decoded before the fault, and
// never crash, hang or read outside the block.
#include "embedded_lists.h"
#include "list_test_support.h"

#include <gtest/gtest.h>

#include <string>

using Lines = std::vector<std::string>;

namespace {

// Varied lines, so that several level-1 blocks (100k each) are needed.
std::string ManyLines(int count)
{
    std::string text;
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += "Place " + std::to_string(seed % 100000) + " " + std::to_string(i) + "|County " +
                std::to_string((seed >> 8) % 50) + "|England\n";
    }
    return text;
}

// True when `got` could come from a prefix of the text whose lines are
// `full`: every line but the last equal, the last one a prefix of its own.
bool IsLinePrefix(const Lines& got, const Lines& full)
{
    if (got.size() > full.size())
        return false;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool last = i + 1 == got.size();
        if (last ? full[i].compare(0, got[i].size(), got[i]) != 0 : got[i] != full[i])
            return false;
    }
    return true;
}

Lines Read(const std::vector<unsigned char>& block, std::size_t length)
{
    return ToStd(ReadListBlock(block.data(), static_cast<int>(length)));
}

} // namespace

TEST(DamagedBlock, BrokenHeaderGivesNoLines)
{
    const std::vector<unsigned char> good = Compress("Ab Lench|Worcestershire|England\n");
    for (std::size_t at : {0u, 1u, 2u, 3u}) {
        std::vector<unsigned char> block = good;
        block[at] ^= 0x20;
        EXPECT_TRUE(Read(block, block.size()).empty()) << "byte " << at;
    }
}

TEST(DamagedBlock, TruncatedStreamGivesAPrefixOfTheText)
{
    const std::string text = ManyLines(12000);
    const Lines full = TextLines(text);
    const std::vector<unsigned char> block = Compress(text, 1);
    for (std::size_t length : {std::size_t{1}, std::size_t{4}, std::size_t{10}, block.size() / 3, block.size() / 2,
                               block.size() - 11, block.size() - 1}) {
        const Lines got = Read(block, length);
        EXPECT_TRUE(IsLinePrefix(got, full)) << "length " << length << " of " << block.size();
    }
    // The first blocks are complete well before the end of the stream.
    EXPECT_FALSE(Read(block, block.size() * 9 / 10).empty());
}

TEST(DamagedBlock, TruncatedEmbeddedListGivesAPrefixOfIt)
{
    for (int i = 0; i < EmbeddedListTable.count; ++i) {
        const Lines full = ToStd(ReadList(i));
        const std::vector<unsigned char> block(EmbeddedListTable.blocks[i],
                                               EmbeddedListTable.blocks[i] + EmbeddedListTable.sizes[i]);
        EXPECT_TRUE(IsLinePrefix(Read(block, block.size() / 2), full)) << EmbeddedListTable.names[i];
        EXPECT_TRUE(IsLinePrefix(Read(block, block.size() - 1), full)) << EmbeddedListTable.names[i];
    }
}

// Damage in the last of several bzip2 blocks leaves the earlier blocks' text
// intact, whatever the decoder makes of the damaged one.
TEST(DamagedBlock, FlippedBytesLeaveTheTextOfEarlierBlocks)
{
    const std::string text = ManyLines(12000);
    ASSERT_GT(text.size(), 300000u);
    const Lines full = TextLines(text);
    const Lines intact = TextLines(text.substr(0, text.rfind('\n', 150000) + 1));
    const std::vector<unsigned char> good = Compress(text, 1);
    for (std::size_t at = good.size() * 8 / 10; at < good.size(); at += 331) {
        std::vector<unsigned char> block = good;
        block[at] ^= 0xFF;
        const Lines got = Read(block, block.size());
        ASSERT_GE(got.size(), intact.size()) << "byte " << at;
        EXPECT_TRUE(Lines(got.begin(), got.begin() + static_cast<long>(intact.size())) == intact) << "byte " << at;
    }
}

// Anything may come out of random damage; what matters is that reading ends.
TEST(DamagedBlock, FlippedBytesAnywhereAreSurvived)
{
    const std::vector<unsigned char> good = Compress(ManyLines(300));
    for (std::size_t at = 0; at < good.size(); at += 7) {
        std::vector<unsigned char> block = good;
        block[at] ^= static_cast<unsigned char>(1u << (at % 8));
        (void)Read(block, block.size());
    }
    SUCCEED();
}
