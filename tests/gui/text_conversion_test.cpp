/*
 * Tests conversion between Qt's UTF-16 QString and the library's String (UTF-8) and WString (code
 * points), as well as the Values that EditField and DropList expose. Utf16 builds a QString from
 * raw code units, so cases can hold unpaired surrogates. Unpaired surrogates and code points that
 * UTF-16 cannot hold become U+FFFD in either direction. DropList's value is the key of its current
 * entry, not its index.
 */
#include <named_case.h>
#include <upp/gui/DropList.h>
#include <upp/gui/EditField.h>
#include <upp/gui/QtText.h>

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Upp;

namespace {

// Appending units one by one keeps lone surrogates as they are, which building from UTF-8 or a
// literal would not allow.
QString Utf16(std::initializer_list<char16_t> units)
{
    QString s;
    for(char16_t u : units)
        s.append(QChar(u));
    return s;
}

struct FromQtCase : NamedCase {
    QString text;
    std::u32string wide;
};

class WStringFromQStringTest : public ::testing::TestWithParam<FromQtCase> {};

TEST_P(WStringFromQStringTest, PairsSurrogatesAndReplacesUnpairedOnes)
{
    EXPECT_EQ(WStringFromQString(GetParam().text).ToStd(), GetParam().wide);
}

// In Reversed, a low surrogate comes before a high one, so neither forms a pair and each becomes
// its own U+FFFD. In HighAtEnd, the high surrogate has no unit after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, WStringFromQStringTest,
    ::testing::Values(FromQtCase{"Ascii", Utf16({u'R', u'o', u's', u's'}), U"Ross"},
                      FromQtCase{"Accented", Utf16({u'D', 0x00D9, u'I', u'N'}), U"D\u00D9IN"},
                      FromQtCase{"Pair", Utf16({0xD83D, 0xDE00}), U"\U0001F600"},
                      FromQtCase{"LoneHigh", Utf16({u'a', 0xD800, u'b'}), U"a\uFFFDb"},
                      FromQtCase{"LoneLow", Utf16({0xDC00, u'b'}), U"\uFFFDb"},
                      FromQtCase{"HighAtEnd", Utf16({u'a', 0xDBFF}), U"a\uFFFD"},
                      FromQtCase{"Reversed", Utf16({0xDE00, 0xD83D}), U"\uFFFD\uFFFD"}),
    CaseName());

TEST(QStringFromWString, WritesPairsAndReplacesWhatUtf16CannotHold)
{
    EXPECT_EQ(QStringFromWString(WString(U"\U0001F600")), Utf16({0xD83D, 0xDE00}));
    // 0xD800 is a surrogate on its own and 0x110000 is past the last code point, 0x10FFFF; each
    // becomes U+FFFD.
    std::u32string bad = {char32_t(0xD800), char32_t(0x110000), U'x'};
    EXPECT_EQ(QStringFromWString(WString(bad)), Utf16({0xFFFD, 0xFFFD, u'x'}));
}

TEST(QStringFromString, DecodesUtf8)
{
    EXPECT_EQ(QStringFromString("Allt na D\xC3\xB9in"), QString::fromUtf8("Allt na D\xC3\xB9in"));
    EXPECT_EQ(StringFromQString(QString::fromUtf8("D\xC3\xB9in")), String("D\xC3\xB9in"));
}

TEST(EditField, ValueIsTheTextAsWString)
{
    EditField field;
    // The leading space is kept and the trailing lone surrogate becomes U+FFFD in the WString
    // value.
    field.GetLineEdit()->setText(Utf16({u' ', u'R', u'o', u's', u's', 0xD800}));
    Value v = field.GetData();
    ASSERT_TRUE(v.Is<WString>());
    EXPECT_EQ(v.ToWString().ToStd(), U" Ross\uFFFD");

    field.SetData(Value("Perth"));
    EXPECT_EQ(field.GetLineEdit()->text(), "Perth");
    field.SetText(WString(U"Wick"));
    EXPECT_EQ(field.GetText().ToStd(), U"Wick");
}

TEST(DropList, ValueIsTheKeyOfTheCurrentEntry)
{
    DropList list;
    list.Add(-1, "All Countries").Add(0, "England").Add(1, "Northern Ireland");
    EXPECT_EQ(list.GetCount(), 3);
    // A new list has no current entry: index -1 and a void value.
    EXPECT_EQ(list.GetIndex(), -1);
    EXPECT_TRUE(list.GetData().IsVoid());

    list.SetIndex(0);
    // Index 0 holds key -1, so the value is -1, not 0.
    EXPECT_EQ(list.GetData(), Value(-1));
    EXPECT_EQ(list.GetComboBox()->currentText(), "All Countries");
    // With three entries, index 3 is past the end; -1 is also ignored, so the index stays 0.
    list.SetIndex(3); // out of range: ignored
    list.SetIndex(-1);
    EXPECT_EQ(list.GetIndex(), 0);

    // SetData looks up the entry by key: key 1 is at index 2.
    list.SetData(Value(1));
    EXPECT_EQ(list.GetIndex(), 2);
    EXPECT_EQ(list.GetKey(1), Value(0));
    EXPECT_EQ(list.GetValue(2), Value("Northern Ireland"));
    // An index with no entry gives a void key.
    EXPECT_TRUE(list.GetKey(7).IsVoid());
}

TEST(DropList, UserChoiceChangesTheValue)
{
    DropList list;
    list.Add(0, "Contains").Add(1, "Starts With").Add(2, "Exact Match");
    list.SetIndex(0);
    // Changing the combo box directly must update the value just as a user choice does.
    list.GetComboBox()->setCurrentIndex(2); // as the popup does
    EXPECT_EQ(list.GetData(), Value(2));
}

} // namespace
