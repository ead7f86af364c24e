// bzip2 stream decompression (MemReadStream + BZ2Decompress) of arbitrary
// blocks, whole and cut short. The block sits in a heap copy of exactly its
// length, so a read past it is caught; a hang shows as a libFuzzer timeout.
#include "fuzz_check.h"

#include <upp/core/BZ2.h>
#include <upp/core/Stream.h>

#include <bzlib.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::string Decompress(const uint8_t* data, size_t length)
{
    ExactBlock block(data, length);
    Upp::MemReadStream in(block.data(), static_cast<Upp::int64>(length));
    Upp::int64 lastRead = 0;
    Upp::String text = Upp::BZ2Decompress(in, [&](Upp::int64 read, Upp::int64 total) {
        FUZZ_CHECK(total == static_cast<Upp::int64>(length));
        FUZZ_CHECK(read > lastRead && read <= total);
        lastRead = read;
        return false;
    });
    FUZZ_CHECK(in.GetPos() <= static_cast<Upp::int64>(length));
    return text.ToStd();
}

// A length that depends on every byte, so mutations anywhere move it.
size_t CutPoint(const uint8_t* data, size_t size)
{
    uint32_t hash = 2166136261u;
    for(size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return size ? hash % size : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if(size > INT_MAX / 2)
        return 0;
    std::string whole = Decompress(data, size);

    // The decoder is an online one: a block cut short gives a prefix of what
    // the whole block gives, never other text.
    std::string part = Decompress(data, CutPoint(data, size));
    FUZZ_CHECK(part.size() <= whole.size());
    FUZZ_CHECK(whole.compare(0, part.size(), part) == 0);

    // libbz2's one-shot decoder on the same block: where it decodes the whole
    // stream the texts agree, and it never finds more text than we returned.
    unsigned room = static_cast<unsigned>(whole.size() + 1);
    std::unique_ptr<char[]> out(new char[room]);
    ExactBlock block(data, size);
    for(int small : {0, 1}) {
        unsigned outLength = room;
        int rc = BZ2_bzBuffToBuffDecompress(out.get(), &outLength,
                                            reinterpret_cast<char*>(const_cast<uint8_t*>(block.data())),
                                            static_cast<unsigned>(size), small, 0);
        FUZZ_CHECK(rc != BZ_OUTBUFF_FULL);
        if(rc == BZ_OK)
            FUZZ_CHECK(std::string_view(out.get(), outLength) == whole);
    }
    return 0;
}
