/*
 * Hands out one ODU window and, whenever it has to be made, registers the hook through which every
 * row-list refresh reaches setupTables. setupTables records only the row names.
 */
#include "control/oducontrolview.h"

#include <QPointer>

#include "control/oducontrolitem.h"

namespace {
QPointer<ODUControlView> gWindow;
}

ODUControlView::ODUControlView(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

ODUControlView *ODUControlView::instance(QWidget *parent, int flags)
{
    if (!gWindow) {
        gWindow = new ODUControlView(parent, Qt::WindowFlags(flags));
        // The window may go with its parent before the parsers do; the guard drops refreshes meanwhile.
        ODUControlItem::setViewRefreshHook([](ODUControlItem *rows) {
            if (gWindow)
                gWindow->setupTables(rows);
        });
    }
    return gWindow;
}

void ODUControlView::setOduCheckboxStatus() {}

void ODUControlView::setupTables(ODUControlItem *rows)
{
    // Cleared first, so a null list leaves the view showing no rows.
    m_shownRows.clear();
    if (!rows)
        return;
    // Names are appended as they are, so a name used in two lists appears twice.
    for (const ControlItem &row : rows->controlItems())
        m_shownRows << row.name;
    for (const ValveControlItem &row : rows->valveItems())
        m_shownRows << row.name;
    for (const ControlItem &row : rows->autoItems())
        m_shownRows << row.name;
}
