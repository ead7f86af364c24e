#pragma once
// The place-name lists built into the program, and how they are read.
#include <upp/core/String.h>
#include <upp/core/Vector.h>

#include <cstdint>

// One entry per list, in list order; a list's position is its country code.
// Each block is exactly one bzip2 stream of sizes[i] bytes.
struct EmbeddedListTableType {
    std::int32_t count;
    const std::int32_t* sizes;
    const unsigned char* const* blocks;
    const char* const* names;
};

// Generated at build time from the list files; constant for the whole run.
extern const EmbeddedListTableType EmbeddedListTable;

// The lines of the list at `position`, in stored order, each without its "\n".
// Decompresses the list afresh on every call. Empty outside 0..count-1.
Upp::Vector<Upp::String> ReadList(int position);

// The same for any bzip2 block of `length` bytes. A damaged block gives the
// lines of the text decoded before the fault, possibly none; never fails.
Upp::Vector<Upp::String> ReadListBlock(const void* block, int length);

// The fields of a line, split at "|" with empty parts dropped, not trimmed.
Upp::Vector<Upp::String> SplitLine(const Upp::String& line);
