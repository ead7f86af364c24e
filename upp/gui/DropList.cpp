/*
 * The entries' keys are kept here, indexed alongside the combo box's items, which hold the shown
 * texts; an index means the same entry in both.
 */
#include "DropList.h"

#include "QtText.h"

#include <QComboBox>

namespace Upp {

DropList::DropList() : Ctrl(new QComboBox)
{
    GetComboBox()->setEditable(false);
}

QComboBox* DropList::GetComboBox() const
{
    return static_cast<QComboBox*>(GetWidget());
}

DropList& DropList::Add(const Value& key, const String& text)
{
    keys.Add(key);
    // Adding the first entry makes it current in Qt; the framework leaves none current.
    QComboBox* box = GetComboBox();
    // Restoring the index keeps -1 after the first entry, which Qt would otherwise make current.
    int current = box->currentIndex();
    box->addItem(QStringFromString(text));
    box->setCurrentIndex(current);
    return *this;
}

void DropList::Clear()
{
    keys.Clear();
    GetComboBox()->clear();
}

Value DropList::GetKey(int i) const
{
    // Covers the -1 from GetIndex, so GetData yields a void Value when nothing is current.
    return i >= 0 && i < GetCount() ? keys[i] : Value();
}

Value DropList::GetValue(int i) const
{
    return i >= 0 && i < GetCount() ? Value(StringFromQString(GetComboBox()->itemText(i))) : Value();
}

void DropList::SetIndex(int i)
{
    if(i >= 0 && i < GetCount())
        GetComboBox()->setCurrentIndex(i);
}

int DropList::GetIndex() const
{
    return GetComboBox()->currentIndex();
}

Value DropList::GetData() const
{
    return GetKey(GetIndex());
}

void DropList::SetData(const Value& key)
{
    // With no matching key, the current entry stays as it was.
    for(int i = 0; i < GetCount(); i++)
        if(keys[i] == key) {
            SetIndex(i);
            return;
        }
}

} // namespace Upp
