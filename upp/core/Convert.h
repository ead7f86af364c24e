#pragma once
#include "Value.h"

namespace Upp {

// Turns a stored value into what a control shows, and back.
class Convert {
public:
    virtual ~Convert() = default;
    virtual Value Format(const Value& q) const { return q; }
    virtual Value Scan(const Value& text) const { return text; }
    virtual int Filter(int chr) const { return chr; }
};

} // namespace Upp
