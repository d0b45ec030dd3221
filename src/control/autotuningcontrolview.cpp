/*
 * Hands out one auto-tuning window, a top-level window of its first caller's parent; once
 * destroyed, it is made again.
 */
#include "control/autotuningcontrolview.h"

#include <QPointer>

namespace {
QPointer<AutoTuningControlView> gView;
}

AutoTuningControlView::AutoTuningControlView(QWidget *parent) : QWidget(parent, Qt::Window) {}

AutoTuningControlView *AutoTuningControlView::instance(QWidget *parent)
{
    if (!gView)
        gView = new AutoTuningControlView(parent);
    return gView;
}
