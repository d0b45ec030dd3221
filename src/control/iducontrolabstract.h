#pragma once

#include <QByteArray>
#include <QObject>

// The IDU control model: holds what the control dialogs chose and builds the control packets the
// parser's control step sends. One model exists at a time; the model of the connected generation is
// installed with setInstance, and without one the default (current-generation) model is made.
class IDUControlAbstract : public QObject
{
    Q_OBJECT

public:
    // Never null.
    static IDUControlAbstract *instance();
    // Replaces the current model by the model of a generation (3, 4, 5; others the single-unit model). The
    // generations' own models are not built yet, so each gets the plain model, remembering its generation.
    static IDUControlAbstract *create(int generation);
    int generation() const { return mGeneration; }
    // Takes ownership; the previous model is deleted.
    static void setInstance(IDUControlAbstract *model);
    ~IDUControlAbstract() override;

    // Each returns the next packet of its kind for the selected IDUs (empty when the model has none)
    // and advances the model's page.
    virtual QByteArray makeIduCtrlPacket();
    virtual QByteArray makeEevCtrlPacket();
    virtual QByteArray makeScShCtrlPacket();
    virtual QByteArray makeEspCtrlPacket();
    virtual QByteArray makeTwoSetCtrlPacket();
    virtual QByteArray makeSmartCareCtrlPacket();

    enum MessageKind
    {
        InitMessage = 0,
        BroadcastMessage = 1,
        IndividualMessage = 2,
    };
    // The TLV application message of the given kind; empty when there is nothing to send.
    virtual QByteArray makeIduCtrlMessage(int kind);
    virtual int currentPage() const;
    // True when every IDU up to the IDU count carries the same settings.
    virtual bool isBroadcastable() const;

protected:
    explicit IDUControlAbstract(QObject *parent = nullptr);

private:
    int mGeneration = 5;
};
