#pragma once

#include <QByteArray>
#include <QObject>

// The ODU control model of the connected product. Products without ODU control have none, so
// instance() may be null.
class ODUControlAbstract : public QObject
{
    Q_OBJECT

public:
    static ODUControlAbstract *instance();
    // Takes ownership; the previous model is deleted. Null removes the model.
    static void setInstance(ODUControlAbstract *model);
    ~ODUControlAbstract() override;

    // The control packet for the unit at the model's cursor (unselected units skipped); advances
    // the cursor. Empty when there is nothing to send.
    virtual QByteArray makeCtrlPacket();

protected:
    explicit ODUControlAbstract(QObject *parent = nullptr);
};
