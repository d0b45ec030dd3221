#pragma once

#include <QWidget>

// Stand-in for the auto-defrost control window until the control dialogs land: an empty window with the operations the
// shell calls. One object per process, made by its first caller with that caller's parent and window flags.
class AutoDefrostControlView : public QWidget
{
    Q_OBJECT

public:
    static AutoDefrostControlView *instance(QWidget *parent = nullptr, int flags = 0);

public slots:
    void onAutoDefrostTimerOn();

signals:
    void doOduControlModeForAutoDefrost(int mode);

protected:
    AutoDefrostControlView(QWidget *parent, Qt::WindowFlags flags);
};
