/*
 * Keeps the current ODU control model, which may be null. create() swaps in a Gen5 model for
 * KindGen5 and a plain model for every other kind.
 */
#include "control/oducontrolabstract.h"

#include "control/oducontrolgen5.h"

namespace {
ODUControlAbstract *gModel = nullptr;
}

ODUControlAbstract::ODUControlAbstract(QObject *parent) : QObject(parent) {}

ODUControlAbstract::~ODUControlAbstract()
{
    if (gModel == this)
        gModel = nullptr;
}

ODUControlAbstract *ODUControlAbstract::create(int kind)
{
    // The old model is deleted through the event loop; by then gModel points at the new one, so
    // its destructor leaves the global alone.
    if (gModel)
        gModel->deleteLater();
    gModel = nullptr;
    if (kind == KindGen5)
        gModel = new ODUControlGen5;
    else
        gModel = new ODUControlAbstract;
    return gModel;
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
