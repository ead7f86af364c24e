/*
 * Implements String's searches and replacement over std::string with int positions, where -1 means
 * not found. It also converts between UTF-8 bytes and code points.
 */
#include "String.h"
#include "Utf8.h"

namespace Upp {

int String::Find(const String& what, int from) const
{
    if(from < 0)
        from = 0;
    // from may equal the length, so an empty what is found at the end: "ab".Find("", 2) is 2.
    if(from > GetLength())
        return -1;
    size_t pos = text.find(what.text, static_cast<size_t>(from));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int String::Find(char c, int from) const
{
    if(from < 0)
        from = 0;
    // The char search needs a position inside the text.
    if(from >= GetLength())
        return -1;
    size_t pos = text.find(c, static_cast<size_t>(from));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void String::Replace(const String& find, const String& replace)
{
    // An empty find would match everywhere, so the text is left as it is.
    if(find.text.empty())
        return;
    size_t pos = text.find(find.text);
    if(pos == std::string::npos)
        return;
    // find and replace may refer to this string: build apart, swap in at the end.
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while(pos != std::string::npos) {
        out.append(text, start, pos - start);
        out += replace.text;
        // The search resumes after each match. "aaa" with "aa" replaced by "b" gives "ba".
        start = pos + find.text.size();
        pos = text.find(find.text, start);
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

WString String::ToWString() const
{
    return ToUtf32(text);
}

String WString::ToString() const
{
    return ToUtf8(text);
}

WString ToUtf32(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    auto p = reinterpret_cast<const unsigned char*>(utf8.data());
    auto end = p + utf8.size();
    while(p < end) {
        // ASCII maps one byte to one code point without calling the decoder.
        if(*p < 0x80) {
            out += static_cast<char32_t>(*p++);
            continue;
        }
        char32_t c;
        int n = utf8::DecodeMulti(p, end, c);
        // A rejected byte becomes U+FFFD, and decoding restarts at the very next byte.
        if(n == 0) {
            out += U'\uFFFD';
            ++p;
        }
        else {
            out += c;
            p += n;
        }
    }
    return WString(std::move(out));
}

String ToUtf8(const std::u32string& wide)
{
    std::string out;
    // One byte per code point is the least the output can need.
    out.reserve(wide.size());
    char buf[4];
    for(char32_t c : wide) {
        if(c < 0x80)
            out += static_cast<char>(c);
        else
            out.append(buf, static_cast<size_t>(utf8::Encode(c, buf)));
    }
    return String(std::move(out));
}

String AsString(int n)
{
    return String(std::to_string(n));
}

String AsString(int64 n)
{
    return String(std::to_string(n));
}

} // namespace Upp
