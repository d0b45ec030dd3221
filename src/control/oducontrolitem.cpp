/*
 * Keeps the outdoor-unit rows of one product in separate control, valve and automatic lists, plus
 * the groups of rows whose enable boxes move together. The rows are matched by name when they are
 * replaced, checked or queried. A single hook shared by every list lets the view rebuild itself
 * when a row is replaced.
 */
#include "control/oducontrolitem.h"

namespace {
// A function-local static, so the hook exists on first use and one hook serves every list.
std::function<void(ODUControlItem *)> &viewRefreshHook()
{
    static std::function<void(ODUControlItem *)> hook;
    return hook;
}
} // namespace

ODUControlItem::ODUControlItem() = default;

void ODUControlItem::clear()
{
    // Does not call the view hook, so a shown view keeps its old rows until the next refresh.
    mItems.clear();
    mControlItems.clear();
    mValveItems.clear();
    mAutoItems.clear();
    mLinkedGroups.clear();
}

ControlItem *ODUControlItem::addControlItem(const QString &name, int max, int step, quint16 *targets, quint8 *enable)
{
    return addControlItemWithRange(name, max, 0, step, targets, enable, false, nullptr);
}

ControlItem *ODUControlItem::addControlItemWithRange(const QString &name, int max, int min, int step, quint16 *targets,
                                                     quint8 *enable, bool split, quint16 *secondTargets)
{
    ControlItem item;
    item.name = name;
    item.max = max;
    item.min = min;
    item.step = step;
    item.targets = targets;
    item.enable = enable;
    item.split = split;
    item.secondTargets = secondTargets;
    mControlItems.append(item);
    // The pointer points into the list, so clear() leaves it dangling.
    return &mControlItems.last();
}

ValveControlItem *ODUControlItem::addValveControlItem(const QString &name, quint8 *states, quint8 *enable)
{
    ValveControlItem item;
    item.name = name;
    item.states = states;
    item.enable = enable;
    mValveItems.append(item);
    return &mValveItems.last();
}

ControlItem *ODUControlItem::addAutoControlItem(const QString &name, int max, int step,
                                                const QVector<quint16 *> &targets)
{
    ControlItem item;
    item.name = name;
    item.max = max;
    // A step of 0 or -3 becomes 1, so automatic stepping always moves.
    item.step = qMax(1, step);
    item.autoTargets = targets;
    mAutoItems.append(item);
    return &mAutoItems.last();
}

void ODUControlItem::replaceControlItem(const QString &name, const ControlItem &item)
{
    // Only the first row with that name is replaced. When no row matches, nothing changes and the
    // view is not refreshed.
    for (ControlItem &row : mControlItems) {
        if (row.name == name) {
            row = item;
            refreshView();
            return;
        }
    }
}

void ODUControlItem::linkCheckBoxes(std::initializer_list<QString> rowNames)
{
    mLinkedGroups.append(QStringList(rowNames));
}

void ODUControlItem::setChecked(const QString &rowName, bool checked)
{
    // Linking is not transitive. With groups {A,B} and {B,C}, setChecked(B) sets A, B and C, but
    // setChecked(A) sets only A and B. A name in no group sets only itself, and automatic rows are
    // never touched.
    QStringList names{rowName};
    for (const QStringList &group : qAsConst(mLinkedGroups)) {
        if (group.contains(rowName))
            names += group;
    }
    for (ControlItem &row : mControlItems) {
        if (names.contains(row.name))
            row.checked = checked;
    }
    for (ValveControlItem &row : mValveItems) {
        if (names.contains(row.name))
            row.checked = checked;
    }
}

bool ODUControlItem::isChecked(const QString &rowName) const
{
    // Control rows are searched before valve rows, and the first match wins. An unknown name reads
    // as unchecked.
    for (const ControlItem &row : mControlItems) {
        if (row.name == rowName)
            return row.checked;
    }
    for (const ValveControlItem &row : mValveItems) {
        if (row.name == rowName)
            return row.checked;
    }
    return false;
}

void ODUControlItem::setViewRefreshHook(std::function<void(ODUControlItem *)> hook)
{
    viewRefreshHook() = std::move(hook);
}

void ODUControlItem::refreshView()
{
    // Without an installed hook, a refresh does nothing.
    if (viewRefreshHook())
        viewRefreshHook()(this);
}
