/*
 * Holds one process-wide DOAS model, made on demand and replaced through setInstance, which
 * deletes the previous one.
 */
#include "control/doascontrol.h"

namespace {
DoasControl *gModel = nullptr;
}

DoasControl::DoasControl(QObject *parent) : QObject(parent) {}

DoasControl::~DoasControl()
{
    // Keeps instance() from handing back a deleted model.
    if (gModel == this)
        gModel = nullptr;
}

DoasControl *DoasControl::instance()
{
    if (!gModel)
        gModel = new DoasControl;
    return gModel;
}

void DoasControl::setInstance(DoasControl *model)
{
    if (gModel == model)
        return;
    DoasControl *old = gModel;
    gModel = model;
    delete old;
}

QByteArray DoasControl::makeCtrlPacket(bool)
{
    return {};
}
