/*
 * Tests the translation tables. ShownText picks the visible part of a stored text around vertical
 * tabs. GetLngString and t_ look a key up under the current language and fall back to the key's
 * shown text. SaveTranslations and LoadTranslations write and read a line-based, tab-separated
 * format behind a version header. The Translations fixture clears the process-wide tables before
 * and after each test and resets the language to en-GB. Loading is all-or-nothing: malformed input
 * leaves the tables exactly as they were.
 */
#include "upp/core/Lang.h"
#include "Print.h"
#include <gtest/gtest.h>

using namespace Upp;

namespace {

struct ShownCase {
    std::string stored;
    std::string shown;
};

TEST(ShownText, FollowsTheFirstSingleVerticalTab)
{
    // A doubled tab stands for one literal tab. The shown part is what follows the first single
    // tab, with doubled tabs halved; with no single tab, the whole text is shown halved. So
    // "a\v\v\vb" reads as a pair then a single tab, and shows "b".
    const ShownCase cases[] = {
        {"", ""},
        {"Search", "Search"},
        {"\vSearch", "Search"},
        {"Open\vSearch", "Search"},
        {"x\vy\vz", "y\vz"},
        {"a\v\vb", "a\vb"},                 // only doubled tabs: whole text, pairs reduced
        {"\v\v", "\v"},
        {"\v\v\v\v", "\v\v"},
        {"a\v\v\vb", "b"},                  // a pair, then the single tab
        {"a\v\vb\vc\v\vd", "c\vd"},
        {"\v", ""},
        {"a\v", ""},
        {"\vD\xC3\xB9in", "D\xC3\xB9in"},
    };
    for(const ShownCase& c : cases)
        EXPECT_EQ(ShownText(String(c.stored)), String(c.shown)) << c.stored;
}

class Translations : public testing::Test {
protected:
    // The tables are shared by the whole process, so each test starts with them empty.
    void SetUp() override { ClearTranslations(); }
    void TearDown() override
    {
        ClearTranslations();
        // Restoring the default language keeps a test that switches it from changing later tests'
        // lookups.
        SetLanguage("en-GB");
    }
};

TEST_F(Translations, LookupUsesTheCurrentLanguageThenShownText)
{
    EXPECT_EQ(GetCurrentLanguage(), String("en-GB"));
    AddTranslation("de-DE", "\vSearch", "Start\vSuchen");
    AddTranslation("de-DE", "Town", "Ort");
    // In en-GB there is no table, so the key's shown text comes back, here without its leading
    // tab.
    EXPECT_EQ(GetLngString("\vSearch"), String("Search"));
    EXPECT_EQ(GetLngString("Town"), String("Town"));

    SetLanguage("de-DE");
    EXPECT_EQ(GetCurrentLanguage(), String("de-DE"));
    // The stored translation also goes through ShownText, so the part before its single tab is
    // dropped.
    EXPECT_EQ(GetLngString("\vSearch"), String("Suchen"));
    EXPECT_EQ(t_("Town"), String("Ort"));
    EXPECT_EQ(GetLngString("County"), String("County"));
    // A key matches only as the whole stored text, so "Search" is not "\vSearch".
    EXPECT_EQ(GetLngString("Search"), String("Search")); // keys are whole texts
}

TEST_F(Translations, SavedTablesLoadBackIdentically)
{
    // Tabs, newlines, backslashes, CR, NUL and control bytes sit together, so each must be escaped
    // on save and restored byte for byte. The explicit length keeps the NUL. The literal
    // backslash-x41 at the end must not be taken as an escape on load.
    const std::string awkward = std::string("tab\there\nnew line\\ back\rCR\0NUL\x01\x7F\vVT", 35) +
                                "\xFF\xC3 D\xC3\xB9in \\x41";
    AddTranslation("de-DE", "\vSearch", "\vSuchen");
    AddTranslation("de-DE", awkward, "ok");
    AddTranslation("fr-FR", "Town", awkward);
    // An empty language, key and translation must also survive the round trip.
    AddTranslation("", "", "");
    AddTranslation("odd\tlanguage\\", "x", "y");
    String saved = SaveTranslations();
    EXPECT_TRUE(saved.StartsWith("QUORVEL-TR 1\n"));

    ClearTranslations();
    String error = "stale";
    ASSERT_TRUE(LoadTranslations(saved, &error)) << error.ToStd();
    EXPECT_TRUE(error.IsEmpty());
    // Saving again after loading gives identical bytes, so the saved form depends only on the
    // table contents.
    EXPECT_EQ(SaveTranslations(), saved);

    SetLanguage("fr-FR");
    EXPECT_EQ(GetLngString("Town"), ShownText(awkward));
    SetLanguage("de-DE");
    EXPECT_EQ(GetLngString(awkward), String("ok"));
    EXPECT_EQ(GetLngString("\vSearch"), String("Suchen"));
}

TEST_F(Translations, EmptyTablesSaveTheHeaderOnly)
{
    String saved = SaveTranslations();
    EXPECT_EQ(saved, String("QUORVEL-TR 1\n"));
    EXPECT_TRUE(LoadTranslations(saved));
    EXPECT_EQ(SaveTranslations(), saved);
}

TEST_F(Translations, LoadingAddsToTheTables)
{
    AddTranslation("de-DE", "Town", "Ort");
    // Loading accepts CRLF line ends and blank lines, and an entry with an existing language and
    // key replaces the old translation.
    ASSERT_TRUE(LoadTranslations("QUORVEL-TR 1\r\n\nde-DE\tCounty\tGrafschaft\r\n\nde-DE\tTown\tStadt"));
    SetLanguage("de-DE");
    EXPECT_EQ(GetLngString("County"), String("Grafschaft"));
    EXPECT_EQ(GetLngString("Town"), String("Stadt"));
    EXPECT_EQ(GetLngString("Country"), String("Country"));
}

struct MalformedCase {
    const char* why;
    std::string text;
};

TEST_F(Translations, MalformedFileIsRejectedWhole)
{
    const std::string head = "QUORVEL-TR 1\n";
    const std::string good = "de-DE\tCounty\tGrafschaft\n";
    const MalformedCase cases[] = {
        {"empty file", ""},
        {"other version", "QUORVEL-TR 2\n" + good},
        {"header in other case", "quorvel-tr 1\n" + good},
        {"header not first", good + head},
        {"two fields", head + good + "de-DE\tTown\n"},
        {"four fields", head + good + "de-DE\tTown\tOrt\textra\n"},
        {"no tab", head + good + "just text\n"},
        {"unknown escape", head + good + "de-DE\tTo\\qwn\tOrt\n"},
        {"short hex escape", head + good + "de-DE\tTown\tOrt\\x4\n"},
        {"bad hex escape", head + good + "de-DE\tTown\tOrt\\xZZ\n"},
        {"backslash at end", head + good + "de-DE\tTown\tOrt\\\n"},
        {"raw control byte", head + good + "de-DE\tTo\x01wn\tOrt\n"},
        {"raw carriage return inside", head + good + "de-DE\tTo\rwn\tOrt\n"},
        {"NUL byte", head + good + std::string("de-DE\tTo\0wn\tOrt\n", 16)},
        {"invalid UTF-8", head + good + "de-DE\tTown\tOrt\xFF\n"},
        {"over 16 MiB", head + good + "de-DE\tTown\t" + std::string(16 * 1024 * 1024, 'x') + "\n"},
    };
    // Every malformed case has a good line before the bad one, so a load that kept lines before
    // the failure would show up as a change against this baseline.
    AddTranslation("en-US", "Colour", "Color");
    const String before = SaveTranslations();
    for(const MalformedCase& c : cases) {
        String error;
        EXPECT_FALSE(LoadTranslations(String(c.text), &error)) << c.why;
        EXPECT_FALSE(error.IsEmpty()) << c.why;
        // The error reason is a single line.
        EXPECT_EQ(error.Find('\n'), -1) << c.why;
        EXPECT_EQ(SaveTranslations(), before) << c.why;
        // The error pointer may be left out.
        EXPECT_FALSE(LoadTranslations(String(c.text))) << c.why; // no error text wanted
    }
}

// The limit as a user reads it in the reason, and a file of exactly that size loads.
TEST_F(Translations, AFileOverSixteenMebibytesIsRefusedNamingTheLimit)
{
    const std::string head = "QUORVEL-TR 1\nde-DE\tTown\t";
    const size_t limit = 16 * 1024 * 1024;
    // Filler length is the limit minus the head minus one, so head, filler and newline total
    // exactly 16 MiB.
    std::string atLimit = head + std::string(limit - head.size() - 1, 'x') + "\n";
    ASSERT_EQ(atLimit.size(), limit);
    String error;
    EXPECT_TRUE(LoadTranslations(String(atLimit), &error)) << error.ToStd();

    // One byte more than the limit.
    std::string over = head + std::string(limit - head.size(), 'x') + "\n";
    EXPECT_FALSE(LoadTranslations(String(over), &error));
    EXPECT_EQ(error.ToStd(), "file is larger than 16 MiB");
}

} // namespace
