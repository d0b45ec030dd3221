/*
 * Hands out one 2-set view, parented by its first caller. initTable and resetTable only set and
 * clear the flag, and updateModel does nothing.
 */
#include "control/twosetcontrolview.h"

#include <QPointer>

namespace {
QPointer<TwoSetControlView> gView;
}

TwoSetControlView::TwoSetControlView(QWidget *parent) : QWidget(parent) {}

TwoSetControlView *TwoSetControlView::instance(QWidget *parent)
{
    if (!gView)
        gView = new TwoSetControlView(parent);
    return gView;
}

void TwoSetControlView::initTable()
{
    m_tableInitialised = true;
}

void TwoSetControlView::resetTable()
{
    m_tableInitialised = false;
}

void TwoSetControlView::updateModel() {}
