/*
 * Serves reads from a caller-owned memory block, copying at most what remains past pos.
 */
#include "Stream.h"
#include <algorithm>
#include <cstring>

namespace Upp {

MemReadStream::MemReadStream(const void* data, int64 size)
    : block(static_cast<const byte*>(data)), size(data && size > 0 ? size : 0)
{
}

int MemReadStream::Get(void* data, int size)
{
    if(size <= 0 || pos >= this->size)
        return 0;
    // The count never exceeds size, so it fits in int.
    int n = static_cast<int>(std::min<int64>(size, this->size - pos));
    std::memcpy(data, block + pos, static_cast<size_t>(n));
    pos += n;
    return n;
}

} // namespace Upp
