/*
 * Conversions and equality for Value, each reading the variant's active alternative. Numbers and
 * the two text kinds convert into one another, while void yields zero, empty text or inequality.
 */
#include "Value.h"

namespace Upp {

int64 Value::ToInt64() const
{
    if(const int* n = std::get_if<int>(&data))
        return *n;
    if(const int64* n = std::get_if<int64>(&data))
        return *n;
    return 0;
}

String Value::ToString() const
{
    if(const String* s = std::get_if<String>(&data))
        return *s;
    if(const WString* s = std::get_if<WString>(&data))
        return s->ToString();
    // A number becomes its decimal text, e.g. int64 42 gives "42"; void falls through to empty
    // text.
    if(IsNumber())
        return AsString(ToInt64());
    return String();
}

WString Value::ToWString() const
{
    if(const WString* s = std::get_if<WString>(&data))
        return *s;
    return ToString().ToWString();
}

bool operator==(const Value& a, const Value& b)
{
    if(a.IsVoid() || b.IsVoid())
        return a.IsVoid() && b.IsVoid();
    // int and int64 compare by value, so Value(5) equals Value(int64(5)).
    if(a.IsNumber() && b.IsNumber())
        return a.ToInt64() == b.ToInt64();
    if(a.Is<String>() && b.Is<String>())
        return std::get<String>(a.data) == std::get<String>(b.data);
    if(a.Is<WString>() && b.Is<WString>())
        return std::get<WString>(a.data) == std::get<WString>(b.data);
    // One of each: compare the UTF-8 forms.
    if(a.IsText() && b.IsText())
        return a.ToString() == b.ToString();
    return false;
}

} // namespace Upp
