#pragma once

#include <QWidget>

// Stand-in for the auto-tuning dialog until the control dialogs land: an empty window. One object per
// process, parented by its first caller.
class AutoTuningControlView : public QWidget
{
    Q_OBJECT

public:
    static AutoTuningControlView *instance(QWidget *parent = nullptr);

protected:
    explicit AutoTuningControlView(QWidget *parent = nullptr);
};
