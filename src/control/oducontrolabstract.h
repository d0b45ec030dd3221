#pragma once

#include <QByteArray>
#include <QObject>

// The ODU control model of the connected product. Products without ODU control have none, so
// instance() may be null.
class ODUControlAbstract : public QObject
{
    Q_OBJECT

public:
    // Kinds of create(): one model per product family.
    enum Kind
    {
        KindSingle = 0,
        KindGen4 = 1,
        KindGen5 = 2,
        KindGhp3 = 3,
        KindGhpHybrid = 4,
    };
    // Replaces the current model by a new one of the kind (the old one is deleted later, as views may
    // still hold it during the current event). Kinds without a model of their own yet get the plain model.
    static ODUControlAbstract *create(int kind);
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
