#pragma once

#include <QByteArray>
#include <QObject>

// The DOAS control model: holds the on/off and set-point choices of the DOAS dialog and builds the
// control packet the parser's control step sends.
class DoasControl : public QObject
{
    Q_OBJECT

public:
    // Created on first use.
    static DoasControl *instance();
    // Takes ownership; the previous model is deleted.
    static void setInstance(DoasControl *model);
    ~DoasControl() override;

    // The DOAS control packet; empty when there is nothing to send. With emitStatus it reports
    // through updateControlStatus whether control runs (0) or all units are off (1).
    virtual QByteArray makeCtrlPacket(bool emitStatus);

signals:
    void updateControlStatus(int status);

protected:
    explicit DoasControl(QObject *parent = nullptr);
};
