// ReadListBlock and SplitLine over arbitrary blocks: the lines are exactly the
// non-empty "\n"-separated parts of the decompressed text, the fields the
// non-empty "|"-separated parts of a line, and a block cut short gives a
// prefix of the lines.
#include "fuzz_check.h"
#include "text_reference.h"

#include "embedded_lists.h"

#include <upp/core/BZ2.h>
#include <upp/core/Stream.h>

#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Plain(const Upp::Vector<Upp::String>& parts)
{
    std::vector<std::string> out;
    for(const Upp::String& p : parts)
        out.push_back(p.ToStd());
    return out;
}

std::vector<std::string> ReadLines(const uint8_t* data, size_t length)
{
    ExactBlock block(data, length);
    return Plain(ReadListBlock(block.data(), static_cast<int>(length)));
}

std::string Decompress(const uint8_t* data, size_t length)
{
    ExactBlock block(data, length);
    Upp::MemReadStream in(block.data(), static_cast<Upp::int64>(length));
    return Upp::BZ2Decompress(in).ToStd();
}

// Every line but the last equal, the last a prefix of its own.
bool IsLinePrefix(const std::vector<std::string>& got, const std::vector<std::string>& full)
{
    if(got.size() > full.size())
        return false;
    for(size_t i = 0; i < got.size(); ++i) {
        bool last = i + 1 == got.size();
        if(last ? full[i].compare(0, got[i].size(), got[i]) != 0 : got[i] != full[i])
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if(size > INT_MAX / 2)
        return 0;
    std::vector<std::string> lines = ReadLines(data, size);
    FUZZ_CHECK(lines == reference::Split(Decompress(data, size), "\n", true));
    for(const std::string& line : lines) {
        std::vector<std::string> fields = Plain(SplitLine(Upp::String(line)));
        FUZZ_CHECK(fields == reference::Split(line, "|", true));
    }

    size_t cut = size ? data[size - 1] * size / 256 : 0;
    FUZZ_CHECK(IsLinePrefix(ReadLines(data, cut), lines));

    FUZZ_CHECK(ReadListBlock(nullptr, static_cast<int>(size)).IsEmpty());
    FUZZ_CHECK(ReadListBlock(data, -static_cast<int>(size) - 1).IsEmpty());
    return 0;
}
