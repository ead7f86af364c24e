/*
 * Checks how Value turns void, numbers and text into numbers and strings, how Values compare, and
 * that a plain Convert passes values through unchanged. Text cast to a number reads as 0 and is
 * not parsed. String and WString convert through UTF-8, so the same text compares equal in either
 * form.
 */
#include "upp/core/Value.h"
#include "upp/core/Convert.h"
#include "Print.h"
#include <gtest/gtest.h>

using namespace Upp;

namespace {

TEST(ValueConversion, NumbersTextAndVoid)
{
    // A default Value is void. It reads as 0 and as empty text in both string forms.
    Value none;
    EXPECT_TRUE(none.IsVoid());
    EXPECT_EQ(none.ToInt64(), 0);
    EXPECT_EQ(none.ToString(), String());
    EXPECT_TRUE(none.ToWString().IsEmpty());

    // 2^40 = 1099511627776 does not fit in 32 bits, so this goes through the int64 path.
    Value big(int64(1) << 40);
    EXPECT_TRUE(big.IsNumber());
    EXPECT_EQ(static_cast<int64>(big), int64(1) << 40);
    EXPECT_EQ(big.ToString(), String("1099511627776"));
    EXPECT_EQ(Value(-3).ToWString(), WString(U"-3"));

    Value text("42");
    EXPECT_TRUE(text.IsText());
    EXPECT_EQ(static_cast<int>(text), 0); // text reads as 0, it is not parsed
    EXPECT_EQ(static_cast<String>(text), String("42"));

    // The one non-ASCII character becomes two bytes in the narrow UTF-8 String, and comes back as
    // one wide character.
    Value wide(WString(U"D\u00F9in"));
    EXPECT_EQ(wide.ToString(), String("D\xC3\xB9in"));
    EXPECT_EQ(Value(String("D\xC3\xB9in")).ToWString(), WString(U"D\u00F9in"));
}

TEST(ValueEquality, NumbersByValueTextAsText)
{
    // Numbers compare by value whatever their width. Text never equals a number, even when it
    // spells that number.
    EXPECT_EQ(Value(5), Value(int64(5)));
    EXPECT_EQ(Value(int64(-1)), Value(-1));
    EXPECT_NE(Value(5), Value(6));
    EXPECT_TRUE(Value(int64(7)) == 7);
    EXPECT_FALSE(Value("7") == 7);
    EXPECT_NE(Value("5"), Value(5));

    EXPECT_EQ(Value("Ross"), Value(String("Ross")));
    EXPECT_NE(Value("Ross"), Value("ross"));
    // Narrow and wide text compare after conversion, in either order, so equal characters give
    // equal Values.
    EXPECT_EQ(Value(String("D\xC3\xB9in")), Value(WString(U"D\u00F9in")));
    EXPECT_EQ(Value(WString(U"D\u00F9in")), Value(String("D\xC3\xB9in")));
    EXPECT_NE(Value(WString(U"Duin")), Value(String("D\xC3\xB9in")));

    // Void equals only void. It does not equal zero or empty text.
    EXPECT_EQ(Value(), Value());
    EXPECT_NE(Value(), Value(0));
    EXPECT_NE(Value(), Value(""));
    EXPECT_FALSE(Value() == 0);
}

TEST(ConvertBase, PassesValuesThrough)
{
    // The base Convert returns its argument from Format and Scan, and Filter returns its
    // character.
    Convert plain;
    EXPECT_EQ(plain.Format(Value(3)), Value(3));
    EXPECT_EQ(plain.Scan(Value("x")), Value("x"));
    EXPECT_EQ(plain.Filter('a'), 'a');
}

} // namespace
