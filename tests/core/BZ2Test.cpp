#include "upp/core/BZ2.h"
#include "GuardedBlock.h"
#include <bzlib.h>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

using namespace Upp;

namespace {

std::string Compress(const std::string& text, int level = 9)
{
    unsigned length = static_cast<unsigned>(text.size() + text.size() / 100 + 600);
    std::string out(length, '\0');
    int r = BZ2_bzBuffToBuffCompress(out.data(), &length, const_cast<char*>(text.data()),
                                     static_cast<unsigned>(text.size()), level, 0, 0);
    EXPECT_EQ(r, BZ_OK);
    out.resize(length);
    return out;
}

// Every read goes through a block with an inaccessible page right behind it.
std::string Decompress(const std::string& block, Gate2 gate = {})
{
    GuardedBlock guarded(block);
    MemReadStream in(guarded.data(), static_cast<int64>(guarded.size()));
    return BZ2Decompress(in, std::move(gate)).ToStd();
}

bool IsPrefix(const std::string& part, const std::string& whole)
{
    return part.size() <= whole.size() && whole.compare(0, part.size(), part) == 0;
}

size_t CommonPrefix(const std::string& a, const std::string& b)
{
    size_t n = 0;
    while(n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

const std::string& SmallText()
{
    static const std::string text = [] {
        std::string t;
        const char* lines[] = {
            "Stanton upon Hine Heath|Shropshire|England\n",
            "Allt na D\xC3\xB9in|Highland|Scotland\n",
            "Glenariff (or waterfoot)|County Antrim|Northern Ireland\n",
            "Glan-y-nant|Caerphilly|Wales\n",
        };
        for(int i = 0; i < 40; ++i)
            t += std::to_string(i) + lines[i % 4];
        return t;
    }();
    return text;
}

// Pseudo-random place-like lines: little redundancy, so the stream is long and
// spans several input chunks and (at level 1) several bzip2 blocks.
const std::string& LargeText()
{
    static const std::string text = [] {
        std::mt19937 rng(7);
        std::string t;
        while(t.size() < 420000) {
            for(int w = 0; w < 3; ++w) {
                int len = 2 + static_cast<int>(rng() % 9);
                for(int i = 0; i < len; ++i)
                    t += static_cast<char>((i == 0 ? 'A' : 'a') + rng() % 26);
                t += w < 2 ? '|' : '\n';
            }
        }
        return t;
    }();
    return text;
}

TEST(BZ2Decompress, RoundTripsAnyLevel)
{
    for(int level : {1, 9})
        EXPECT_EQ(Decompress(Compress(SmallText(), level)), SmallText()) << "level " << level;
    std::string bytes;
    for(int i = 0; i < 256 * 8; ++i)
        bytes += static_cast<char>(i);
    EXPECT_EQ(Decompress(Compress(bytes)), bytes);
}

TEST(BZ2Decompress, ReadsSeveralChunksAndBlocks)
{
    std::string block = Compress(LargeText(), 1);
    ASSERT_GT(block.size(), 128u * 1024); // more than the decompressor's input chunk
    EXPECT_EQ(Decompress(block), LargeText());
}

TEST(BZ2Decompress, OutputFarLargerThanInput)
{
    std::string text;
    while(text.size() < 3 * 1024 * 1024)
        text += "Newton|Northumberland|England\n";
    std::string block = Compress(text);
    ASSERT_LT(block.size(), 4096u);
    EXPECT_EQ(Decompress(block), text);
}

TEST(BZ2Decompress, EmptyOrForeignInputGivesEmptyText)
{
    EXPECT_EQ(Decompress(""), "");
    MemReadStream none(nullptr, 0);
    EXPECT_TRUE(BZ2Decompress(none).IsEmpty());
    EXPECT_EQ(Decompress("BZh"), "");
    EXPECT_EQ(Decompress("BZh9"), "");
    EXPECT_EQ(Decompress("Ab Lench|Worcestershire|England\n"), "");
    EXPECT_EQ(Decompress(Compress("")), "");
}

TEST(BZ2Decompress, EveryTruncationGivesAPrefix)
{
    std::string block = Compress(SmallText());
    for(size_t cut = 0; cut < block.size(); ++cut) {
        std::string got = Decompress(block.substr(0, cut));
        EXPECT_TRUE(IsPrefix(got, SmallText())) << "cut at " << cut;
    }
}

TEST(BZ2Decompress, TruncationKeepsTheCompleteBlocksBeforeIt)
{
    std::string block = Compress(LargeText(), 1);
    std::string got = Decompress(block.substr(0, block.size() * 3 / 4));
    EXPECT_TRUE(IsPrefix(got, LargeText()));
    EXPECT_GE(got.size(), 150000u);
}

TEST(BZ2Decompress, CorruptionNeverCrashes)
{
    const std::string block = Compress(SmallText());
    for(size_t at = 0; at < block.size(); ++at) {
        std::string damaged = block;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x55);
        // A damaged block may decode to garbage before its checksum fails;
        // what matters is that it ends, within the block, without a crash.
        std::string got = Decompress(damaged);
        if(at < 4) {
            EXPECT_EQ(got, "") << "signature byte " << at;
        }
    }
    // The last byte holds only the stream checksum and padding: the text is whole.
    std::string damaged = block;
    damaged.back() = static_cast<char>(damaged.back() ^ 0xFF);
    EXPECT_EQ(Decompress(damaged), SmallText());
}

TEST(BZ2Decompress, CorruptionKeepsTheBlocksBeforeTheFault)
{
    std::string damaged = Compress(LargeText(), 1);
    size_t at = damaged.size() * 9 / 10;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x55);
    std::string got = Decompress(damaged);
    EXPECT_GE(CommonPrefix(got, LargeText()), 200000u);
    EXPECT_LT(got.size(), LargeText().size() + 100000);
}

// Text libbz2 writes before it stops, in one call with room for all of it.
// Its small decoder counts every byte; the fast one leaves uncounted what it
// wrote in the call that finds a fault in a block's text.
size_t DecodedInOneCall(const std::string& block, bool small)
{
    bz_stream z{};
    EXPECT_EQ(BZ2_bzDecompressInit(&z, 0, small ? 1 : 0), BZ_OK);
    std::string out(8 * 1024 * 1024, '\0');
    z.next_in = const_cast<char*>(block.data());
    z.avail_in = static_cast<unsigned>(block.size());
    z.next_out = out.data();
    z.avail_out = static_cast<unsigned>(out.size());
    BZ2_bzDecompress(&z);
    BZ2_bzDecompressEnd(&z);
    return out.size() - z.avail_out;
}

// Regression: such a fault used to drop the damaged block's text written in
// the failing call, so the result depended on the output buffer's size.
TEST(BZ2Decompress, FaultFoundWhileWritingTextKeepsAllTextBeforeIt)
{
    std::string text;
    for(int i = 0; text.size() < 150000; ++i)
        text += "Newton " + std::to_string(i) + "|Northumberland|England\n";
    std::string damaged = Compress(text, 1);
    damaged[3710] = static_cast<char>(damaged[3710] ^ 0x02); // in the second block
    size_t all = DecodedInOneCall(damaged, true);
    ASSERT_LT(DecodedInOneCall(damaged, false), all); // the case this test is about

    std::string got = Decompress(damaged);
    EXPECT_EQ(got.size(), all);
    EXPECT_GE(CommonPrefix(got, text), 99000u); // the first block, intact
    for(size_t cut : {damaged.size() - 1, damaged.size() / 2, size_t{100}})
        EXPECT_TRUE(IsPrefix(Decompress(damaged.substr(0, cut)), got)) << "cut at " << cut;
}

TEST(BZ2Decompress, StopsAtTheEndMarker)
{
    std::string block = Compress(SmallText());
    EXPECT_EQ(Decompress(block + std::string("trailing garbage\0\xFF", 18)), SmallText());
    EXPECT_EQ(Decompress(block + Compress("second stream\n")), SmallText());
    EXPECT_EQ(Decompress(block + block), SmallText());
}

TEST(BZ2Decompress, ProgressGateSeesReadsAndCanStop)
{
    std::string block = Compress(LargeText(), 1);
    int64 last = 0;
    int calls = 0;
    std::string whole = Decompress(block, [&](int64 done, int64 total) {
        EXPECT_GT(done, last);
        EXPECT_EQ(total, static_cast<int64>(block.size()));
        last = done;
        ++calls;
        return false;
    });
    EXPECT_EQ(whole, LargeText());
    EXPECT_GE(calls, 2);
    EXPECT_EQ(last, static_cast<int64>(block.size()));

    EXPECT_EQ(Decompress(block, [](int64, int64) { return true; }), "");

    std::string partial;
    EXPECT_NO_THROW(partial = Decompress(block, [](int64 done, int64) -> bool {
        if(done > 64 * 1024)
            throw std::runtime_error("gate failed");
        return false;
    }));
    EXPECT_TRUE(IsPrefix(partial, LargeText()));
}

// A stream that claims more data but delivers nothing must not hang the loop.
struct StalledStream : Stream {
    int calls = 0;
    int Get(void*, int) override { ++calls; return 0; }
    bool IsEof() const override { return false; }
};

TEST(BZ2Decompress, StalledStreamEnds)
{
    StalledStream in;
    EXPECT_TRUE(BZ2Decompress(in).IsEmpty());
    EXPECT_EQ(in.calls, 1);
}

} // namespace
