// Every text operation the search relies on, on arbitrary bytes: trim, lower
// case, initial capitals, split, find, begins-with, replace, and UTF-8 to wide
// and back. Each result is compared with a plain version written from the
// operation's rule, or checked for a property that must hold.
//
// Input: three bytes giving the lengths (byte % 8) of a delimiter, a searched
// text and its replacement; one byte giving the search start (byte - '0');
// those three texts; then the text operated on. Seeds written with ASCII
// digits read naturally: "1100|Abbey|Dorset|England" splits at "|" and
// searches "A" from 0.
#include "fuzz_check.h"
#include "text_reference.h"
#include "utf8_reference.h"

#include <upp/core/TextOps.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using Upp::String;

namespace {

struct Case {
    std::string delim, find, replace;
    int from = 0;
    std::string text;
};

Case Read(const uint8_t* data, size_t size)
{
    uint8_t header[4] = {0, 0, 0, '0'};
    size_t h = std::min<size_t>(size, 4);
    std::memcpy(header, data, h);
    std::string_view rest(reinterpret_cast<const char*>(data) + h, size - h);
    auto take = [&](size_t n) {
        n = std::min(n, rest.size());
        std::string part(rest.substr(0, n));
        rest.remove_prefix(n);
        return part;
    };
    Case c;
    c.delim = take(header[0] % 8);
    c.find = take(header[1] % 8);
    c.replace = take(header[2] % 8);
    c.from = static_cast<int>(header[3]) - '0';
    c.text = std::string(rest);
    return c;
}

std::vector<std::string> Plain(const Upp::Vector<String>& parts)
{
    std::vector<std::string> out;
    for(const String& p : parts)
        out.push_back(p.ToStd());
    return out;
}

void CheckTrim(const std::string& text)
{
    String s(text);
    std::string_view expected = reference::Trim(text);
    FUZZ_CHECK(Upp::TrimBoth(s).View() == expected);
    FUZZ_CHECK(Upp::TrimLeft(Upp::TrimRight(s)).View() == expected);
    FUZZ_CHECK(Upp::TrimRight(Upp::TrimLeft(s)).View() == expected);
}

bool IsAsciiUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Only code points up to U+07FF change case; ASCII by the plain A-Z rule.
char32_t Lower(char32_t c)
{
    if(c < 0x80)
        return IsAsciiUpper(c) ? c + 32 : c;
    return c <= 0x7FF ? Upp::ToLower(c) : c;
}

char32_t Upper(char32_t c)
{
    if(c < 0x80)
        return IsAsciiLower(c) ? c - 32 : c;
    return c <= 0x7FF ? Upp::ToUpper(c) : c;
}

// Letters up to U+07FF and ASCII digits continue a word; anything else,
// U+FFFD for an invalid byte included, ends it.
bool ContinuesWord(char32_t c)
{
    if(c < 0x80)
        return IsAsciiUpper(c) || IsAsciiLower(c) || IsAsciiDigit(c);
    return c <= 0x7FF && Upp::IsLetter(c);
}

// Mapping works character by character on the decoded text and leaves invalid
// bytes as they are, so the result decodes to as many characters, each the
// mapped form of the original one (U+FFFD stays U+FFFD).
void CheckCase(const std::string& text)
{
    std::u32string chars = reference::Decode(text);
    for(char32_t c : chars)
        if(c > 0x7FF)
            FUZZ_CHECK(Upp::ToLower(c) == c && Upp::ToUpper(c) == c && !Upp::IsLetter(c));

    String lower = Upp::ToLower(String(text));
    std::u32string lowerChars = reference::Decode(lower.View());
    FUZZ_CHECK(lowerChars.size() == chars.size());
    for(size_t i = 0; i < chars.size(); ++i)
        FUZZ_CHECK(lowerChars[i] == Lower(chars[i]));

    String caps = Upp::InitCaps(String(text));
    std::u32string capsChars = reference::Decode(caps.View());
    FUZZ_CHECK(capsChars.size() == chars.size());
    bool wordStart = true;
    for(size_t i = 0; i < chars.size(); ++i) {
        FUZZ_CHECK(capsChars[i] == (wordStart ? Upper(chars[i]) : Lower(chars[i])));
        wordStart = !ContinuesWord(chars[i]);
    }

    if(reference::IsWellFormed(text)) {
        FUZZ_CHECK(reference::IsWellFormed(lower.View()));
        FUZZ_CHECK(reference::IsWellFormed(caps.View()));
    }
    else {
        // Invalid bytes pass through untouched, so neither text repairs itself.
        FUZZ_CHECK(!reference::IsWellFormed(lower.View()));
        FUZZ_CHECK(!reference::IsWellFormed(caps.View()));
    }
}

// The forms that write into a reused buffer give the same texts, whatever the
// buffer held before, and also when the input lies inside the buffer itself.
void CheckCaseInto(const std::string& text, const std::string& before)
{
    String lower = Upp::ToLower(String(text));
    String caps = Upp::InitCaps(String(text));
    for(const std::string& held : {before, text + text}) {
        String out(held);
        Upp::ToLower(text, out);
        FUZZ_CHECK(out == lower);
        Upp::InitCaps(text, out);
        FUZZ_CHECK(out == caps);
    }
    size_t from = text.size() / 3;
    String self(text);
    Upp::ToLower(self.View().substr(from), self);
    FUZZ_CHECK(self == Upp::ToLower(String(text.substr(from))));
    self = String(text);
    Upp::InitCaps(self.View().substr(from), self);
    FUZZ_CHECK(self == Upp::InitCaps(String(text.substr(from))));
}

void CheckSplit(const std::string& text, const std::string& delim)
{
    String s(text), d(delim);
    std::vector<std::string> kept = Plain(Upp::Split(s, d));
    FUZZ_CHECK(kept == reference::Split(text, delim, true));
    for(const std::string& part : kept) {
        FUZZ_CHECK(!part.empty());
        FUZZ_CHECK(delim.empty() || part.find(delim) == std::string::npos);
    }
    std::vector<std::string> all = Plain(Upp::Split(s, d, false));
    FUZZ_CHECK(all == reference::Split(text, delim, false));
    std::string joined;
    for(size_t i = 0; i < all.size(); ++i)
        joined += (i ? delim : std::string()) + all[i];
    FUZZ_CHECK(joined == text);
    if(delim.size() == 1) {
        FUZZ_CHECK(Plain(Upp::Split(s, delim[0])) == kept);
        FUZZ_CHECK(Plain(Upp::Split(s, delim[0], false)) == all);
    }
}

void CheckFind(const std::string& text, const std::string& what, int from)
{
    String s(text), w(what);
    int expected = reference::Find(text, what, from);
    FUZZ_CHECK(s.Find(w, from) == expected);
    if(from <= 0)
        FUZZ_CHECK(s.Find(w) == reference::Find(text, what, 0));
    if(what.size() == 1)
        FUZZ_CHECK(s.Find(what[0], from) == expected);
    bool starts = text.size() >= what.size() && text.compare(0, what.size(), what) == 0;
    FUZZ_CHECK(s.StartsWith(w) == starts);
    bool ends = text.size() >= what.size() &&
                text.compare(text.size() - what.size(), what.size(), what) == 0;
    FUZZ_CHECK(s.EndsWith(w) == ends);
}

void CheckReplace(const std::string& text, const std::string& find, const std::string& replace)
{
    std::string expected = reference::Replace(text, find, replace);
    FUZZ_CHECK(Upp::Replace(String(text), String(find), String(replace)).ToStd() == expected);
    String s(text);
    s.Replace(String(find), String(replace));
    FUZZ_CHECK(s.ToStd() == expected);
    // A text may be searched for, or replaced by, itself.
    String self(text);
    self.Replace(self, String(replace));
    FUZZ_CHECK(self.ToStd() == (text.empty() ? text : replace));
    String into(text);
    into.Replace(String(find), into);
    FUZZ_CHECK(into.ToStd() == reference::Replace(text, find, text));
}

void CheckWide(const std::string& text)
{
    Upp::WString wide = Upp::ToUtf32(text);
    FUZZ_CHECK(wide.ToStd() == reference::Decode(text));
    FUZZ_CHECK(String(text).ToWString() == wide);
    String back = Upp::ToUtf8(wide);
    FUZZ_CHECK(reference::IsWellFormed(back.View()));
    FUZZ_CHECK((back.ToStd() == text) == reference::IsWellFormed(text));

    // The same bytes taken as code points, four to one, any value.
    std::u32string points;
    for(size_t i = 0; i + 4 <= text.size(); i += 4) {
        char32_t c;
        std::memcpy(&c, text.data() + i, 4);
        points += c;
    }
    String encoded = Upp::ToUtf8(points);
    FUZZ_CHECK(reference::IsWellFormed(encoded.View()));
    std::u32string decoded = reference::Decode(encoded.View());
    FUZZ_CHECK(decoded.size() == points.size());
    for(size_t i = 0; i < points.size(); ++i)
        FUZZ_CHECK(decoded[i] == reference::Encodable(points[i]));
    FUZZ_CHECK(Upp::WString(points).ToString() == encoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Case c = Read(data, size);
    CheckTrim(c.text);
    CheckCase(c.text);
    CheckCaseInto(c.text, c.replace);
    CheckSplit(c.text, c.delim);
    CheckFind(c.text, c.find, c.from);
    CheckReplace(c.text, c.find, c.replace);
    CheckWide(c.text);
    return 0;
}
