#pragma once

#include <QWidget>

// Stand-in for the ODU control window until the control dialogs land: an empty window with the operations the shell
// calls. One object per process, made by its first caller with that caller's parent and window flags.
class ODUControlView : public QWidget
{
    Q_OBJECT

public:
    static ODUControlView *instance(QWidget *parent = nullptr, int flags = 0);

    // Disables the unit check boxes above the number of outdoor units.
    void setOduCheckboxStatus();

protected:
    ODUControlView(QWidget *parent, Qt::WindowFlags flags);
};
