#pragma once

#include <QByteArray>
#include <QObject>

// The AI fault-diagnosis engine the generation-5 parser drives. The parser base's control step asks
// it for the packet of the AI event currently requested.
class AIControllerProtocolParser : public QObject
{
    Q_OBJECT

public:
    // Created on first use; never null.
    static AIControllerProtocolParser *instance();
    // Takes ownership; the previous engine is deleted.
    static void setInstance(AIControllerProtocolParser *engine);
    ~AIControllerProtocolParser() override;

    // The AI request packet for the current request type; empty when there is nothing to send.
    virtual QByteArray makeTxPacket();

protected:
    explicit AIControllerProtocolParser(QObject *parent = nullptr);
};
