/*
 * Keeps one process-wide IDU control model. instance() makes a default model when none is set,
 * create() installs a fresh model tagged with a generation, and setInstance deletes the model it
 * replaces. The packet builders and queries return empty, zero or false.
 */
#include "control/iducontrolabstract.h"

namespace {
IDUControlAbstract *gModel = nullptr;
}

IDUControlAbstract::IDUControlAbstract(QObject *parent) : QObject(parent) {}

IDUControlAbstract::~IDUControlAbstract()
{
    // Keeps instance() from handing back a deleted model.
    if (gModel == this)
        gModel = nullptr;
}

IDUControlAbstract *IDUControlAbstract::instance()
{
    if (!gModel)
        gModel = new IDUControlAbstract;
    return gModel;
}

IDUControlAbstract *IDUControlAbstract::create(int generation)
{
    auto *model = new IDUControlAbstract;
    // Set before installing, so generation() is already right when instance() returns the model.
    model->mGeneration = generation;
    setInstance(model);
    return model;
}

void IDUControlAbstract::setInstance(IDUControlAbstract *model)
{
    // Re-installing the current model must not delete it.
    if (gModel == model)
        return;
    IDUControlAbstract *old = gModel;
    gModel = model;
    delete old;
}

QByteArray IDUControlAbstract::makeIduCtrlPacket()
{
    return {};
}
QByteArray IDUControlAbstract::makeEevCtrlPacket()
{
    return {};
}
QByteArray IDUControlAbstract::makeScShCtrlPacket()
{
    return {};
}
QByteArray IDUControlAbstract::makeEspCtrlPacket()
{
    return {};
}
QByteArray IDUControlAbstract::makeTwoSetCtrlPacket()
{
    return {};
}
QByteArray IDUControlAbstract::makeSmartCareCtrlPacket()
{
    return {};
}
QByteArray IDUControlAbstract::makeIduCtrlMessage(int)
{
    return {};
}
int IDUControlAbstract::currentPage() const
{
    return 0;
}
bool IDUControlAbstract::isBroadcastable() const
{
    return false;
}
