/*
 * Tests SplitLine: fields cut at '|' come back byte for byte and untrimmed, and empty fields are
 * dropped so that later fields move forward. A second test splits every line of every embedded
 * list and expects three fields whose last is the list's name.
 */
#include "embedded_lists.h"
#include "list_test_support.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

TEST(SplitLine, GivesTheFieldsAsStored)
{
    struct Case {
        std::string line;
        Lines fields;
    };
    // The leading and trailing separators in "|Ab Lench|...|" give empty fields that are dropped,
    // so the result still has three fields; "||" and "" give none.
    const Case cases[] = {
        {"Glenariff (or waterfoot)|County Antrim|Northern Ireland",
         {"Glenariff (or waterfoot)", "County Antrim", "Northern Ireland"}},
        // 13 bytes: the u with grave is two bytes of UTF-8, kept as they are.
        {"Allt na D\xC3\xB9in|Highland|Scotland", {"Allt na D\xC3\xB9in", "Highland", "Scotland"}},
        {"Bo\xE2\x80\x99ness|Falkirk|Scotland", {"Bo\xE2\x80\x99ness", "Falkirk", "Scotland"}},
        {"WHITESTONE|Warwickshire|England", {"WHITESTONE", "Warwickshire", "England"}},
        {"y-Ffrith|Denbighshire|Wales", {"y-Ffrith", "Denbighshire", "Wales"}},
        {"Isles of Scilly 49.92N 06.29W SV917119|Cornwall|England",
         {"Isles of Scilly 49.92N 06.29W SV917119", "Cornwall", "England"}},
        // Nothing is trimmed.
        {" Keelham | West Yorkshire |England\t", {" Keelham ", " West Yorkshire ", "England\t"}},
        // Empty fields are dropped, so later fields move forward.
        {"Ab Lench||England", {"Ab Lench", "England"}},
        {"|Ab Lench|Worcestershire|England|", {"Ab Lench", "Worcestershire", "England"}},
        {"||", {}},
        {"", {}},
        {"no separator", {"no separator"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToStd(SplitLine(c.line)), c.fields) << c.line;
}

TEST(SplitLine, PlaceNameWithNonAsciiKeepsItsBytes)
{
    const Upp::Vector<Upp::String> fields = SplitLine("Allt na D\xC3\xB9in|Highland|Scotland");
    ASSERT_EQ(fields.GetCount(), 3);
    // GetLength counts bytes, not characters: 9 for "Allt na D", 2 for the u with grave and 2 for
    // "in".
    EXPECT_EQ(fields[0].GetLength(), 13);
}

TEST(SplitLine, EveryEmbeddedLineHasThreeFieldsEndingInItsListName)
{
    for (int i = 0; i < EmbeddedListTable.count; ++i) {
        int wrong = 0;
        for (const Upp::String& line : ReadList(i)) {
            const Upp::Vector<Upp::String> fields = SplitLine(line);
            // Problems are counted per list, but only the first five are printed, so a systematic
            // problem does not flood the output; the total is checked after the loop.
            if (fields.GetCount() != 3 || !(fields[2] == EmbeddedListTable.names[i])) {
                if (++wrong <= 5)
                    ADD_FAILURE() << EmbeddedListTable.names[i] << ": " << line.ToStd();
            }
        }
        EXPECT_EQ(wrong, 0) << EmbeddedListTable.names[i];
    }
}
