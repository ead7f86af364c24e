/*
 * Runs the format checker on the four committed list files, which must pass with no messages. It
 * then runs the checker on crafted texts that each break one rule, and on a sound text that must
 * pass, so that a checker missing a rule or rejecting good text is caught.
 */
#include "list_format.h"
#include "list_test_support.h"

#include <gtest/gtest.h>

// The committed lists are what the program carries: every record must keep
// the format the readers rely on.
TEST(CommittedLists, KeepTheRecordFormat)
{
    // The four positions of listFiles. At most 20 messages are shown per file so that a badly
    // broken file does not flood the output; the EXPECT_EQ below still reports the full count.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(CommittedListPath(i));
        const std::string text = ReadTextFile(CommittedListPath(i));
        EXPECT_FALSE(text.empty());
        const std::vector<std::string> faults = ListFormatFaults(text, listFiles[i].name);
        for (std::size_t k = 0; k < faults.size() && k < 20; ++k)
            ADD_FAILURE() << faults[k];
        EXPECT_EQ(faults.size(), 0u);
    }
}

// The check above is only worth something if it sees each kind of fault.
TEST(ListFormatFaults, FindsEveryBrokenRule)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text breaks one rule, traced through the checker: "\xE9" is a 3-byte lead followed by
    // 'n', so its continuation check fails. "\xC1" is refused as a lead. A final "\xC3" lacks its
    // continuation byte. The NUL text is built with an explicit length of 33 so the string keeps
    // the bytes after the NUL. "   \n" fails on its field count.
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" "Ab Lench|Worcestershire|England\n"},
        {"invalid UTF-8", "Ab L\xE9nch|Worcestershire|England\n"},
        {"overlong UTF-8", "Ab L\xC1\xA9nch|Worcestershire|England\n"},
        {"UTF-8 cut short", "Ab Lench|Worcestershire|England\n\xC3"},
        {"surrogate in UTF-8", "Ab L\xED\xA0\x80nch|Worcestershire|England\n"},
        {"NUL", std::string("Ab Lench|Worcester\0shire|England\n", 33)},
        {"no final line feed", "Ab Lench|Worcestershire|England"},
        {"empty line", "Ab Lench|Worcestershire|England\n\nKeelham|West Yorkshire|England\n"},
        {"carriage return", "Ab Lench|Worcestershire|England\r\n"},
        {"tab", "Ab\tLench|Worcestershire|England\n"},
        {"two fields", "Ab Lench|England\n"},
        {"four fields", "Ab|Lench|Worcestershire|England\n"},
        {"empty field", "Ab Lench||England\n"},
        {"blank before separator", "Ab Lench |Worcestershire|England\n"},
        {"blank after separator", "Ab Lench| Worcestershire|England\n"},
        {"leading blank", " Ab Lench|Worcestershire|England\n"},
        {"blank line", "   \n"},
        {"wrong country", "Glan-y-nant|Caerphilly|Wales\n"},
        {"place twice under a county", "Stone|Kent|England\nKeelham|West Yorkshire|England\nStone|Kent|England\n"},
    };
    // Only checks that some message is produced, not which one, so a case caught by a different
    // rule still passes.
    for (const Case& c : cases)
        EXPECT_FALSE(ListFormatFaults(c.text, "England").empty()) << c.what;
}

TEST(ListFormatFaults, AcceptsSoundText)
{
    // Shows what must not be flagged: the same place under two counties, punctuation, and
    // multi-byte UTF-8 in the place name. The country is "England" on every line because only the
    // third field is compared with the list name.
    const std::string text = "Stone|Kent|England\nStone|Staffordshire|England\n"
                             "Westward Ho!|Devon|England\nAllt na D\xC3\xB9in|Highland|England\n"
                             "Bo\xE2\x80\x99ness|Falkirk|England\n";
    EXPECT_TRUE(ListFormatFaults(text, "England").empty());
    // Empty text gives one empty part from Cut, which is then dropped, so no lines are checked.
    EXPECT_TRUE(ListFormatFaults("", "England").empty());
}
