/*
 * Creates one empty detail-graph page per process on the first instance call; its update and clear
 * slots do nothing.
 */
#include "monitoring/detailgraphviewer.h"

#include <QPointer>

namespace {
QPointer<DetailGraphViewer> gViewer;
}

DetailGraphViewer::DetailGraphViewer(QWidget *parent) : QWidget(parent) {}

DetailGraphViewer *DetailGraphViewer::instance(QWidget *parent)
{
    if (!gViewer)
        gViewer = new DetailGraphViewer(parent);
    return gViewer;
}

void DetailGraphViewer::updateModel() {}
void DetailGraphViewer::clearModel() {}
