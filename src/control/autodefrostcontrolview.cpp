/*
 * Hands out one auto-defrost window, made on first request; once it is destroyed, the guarded
 * pointer clears and the next request makes a fresh one.
 */
#include "control/autodefrostcontrolview.h"

#include <QPointer>

namespace {
QPointer<AutoDefrostControlView> gWindow;
}

AutoDefrostControlView::AutoDefrostControlView(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

AutoDefrostControlView *AutoDefrostControlView::instance(QWidget *parent, int flags)
{
    if (!gWindow)
        gWindow = new AutoDefrostControlView(parent, Qt::WindowFlags(flags));
    return gWindow;
}

void AutoDefrostControlView::onAutoDefrostTimerOn() {}
