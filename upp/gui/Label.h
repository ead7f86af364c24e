#pragma once
// A line of static text, shown as written (no markup).
#include "Ctrl.h"

class QLabel;

namespace Upp {

class Label : public Ctrl {
public:
    Label();

    Label& SetText(const String& text);
    String GetText() const;

    QLabel* GetLabel() const;
};

} // namespace Upp
