#pragma once
// UTF-8 decoding and encoding shared by the layer's text code; not part of the API.
#include <cstddef>

namespace Upp::utf8 {

// Decodes the sequence at p (p < end, *p >= 0x80). Returns its length and sets c,
// or returns 0 when the byte does not start a valid, shortest-form sequence that
// fits before end (surrogates and values above U+10FFFF are invalid too).
inline int DecodeMulti(const unsigned char* p, const unsigned char* end, char32_t& c)
{
    unsigned b0 = p[0];
    std::ptrdiff_t left = end - p;
    auto cont = [](unsigned b) { return (b & 0xC0) == 0x80; };
    if(b0 >= 0xC2 && b0 <= 0xDF) {
        if(left < 2 || !cont(p[1]))
            return 0;
        c = (b0 & 0x1F) << 6 | (p[1] & 0x3F);
        return 2;
    }
    if(b0 >= 0xE0 && b0 <= 0xEF) {
        if(left < 3 || !cont(p[1]) || !cont(p[2]))
            return 0;
        char32_t v = (b0 & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        if(v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))
            return 0;
        c = v;
        return 3;
    }
    if(b0 >= 0xF0 && b0 <= 0xF4) {
        if(left < 4 || !cont(p[1]) || !cont(p[2]) || !cont(p[3]))
            return 0;
        char32_t v = (b0 & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F);
        if(v < 0x10000 || v > 0x10FFFF)
            return 0;
        c = v;
        return 4;
    }
    return 0;
}

// Writes c to out and returns the byte count (1 to 4); code points that UTF-8
// cannot hold (surrogates, values above U+10FFFF) are written as U+FFFD.
inline int Encode(char32_t c, char* out)
{
    if(c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if(c < 0x800) {
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    if(c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | c >> 12);
        out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

} // namespace Upp::utf8
