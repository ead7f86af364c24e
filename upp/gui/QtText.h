#pragma once
// Text conversions between the layer's types and Qt's. None of them fails:
// what one side cannot hold becomes U+FFFD.
#include <upp/core/String.h>

#include <QString>

namespace Upp {

QString QStringFromString(const String& utf8);
QString QStringFromWString(const WString& wide);
// An unpaired surrogate becomes U+FFFD.
WString WStringFromQString(const QString& text);
String StringFromQString(const QString& text);

} // namespace Upp
