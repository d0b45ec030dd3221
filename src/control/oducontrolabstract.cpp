#include "control/oducontrolabstract.h"

namespace {
ODUControlAbstract *gModel = nullptr;
}

ODUControlAbstract::ODUControlAbstract(QObject *parent) : QObject(parent) {}

ODUControlAbstract::~ODUControlAbstract()
{
    if (gModel == this)
        gModel = nullptr;
}

ODUControlAbstract *ODUControlAbstract::instance()
{
    return gModel;
}

void ODUControlAbstract::setInstance(ODUControlAbstract *model)
{
    if (gModel == model)
        return;
    ODUControlAbstract *old = gModel;
    gModel = model;
    delete old;
}

QByteArray ODUControlAbstract::makeCtrlPacket()
{
    return {};
}
