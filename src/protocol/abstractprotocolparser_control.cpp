// Control transmit step, interface-module command, speed find and the auto-search baud rates.
#include "protocol/abstractprotocolparser.h"

#include "control/doascontrol.h"
#include "control/iducontrolabstract.h"
#include "control/oducontrolabstract.h"
#include "model/settings.h"
#include "protocol/apppacketbuilder.h"
#include "protocol/packetcheck.h"
#include "protocol/vrf/aicontrollerprotocolparser.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

namespace {
// Products whose own request step sends the control kinds; the control timer never runs for them.
bool hasNoControlTimer(int protocolType)
{
    // Every protocol type not listed here returns false, so only these products skip the periodic
    // control sends.
    switch (protocolType) {
    case 1012:
    case 1013:
    case 1014:
    case 1015:
    case 1016:
    case 1017:
    case 1018:
    case 1019:
    case 1020:
    case 1023:
    case 1025:
        return true;
    default:
        return false;
    }
}

QString hexText(const QByteArray &packet)
{
    // QByteArray::toHex(' ') writes lower-case digits with a space between bytes, so the bytes
    // 0xD3 0x01 log as "d3 01".
    return QString::fromLatin1(packet.toHex(' '));
}
} // namespace

// Sets the control timer to match a request kind. The protocol check runs first, so for the
// products in hasNoControlTimer the timer stops whatever kind is asked for.
void AbstractProtocolParser::changeControlTimerState(settings::requestTx::ENUM_REQUEST_TX_TYPE t)
{
    if (hasNoControlTimer(Settings::instance()->protocolType())) {
        mControlTimer->stop();
        return;
    }
    switch (int(t)) {
    case 3:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 26:
    case 27:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
        // These kinds are exactly the ones, besides 25, that sendCtrlTxData builds a packet for,
        // so each tick resends the current control packet once a second.
        mControlTimer->start(1000);
        break;
    case 25:
        // Kind 25 ticks every 800 ms. Each of its ticks also blocks the calling thread inside
        // emitTwice for two pauses of mControlMessagePauseMs.
        mControlTimer->start(800);
        break;
    default:
        // Any other kind stops the timer, so leaving a control kind ends the periodic sends.
        mControlTimer->stop();
        break;
    }
}

// Returns true when at least one packet was emitted. False means nothing went out for the current
// request kind.
bool AbstractProtocolParser::sendCtrlTxData()
{
    const int type = int(Settings::instance()->requestTxType());
    if (type == 25) {
        // IDU control messages on an indoor-side link: INIT at the start of a run, then each message
        // twice, each copy after a pause the indoor bus needs.
        IDUControlAbstract *model = IDUControlAbstract::instance();
        const bool broadcast = model->isBroadcastable();
        bool sent = false;
        // Page 0 marks the start of a run, so INIT is sent only then. An empty INIT is skipped and
        // the main message still goes out.
        if (model->currentPage() == 0) {
            const QByteArray init = model->makeIduCtrlMessage(IDUControlAbstract::InitMessage);
            qDebug().noquote() << "INIT_CTRL_MSG: " << hexText(init);
            if (!init.isEmpty()) {
                emit txData(init);
                sent = true;
            }
        }
        // isBroadcastable chooses both the message kind and the log labels that emitTwice prints.
        const QByteArray message = model->makeIduCtrlMessage(broadcast ? IDUControlAbstract::BroadcastMessage
                                                                       : IDUControlAbstract::IndividualMessage);
        if (!message.isEmpty()) {
            if (broadcast)
                emitTwice(message, "BROAD_CAST_MSG_1: ", "BROAD_CAST_MSG_2: ");
            else
                emitTwice(message, "INDIVIDUAL_CTRL_MSG_1: ", "INDIVIDUAL_CTRL_MSG_2: ");
            sent = true;
        }
        // This stays false only when the main message was empty and INIT was either empty or not
        // attempted.
        return sent;
    }

    QByteArray packet;
    switch (type) {
    case 3:
        packet = IDUControlAbstract::instance()->makeIduCtrlPacket();
        break;
    case 9:
        // ODUControlAbstract::instance() is tested for null here, unlike the other instance()
        // calls in this switch.
        if (ODUControlAbstract *model = ODUControlAbstract::instance())
            packet = model->makeCtrlPacket();
        break;
    case 10:
    case 11:
        packet = IDUControlAbstract::instance()->makeEevCtrlPacket();
        break;
    case 12:
        packet = IDUControlAbstract::instance()->makeScShCtrlPacket();
        break;
    case 13:
    case 14:
        packet = IDUControlAbstract::instance()->makeEspCtrlPacket();
        break;
    case 26:
        packet = DoasControl::instance()->makeCtrlPacket(true);
        break;
    case 27:
        packet = IDUControlAbstract::instance()->makeTwoSetCtrlPacket();
        break;
    case 32:
    case 33:
    case 34:
    case 35:
        packet = AIControllerProtocolParser::instance()->makeTxPacket();
        break;
    case 36:
        packet = IDUControlAbstract::instance()->makeSmartCareCtrlPacket();
        break;
    default:
        break;
    }
    // Empty covers both an unlisted kind and a builder that returned nothing. The logged kind
    // shows which request produced no packet.
    if (packet.isEmpty()) {
        qDebug() << "requestTxType = " << type;
        return false;
    }
    emit txData(packet);
    return true;
}

// The pause comes before each copy, not only between them. One call therefore blocks the calling
// thread for twice mControlMessagePauseMs plus the two emits.
void AbstractProtocolParser::emitTwice(const QByteArray &packet, const char *label1, const char *label2)
{
    QThread::msleep(mControlMessagePauseMs);
    qDebug().noquote() << label1 << hexText(packet);
    emit txData(packet);
    QThread::msleep(mControlMessagePauseMs);
    qDebug().noquote() << label2 << hexText(packet);
    emit txData(packet);
}

void AbstractProtocolParser::onTimerSpeedFind()
{
    // The timer is stopped first and restarted only after a probe goes out. Once retryCount
    // reaches 0 the search ends with the timer stopped.
    findSpeedTimer->stop();
    if (retryCount <= 0)
        return;
    // Half-way through, switch the interface module to 9600 baud in case it runs at another rate.
    if (retryCount == 10)
        sendModuleBaudRate(9600, true);
    sendSpeedFindProbe();
    // The counter drops after each send. Starting from 20, this gives 20 probes, and the 9600
    // module command goes out just before the 11th.
    --retryCount;
    findSpeedTimer->start(300);
}

// An unsupported rate (code 0) sends nothing. 9600 uses a fixed layout with code 5 and flag in the
// last field. Any other rate puts its code in the third field with zeros elsewhere, e.g. 19200
// gives makeModuleCommand(1, 1, 6, 0, 0, 0, 0).
void AbstractProtocolParser::sendModuleBaudRate(int baudRate, bool flag)
{
    const int code = baudRateCode(baudRate);
    if (code == 0)
        return;
    if (baudRate == 9600)
        emit txData(makeModuleCommand(1, 1, 5, 1, 0, 0, flag ? 1 : 0));
    else
        emit txData(makeModuleCommand(1, 1, quint8(code), 0, 0, 0, 0));
}

QByteArray AbstractProtocolParser::makeModuleCommand(quint8 a, quint8 b, quint8 c, quint8 d, quint8 e, quint8 f,
                                                     quint8 g)
{
    // The frame is 15 bytes. Byte 0 is 0xD3, then a, then 0x0F (equal to the frame length), then
    // b..g in bytes 3-8. Bytes 9-12 stay zero.
    QByteArray command(15, '\0');
    command[0] = char(0xD3);
    command[1] = char(a);
    command[2] = char(0x0F);
    command[3] = char(b);
    command[4] = char(c);
    command[5] = char(d);
    command[6] = char(e);
    command[7] = char(f);
    command[8] = char(g);
    // calcCrc16 covers everything but the last two bytes, which are the CRC's place.
    const int crc = PacketCheck::calcCrc16(command);
    // The CRC is stored high byte first: a CRC of 0x1234 puts 0x12 in byte 13 and 0x34 in byte 14.
    command[13] = char((crc >> 8) & 0xFF);
    command[14] = char(crc & 0xFF);
    return command;
}

// The codes run 1-9 in ascending rate order. 0 means the rate is not supported, which
// sendModuleBaudRate treats as "send nothing".
int AbstractProtocolParser::baudRateCode(int baudRate)
{
    switch (baudRate) {
    case 300:
        return 1;
    case 1200:
        return 2;
    case 2400:
        return 3;
    case 4800:
        return 4;
    case 9600:
        return 5;
    case 19200:
        return 6;
    case 38400:
        return 7;
    case 57600:
        return 8;
    case 115200:
        return 9;
    default:
        return 0;
    }
}

void AbstractProtocolParser::sendSpeedFindProbe()
{
    AppPacketBuilder builder(QByteArray::fromHex("44550000"), QByteArray::fromHex("445580FF"), 2, 0x11);
    // The probe is built fresh on every tick. An empty build sends nothing, yet onTimerSpeedFind
    // still counts the attempt.
    const QByteArray probe = builder.build();
    if (!probe.isEmpty())
        emit txData(probe);
}

// Hands out at most two rates per search. 9600 comes first, then 1200 when connectPlace is nonzero
// or 2400 otherwise. After that it returns -1 without advancing until resetBaudRateSearch.
int AbstractProtocolParser::nextSerialAutoBaudRate()
{
    int rate = -1;
    if (mSerialBaudIndex == 0)
        rate = 9600;
    else if (mSerialBaudIndex == 1)
        rate = Settings::instance()->connectPlace() != 0 ? 1200 : 2400;
    if (rate != -1)
        ++mSerialBaudIndex;
    return rate;
}

bool AbstractProtocolParser::hasNextSerialAutoBaudRate() const
{
    // True until both serial rates have been handed out. nextSerialAutoBaudRate never moves the
    // index past 2.
    return mSerialBaudIndex < 2;
}

// Hands out 2400 first, then 9600, then -1 until resetBaudRateSearch clears the index.
int AbstractProtocolParser::nextWiFiAutoBaudRate()
{
    int rate = -1;
    if (mWifiBaudIndex == 0)
        rate = 2400;
    else if (mWifiBaudIndex == 1)
        rate = 9600;
    if (rate != -1)
        ++mWifiBaudIndex;
    return rate;
}

void AbstractProtocolParser::resetBaudRateSearch()
{
    mSerialBaudIndex = 0;
    mWifiBaudIndex = 0;
    // Clearing this also restarts the two-call settle in updateSaveDataStatus together with the
    // new search.
    mSaveStatusSettleCount = 0;
}
