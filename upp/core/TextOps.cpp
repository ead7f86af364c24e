#include "TextOps.h"
#include "Utf8.h"
#include <cstdint>
#include <cstring>

namespace Upp {

bool IsTrimSpace(char c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20;
}

String TrimBoth(const String& s)
{
    const char* b = s.Begin();
    const char* e = s.End();
    while(b < e && IsTrimSpace(*b))
        ++b;
    while(e > b && IsTrimSpace(e[-1]))
        --e;
    return String(std::string_view(b, static_cast<size_t>(e - b)));
}

String TrimLeft(const String& s)
{
    const char* b = s.Begin();
    const char* e = s.End();
    while(b < e && IsTrimSpace(*b))
        ++b;
    return String(std::string_view(b, static_cast<size_t>(e - b)));
}

String TrimRight(const String& s)
{
    const char* b = s.Begin();
    const char* e = s.End();
    while(e > b && IsTrimSpace(e[-1]))
        --e;
    return String(std::string_view(b, static_cast<size_t>(e - b)));
}

namespace {

inline bool IsAsciiUpper(unsigned b) { return b - 'A' < 26u; }
inline bool IsAsciiLower(unsigned b) { return b - 'a' < 26u; }
inline bool IsAsciiDigit(unsigned b) { return b - '0' < 10u; }
inline char AsciiLower(unsigned b) { return static_cast<char>(IsAsciiUpper(b) ? b + 32 : b); }
inline char AsciiUpper(unsigned b) { return static_cast<char>(IsAsciiLower(b) ? b - 32 : b); }

// Lower-cases eight bytes at w (from p) when all are ASCII: 'A' to 'Z' gain
// 0x20 at once. No byte can carry into the next: each is below 0x80.
inline bool LowerAsciiWord(const unsigned char* p, char* w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = ones * 0x80;
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    if(x & highs)
        return false;
    std::uint64_t atLeastA = x + ones * (0x80 - 'A');
    std::uint64_t aboveZ = x + ones * (0x7F - 'Z');
    x |= (atLeastA & ~aboveZ & highs) >> 2;
    std::memcpy(w, &x, 8);
    return true;
}

// Decodes s, lets the mapper change each character and encodes the result into
// out, reusing its buffer. ASCII bytes take the mapper's fast path; invalid bytes
// are copied as they are. Mapping may lengthen a character (U+023A lowers to
// U+2C65), so the buffer keeps at least as much room as input is left and grows
// only then. s must not lie inside out.
template <class Mapper>
void MapInto(std::string_view s, std::string& out, Mapper& mapper)
{
    auto p = reinterpret_cast<const unsigned char*>(s.data());
    auto end = p + s.size();
    if(out.size() != s.size())
        out.resize(s.size());
    char* w = out.data();
    while(p < end) {
        if constexpr(Mapper::wordsAtOnce) {
            // Output never runs ahead of input while all is ASCII.
            if(end - p >= 8 && LowerAsciiWord(p, w)) {
                p += 8;
                w += 8;
                continue;
            }
        }
        unsigned b = *p;
        if(b < 0x80) {
            *w++ = mapper.Ascii(b);
            ++p;
            continue;
        }
        char32_t c;
        int k = utf8::DecodeMulti(p, end, c);
        if(k == 0) {
            mapper.Invalid();
            *w++ = static_cast<char>(b);
            ++p;
            continue;
        }
        char buf[4];
        int m = utf8::Encode(mapper.Char(c), buf);
        if(m > k) {
            size_t at = static_cast<size_t>(w - out.data());
            out.resize(out.size() + static_cast<size_t>(m - k));
            w = out.data() + at;
        }
        std::memcpy(w, buf, static_cast<size_t>(m));
        w += m;
        p += k;
    }
    size_t length = static_cast<size_t>(w - out.data());
    if(length != out.size()) // mapping changed the length: rare
        out.resize(length);
}

template <class Mapper>
String MapText(std::string_view s, Mapper& mapper)
{
    std::string out;
    MapInto(s, out, mapper);
    return String(std::move(out));
}

template <class Mapper>
void MapText(std::string_view s, String& out, Mapper& mapper)
{
    std::string& buffer = out.Std();
    const char* begin = buffer.data();
    if(s.data() >= begin && s.data() < begin + buffer.capacity()) { // s is out's own text
        std::string mapped;
        MapInto(s, mapped, mapper);
        buffer.swap(mapped);
        return;
    }
    MapInto(s, buffer, mapper);
}

struct LowerMapper {
    static constexpr bool wordsAtOnce = true;
    char Ascii(unsigned b) { return AsciiLower(b); }
    char32_t Char(char32_t c) { return ToLower(c); }
    void Invalid() {}
};

// A word starts at the first character and after any character that is neither
// a letter (up to U+07FF) nor an ASCII digit.
struct InitCapsMapper {
    static constexpr bool wordsAtOnce = false;
    bool wordStart = true;
    char Ascii(unsigned b)
    {
        if(IsAsciiUpper(b) || IsAsciiLower(b)) {
            char r = wordStart ? AsciiUpper(b) : AsciiLower(b);
            wordStart = false;
            return r;
        }
        wordStart = !IsAsciiDigit(b);
        return static_cast<char>(b);
    }
    char32_t Char(char32_t c)
    {
        char32_t r = wordStart ? ToUpper(c) : ToLower(c);
        wordStart = !IsLetter(c);
        return r;
    }
    void Invalid() { wordStart = true; }
};

// Bytes of text equal to c, counted eight at a time: a zero byte of x = word ^
// pattern is one whose high bit stays clear in (x & 0x7F..) + 0x7F.. | x.
size_t CountByte(std::string_view text, char c)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t lows = ones * 0x7F;
    const std::uint64_t pattern = ones * static_cast<unsigned char>(c);
    const char* p = text.data();
    size_t n = text.size();
    size_t count = 0;
    size_t i = 0;
    for(; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, p + i, 8);
        x ^= pattern;
        std::uint64_t zeros = ~(((x & lows) + lows) | x | lows);
        count += static_cast<size_t>(((zeros >> 7) * ones) >> 56);
    }
    for(; i < n; i++)
        count += p[i] == c;
    return count;
}

// counted: the number of delimiters, which sizes the result at once.
template <class Find>
Vector<String> SplitBy(std::string_view text, size_t delimLength, bool ignoreempty, size_t counted, Find find)
{
    Vector<String> parts;
    parts.Reserve(static_cast<int>(counted + 1));
    size_t start = 0;
    for(;;) {
        size_t pos = find(start);
        size_t stop = pos == std::string_view::npos ? text.size() : pos;
        if(stop > start || !ignoreempty)
            parts.Std().emplace_back(text.substr(start, stop - start));
        if(pos == std::string_view::npos)
            break;
        start = pos + delimLength;
    }
    return parts;
}

} // namespace

String ToLower(const String& s)
{
    LowerMapper mapper;
    return MapText(s.View(), mapper);
}

String InitCaps(const String& s)
{
    InitCapsMapper mapper;
    return MapText(s.View(), mapper);
}

void ToLower(std::string_view s, String& out)
{
    LowerMapper mapper;
    MapText(s, out, mapper);
}

void InitCaps(std::string_view s, String& out)
{
    InitCapsMapper mapper;
    MapText(s, out, mapper);
}

Vector<String> Split(const String& s, char delim, bool ignoreempty)
{
    std::string_view text = s.View();
    return SplitBy(text, 1, ignoreempty, CountByte(text, delim), [&](size_t from) { return text.find(delim, from); });
}

Vector<String> Split(const String& s, const String& delim, bool ignoreempty)
{
    std::string_view text = s.View();
    std::string_view d = delim.View();
    if(d.size() == 1)
        return Split(s, d[0], ignoreempty);
    if(d.empty()) {
        Vector<String> parts;
        if(!text.empty() || !ignoreempty)
            parts.Add(s);
        return parts;
    }
    auto find = [&](size_t from) { return text.find(d, from); };
    size_t count = 0;
    for(size_t pos = find(0); pos != std::string_view::npos; pos = find(pos + d.size()))
        ++count;
    return SplitBy(text, d.size(), ignoreempty, count, find);
}

String Replace(const String& s, const String& find, const String& replace)
{
    String r = s;
    r.Replace(find, replace);
    return r;
}

} // namespace Upp
