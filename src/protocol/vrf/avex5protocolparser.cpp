#include "protocol/vrf/avex5protocolparser.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

#include "control/iducontrolabstract.h"
#include "control/oducontrolabstract.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"
#include "model/valuekind.h"
#include "protocol/framereader.h"
#include "protocol/framesplitter.h"
#include "protocol/indoor/idu5protocolparser.h"
#include "protocol/menusupporthook.h"
#include "protocol/packetcheck.h"
#include "protocol/vrf/aicontrollerprotocolparser.h"

using settings::requestTx::ENUM_REQUEST_TX_TYPE;

namespace {

constexpr char kStx = 0x02;

// Request types this parser sends or answers.
enum RequestType : int
{
    TxVersion = 1,
    TxNormal = 2,
    TxBlackbox = 4,
    TxTestRun = 5,
    TxOduSerial = 7,
    TxIduSerial = 8,
    TxSystemConfig = 15,
    TxTurnOnTime = 17,
    TxProductInfo = 23,
    TxAiFirst = 32,
    TxAiEventLast = 35,
    TxAiFddStart = 37,
    TxAiFddLast = 39,
};

// More configuration failures than this abandon the configuration exchange.
constexpr int kConfigFailLimit = 30;
// Version replies that make up the version phase.
constexpr int kVersionPhaseReplies = 3;

void setRequestTxType(int type)
{
    Settings::instance()->setRequestTxType(static_cast<ENUM_REQUEST_TX_TYPE>(type));
}

int requestTxType()
{
    return static_cast<int>(Settings::instance()->requestTxType());
}

bool isProductPhaseType(int protocolType)
{
    return protocolType == 130 || protocolType == 144 || protocolType == 100;
}

bool speaksIduProtocolVersion(int protocolType)
{
    switch (protocolType) {
    case 130:
    case 150:
    case 135:
    case 155:
    case 29:
    case 28:
        return true;
    default:
        return false;
    }
}

// Version text part: decimal up to 99, hexadecimal above (the plant reports some builds that way).
QString versionPart(int value)
{
    return value <= 99 ? QString::number(value) : QString::number(value, 16);
}

} // namespace

Avex5ProtocolParser::Avex5ProtocolParser(int protocolType, QObject *parent) : AbstractProtocolParser(parent)
{
    setProtocolType(protocolType);
    qDebug() << "Avex5ProtocolParser / protocolType : " << protocolType;

    QString modelType;
    if (ModelTreeNode *tree = ModelUtil::instance()->currentModelTree()) {
        if (ModelTreeNode *leaf = tree->findLeafById(protocolType))
            modelType = leaf->name();
    }
    Settings::instance()->setModelType(modelType);

    IDUControlAbstract::create(5);
    ODUControlAbstract::create(ODUControlAbstract::KindGen5);
}

Avex5ProtocolParser::~Avex5ProtocolParser()
{
    // The heat-recovery sub-parsers belong to the heat-recovery variant, which creates and deletes them.
    delete mIduParser;
}

void Avex5ProtocolParser::initialize()
{
    qDebug() << "Avex5ProtocolParser::initialize";
    initHeaderInfo();
    initTableInfo();

    if (!mIduParser) {
        mIduParser = new IDU5ProtocolParser();
        mIduParser->initialize();
    }

    initODUControlItemList();

    // Per-unit column counts of the sections of a recorded ODU row.
    mBasicItemCount = 12;
    mCycleItemCount = 10;
    mValveItemCount = 10;
    mActuatorItemCount = 16;
    mElectricItemCount = 21;
}

void Avex5ProtocolParser::enableMenu()
{
    if (Settings::instance()->connectPlace() != 0)
        return;
    using C = MenuSupportHook::Command;
    for (C command :
         {C::SaveBlackBox, C::ReleaseItrReport, C::TurnOnTimeInfo, C::NoiseInfo, C::AutoTestRun, C::TestRunInfo,
          C::EmergencyInfo, C::SerialNumberInfo, C::SystemConfiguration, C::OduControl, C::IduEevControl}) {
        MenuSupportHook::mark(command, true);
    }
    setHasOduSerialNumber(true);
    setHasIduSerialNumber(true);
    emit serialSaveOptionStatusChanged(true);
}

// --- Requests ----------------------------------------------------------------------------------------------

QByteArray Avex5ProtocolParser::makeTxNormalPacket(int entry)
{
    QByteArray packet(kRequestLength, '\0');
    packet[0] = kStx;
    packet[1] = char(kRequestLength);
    packet[2] = char(entry);
    packet[3] = 0x00;
    packet[4] = 0x55;
    packet[5] = 0x00;
    const int crc = PacketCheck::calcCrc16(packet);
    packet[6] = char((crc >> 8) & 0xFF);
    packet[7] = char(crc & 0xFF);
    return packet;
}

void Avex5ProtocolParser::sendTxData()
{
    trySendTxData();
}

bool Avex5ProtocolParser::trySendTxData()
{
    const int type = requestTxType();
    qDebug() << "sendTxData " << type;
    // A control dialog is sending through the control timer; the monitoring cycle waits for it.
    if (mControlTimer && mControlTimer->isActive())
        return false;

    QByteArray frame;
    switch (type) {
    case TxVersion:
        frame = makeTxNormalPacket(EntryVersion);
        break;
    case TxNormal:
        frame = makeTxNormalPacket(EntryCycle);
        break;
    case TxProductInfo:
        frame = makeTxNormalPacket(EntryProduct);
        break;
    case TxBlackbox:
    case TxTestRun:
    case TxOduSerial:
    case TxIduSerial:
    case TxTurnOnTime:
        // The report reads have no request builder yet.
        break;
    default:
        if ((type >= TxAiFirst && type <= TxAiEventLast) || (type >= TxAiFddStart && type <= TxAiFddLast))
            frame = AIControllerProtocolParser::instance()->makeTxPacket();
        break;
    }

    if (frame.isEmpty()) {
        qDebug() << "requestTxType = " << type;
        return false;
    }
    ++mRequestsSent;
    emit txData(frame);
    return true;
}

void Avex5ProtocolParser::onRequestTxData(int txType)
{
    qDebug() << "Avex5ProtocolParser::onRequestTxData txType" << txType;
    if (txType == 0)
        setRequestTxType(TxBlackbox);
    else if (txType == 1)
        setRequestTxType(TxOduSerial);
    else
        return;
    sendTxData();
}

// --- Receive path ------------------------------------------------------------------------------------------

void Avex5ProtocolParser::onParsing(QByteArray data)
{
    ParsingScope scope(this, data);
    if (!scope.isEntered())
        return;
    QMutexLocker locker(&mParsingMutex);
    mRecvBuffer.append(data);

    const int place = Settings::instance()->connectPlace();
    if (place != 0) {
        // The indoor-side link has its own reader, which is not built yet; its bytes are not kept.
        mRecvBuffer.clear();
        return;
    }

    bool dispatched = false;
    bool endsInCrcError = false;
    const int requestsBefore = mRequestsSent;
    // The splitter drops bytes up to a start byte, realigns past a stray start byte and says when a frame is
    // still arriving. Asking it until it gives nothing keeps a junk byte in front of a frame from holding the
    // frame back until the buffer has grown to the junk's "length".
    while (mRecvBuffer.size() > 2) {
        bool incomplete = false;
        QString verdict;
        const int before = mRecvBuffer.size();
        const QByteArray frame = FrameSplitter::extractFrame(mRecvBuffer, 1, kStx, &incomplete, &verdict);
        if (!verdict.isNull()) {
            Settings::instance()->setStatus(verdict);
            endsInCrcError = verdict == FrameSplitter::statusCrcError;
        }
        if (!frame.isEmpty()) {
            parsingEntryData(frame);
            dispatched = true;
            continue;
        }
        if (incomplete) {
            endsInCrcError = false; // the rest of the burst is still arriving
            break;
        }
        if (mRecvBuffer.size() == before)
            break;
    }

    // Only a reply that closes a request sends the next one. When what arrived ends in a damaged frame, that
    // frame may have been the closing page; with no request sent the exchange would wait for ever, so the
    // request is repeated, as for a CRC error the dispatcher finds.
    if (endsInCrcError && mRequestsSent == requestsBefore)
        sendTxData();

    if (dispatched)
        emit parsingComplete();
}

void Avex5ProtocolParser::reportPageError(int entry)
{
    qDebug() << "===PAGE error=== / entryNumber = " << entry;
    Settings::instance()->setStatus(QStringLiteral("PAGE ERR"));
}

int Avex5ProtocolParser::unitOfPage(const QByteArray &frame)
{
    const int unit = byteAt(frame, 3) - 100;
    return (unit >= 0 && unit < oduCount()) ? unit : -1;
}

int Avex5ProtocolParser::unitOfInverterFanPage(const QByteArray &frame)
{
    const int k = byteAt(frame, 3) - 100;
    if (k < 0)
        return -1;
    const int unit = k / 4;
    return unit < oduCount() ? unit : -1;
}

void Avex5ProtocolParser::parsingEntryData(const QByteArray &frame)
{
    const int entry = byteAt(frame, 2);
    if (!PacketCheck::checkCrc16(frame)) {
        qDebug() << "===CRC error=== / entryNumber = " << entry;
        Settings::instance()->setStatus(QStringLiteral("CRC ERR"));
        sendTxData();
        return;
    }
    // Every entry carries at least a unit byte before its CRC.
    if (frame.size() < kMinFrameLength) {
        reportPageError(entry);
        sendTxData();
        return;
    }

    Settings *settings = Settings::instance();
    switch (requestTxType()) {
    case TxBlackbox:
        if (entry == EntryBlackbox) {
            createBlackboxDataModel(frame);
            return;
        }
        break;
    case TxTestRun:
        if (entry == EntryTestRun)
            return; // test-run pages have no reader yet
        break;
    case TxOduSerial:
        recvOduSerialNumberData(frame, EntryOduSerial, 2, 3, 100);
        return;
    case TxIduSerial:
        recvIduSerialNumberData(frame, EntryIduSerial, 2, 4);
        return;
    case TxSystemConfig:
        parsingConfigPacket(frame);
        if (mConfigErrorCount > kConfigFailLimit) {
            qDebug() << "ConfigPacket::Error: mConfigDataFailCount = " << mConfigErrorCount;
            mConfigErrorCount = 0;
            settings->setRequestTxType(static_cast<ENUM_REQUEST_TX_TYPE>(TxNormal));
        }
        return;
    case TxTurnOnTime:
        return; // the turn-on-time read has no reader yet
    default:
        break;
    }

    dispatchByEntry(entry, frame);
}

void Avex5ProtocolParser::dispatchByEntry(int entry, const QByteArray &frame)
{
    Settings *settings = Settings::instance();
    switch (entry) {
    case EntryProduct:
        parsingProductInfo(frame);
        setRequestTxType(TxNormal);
        sendTxData();
        return;
    case EntryVersion: {
        parsingVersionInfo(frame);
        ++mVersionReplyCount;
        int next = TxNormal;
        if (mVersionReplyCount < kVersionPhaseReplies)
            next = TxVersion;
        else if (mProductInfoCount == 0 && isProductPhaseType(settings->protocolType()))
            next = TxProductInfo;
        setRequestTxType(next);
        sendTxData();
        return;
    }
    case EntryCycle:
        parsingCycleData(frame);
        return;
    case EntryInverterFan: {
        // Byte 3 holds 100 + 4 * unit + page; pages naming a unit the plant lacks are not decoded.
        if (unitOfInverterFanPage(frame) < 0) {
            reportPageError(entry);
            sendTxData();
            return;
        }
        const int page = (byteAt(frame, 3) - 100) % 4;
        if (page == 0 || page == 1)
            parsingInverterData(frame);
        else if (page == 2 || page == 3)
            parsingFanData(frame);
        return;
    }
    case EntryEmergency:
        // The emergency page closes the monitoring cycle, so a page for a unit the plant lacks still asks
        // for the next burst after the error.
        if (unitOfPage(frame) < 0) {
            reportPageError(entry);
            sendTxData();
            return;
        }
        parsingEmergencyData(frame);
        if (settings->validateCount() < 2)
            settings->setValidateCount(settings->validateCount() + 1);
        updateSaveDataStatus();
        if (mVersionReplyCount < kVersionPhaseReplies)
            setRequestTxType(TxVersion);
        sendTxData();
        return;
    case EntryStatus:
        if (unitOfPage(frame) < 0) {
            reportPageError(entry);
            sendTxData();
            return;
        }
        parsingStatusData(frame);
        return;
    case EntryIgnored:
        return;
    case EntryNoise:
        parsingNoiseData(frame);
        return;
    case EntryFddResult:
    case EntryDoas:
        return; // FDD result and DOAS pages have no reader yet
    case EntryTestRunBasicRef:
        parsingTestRunBasicRef(frame);
        return;
    case EntryIdu:
        if (mIduParser)
            mIduParser->parsingIduData(frame);
        return;
    case EntryHru: {
        HRUAbstractProtocolParser *hru = nullptr;
        switch (byteAt(frame, 5) >> 4) {
        case 2:
            hru = mHru5Parser;
            break;
        case 1:
            hru = mHru4Parser;
            break;
        case 0:
            hru = mHru2Parser;
            break;
        default:
            break;
        }
        // The heat-recovery sub-parsers are created by the heat-recovery variant and have no decoder here yet.
        Q_UNUSED(hru)
        return;
    }
    case EntryIduCommCount:
        if (mIduParser)
            mIduParser->parsingIduCommCount(frame);
        return;
    default:
        break;
    }

    if (entry >= EntryAiFirst && entry <= EntryAiLast) {
        if (AIControllerProtocolParser::instance()->parsingAiData(frame))
            sendTxData();
        return;
    }

    reportPageError(entry);
    sendTxData();
}

// --- Product and version entries ---------------------------------------------------------------------------

void Avex5ProtocolParser::parsingProductInfo(const QByteArray &frame)
{
    if (mProductInfoCount > 0)
        return;
    const int place = Settings::instance()->connectPlace();
    int position = -1;
    if (place == 0)
        position = 4;
    else if (place == 1)
        position = 12;
    if (position < 0 || frame.size() <= position)
        return;

    Settings *settings = Settings::instance();
    const int code = byteAt(frame, position);
    switch (code) {
    case 0x0C:
        settings->setProtocolType(1001);
        settings->setModelType(QStringLiteral("Kestra 5 A"));
        adjustHeadersForSubModelA();
        emit subModelChanged(12);
        break;
    case 0x0F:
        settings->setProtocolType(1002);
        settings->setModelType(QStringLiteral("Kestra 5 H"));
        adjustHeadersForSubModelH();
        replaceTviEevRow();
        emit subModelChanged(15);
        break;
    default:
        settings->setModelType(QStringLiteral("Kestra 5"));
        break;
    }
    ++mProductInfoCount;
}

void Avex5ProtocolParser::parsingVersionInfo(const QByteArray &frame)
{
    const FrameReader reader(frame);
    const bool shortLayout = reader.u8(1) == 53;
    const int recordSize = shortLayout ? 11 : 12;
    // The last byte a record reads, counted from its start.
    const int recordEnd = shortLayout ? 9 : 10;
    const int units = oduCount();
    const int protocol = Settings::instance()->protocolType();

    for (int i = 0; i < units; ++i) {
        const int r = 6 + recordSize * i;
        // A record that does not fit before the CRC is not in this frame.
        if (!reader.covers(r, recordEnd + 1) || r + recordEnd >= frame.size() - 2) {
            reportPageError(EntryVersion);
            break;
        }
        QString mainVersion;
        QString eepVersion;
        QString externalVersion;
        if (shortLayout) {
            mainVersion = QStringLiteral("%1.%2").arg(reader.u8(r)).arg(reader.u8(r + 1));
            eepVersion = QStringLiteral("%1.%2.%3").arg(reader.u8(r + 2)).arg(reader.u8(r + 3)).arg(reader.u8(r + 4));
            externalVersion = QString::number(reader.u8(r + 9));
        } else {
            mainVersion =
                QStringLiteral("%1.%2.%3")
                    .arg(versionPart(reader.u8(r)), versionPart(reader.u8(r + 1)), versionPart(reader.u8(r + 2)));
            eepVersion = QStringLiteral("%1.%2.%3").arg(reader.u8(r + 3)).arg(reader.u8(r + 4)).arg(reader.u8(r + 5));
            externalVersion = QString::number(reader.u8(r + 10));
            if (i == 0 && speaksIduProtocolVersion(protocol))
                updateIduProtocolSupport(reader.u8(r), reader.u8(r + 1), reader.u8(r + 2));
        }
        setVersionItems(i, mainVersion, eepVersion, externalVersion);
    }
    updateVersionSettings();
    Settings::instance()->setUnit(UnitConversionController::userUnitText());
}

void Avex5ProtocolParser::updateIduProtocolSupport(int major, int minor, int patch)
{
    const int version[3] = {major, minor, patch};
    const bool supported =
        !std::lexicographical_compare(version, version + 3, mNewIduProtocolMinVersion, mNewIduProtocolMinVersion + 3);
    Settings *settings = Settings::instance();
    settings->setIsNewIDUProtocol(supported);
    settings->setIsSupport2SetIduProtocol(supported);
    MenuSupportHook::mark(MenuSupportHook::Command::SystemConfiguration, supported);
}

void Avex5ProtocolParser::parsingTestRunBasicRef(const QByteArray &frame)
{
    const FrameReader reader(frame);
    // Bytes 4 and 5, then the CRC.
    if (!reader.covers(4, 2 + 2)) {
        reportPageError(EntryTestRunBasicRef);
        return;
    }
    const QString text = QString::number((reader.u8(4) * 256 + reader.u8(5)) / 10.0, 'f', 1);
    mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::testrun_basic_ref), 0, text, text, ValueKind::WEIGHT,
                         DataType::FLOAT);
}

// --- Not built yet -----------------------------------------------------------------------------------------
// Report reads, blackbox, serial numbers, turn-on time, playback restore and the indoor-side link decoders
// come with their own files; until then these do nothing.

void Avex5ProtocolParser::sendAutoTestRunCommand(int value)
{
    Q_UNUSED(value)
}

QString Avex5ProtocolParser::troubleShootingGuideFile()
{
    return AbstractProtocolParser::troubleShootingGuideFile();
}

void Avex5ProtocolParser::getGraphItemList()
{
    AbstractProtocolParser::getGraphItemList();
}

bool Avex5ProtocolParser::isReadyItrReport()
{
    return AbstractProtocolParser::isReadyItrReport();
}

void Avex5ProtocolParser::updateIduInfoFromSavedata(const QString &type, const QByteArray &row)
{
    Q_UNUSED(type)
    Q_UNUSED(row)
}

int Avex5ProtocolParser::updateBasicInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateBasicInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateCycleInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateCycleInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateValveInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateValveInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateActuatorInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateActuatorInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateSensorInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateSensorInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateElectricInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateElectricInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateControlInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateControlInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateFddInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateFddInfoFromSavedata(row, start);
}

int Avex5ProtocolParser::updateEmergencyInfoFromSavedata(const QStringList &row, int start)
{
    return AbstractProtocolParser::updateEmergencyInfoFromSavedata(row, start);
}

void Avex5ProtocolParser::setOduSerialNumber(const QByteArray &frame)
{
    Q_UNUSED(frame)
}

void Avex5ProtocolParser::setIduSerialNumber(const QByteArray &frame)
{
    Q_UNUSED(frame)
}

void Avex5ProtocolParser::setHruSerialNumber(const QByteArray &frame)
{
    Q_UNUSED(frame)
}

void Avex5ProtocolParser::initBlackboxItemList() {}

void Avex5ProtocolParser::createBlackboxDataModel(const QByteArray &frame)
{
    Q_UNUSED(frame)
}

void Avex5ProtocolParser::parsingIduCommCycleData(const QByteArray &frame)
{
    Q_UNUSED(frame)
}

void Avex5ProtocolParser::parsingIduCommSensorData(const QByteArray &frame)
{
    Q_UNUSED(frame)
}
