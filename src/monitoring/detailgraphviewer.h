#pragma once

#include <QWidget>

// Stand-in for the detail-graph page until the monitoring graphs land: an empty page with the slots the
// shell connects. One object per process, parented by its first caller.
class DetailGraphViewer : public QWidget
{
    Q_OBJECT

public:
    static DetailGraphViewer *instance(QWidget *parent = nullptr);

public slots:
    void updateModel();
    void clearModel();

protected:
    explicit DetailGraphViewer(QWidget *parent = nullptr);
};
