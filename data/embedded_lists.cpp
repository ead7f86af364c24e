/*
 * Turns the built-in bzip2 list blocks into lines and lines into fields, using the U++ core
 * decompressor and splitter.
 */
#include "embedded_lists.h"

#include <upp/core/BZ2.h>
#include <upp/core/Stream.h>
#include <upp/core/TextOps.h>

Upp::Vector<Upp::String> ReadList(int position)
{
    // Checked before EmbeddedListTable's arrays are indexed.
    if (position < 0 || position >= EmbeddedListTable.count)
        return {};
    return ReadListBlock(EmbeddedListTable.blocks[position], EmbeddedListTable.sizes[position]);
}

Upp::Vector<Upp::String> ReadListBlock(const void* block, int length)
{
    if (!block || length <= 0)
        return {};
    Upp::MemReadStream in(block, length);
    return Upp::Split(Upp::BZ2Decompress(in), '\n');
}

Upp::Vector<Upp::String> SplitLine(const Upp::String& line)
{
    return Upp::Split(line, '|');
}
