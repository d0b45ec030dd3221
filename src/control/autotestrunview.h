#pragma once

#include <QDialog>

// Stand-in for the automatic test-run dialog until the control dialogs land: an empty dialog; closing its
// window rejects it and emits finished(int), which ends the caller's run.
class AutoTestRunView : public QDialog
{
    Q_OBJECT

public:
    explicit AutoTestRunView(QWidget *parent = nullptr);
};
