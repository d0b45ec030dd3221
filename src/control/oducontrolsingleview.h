#pragma once

#include <QWidget>

// Stand-in for the single-package ODU control window until the control dialogs land: an empty window with the
// operations the shell calls. One object per process, made by its first caller with that caller's parent and window
// flags.
class ODUControlSingleView : public QWidget
{
    Q_OBJECT

public:
    static ODUControlSingleView *instance(QWidget *parent = nullptr, int flags = 0);

public slots:
    void onOduControlForAutoDefrost(int mode);
    void onFaultDiagnosisOn(bool on);

signals:
    void doAutoDefrostControl();

protected:
    ODUControlSingleView(QWidget *parent, Qt::WindowFlags flags);
};
