#pragma once
// A one-line text field. Its value is its text as a WString.
#include "Ctrl.h"

#include <upp/core/Value.h>

class QLineEdit;

namespace Upp {

class EditField : public Ctrl {
public:
    EditField();

    Value GetData() const;
    void SetData(const Value& v);
    WString GetText() const;
    void SetText(const WString& text);
    void SetText(const String& text);
    void SetText(const char* text) { SetText(String(text)); }

    QLineEdit* GetLineEdit() const;
};

} // namespace Upp
