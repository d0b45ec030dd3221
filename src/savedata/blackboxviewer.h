#pragma once

#include <QWidget>

// Stand-in for the blackbox viewer until it lands: an empty window with the signals the shell wires.
// One object per process, parented by its first caller.
class BlackboxViewer : public QWidget
{
    Q_OBJECT

public:
    static BlackboxViewer *instance(QWidget *parent = nullptr);
    // The viewer, or null when none was made yet or it was destroyed with its parent.
    static BlackboxViewer *existingInstance();

    void updateTableData();

signals:
    void troubleShootingBtnClicked(int errorNum);
    void saveBBFile();
    void doShowProgressDlg();

protected:
    explicit BlackboxViewer(QWidget *parent = nullptr);
};
