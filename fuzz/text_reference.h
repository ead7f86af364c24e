#pragma once
// Plain, slow versions of the text operations, written from their stated
// rules (byte-wise, left to right, no overlap) for the fuzz targets to compare
// the layer against.
#include <string>
#include <string_view>
#include <vector>

namespace reference {

inline bool IsTrimByte(char c)
{
    unsigned char b = static_cast<unsigned char>(c);
    return (b >= 0x09 && b <= 0x0D) || b == 0x20;
}

inline std::string_view Trim(std::string_view s)
{
    while(!s.empty() && IsTrimByte(s.front()))
        s.remove_prefix(1);
    while(!s.empty() && IsTrimByte(s.back()))
        s.remove_suffix(1);
    return s;
}

inline bool OccursAt(std::string_view s, size_t at, std::string_view what)
{
    return at + what.size() <= s.size() && s.substr(at, what.size()) == what;
}

// Leftmost occurrence at or after from (a negative from counts as 0), or -1.
inline int Find(std::string_view s, std::string_view what, int from)
{
    if(from < 0)
        from = 0;
    for(size_t at = static_cast<size_t>(from); at + what.size() <= s.size(); ++at)
        if(OccursAt(s, at, what))
            return static_cast<int>(at);
    return -1;
}

inline std::vector<std::string> Split(std::string_view s, std::string_view delim, bool ignoreEmpty)
{
    std::vector<std::string> parts;
    auto add = [&](std::string_view part) {
        if(!part.empty() || !ignoreEmpty)
            parts.emplace_back(part);
    };
    if(delim.empty()) {
        add(s);
        return parts;
    }
    size_t start = 0;
    for(size_t at = 0; at < s.size();) {
        if(OccursAt(s, at, delim)) {
            add(s.substr(start, at - start));
            at += delim.size();
            start = at;
        }
        else
            ++at;
    }
    add(s.substr(start));
    return parts;
}

inline std::string Replace(std::string_view s, std::string_view find, std::string_view replace)
{
    if(find.empty())
        return std::string(s);
    std::string out;
    for(size_t at = 0; at < s.size();) {
        if(OccursAt(s, at, find)) {
            out += replace;
            at += find.size();
        }
        else
            out += s[at++];
    }
    return out;
}

} // namespace reference
