#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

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
    // Registers the AI outdoor- and indoor-unit header tables (5034 to 5038).
    void initHeaderInfo();
    // Handles an AI reply entry (154 to 157); true asks the outdoor parser for its next request.
    virtual bool parsingAiData(const QByteArray &frame);
    // Clears the flag that the plant's AI system data has arrived.
    void clearSystemDataReceived() { mSystemDataReceived = false; }
    bool isSystemDataReceived() const { return mSystemDataReceived; }

signals:
    // While an AI request runs: the next progress text (may be empty).
    void progressDlgNextStep(QString str);
    // At the end of an AI request, with its outcome.
    void closeProgressDlg(bool isComplete, QString str, bool showCompleteDlg);
    // The fault-diagnosis report data is complete and the report can be written.
    void doSaveFddReport();

protected:
    explicit AIControllerProtocolParser(QObject *parent = nullptr);
    bool mSystemDataReceived = false;
};
