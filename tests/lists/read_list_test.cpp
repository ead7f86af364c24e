/*
 * Checks the embedded list table and the readers built on it. The table must hold the four lists
 * in listFiles order, and each block must be exactly one level-9 bzip2 stream that decompresses to
 * its list file. ReadList must give that file's lines in order and give nothing for positions
 * outside the table. ReadListBlock must cut at line feeds, drop empty lines and keep every other
 * byte.
 */
#include "embedded_lists.h"
#include "list_test_support.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

using Lines = std::vector<std::string>;

TEST(EmbeddedListTable, HoldsTheFourListsInCountryCodeOrder)
{
    // An ASSERT, so that the loop below never indexes names beyond a shorter table.
    ASSERT_EQ(EmbeddedListTable.count, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(EmbeddedListTable.names[i], listFiles[i].name) << "position " << i;
}

// Each block must be one level-9 stream that ends exactly at its size and
// holds the whole list file.
TEST(EmbeddedListTable, SizeIsTheExactLengthOfOneStream)
{
    for (int i = 0; i < EmbeddedListTable.count; ++i) {
        SCOPED_TRACE(listFiles[i].name);
        const int size = EmbeddedListTable.sizes[i];
        // At least 4 bytes, so the 4-byte header comparison stays inside the block.
        ASSERT_GT(size, 4);
        // A bzip2 stream begins with "BZh" followed by the block-size digit, here 9.
        EXPECT_EQ(std::memcmp(EmbeddedListTable.blocks[i], "BZh9", 4), 0);

        const std::string expected = ReadTextFile(EmbeddedListPath(i));
        // One byte more than the file: a stream holding extra text would fill that byte, and the
        // comparison would then fail instead of stopping silently at the file's size.
        std::string text(expected.size() + 1, '\0');
        bz_stream stream{};
        ASSERT_EQ(BZ2_bzDecompressInit(&stream, 0, 0), BZ_OK);
        stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(EmbeddedListTable.blocks[i]));
        stream.avail_in = static_cast<unsigned>(size);
        stream.next_out = text.data();
        stream.avail_out = static_cast<unsigned>(text.size());
        int rc = BZ_OK;
        // Ends on stream end, on an error code, or when the input runs out while the status is
        // still BZ_OK, which the next check reports as a stream cut short.
        while (rc == BZ_OK && stream.avail_in > 0)
            rc = BZ2_bzDecompress(&stream);
        EXPECT_EQ(rc, BZ_STREAM_END);
        EXPECT_EQ(stream.avail_in, 0u) << "bytes left after the end marker";
        // The room left over gives the decompressed length; for example, a 100-byte file in a
        // 101-byte buffer leaves 1.
        text.resize(text.size() - stream.avail_out);
        BZ2_bzDecompressEnd(&stream);
        EXPECT_TRUE(text == expected) << "decompressed text differs from " << EmbeddedListPath(i);
    }
}

TEST(ReadList, GivesTheLinesOfTheListFileInStoredOrder)
{
    for (int i = 0; i < EmbeddedListTable.count; ++i) {
        SCOPED_TRACE(listFiles[i].name);
        // TextLines keeps empty lines while ReadList drops them, so this equality also requires
        // that the files contain no empty lines.
        const Lines expected = TextLines(ReadTextFile(EmbeddedListPath(i)));
        const Lines lines = ToStd(ReadList(i));
        ASSERT_EQ(lines.size(), expected.size());
        EXPECT_TRUE(lines == expected);
    }
}

TEST(ReadList, CountsMatchTheFilesLineFeeds)
{
    int total = 0;
    int totalRead = 0;
    for (int i = 0; i < EmbeddedListTable.count; ++i) {
        const std::string text = ReadTextFile(EmbeddedListPath(i));
        // Line feeds equal lines read only when every line ends in '\n' and none is empty.
        const int lineFeeds = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        const int read = ReadList(i).GetCount();
        EXPECT_EQ(read, lineFeeds) << listFiles[i].name;
        total += lineFeeds;
        totalRead += read;
    }
    EXPECT_EQ(totalRead, total);
}

TEST(ReadList, PositionOutsideTheTableGivesNoLines)
{
    // Both ends of the int range and the two positions just outside the table must give an empty
    // result.
    for (int position : {-1, EmbeddedListTable.count, INT_MIN, INT_MAX})
        EXPECT_TRUE(ReadList(position).IsEmpty()) << "position " << position;
}

TEST(ReadListBlock, CutsTheTextAtLineFeedsDroppingEmptyLines)
{
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
    };
    // Empty lines are dropped wherever they stand, a last line without a line feed is kept, a
    // blank line stays as it is, and '\r' and UTF-8 bytes pass through unchanged.
    const Case cases[] = {
        {"final line feed gives no empty line", "a|b|England\nc|d|England\n", {"a|b|England", "c|d|England"}},
        {"last line without line feed", "a|b|England\nc|d|England", {"a|b|England", "c|d|England"}},
        {"empty lines give no line", "\na|b|England\n\n\nc|d|England\n", {"a|b|England", "c|d|England"}},
        {"only line feeds", "\n\n\n", {}},
        {"empty text", "", {}},
        {"blank line is kept as stored", "  \n", {"  "}},
        {"carriage return stays in the line", "a|b|England\r\nc|d|Wales\r\n", {"a|b|England\r", "c|d|Wales\r"}},
        {"UTF-8 bytes unchanged", "Allt na D\xC3\xB9in|Highland|Scotland\n", {"Allt na D\xC3\xB9in|Highland|Scotland"}},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned char> block = Compress(c.text);
        EXPECT_EQ(ToStd(ReadListBlock(block.data(), static_cast<int>(block.size()))), c.lines) << c.what;
    }
}

TEST(ReadListBlock, CrlfTextKeepsTheCarriageReturnInTheThirdField)
{
    // CRLF text: SplitLine does not strip the carriage return, so it ends up in the country field.
    const std::vector<unsigned char> block = Compress("Ab Lench|Worcestershire|England\r\nKeelham|West Yorkshire|England\r\n");
    const Upp::Vector<Upp::String> lines = ReadListBlock(block.data(), static_cast<int>(block.size()));
    ASSERT_EQ(lines.GetCount(), 2);
    EXPECT_EQ(ToStd(SplitLine(lines[0])), (Lines{"Ab Lench", "Worcestershire", "England\r"}));
    EXPECT_EQ(ToStd(SplitLine(lines[1])), (Lines{"Keelham", "West Yorkshire", "England\r"}));
}

TEST(ReadListBlock, EmptyBlockGivesNoLines)
{
    // With a length of 0, the pointer must not matter: a real buffer, null and a real block all
    // give no lines.
    const unsigned char none[1] = {0};
    EXPECT_TRUE(ReadListBlock(none, 0).IsEmpty());
    EXPECT_TRUE(ReadListBlock(nullptr, 0).IsEmpty());
    EXPECT_TRUE(ReadListBlock(EmbeddedListTable.blocks[0], 0).IsEmpty());
}
