#pragma once

#include <QStringList>

// The controllable outdoor-unit items of the connected product, shown by the ODU control views.
// Each parser owns one; its initODUControlItemList fills it.
class ODUControlItem
{
public:
    ODUControlItem();

    void addItem(const QString &key) { mItems.append(key); }
    QStringList items() const { return mItems; }
    void clear() { mItems.clear(); }

private:
    QStringList mItems;
};
