#pragma once

#include <QStringList>
#include <QWidget>

class ODUControlItem;

// Stand-in for the ODU control window until the control dialogs land: an empty window with the operations the shell
// calls. One object per process, made by its first caller with that caller's parent and window flags.
class ODUControlView : public QWidget
{
    Q_OBJECT

public:
    static ODUControlView *instance(QWidget *parent = nullptr, int flags = 0);

    // Disables the unit check boxes above the number of outdoor units.
    void setOduCheckboxStatus();
    // Refills the tables from the parser's control, valve and automatic rows. The first instance() installs it as
    // the rows' view-refresh hook.
    void setupTables(ODUControlItem *rows);
    // Names of the rows the tables show, control rows first, then valves, then automatic rows.
    QStringList shownRows() const { return m_shownRows; }

protected:
    ODUControlView(QWidget *parent, Qt::WindowFlags flags);

private:
    QStringList m_shownRows;
};
