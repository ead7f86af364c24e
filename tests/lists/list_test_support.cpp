/*
 * Shared helpers for the list tests: the table of list files, whole-file reading, cutting text
 * into lines as stored, one-call bzip2 compression, paths built from directory macros defined
 * outside these sources, and conversion of Upp vectors to std vectors. Read and compression
 * failures go through EXPECT, so the calling test is marked failed but keeps running with whatever
 * was produced.
 */
#include "list_test_support.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// The order here is checked against EmbeddedListTable.names in read_list_test, so both must list
// the countries in the same order.
const ListFileInfo listFiles[4] = {
    {"england.txt", "England"},
    {"northern-ireland.txt", "Northern Ireland"},
    {"scotland.txt", "Scotland"},
    {"wales.txt", "Wales"},
};

std::string ReadTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A failed open only marks the test failed; the stream then yields no characters, so the
    // result is empty.
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty lines between two line feeds are kept here, for example "a\n\nb" gives "a", "", "b".
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::vector<unsigned char> Compress(const std::string& text, int level)
{
    // Room for incompressible input: the text plus 1% plus 600 bytes, so 100000 bytes of text get
    // a 101600-byte buffer.
    std::vector<unsigned char> block(text.size() + text.size() / 100 + 600);
    unsigned length = static_cast<unsigned>(block.size());
    // level is the bzip2 block size in units of 100k; the zeros are verbosity and the library's
    // default work factor.
    int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(block.data()), &length,
                                      const_cast<char*>(text.data()),
                                      static_cast<unsigned>(text.size()), level, 0, 0);
    EXPECT_EQ(rc, BZ_OK);
    // length now holds the bytes actually written, so the block is cut to exactly one stream.
    block.resize(length);
    return block;
}

std::string EmbeddedListPath(int position)
{
    return std::string(QUORVEL_EMBEDDED_LISTS_DIR) + "/" + listFiles[position].file;
}

std::string CommittedListPath(int position)
{
    return std::string(QUORVEL_COMMITTED_LISTS_DIR) + "/" + listFiles[position].file;
}

std::vector<std::string> ToStd(const Upp::Vector<Upp::String>& lines)
{
    std::vector<std::string> out;
    for (const Upp::String& line : lines)
        out.push_back(line.ToStd());
    return out;
}
