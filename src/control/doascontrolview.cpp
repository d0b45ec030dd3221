/*
 * Hands out one DOAS window built with the first caller's parent and flags; the arguments of later
 * callers are ignored.
 */
#include "control/doascontrolview.h"

#include <QPointer>

namespace {
QPointer<DOASControlView> gWindow;
}

DOASControlView::DOASControlView(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

DOASControlView *DOASControlView::instance(QWidget *parent, int flags)
{
    if (!gWindow)
        gWindow = new DOASControlView(parent, Qt::WindowFlags(flags));
    return gWindow;
}
