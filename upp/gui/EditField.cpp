/*
 * Wraps a QLineEdit whose text is read and written through the QtText conversions; as a value,
 * anything set is shown as its ToWString text.
 */
#include "EditField.h"

#include "QtText.h"

#include <QLineEdit>

namespace Upp {

EditField::EditField() : Ctrl(new QLineEdit) {}

QLineEdit* EditField::GetLineEdit() const
{
    return static_cast<QLineEdit*>(GetWidget());
}

Value EditField::GetData() const
{
    return Value(GetText());
}

void EditField::SetData(const Value& v)
{
    SetText(v.ToWString());
}

WString EditField::GetText() const
{
    return WStringFromQString(GetLineEdit()->text());
}

void EditField::SetText(const WString& text)
{
    GetLineEdit()->setText(QStringFromWString(text));
}

void EditField::SetText(const String& text)
{
    GetLineEdit()->setText(QStringFromString(text));
}

} // namespace Upp
