/*
 * Tests text operations built on String. Trimming treats only tab through carriage return and
 * blank as space. Per-character case mapping and IsLetter cover code points up to U+07FF. ToLower
 * and InitCaps decode UTF-8, map each character and encode again, passing invalid bytes through
 * unchanged. InitCaps starts a word after anything that is neither a letter nor an ASCII digit.
 * Both mappings also have forms that write into a caller's String, tested for reuse and for
 * mapping a String's own text, and Split and the free Replace follow.
 */
#include "upp/core/TextOps.h"
#include "Print.h"
#include <gtest/gtest.h>
#include <random>

using namespace Upp;

namespace {

TEST(Trim, OnlyTabToCarriageReturnAndBlankAreWhiteSpace)
{
    // Every byte value is tried, twice before and once after "x y". Trimming must strip those ends
    // exactly when the byte is space, and must keep the inner blank.
    for(int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        bool space = (b >= 0x09 && b <= 0x0D) || b == 0x20;
        String s = String(std::string(2, c)) + "x y" + String(std::string(1, c));
        EXPECT_EQ(IsTrimSpace(c), space) << "byte " << b;
        EXPECT_EQ(TrimBoth(s), space ? String("x y") : s) << "byte " << b;
        EXPECT_EQ(TrimLeft(s), space ? String("x y") + String(std::string(1, c)) : s) << "byte " << b;
        EXPECT_EQ(TrimRight(s), space ? String(std::string(2, c)) + "x y" : s) << "byte " << b;
    }
}

TEST(Trim, NoBreakSpaceAndEdgeCases)
{
    // The no-break space is not among the trimmed bytes, so the text is unchanged.
    EXPECT_EQ(TrimBoth("\xC2\xA0Ross\xC2\xA0"), String("\xC2\xA0Ross\xC2\xA0"));
    EXPECT_EQ(TrimBoth(" \t\n\v\f\r "), String());
    EXPECT_EQ(TrimLeft(" \t "), String());
    EXPECT_EQ(TrimRight(" \t "), String());
    EXPECT_EQ(TrimBoth(""), String());
    EXPECT_EQ(TrimBoth(" Ross "), String("Ross"));
    // An embedded NUL does not end the text; only the outer blanks go.
    EXPECT_EQ(TrimBoth(String(" a\0b ", 5)), String("a\0b", 3));
}

TEST(CaseMapping, CodePointsUpToU07FFOnly)
{
    // Mapping is one character to one: a character with no single counterpart maps to itself, and
    // a target may lie above U+07FF as long as the source is below it.
    EXPECT_EQ(ToLower(U'A'), U'a');
    EXPECT_EQ(ToUpper(U'z'), U'Z');
    EXPECT_EQ(ToLower(U'\u00D9'), U'\u00F9');          // Ù
    EXPECT_EQ(ToLower(U'\u03A3'), U'\u03C3');          // Σ
    EXPECT_EQ(ToUpper(U'\u03C2'), U'\u03A3');          // final sigma
    EXPECT_EQ(ToLower(U'\u0416'), U'\u0436');          // Ж
    EXPECT_EQ(ToUpper(U'\u0561'), U'\u0531');          // Armenian
    EXPECT_EQ(ToLower(U'\u0130'), U'i');               // simple mapping, no combining dot
    EXPECT_EQ(ToUpper(U'\u0131'), U'I');
    EXPECT_EQ(ToUpper(U'\u00DF'), U'\u00DF');          // ß has no single upper-case letter
    EXPECT_EQ(ToUpper(U'\u0149'), U'\u0149');
    EXPECT_EQ(ToUpper(U'\u0250'), U'\u2C6F');          // maps above U+07FF
    EXPECT_EQ(ToLower(U'\u023A'), U'\u2C65');
    EXPECT_EQ(ToUpper(U'\u01C5'), U'\u01C4');          // title-case digraph
    EXPECT_EQ(ToLower(U'\u01C5'), U'\u01C6');
    EXPECT_EQ(ToLower(U'\u1E00'), U'\u1E00');          // Ḁ: above the limit
    EXPECT_EQ(ToLower(U'\u10A0'), U'\u10A0');
    EXPECT_EQ(ToUpper(U'\u1E01'), U'\u1E01');
    EXPECT_EQ(ToLower(U'\uFF21'), U'\uFF21');
    // Values beyond the Unicode range come back unchanged.
    EXPECT_EQ(ToLower(char32_t(0x110000)), char32_t(0x110000));
    EXPECT_EQ(ToLower(char32_t(0xFFFFFFFF)), char32_t(0xFFFFFFFF));
}

TEST(CaseMapping, LettersUpToU07FFOnly)
{
    EXPECT_TRUE(IsLetter(U'a'));
    EXPECT_TRUE(IsLetter(U'\u00F9'));
    EXPECT_TRUE(IsLetter(U'\u02C6'));   // modifier letter circumflex (Lm)
    EXPECT_TRUE(IsLetter(U'\u07CA'));   // NKo letter (Lo), just below the limit
    EXPECT_FALSE(IsLetter(U'\u0800'));  // Samaritan letter: above the limit
    EXPECT_FALSE(IsLetter(U'\u4E2D'));
    EXPECT_FALSE(IsLetter(U'1'));
    EXPECT_FALSE(IsLetter(U'\''));
    EXPECT_FALSE(IsLetter(U'\u00D7'));  // multiplication sign
    EXPECT_FALSE(IsLetter(U'\u0345'));  // combining mark
    EXPECT_FALSE(IsLetter(char32_t(0xFFFFFFFF)));
}

struct MapCase {
    std::string in;
    std::string expected;
};

TEST(ToLowerText, DecodesMapsAndEncodes)
{
    // The output length can differ from the input, since a mapped character may need fewer or more
    // bytes.
    const MapCase cases[] = {
        {"", ""},
        {"Ross", "ross"},
        {"WHITESTONE", "whitestone"},
        {"D\u00D9IN", "d\u00F9in"},
        {"ALLT NA D\u00D9IN", "allt na d\u00F9in"},
        {"\u0391\u0392\u0393", "\u03B1\u03B2\u03B3"},
        {"\u041F\u0420\u0418", "\u043F\u0440\u0438"},
        {"\u0130STANBUL", "istanbul"},                       // shrinks a byte
        {"\u023A\u023A\u023A", "\u2C65\u2C65\u2C65"},          // grows a byte per character
        {"X\u1E00Y\u10A0\uFF21", "x\u1E00y\u10A0\uFF21"},      // above U+07FF unchanged
        {"\U0001F600A", "\U0001F600a"},
        {"49.92N 06.29W", "49.92n 06.29w"},
    };
    for(const MapCase& c : cases)
        EXPECT_EQ(ToLower(String(c.in)), String(c.expected)) << c.in;
}

TEST(InitCapsText, WordsStartAfterNeitherLetterNorDigit)
{
    // The first letter of a word is upper-cased and the rest lowered. "49.92N" gives "49.92n"
    // because N follows a digit, and "king's" gives "King'S" because the apostrophe ends the word.
    // A character that is not a letter, like U+0800, lets the next letter begin a new word.
    const MapCase cases[] = {
        {"", ""},
        {"glan-y-nant", "Glan-Y-Nant"},
        {"king's lynn", "King'S Lynn"},
        {"49.92N", "49.92n"},
        {"Isles of Scilly 49.92N 06.29W SV917119", "Isles Of Scilly 49.92n 06.29w Sv917119"},
        {"Allt na D\u00F9in", "Allt Na D\u00F9in"},
        {"WHITESTONE", "Whitestone"},
        {"y-Ffrith", "Y-Ffrith"},
        {"Westward Ho!", "Westward Ho!"},
        {"Glenariff (or waterfoot)", "Glenariff (Or Waterfoot)"},
        {"abc1def 2x", "Abc1def 2x"},
        {"\u00E9LAN \u00C0BC", "\u00C9lan \u00C0bc"},
        {"\u02C6ab", "\u02C6ab"},                             // a modifier letter keeps the word going
        {"\u03C3\u03A3\u03A3", "\u03A3\u03C3\u03C3"},
        {"a\u07CAb", "A\u07CAb"},                             // letter below the limit
        {"a\u0800b", "A\u0800B"},                             // above the limit: neither
        {"\u4E2Dabc", "\u4E2DAbc"},
        {"\u0250x", "\u2C6Fx"},                               // upper case above U+07FF
        {"a\u0660b", "A\u0660B"},                             // only ASCII digits join words
    };
    for(const MapCase& c : cases)
        EXPECT_EQ(InitCaps(String(c.in)), String(c.expected)) << c.in;
}

struct InvalidCase {
    const char* name;
    std::string in;
    std::string lower;
    std::string caps;
};

TEST(InvalidUtf8, BytesPassThroughAndStartAWord)
{
    // An invalid byte is copied as is and counts as neither letter nor digit, so the next letter
    // starts a word: "AB\x80CD" gives "Ab\x80Cd". After a lone lead byte, decoding resumes at the
    // next byte, so a valid pair after it is still mapped.
    const InvalidCase cases[] = {
        {"lone continuation", "AB\x80" "CD", "ab\x80" "cd", "Ab\x80" "Cd"},
        {"truncated 2-byte at end", "AB\xC3", "ab\xC3", "Ab\xC3"},
        {"truncated 2-byte before ASCII", "\xC3" "AB", "\xC3" "ab", "\xC3" "Ab"},
        {"truncated 3-byte", "X\xE2\x82" "Y", "x\xE2\x82" "y", "X\xE2\x82" "Y"},
        {"truncated 4-byte", "\xF0\x9F\x98", "\xF0\x9F\x98", "\xF0\x9F\x98"},
        {"overlong", "A\xC0\xAF" "B", "a\xC0\xAF" "b", "A\xC0\xAF" "B"},
        {"overlong 3-byte", "\xE0\x80\xAF" "A", "\xE0\x80\xAF" "a", "\xE0\x80\xAF" "A"},
        {"surrogate", "A\xED\xA0\x80" "B", "a\xED\xA0\x80" "b", "A\xED\xA0\x80" "B"},
        {"above U+10FFFF", "\xF4\x90\x80\x80" "A", "\xF4\x90\x80\x80" "a", "\xF4\x90\x80\x80" "A"},
        {"F5 to FF", "\xF5\xF8\xFC\xFE\xFF" "AA", "\xF5\xF8\xFC\xFE\xFF" "aa", "\xF5\xF8\xFC\xFE\xFF" "Aa"},
        {"lead then valid", "\xC3\xC3\x99" "X", "\xC3\xC3\xB9" "x", "\xC3\xC3\x99" "x"},
    };
    for(const InvalidCase& c : cases) {
        EXPECT_EQ(ToLower(String(c.in)), String(c.lower)) << c.name;
        EXPECT_EQ(InitCaps(String(c.in)), String(c.caps)) << c.name;
    }
}

TEST(InvalidUtf8, RandomBytesNeverCrashOrLeaveAsciiCapitals)
{
    // A fixed seed keeps failures reproducible. About one byte in four is an ASCII capital, so
    // mapping is exercised among random, mostly invalid bytes.
    std::mt19937 rng(20240607);
    for(int round = 0; round < 5000; ++round) {
        std::string bytes(rng() % 40, '\0');
        for(char& b : bytes)
            b = static_cast<char>(rng() % 4 == 0 ? 'A' + rng() % 26 : rng());
        String lower = ToLower(String(bytes));
        for(char b : lower.View())
            ASSERT_FALSE(b >= 'A' && b <= 'Z') << round;
        String caps = InitCaps(String(bytes));
        // Lowering again changes nothing.
        EXPECT_EQ(ToLower(lower), lower) << round;
        // The decoded lengths match, so InitCaps neither drops nor merges characters, invalid
        // bytes included.
        EXPECT_EQ(ToUtf32(caps.View()).GetLength(), ToUtf32(String(bytes).View()).GetLength());
    }
}

// Long, then short, then growing: nothing of an earlier text may stay behind.
TEST(MapIntoBuffer, AReusedBufferGivesWhatTheReturningFormGives)
{
    const std::string texts[] = {
        "Isles of Scilly 49.92N 06.29W SV917119", "Ae", "", "\u023A\u023A\u023A\u023A\u023A",
        "ALLT NA D\u00D9IN", "AB\x80" "CD\xC3", "glan-y-nant",
    };
    String lower, caps;
    for(const std::string& t : texts) {
        // Each call must overwrite the whole buffer, so a shorter text after a longer one leaves
        // no tail.
        ToLower(t, lower);
        InitCaps(t, caps);
        EXPECT_EQ(lower, ToLower(String(t))) << t;
        EXPECT_EQ(caps, InitCaps(String(t))) << t;
    }
}

TEST(MapIntoBuffer, MapsItsOwnTextInPlace)
{
    String text("KING'S LYNN \u023A\u023A");
    // The source view points into the destination, and the text grows by a byte per U+023A, yet
    // the result must equal mapping a separate copy.
    ToLower(text.View(), text);
    EXPECT_EQ(text, String("king's lynn \u2C65\u2C65"));
    // The view of the first 11 bytes, "king's lynn", also aliases text; the result replaces the
    // whole String, dropping the rest.
    InitCaps(std::string_view(text.View()).substr(0, 11), text);
    EXPECT_EQ(text, String("King'S Lynn"));
}

struct SplitCase {
    std::string text;
    std::string delim;
    bool ignoreempty;
    std::vector<std::string> parts;
};

TEST(Split, CutsAtEveryDelimiterAndDropsEmptyParts)
{
    // Split cuts at each delimiter, scanning left to right without overlap, and an empty delimiter
    // never cuts. With ignoreempty false, every gap yields a part, including leading and trailing
    // ones, so an empty text gives one empty part. A trailing CR stays in its field.
    const SplitCase cases[] = {
        {"Glenariff (or waterfoot)|County Antrim|Northern Ireland", "|", true,
         {"Glenariff (or waterfoot)", "County Antrim", "Northern Ireland"}},
        {"Ab Lench||England", "|", true, {"Ab Lench", "England"}},
        {"Ab Lench||England", "|", false, {"Ab Lench", "", "England"}},
        {"|a|b|", "|", true, {"a", "b"}},
        {"|a|b|", "|", false, {"", "a", "b", ""}},
        {"Keelham|West Yorkshire|England\r", "|", true, {"Keelham", "West Yorkshire", "England\r"}},
        {"one\ntwo\n", "\n", true, {"one", "two"}},
        {"one\n\n\ntwo", "\n", true, {"one", "two"}},
        {"\n\n", "\n", true, {}},
        {"", "|", true, {}},
        {"", "|", false, {""}},
        {"abc", "|", true, {"abc"}},
        {"abc", "", true, {"abc"}},
        {"", "", true, {}},
        {"", "", false, {""}},
        {"a<>b<><>c", "<>", true, {"a", "b", "c"}},
        {"a<><>", "<>", false, {"a", "", ""}},
        {"aaa", "aa", false, {"", "a"}},
        {"aaaa", "aa", false, {"", "", ""}},
    };
    for(const SplitCase& c : cases) {
        std::vector<std::string> got;
        for(const String& part : Split(String(c.text), String(c.delim), c.ignoreempty))
            got.push_back(part.ToStd());
        EXPECT_EQ(got, c.parts) << "split of \"" << c.text << "\" at \"" << c.delim << "\"";
        if(c.delim.size() == 1) {
            // For a one-byte delimiter, the char overload must agree with the String overload.
            EXPECT_EQ(Split(String(c.text), c.delim[0], c.ignoreempty),
                      Split(String(c.text), String(c.delim), c.ignoreempty));
        }
    }
}

TEST(Split, KeepsMultiByteFieldsWhole)
{
    // Cutting at an ASCII byte cannot split a multi-byte UTF-8 sequence, because such sequences
    // contain no ASCII bytes.
    Vector<String> fields = Split("Allt na D\xC3\xB9in|Highland|Scotland", "|");
    ASSERT_EQ(fields.GetCount(), 3);
    EXPECT_EQ(fields[0], String("Allt na D\xC3\xB9in"));
    // The length is in bytes, with the two-byte character counted twice.
    EXPECT_EQ(fields[0].GetLength(), 13);
}

TEST(ReplaceText, FreeFunctionLeavesItsArgument)
{
    String s("|  x");
    // Returns a new String and leaves s as given.
    EXPECT_EQ(Replace(s, "| ", "|"), String("| x"));
    EXPECT_EQ(s, String("|  x"));
}

} // namespace
