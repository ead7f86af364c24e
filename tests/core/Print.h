/*
 * Gives gtest PrintTo overloads for String and WString, found by lookup in namespace Upp, so
 * failures show texts as escaped literals. Quotes and backslashes are escaped, printable ASCII
 * stays, and other bytes or code points become hex escapes.
 */
#pragma once
// Readable failure output: texts are shown as escaped C strings.
#include "upp/core/String.h"
#include <ostream>
#include <iomanip>

namespace Upp {

inline void PrintTo(const String& s, std::ostream* os)
{
    *os << '"';
    for(unsigned char c : s.View()) {
        if(c == '"' || c == '\\')
            *os << '\\' << c;
        else if(c >= 0x20 && c < 0x7F)
            *os << c;
        else
            *os << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(c) << std::dec;
    }
    *os << '"';
}

inline void PrintTo(const WString& s, std::ostream* os)
{
    *os << "U\"";
    for(char32_t c : s.ToStd()) {
        if(c >= 0x20 && c < 0x7F)
            *os << static_cast<char>(c);
        else
            *os << "\\u{" << std::hex << static_cast<unsigned long>(c) << std::dec << '}';
    }
    *os << '"';
}

} // namespace Upp
