#pragma once

#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>
#include <initializer_list>

#include "control/controlitem.h"
#include "control/valvecontrolitem.h"

// The controllable outdoor-unit items of the connected product, shown by the ODU control views.
// Each parser owns one; its initODUControlItemList fills it.
class ODUControlItem
{
public:
    ODUControlItem();

    void addItem(const QString &key) { mItems.append(key); }
    QStringList items() const { return mItems; }
    void clear();

    // Control, valve and automatic rows, bound to the control model's targets. The returned rows stay
    // owned by the list.
    ControlItem *addControlItem(const QString &name, int max, int step, quint16 *targets, quint8 *enable);
    ControlItem *addControlItemWithRange(const QString &name, int max, int min, int step, quint16 *targets,
                                         quint8 *enable, bool split, quint16 *secondTargets);
    ValveControlItem *addValveControlItem(const QString &name, quint8 *states, quint8 *enable);
    ControlItem *addAutoControlItem(const QString &name, int max, int step, const QVector<quint16 *> &targets);
    // Replaces the control row of that name (kept in place) and refreshes the view.
    void replaceControlItem(const QString &name, const ControlItem &item);

    // Rows whose enable boxes move together: checking or clearing one sets the others.
    void linkCheckBoxes(std::initializer_list<QString> rowNames);
    QList<QStringList> linkedGroups() const { return mLinkedGroups; }
    // Checks or clears the enable box of a row and of the rows linked with it.
    void setChecked(const QString &rowName, bool checked);
    bool isChecked(const QString &rowName) const;

    const QList<ControlItem> &controlItems() const { return mControlItems; }
    const QList<ValveControlItem> &valveItems() const { return mValveItems; }
    const QList<ControlItem> &autoItems() const { return mAutoItems; }

    // The ODU control view installs this to rebuild its tables from the lists; refreshView calls it.
    static void setViewRefreshHook(std::function<void(ODUControlItem *)> hook);
    void refreshView();

private:
    QStringList mItems;
    QList<ControlItem> mControlItems;
    QList<ValveControlItem> mValveItems;
    QList<ControlItem> mAutoItems;
    QList<QStringList> mLinkedGroups;
};
