/*
 * Keeps one BlackboxViewer window per process in a guarded pointer, created on the first
 * instance() call with that caller's parent.
 */
#include "savedata/blackboxviewer.h"

#include <QPointer>

namespace {
QPointer<BlackboxViewer> gViewer;
}

BlackboxViewer::BlackboxViewer(QWidget *parent) : QWidget(parent, Qt::Window) {}

BlackboxViewer *BlackboxViewer::instance(QWidget *parent)
{
    // QPointer turns null once the window is destroyed, so the next call builds a new one with the
    // parent passed then.
    if (!gViewer)
        gViewer = new BlackboxViewer(parent);
    return gViewer;
}

BlackboxViewer *BlackboxViewer::existingInstance()
{
    return gViewer;
}

void BlackboxViewer::updateTableData() {}
