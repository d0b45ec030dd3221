#include "control/oducontrolview.h"

#include <QPointer>

namespace {
QPointer<ODUControlView> gWindow;
}

ODUControlView::ODUControlView(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

ODUControlView *ODUControlView::instance(QWidget *parent, int flags)
{
    if (!gWindow)
        gWindow = new ODUControlView(parent, Qt::WindowFlags(flags));
    return gWindow;
}

void ODUControlView::setOduCheckboxStatus() {}
