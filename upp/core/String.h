#pragma once
// Text types of the layer: String holds UTF-8 bytes, WString holds code points.
// Neither validates: String may hold any bytes, and conversions never fail.
#include "Types.h"
#include <string>
#include <string_view>
#include <compare>

namespace Upp {

class WString;

class String {
public:
    String() = default;
    String(const char* s) : text(s ? s : "") {}
    String(const char* s, int len) : text(s, static_cast<size_t>(len)) {}
    String(std::string s) : text(std::move(s)) {}
    String(std::string_view s) : text(s) {}

    int GetLength() const { return static_cast<int>(text.size()); }
    int GetCount() const { return GetLength(); }
    bool IsEmpty() const { return text.empty(); }
    const char* Begin() const { return text.data(); }
    const char* End() const { return text.data() + text.size(); }
    const char* operator~() const { return text.c_str(); }
    char operator[](int i) const { return text[static_cast<size_t>(i)]; }

    void Clear() { text.clear(); }
    void Reserve(int n) { text.reserve(static_cast<size_t>(n)); }
    String& Cat(const String& s) { text += s.text; return *this; }
    String& Cat(const char* s, int len) { text.append(s, static_cast<size_t>(len)); return *this; }
    String& Cat(char c) { text += c; return *this; }
    String& operator+=(const String& s) { return Cat(s); }
    String& operator+=(char c) { return Cat(c); }

    // Byte-wise, leftmost occurrence at or after `from`; -1 when absent.
    int Find(const String& what, int from = 0) const;
    int Find(char c, int from = 0) const;
    bool StartsWith(const String& prefix) const { return text.starts_with(prefix.text); }
    bool EndsWith(const String& suffix) const { return text.ends_with(suffix.text); }
    // Replaces every occurrence, left to right, without rescanning inserted text.
    void Replace(const String& find, const String& replace);
    // Positions and counts outside the text are clamped to it, never thrown at.
    String Mid(int pos, int count) const
    {
        size_t from = static_cast<size_t>(pos < 0 ? 0 : pos > GetLength() ? GetLength() : pos);
        return String(text.substr(from, count < 0 ? 0 : static_cast<size_t>(count)));
    }
    String Mid(int pos) const { return Mid(pos, GetLength()); }

    WString ToWString() const;

    const std::string& ToStd() const { return text; }
    std::string& Std() { return text; }
    std::string_view View() const { return text; }
    operator std::string_view() const { return text; }

    friend bool operator==(const String& a, const String& b) { return a.text == b.text; }
    friend bool operator==(const String& a, const char* b) { return a.text == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const String& a, const String& b) { return a.text <=> b.text; }
    friend String operator+(String a, const String& b) { a.text += b.text; return a; }
    friend String operator+(String a, const char* b) { a.text += b; return a; }
    friend String operator+(const char* a, const String& b) { return String(std::string(a) + b.text); }

private:
    std::string text;
};

class WString {
public:
    WString() = default;
    WString(std::u32string s) : text(std::move(s)) {}
    WString(const char32_t* s) : text(s) {}
    // Decodes UTF-8; see ToUtf32 for how invalid bytes are taken.
    WString(const char* utf8) : WString(String(utf8).ToWString()) {}

    int GetLength() const { return static_cast<int>(text.size()); }
    int GetCount() const { return GetLength(); }
    bool IsEmpty() const { return text.empty(); }
    char32_t operator[](int i) const { return text[static_cast<size_t>(i)]; }
    WString& Cat(char32_t c) { text += c; return *this; }

    String ToString() const;

    const std::u32string& ToStd() const { return text; }
    std::u32string& Std() { return text; }

    friend bool operator==(const WString& a, const WString& b) { return a.text == b.text; }
    friend std::strong_ordering operator<=>(const WString& a, const WString& b) { return a.text <=> b.text; }

private:
    std::u32string text;
};

// UTF-8 <-> code points. Decoding never fails: each byte that does not start a
// valid, shortest-form sequence (or starts one that is cut short) becomes U+FFFD
// and decoding resumes at the next byte. Encoding writes U+FFFD for code points
// that UTF-8 cannot hold (surrogates, values above U+10FFFF).
WString ToUtf32(std::string_view utf8);
String ToUtf8(const std::u32string& wide);
inline String ToUtf8(const WString& wide) { return ToUtf8(wide.ToStd()); }

String AsString(int n);
String AsString(int64 n);

} // namespace Upp
