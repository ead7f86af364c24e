#pragma once
#include "Types.h"

namespace Upp {

class Stream {
public:
    virtual ~Stream() = default;
    // Reads up to size bytes into data; returns the number read, 0 at the end.
    virtual int Get(void* data, int size) = 0;
    virtual bool IsEof() const = 0;
};

// Reads a block of memory in place; the block must outlive the stream.
class MemReadStream : public Stream {
public:
    MemReadStream(const void* data, int64 size);
    int Get(void* data, int size) override;
    bool IsEof() const override { return pos >= size; }
    int64 GetSize() const { return size; }
    int64 GetPos() const { return pos; }

private:
    const byte* block;
    int64 size;
    int64 pos = 0;
};

} // namespace Upp
