#pragma once
// A plain UTF-8 decoder written from Unicode's table of well-formed byte
// sequences, kept apart from the layer's own so the two can be compared.
#include <string>
#include <string_view>

namespace reference {

// Length of the well-formed sequence at text[at] (and its code point), or 0.
inline size_t SequenceAt(std::string_view text, size_t at, char32_t& c)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    size_t left = text.size() - at;
    unsigned b0 = byte(0);
    if(b0 < 0x80) {
        c = b0;
        return 1;
    }
    size_t length;
    unsigned low = 0x80, high = 0xBF; // allowed range of the second byte
    if(b0 >= 0xC2 && b0 <= 0xDF)
        length = 2;
    else if(b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if(b0 == 0xE0)
            low = 0xA0;
        if(b0 == 0xED)
            high = 0x9F;
    }
    else if(b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if(b0 == 0xF0)
            low = 0x90;
        if(b0 == 0xF4)
            high = 0x8F;
    }
    else
        return 0;
    if(left < length || byte(1) < low || byte(1) > high)
        return 0;
    for(size_t i = 2; i < length; ++i)
        if(byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    char32_t v = b0 & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for(size_t i = 1; i < length; ++i)
        v = v << 6 | (byte(i) & 0x3F);
    c = v;
    return length;
}

// Each byte that starts no well-formed sequence decodes as U+FFFD.
inline std::u32string Decode(std::string_view text)
{
    std::u32string out;
    for(size_t at = 0; at < text.size();) {
        char32_t c;
        size_t n = SequenceAt(text, at, c);
        out += n ? c : U'\uFFFD';
        at += n ? n : 1;
    }
    return out;
}

inline bool IsWellFormed(std::string_view text)
{
    for(size_t at = 0; at < text.size();) {
        char32_t c;
        size_t n = SequenceAt(text, at, c);
        if(n == 0)
            return false;
        at += n;
    }
    return true;
}

// What UTF-8 can carry of a code point: surrogates and values past U+10FFFF
// become U+FFFD.
inline char32_t Encodable(char32_t c)
{
    return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF ? U'\uFFFD' : c;
}

} // namespace reference
