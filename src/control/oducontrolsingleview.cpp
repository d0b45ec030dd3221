/*
 * Hands out one single-package ODU window built with the first caller's parent and flags, made
 * again once destroyed. The defrost and fault-diagnosis slots do nothing.
 */
#include "control/oducontrolsingleview.h"

#include <QPointer>

namespace {
QPointer<ODUControlSingleView> gWindow;
}

ODUControlSingleView::ODUControlSingleView(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

ODUControlSingleView *ODUControlSingleView::instance(QWidget *parent, int flags)
{
    if (!gWindow)
        gWindow = new ODUControlSingleView(parent, Qt::WindowFlags(flags));
    return gWindow;
}

void ODUControlSingleView::onOduControlForAutoDefrost(int) {}
void ODUControlSingleView::onFaultDiagnosisOn(bool) {}
