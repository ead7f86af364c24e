/*
 * Wraps a QLabel as the control's widget. Plain-text format shows markup-like text literally.
 */
#include "Label.h"

#include "QtText.h"

#include <QLabel>

namespace Upp {

Label::Label() : Ctrl(new QLabel)
{
    GetLabel()->setTextFormat(Qt::PlainText);
}

QLabel* Label::GetLabel() const
{
    // The cast holds because the constructor always passes a QLabel.
    return static_cast<QLabel*>(GetWidget());
}

Label& Label::SetText(const String& text)
{
    GetLabel()->setText(QStringFromString(text));
    return *this;
}

String Label::GetText() const
{
    return StringFromQString(GetLabel()->text());
}

} // namespace Upp
