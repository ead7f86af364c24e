/*
 * Tests String and its UTF-8 helpers. Find, StartsWith and equality compare raw bytes, with no
 * case folding or normalisation. Mid clamps its range to the text, and Replace works left to right
 * over the original text. ToUtf8 and ToUtf32 round-trip every encoded length, invalid input
 * decodes one byte at a time to U+FFFD, and code points that cannot be encoded become the
 * replacement sequence. AsString prints integers in decimal, the most negative values included.
 */
#include "upp/core/String.h"
#include "Print.h"
#include <gtest/gtest.h>
#include <climits>

using namespace Upp;

namespace {

struct FindCase {
    const char* text;
    const char* what;
    int from;
    int expected;
};

TEST(StringFind, IsByteWiseAndLeftmost)
{
    // A start below 0 acts as 0. An empty needle matches at the start while the start is within
    // the length, and a start past the length gives -1.
    const FindCase cases[] = {
        {"Rossie Ochill", "Ross", 0, 0},
        {"Kinross Ross", "Ross", 1, 8},
        {"kinross", "ross", 0, 3},
        {"kinross", "Ross", 0, -1},        // no case folding
        {"Dùin", "ù", 0, 1},
        {"DÙIN", "ù", 0, -1},
        {"Dùin", "\xB9", 0, 2},             // a byte inside a character is found too
        {"abcabc", "bc", 2, 4},
        {"abc", "", 0, 0},
        {"abc", "", 3, 3},
        {"abc", "", 4, -1},
        {"abc", "a", -5, 0},
        {"abc", "abcd", 0, -1},
        {"", "a", 0, -1},
    };
    for(const FindCase& c : cases)
        EXPECT_EQ(String(c.text).Find(String(c.what), c.from), c.expected)
            << "text " << c.text << " what " << c.what << " from " << c.from;
}

TEST(StringFind, CharOverloadHonoursStart)
{
    String s("a|b|c");
    EXPECT_EQ(s.Find('|'), 1);
    EXPECT_EQ(s.Find('|', 2), 3);
    EXPECT_EQ(s.Find('|', 4), -1);
    EXPECT_EQ(s.Find('|', 99), -1);
    // A negative start is treated as 0, as in the String overload.
    EXPECT_EQ(s.Find('|', -1), 1);
}

TEST(StringCompare, StartsWithAndEqualityAreByteWise)
{
    EXPECT_TRUE(String("ross").StartsWith("ross"));
    EXPECT_TRUE(String("rossie").StartsWith("ross"));
    EXPECT_TRUE(String("ross").StartsWith(""));
    EXPECT_FALSE(String("ro").StartsWith("ross"));
    EXPECT_FALSE(String("Ross").StartsWith("ross"));

    EXPECT_EQ(String("abc"), String("abc"));
    EXPECT_NE(String("abc"), String("abC"));
    EXPECT_NE(String("a\0b", 3), String("a"));
    EXPECT_EQ(String("a\0b", 3).GetLength(), 3);
    EXPECT_NE(String("e\xCC\x81"), String("\xC3\xA9")); // e + combining acute vs. é: no normalisation
    EXPECT_TRUE(String("x") == "x");
    // A null pointer compares equal only to the empty String.
    EXPECT_FALSE(String("x") == static_cast<const char*>(nullptr));
    EXPECT_TRUE(String() == static_cast<const char*>(nullptr));
}

TEST(StringMid, ClampsToTheText)
{
    String s("Kinross");
    EXPECT_EQ(s.Mid(3, 4), String("ross"));
    EXPECT_EQ(s.Mid(3), String("ross"));
    EXPECT_EQ(s.Mid(3, 100), String("ross"));
    EXPECT_EQ(s.Mid(7), String());
    EXPECT_EQ(s.Mid(100, 2), String());
    // A negative start becomes 0 while the count stays 3, giving "Kin" rather than a shortened
    // range.
    EXPECT_EQ(s.Mid(-2, 3), String("Kin"));
    // A negative count gives an empty String.
    EXPECT_EQ(s.Mid(2, -1), String());
}

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replace;
    const char* expected;
};

TEST(StringReplace, ReplacesLeftToRightWithoutRescanning)
{
    // After each match, the search resumes past the matched text in the original, so inserted text
    // is never rescanned. "aaaa" with "aa" to "a" matches at 0 and 2, giving "aa". An empty find
    // string leaves the text unchanged.
    const ReplaceCase cases[] = {
        {"|  x", "| ", "|", "| x"},
        {"aaa", "aa", "a", "aa"},
        {"aaaa", "aa", "a", "aa"},
        {"abab", "ab", "abab", "abababab"},
        {"a.b.c", ".", "::", "a::b::c"},
        {"xx", "x", "", ""},
        {"abc", "", "x", "abc"},
        {"abc", "z", "x", "abc"},
        {"", "a", "b", ""},
        {"Dùin", "ù", "u", "Duin"},
    };
    for(const ReplaceCase& c : cases) {
        String s(c.text);
        s.Replace(c.find, c.replace);
        EXPECT_EQ(s, String(c.expected)) << c.text << " / " << c.find << " -> " << c.replace;
    }
}

TEST(StringReplace, ArgumentsMayBeTheStringItself)
{
    String s("abc");
    // Either argument may alias the String being changed. The second case replaces "a" with "ab",
    // the text before the change, giving "abb".
    s.Replace(s, "x");
    EXPECT_EQ(s, String("x"));
    String t("ab");
    t.Replace("a", t);
    EXPECT_EQ(t, String("abb"));
}

TEST(Utf8, RoundTripsEveryEncodedLength)
{
    const std::u32string samples[] = {
        U"",
        U"Ab Lench",
        U"Allt na D\u00F9in",
        U"\u02C6\u07FF\u0800\u4E2D\uFFFD",
        U"\U0001F600 \U00010000 \U0010FFFF",
    };
    for(const std::u32string& wide : samples) {
        String utf8 = ToUtf8(wide);
        EXPECT_EQ(ToUtf32(utf8.View()).ToStd(), wide);
        EXPECT_EQ(WString(wide).ToString(), utf8);
        EXPECT_EQ(utf8.ToWString(), WString(wide));
    }
    EXPECT_EQ(ToUtf8(std::u32string(U"\U0001F600")), String("\xF0\x9F\x98\x80"));
    // GetLength counts bytes, so the two-byte sequence counts twice.
    EXPECT_EQ(String("Allt na D\xC3\xB9in").GetLength(), 13);
    EXPECT_EQ(WString("D\xC3\xB9in"), WString(U"D\u00F9in"));
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, InvalidBytesDecodeAsReplacementOneByteAtATime)
{
    // A bad sequence yields one U+FFFD for its first byte, and decoding resumes at the next byte.
    // So a lead byte followed by another lead loses only the first, and the valid pair after it
    // still decodes.
    const DecodeCase cases[] = {
        {"lone continuation", "a\x80z", U"a\uFFFDz"},
        {"continuations only", "\xBF\xBF", U"\uFFFD\uFFFD"},
        {"truncated 2-byte at end", "a\xC3", U"a\uFFFD"},
        {"truncated 3-byte at end", "\xE2\x82", U"\uFFFD\uFFFD"},
        {"truncated 4-byte then ASCII", "\xF0\x9F\x98" "A", U"\uFFFD\uFFFD\uFFFDA"},
        {"lead then lead", "\xC3\xC3\xA9", U"\uFFFD\u00E9"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong C1", "\xC1\xBF", U"\uFFFD\uFFFD"},
        {"overlong 3-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"overlong 4-byte", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"F5 lead", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"FE and FF", "\xFE\xFF", U"\uFFFD\uFFFD"},
        {"NUL is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"largest valid", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"last before surrogates", "\xED\x9F\xBF", U"\uD7FF"},
    };
    for(const DecodeCase& c : cases) {
        WString wide = ToUtf32(c.bytes);
        EXPECT_EQ(wide.ToStd(), c.expected) << c.name;
        // Encoding what was decoded gives valid UTF-8 that decodes the same.
        EXPECT_EQ(ToUtf32(ToUtf8(wide).View()), wide) << c.name;
    }
}

TEST(Utf8, UnencodableCodePointsBecomeReplacement)
{
    // Surrogates, values above U+10FFFF and the all-ones value cannot be written in UTF-8, so each
    // becomes the three-byte replacement sequence.
    const char32_t bad[] = {0xD800, 0xDFFF, 0x110000, 0xFFFFFFFF};
    for(char32_t c : bad)
        EXPECT_EQ(ToUtf8(std::u32string(1, c)), String("\xEF\xBF\xBD")) << std::hex << static_cast<unsigned long>(c);
}

TEST(StringNumbers, AsStringIsDecimal)
{
    EXPECT_EQ(AsString(0), String("0"));
    EXPECT_EQ(AsString(-17), String("-17"));
    // The most negative int and int64 are checked because their magnitude does not fit the same
    // type.
    EXPECT_EQ(AsString(INT_MIN), String("-2147483648"));
    EXPECT_EQ(AsString(int64(1) << 40), String("1099511627776"));
    EXPECT_EQ(AsString(INT64_MIN), String("-9223372036854775808"));
}

} // namespace
