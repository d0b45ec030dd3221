#pragma once

#include <QWidget>

// Stand-in for the DOAS control window until the control dialogs land: an empty window with the operations the shell
// calls. One object per process, made by its first caller with that caller's parent and window flags.
class DOASControlView : public QWidget
{
    Q_OBJECT

public:
    static DOASControlView *instance(QWidget *parent = nullptr, int flags = 0);

protected:
    DOASControlView(QWidget *parent, Qt::WindowFlags flags);
};
