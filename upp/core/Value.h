#pragma once
// A small variant for control values and table cells.
#include "String.h"
#include <variant>

namespace Upp {

class Value {
public:
    Value() = default;
    Value(int n) : data(n) {}
    Value(int64 n) : data(n) {}
    Value(const String& s) : data(s) {}
    Value(String&& s) : data(std::move(s)) {}
    Value(const char* s) : data(String(s)) {}
    Value(const WString& s) : data(s) {}

    bool IsVoid() const { return std::holds_alternative<std::monostate>(data); }
    bool IsNumber() const { return Is<int>() || Is<int64>(); }
    bool IsText() const { return Is<String>() || Is<WString>(); }
    template <class T> bool Is() const { return std::holds_alternative<T>(data); }

    // Conversions never throw: a number reads text as 0, text reads a number as
    // its decimal form, void reads as 0 or empty text.
    operator int() const { return static_cast<int>(ToInt64()); }
    operator int64() const { return ToInt64(); }
    operator String() const { return ToString(); }
    operator WString() const { return ToWString(); }
    int64 ToInt64() const;
    String ToString() const;
    WString ToWString() const;

    friend bool operator==(const Value& a, const Value& b);
    friend bool operator==(const Value& a, int b) { return a.IsNumber() && a.ToInt64() == b; }

private:
    std::variant<std::monostate, int, int64, String, WString> data;
};

} // namespace Upp
