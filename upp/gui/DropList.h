#pragma once
// A drop-down chooser of entries, each a key and the text shown for it.
// Its value is the key of the current entry.
#include "Ctrl.h"

#include <upp/core/Value.h>
#include <upp/core/Vector.h>

class QComboBox;

namespace Upp {

class DropList : public Ctrl {
public:
    DropList();

    DropList& Add(const Value& key, const String& text);
    void Clear();
    int GetCount() const { return keys.GetCount(); }
    Value GetKey(int i) const;
    Value GetValue(int i) const; // the text shown for entry i

    void SetIndex(int i); // ignored outside 0..GetCount()-1
    int GetIndex() const; // -1 when no entry is current

    Value GetData() const; // key of the current entry; void when none
    void SetData(const Value& key); // selects the first entry with that key

    QComboBox* GetComboBox() const;

private:
    Vector<Value> keys;
};

} // namespace Upp
