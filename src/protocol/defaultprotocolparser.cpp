#include "protocol/defaultprotocolparser.h"

#include "link/iodevicemanager.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "protocol/packetcheck.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kSpeedFindIntervalMs = 300;
constexpr int kSpeedFindTries = 20;
constexpr char kStx = 0x02;
constexpr int kFixedFrameLength = 17;
constexpr int kIduFrameLength = 20;
// While a reply is being handled the time-out waits this long and looks again.
constexpr int kBusyRetryMs = 100;

// Indoor-unit count a reply may set for the product: the catalogue's limit for it, never above 64.
int iduLimitOf(int productCode)
{
    int limit = AbstractProtocolParser::kMaxIduCount;
    if (ModelTreeNode *tree = ModelUtil::instance()->currentModelTree()) {
        if (const ModelTreeNode *leaf = tree->findLeafById(productCode)) {
            if (leaf->iduCountLimit() > 0)
                limit = std::min(limit, leaf->iduCountLimit());
        }
    }
    return limit;
}

} // namespace

DefaultProtocolParser::DefaultProtocolParser(QObject *parent) : AbstractProtocolParser(parent)
{
    setProtocolType(0);
    Settings *settings = Settings::instance();
    settings->setModelType(QStringLiteral("Defalut"));
    qDebug() << "DefaultProtocolParser / protocolType : " << protocolType();
    parsing_fail_count_ = 0;
    product_fail_count_ = 0;
    retryCount = kSpeedFindTries;

    mGiveUpTimer = new QTimer(this);
    mGiveUpTimer->setSingleShot(true);
    mGiveUpTimer->setInterval(kGiveUpMs);
    connect(mGiveUpTimer, &QTimer::timeout, this, &DefaultProtocolParser::onGiveUpTimeout);

    // A trial at one rate starts when the link opens (or the rate or place changes) and ends with a report.
    IODeviceManager *link = IODeviceManager::instance();
    connect(link, &IODeviceManager::connectedToIOPort, this, &DefaultProtocolParser::onLinkOpened);
    connect(link, &IODeviceManager::disconnectedToIOPort, this, &DefaultProtocolParser::onLinkClosed);
    connect(settings, &Settings::currentBaudRateChanged, this, &DefaultProtocolParser::restartTrial);
    connect(settings, &Settings::connectPlaceChanged, this, &DefaultProtocolParser::restartTrial);

    // The link may have been opened before this parser was made; a plant silent at that rate still has to
    // be given up.
    const QString status = settings->status();
    mLinkOpen = !status.isEmpty() && status != QLatin1String("OFF");
    if (mLinkOpen)
        mGiveUpTimer->start();
}

DefaultProtocolParser::~DefaultProtocolParser() = default;

bool DefaultProtocolParser::isGiveUpTimerActive() const
{
    return mGiveUpTimer->isActive();
}

void DefaultProtocolParser::onParsing(QByteArray data)
{
    // A receiver of parsingError may run a modal loop that hands us more bytes; they are queued, not
    // locked against ourselves.
    ParsingScope scope(this, data);
    if (!scope.isEntered())
        return;
    if (mFinished) {
        qDebug() << "DefaultProtocolParser: detection finished, ignoring" << data.size() << "bytes";
        return;
    }
    mLinkOpen = true;
    if (!mGiveUpTimer->isActive())
        mGiveUpTimer->start();

    if (Settings::instance()->connectPlace() == 1)
        parsingIduData(data);
    else
        parsingOduData(data);

    if (!mFinished)
        checkFailLimits();
}

void DefaultProtocolParser::onRequestTxData(int)
{
    qDebug() << "DefaultProtocolParser::onRequestTxData";
}

void DefaultProtocolParser::parsingIduData(const QByteArray &data)
{
    mDataBuffer.append(data);
    if (mDataBuffer.size() > kMaxBufferSize)
        mDataBuffer.remove(0, mDataBuffer.size() - kMaxBufferSize);
    const int rate = Settings::instance()->currentBaudRate();
    qDebug() << "curBaudRate: " << rate;

    if (rate == 9600) {
        // Only the first reception starts the probes: restarting a pending tick on every burst would keep
        // a busy line from ever being probed.
        if (retryCount == kSpeedFindTries && !findSpeedTimer->isActive()) {
            qDebug() << "findSpeedTimer->start()...";
            findSpeedTimer->start(kSpeedFindIntervalMs);
        }
        const int ret = extractTlvPacket(mDataBuffer);
        qDebug() << "parsingIduData / ret: " << ret;
        if (ret > 0) {
            reportDetected();
            return;
        }
        if (retryCount <= 0) {
            parsing_fail_count_ = kParsingFailLimit;
            qDebug().nospace() << "findSpeedTimer / sendModuleChangeInfo / retry: " << retryCount
                               << " / parsing_fail_count_: " << parsing_fail_count_;
        }
    } else if (rate == 1200) {
        while (mDataBuffer.size() >= kIduFrameLength) {
            if (PacketCheck::checkIduFrameSum(mDataBuffer.left(kIduFrameLength))) {
                reportDetected();
                return;
            }
            mDataBuffer.remove(0, 1);
        }
        ++parsing_fail_count_;
    } else {
        reportFailure(E_CONNECT_ERROR);
    }
}

void DefaultProtocolParser::parsingOduData(const QByteArray &data)
{
    mDataBuffer.append(data);
    if (mDataBuffer.size() > kMaxBufferSize)
        mDataBuffer.remove(0, mDataBuffer.size() - kMaxBufferSize);
    const int rate = Settings::instance()->currentBaudRate();
    qDebug() << "curBaudRate: " << rate;

    // Every complete frame of the reception is looked at: a product reply joined behind another reply must
    // not wait for (or be lost before) the next reception.
    bool frameFound = false;
    bool recognised = false;
    switch (rate) {
    case 9600:
        while (!recognised) {
            const QByteArray frame = extractStxFrame();
            if (frame.isEmpty())
                break;
            frameFound = true;
            recogniseProduct(frame, &recognised);
        }
        if (!frameFound)
            ++parsing_fail_count_;
        break;
    case 2400: {
        QByteArray copy = mDataBuffer;
        while (!recognised) {
            const QByteArray frame = extractFrameAnyCrc(mDataBuffer, 1);
            if (frame.isEmpty())
                break;
            frameFound = true;
            recogniseProduct(frame, &recognised);
        }
        if (frameFound)
            break;
        if (!extractFixedFrame(copy, kFixedFrameLength).isEmpty()) {
            // The older products answer in fixed frames that carry no product code: the product stays as
            // chosen in the wizard.
            reportDetected();
            return;
        }
        // Both splitters only drop from the front; keep the longer rest, so the start of a frame of either
        // shape that the next reception completes is still there.
        if (copy.size() > mDataBuffer.size())
            mDataBuffer = copy;
        ++parsing_fail_count_;
        break;
    }
    case 19200:
        if (!extractModbusFrame(mDataBuffer).isEmpty()) {
            reportDetected();
            return;
        }
        ++parsing_fail_count_;
        break;
    default:
        // Nothing is read at this rate on the outdoor side.
        mDataBuffer.clear();
        ++parsing_fail_count_;
        break;
    }
}

QByteArray DefaultProtocolParser::extractStxFrame()
{
    // Product replies at 9600 carry a CRC-16 in either byte order or a CRC-8 in the last byte, and no one
    // splitter knows all three. Both run on copies; the frame that starts nearer the front wins, so neither
    // splitter skips over a reply that only the other one accepts.
    QByteArray restAnyOrder = mDataBuffer;
    QByteArray restAnyCrc = mDataBuffer;
    const QByteArray anyOrder = extractFrame(restAnyOrder, 1, kStx);
    const QByteArray anyCrc = extractFrameAnyCrc(restAnyCrc, 1);
    auto startOf = [this](const QByteArray &rest, const QByteArray &frame) {
        return mDataBuffer.size() - rest.size() - frame.size();
    };
    if (!anyOrder.isEmpty() && (anyCrc.isEmpty() || startOf(restAnyOrder, anyOrder) <= startOf(restAnyCrc, anyCrc))) {
        mDataBuffer = restAnyOrder;
        return anyOrder;
    }
    if (!anyCrc.isEmpty()) {
        mDataBuffer = restAnyCrc;
        return anyCrc;
    }
    // Nothing complete yet: both only dropped from the front; keep the longer rest.
    mDataBuffer = restAnyOrder.size() >= restAnyCrc.size() ? restAnyOrder : restAnyCrc;
    return QByteArray();
}

void DefaultProtocolParser::recogniseProduct(const QByteArray &frame, bool *recognised)
{
    const int code = readProductCode(frame);
    qDebug().nospace() << "auto result : " << code << "/ dataBuffer size : " << mDataBuffer.size()
                       << "/ checkData size : " << frame.size();
    qDebug().nospace() << "/ checkData : " << frame.toHex() << "/ databuffer : " << mDataBuffer.toHex();
    if (code == -1) {
        // The splitter has already taken the frame off the buffer; what follows is the next reply and stays.
        ++product_fail_count_;
        return;
    }
    ModelUtil::instance()->setProductAndPet(code);
    *recognised = true;
    reportDetected();
}

int DefaultProtocolParser::readProductCode(const QByteArray &frame)
{
    if (frame.size() <= 2)
        return -1;

    int code = -1;
    int iduPos = -1;
    int hruPos = -1;
    const int kind = byteAt(frame, 2);
    if (kind == 0x64) {
        if (!PacketCheck::checkCrc8(frame))
            return -1;
        code = byteAt(frame, 3);
        iduPos = 28;
        hruPos = 29;
    } else if (kind == 0x0B) {
        if (PacketCheck::checkCrc16(frame)) {
            iduPos = 53;
        } else if (PacketCheck::checkCrc16LowFirst(frame)) {
            // The long layout moved the indoor-unit count behind the extra fields.
            iduPos = (frame.size() > 67 && byteAt(frame, 1) == 0x47) ? 67 : 53;
        } else {
            return -1;
        }
        code = byteAt(frame, 4);
        hruPos = 54;
    } else {
        return -1;
    }
    if (code < 0)
        return -1;

    // Counts from the wire size loops and tables later on: keep them within the product's limits.
    Settings *settings = Settings::instance();
    const int idu = byteAt(frame, iduPos);
    if (idu >= 0)
        settings->setIdu(std::min(idu, iduLimitOf(code)));
    const int hru = byteAt(frame, hruPos);
    if (hru >= 0)
        settings->setHru(std::min(hru, int(kMaxHruCount)));
    return code;
}

void DefaultProtocolParser::resetDetection()
{
    parsing_fail_count_ = 0;
    product_fail_count_ = 0;
    mProductFailsAtLastTimeout = 0;
    retryCount = kSpeedFindTries;

    IODeviceManager *link = IODeviceManager::instance();
    switch (link->ioDeviceType()) {
    case IODeviceManager::SERIAL_PORT_IO_DEVICE:
        link->closeSerialport();
        break;
    case IODeviceManager::WIFI_SOCKET_IO_DEVICE:
        link->closeWiFi();
        break;
    case IODeviceManager::BT_SERIAL_PORT_IO_DEVICE:
        link->closeBt();
        break;
    default:
        break;
    }
}

void DefaultProtocolParser::reportDetected()
{
    mDataBuffer.clear();
    findSpeedTimer->stop();
    mGiveUpTimer->stop();
    mFinished = true;
    resetDetection();
    setParsingError(E_NO_ERROR);
    emit parsingError(E_NO_ERROR);
}

void DefaultProtocolParser::reportFailure(ParsingError error)
{
    mDataBuffer.clear();
    findSpeedTimer->stop();
    mGiveUpTimer->stop();
    mFinished = true;
    resetDetection();
    setParsingError(error);
}

void DefaultProtocolParser::checkFailLimits()
{
    // Receptions without a frame alone end a trial only once the speed find is spent: a reply that comes
    // in many small receptions counts one per piece. Otherwise the trial's time-out decides.
    if (parsing_fail_count_ >= kParsingFailLimit && retryCount <= 0)
        reportFailure(E_CRC_ERROR);
    else if (product_fail_count_ >= kProductFailLimit)
        reportFailure(E_CHECKSUM_ERROR);
}

void DefaultProtocolParser::onGiveUpTimeout()
{
    if (mFinished || !mLinkOpen)
        return;
    // Fired from a nested event loop while a reception is being handled: decide once it is done.
    if (isParsing()) {
        mGiveUpTimer->start(kBusyRetryMs);
        return;
    }
    mGiveUpTimer->setInterval(kGiveUpMs);
    // The speed find is still probing the indoor line; its answer may yet come.
    if (findSpeedTimer->isActive()) {
        mGiveUpTimer->start();
        return;
    }
    // Checked frames keep coming at this rate, so the plant talks at it; its product reply may follow.
    if (product_fail_count_ > mProductFailsAtLastTimeout) {
        mProductFailsAtLastTimeout = product_fail_count_;
        mGiveUpTimer->start();
        return;
    }
    reportFailure(product_fail_count_ > 0 ? E_CHECKSUM_ERROR : E_CRC_ERROR);
}

void DefaultProtocolParser::restartTrial()
{
    mFinished = false;
    mDataBuffer.clear();
    parsing_fail_count_ = 0;
    product_fail_count_ = 0;
    mProductFailsAtLastTimeout = 0;
    findSpeedTimer->stop();
    retryCount = kSpeedFindTries;
    mGiveUpTimer->setInterval(kGiveUpMs);
    if (mLinkOpen)
        mGiveUpTimer->start();
    else
        mGiveUpTimer->stop();
}

void DefaultProtocolParser::onLinkOpened()
{
    mLinkOpen = true;
    restartTrial();
}

void DefaultProtocolParser::onLinkClosed()
{
    mLinkOpen = false;
    mGiveUpTimer->stop();
}
