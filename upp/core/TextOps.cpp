#include "TextOps.h"
#include "Utf8.h"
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

// Decodes s, lets the mapper change each character and encodes the result in one
// buffer. ASCII bytes take the mapper's fast path; invalid bytes are copied as
// they are. Mapping may lengthen a character (U+023A lowers to U+2C65), so the
// buffer keeps at least as much room as input is left and grows only then.
template <class Mapper>
String MapText(const String& s, Mapper& mapper)
{
    auto p = reinterpret_cast<const unsigned char*>(s.Begin());
    auto end = p + s.GetLength();
    std::string out;
    out.resize(static_cast<size_t>(s.GetLength()));
    char* w = out.data();
    while(p < end) {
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
    out.resize(static_cast<size_t>(w - out.data()));
    return String(std::move(out));
}

struct LowerMapper {
    char Ascii(unsigned b) { return AsciiLower(b); }
    char32_t Char(char32_t c) { return ToLower(c); }
    void Invalid() {}
};

// A word starts at the first character and after any character that is neither
// a letter (up to U+07FF) nor an ASCII digit.
struct InitCapsMapper {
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

template <class Find>
Vector<String> SplitBy(std::string_view text, size_t delimLength, bool ignoreempty, Find find)
{
    Vector<String> parts;
    size_t count = 1;
    for(size_t pos = find(0); pos != std::string_view::npos; pos = find(pos + delimLength))
        ++count;
    parts.Reserve(static_cast<int>(count));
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
    return MapText(s, mapper);
}

String InitCaps(const String& s)
{
    InitCapsMapper mapper;
    return MapText(s, mapper);
}

Vector<String> Split(const String& s, char delim, bool ignoreempty)
{
    std::string_view text = s.View();
    return SplitBy(text, 1, ignoreempty, [&](size_t from) { return text.find(delim, from); });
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
    return SplitBy(text, d.size(), ignoreempty, [&](size_t from) { return text.find(d, from); });
}

String Replace(const String& s, const String& find, const String& replace)
{
    String r = s;
    r.Replace(find, replace);
    return r;
}

} // namespace Upp
