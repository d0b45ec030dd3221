/*
 * Implements the shared base of the protocol parsers. It builds the owned control items, TLV
 * packet and timers, gives default bodies to the virtual operations, and adds bounds-checked
 * helpers. Its frame-splitter wrappers call FrameSplitter and copy any status text it reports into
 * Settings. The ParsingScope constructor and destructor pair take and release the parser mutex
 * around a top-level onParsing call. They also replay bytes that arrived while that call ran.
 */
#include "protocol/abstractprotocolparser.h"

#include "control/doascontrolitem.h"
#include "control/oducontrolitem.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/settings.h"
#include "protocol/framesplitter.h"
#include "protocol/tlvmessagepacket.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

AbstractProtocolParser::AbstractProtocolParser(QObject *parent)
    : QObject(parent), mRedColor(255, 87, 87, 255), mAmberColor(255, 207, 89, 255), mGreenColor(87, 203, 87, 255)
{
    // Receivers may take the error queued, and tests spy on it.
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
    mProtocolType = -1;
    mPropertyDb = PropertyDbHelper::instance();
    // -1 is not a ParsingError value, so it stays distinct from E_NO_ERROR until setParsingError
    // first runs.
    mParsingError = -1;
    // These three are plain heap objects owned by the parser and deleted in the destructor. The
    // timers below are QObject children and go with the parser.
    mOduControlItem = new ODUControlItem;
    mTlvPacket = new TlvMessagePacket;
    mDoasControlItem = new DoasControlItem;

    mControlTimer = new QTimer(this);
    // Each timeout runs sendCtrlTxData. changeControlTimerState reacts whenever Settings reports a
    // new request type.
    connect(mControlTimer, &QTimer::timeout, this, &AbstractProtocolParser::sendCtrlTxData);
    connect(Settings::instance(), &Settings::requestTxTypeChanged, this,
            &AbstractProtocolParser::changeControlTimerState);

    findSpeedTimer = new QTimer(this);
    retryCount = 20;
    mConfigErrorCount = 0;
    mItemNames = MonitoringItemNames::instance();
    connect(findSpeedTimer, &QTimer::timeout, this, &AbstractProtocolParser::onTimerSpeedFind);
}

AbstractProtocolParser::~AbstractProtocolParser()
{
    delete mOduControlItem;
    delete mTlvPacket;
    delete mDoasControlItem;
}

// --- Virtual operations with a base body --------------------------------------------------------------

void AbstractProtocolParser::sendAutoTestRunCommand(int) {}

QString AbstractProtocolParser::troubleShootingGuideFile()
{
    return QString();
}

// Base answers for families that do not override: ready for a report here, and cycle view
// supported in isSupportCycleView.
bool AbstractProtocolParser::isReadyItrReport()
{
    return true;
}

void AbstractProtocolParser::updateHruInfoFromSavedata(const QStringList &, int, int) {}

// The base restore steps read nothing from the row and return 0.
int AbstractProtocolParser::updateBasicInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateCycleInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateValveInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateActuatorInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateSensorInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateElectricInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateControlInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateFddInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateMiscInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateEmergencyInfoFromSavedata(const QStringList &, int)
{
    return 0;
}
int AbstractProtocolParser::updateEcuInfoFromSavedata(const QStringList &, int)
{
    return 0;
}

void AbstractProtocolParser::setOduSerialNumber(const QByteArray &) {}
void AbstractProtocolParser::setIduSerialNumber(const QByteArray &) {}
void AbstractProtocolParser::setHruSerialNumber(const QByteArray &) {}

void AbstractProtocolParser::setSubModelInfo(int) {}

bool AbstractProtocolParser::isSupportCycleView()
{
    return true;
}

// --- Accessors ------------------------------------------------------------------------------------------

void AbstractProtocolParser::setParsingError(int code)
{
    // The code is stored even when it is E_NO_ERROR, which clears parsingErrorCode. Only non-zero
    // codes are emitted.
    mParsingError = code;
    if (code != E_NO_ERROR)
        emit parsingError(static_cast<ParsingError>(code));
}

void AbstractProtocolParser::setRequestPage(int page)
{
    // A new page request starts with zero tries and zero failures.
    mRequestPageCount = 0;
    mRequestFailCount = 0;
    mRequestPage = page;
}

void AbstractProtocolParser::setBlackboxPage(int page)
{
    mBlackboxCount = 0;
    mBlackboxFailCount = 0;
    mBlackboxStartPage = page;
}

bool AbstractProtocolParser::isBitSet(int value, int bit)
{
    // Only bits 0 to 7 are tested. For example, value 0x84 gives true for bit 7 and false for bit
    // 8, even though bit 8 is higher.
    if (bit < 0 || bit > 7)
        return false;
    return (value >> bit) & 0x01;
}

int AbstractProtocolParser::oduCount()
{
    // Settings' odu() plus one, clamped to 1..kMaxOduCount: 0 gives 1, 5 gives 4, and -4 gives 1.
    return std::clamp(Settings::instance()->odu() + 1, 1, kMaxOduCount);
}

int AbstractProtocolParser::iduCount()
{
    // Clamped to 0..kMaxIduCount: -3 gives 0 and 70 gives 64.
    return std::clamp(Settings::instance()->idu(), 0, kMaxIduCount);
}

int AbstractProtocolParser::hruCount()
{
    return std::clamp(Settings::instance()->hru(), 0, kMaxHruCount);
}

int AbstractProtocolParser::byteAt(const QByteArray &frame, int pos)
{
    if (pos < 0 || pos >= frame.size())
        return -1;
    // The cast to quint8 makes byte 0xFF read as 255 rather than -1, keeping -1 free to mean out
    // of range.
    return static_cast<quint8>(frame.at(pos));
}

// --- Re-entrancy guard of onParsing ------------------------------------------------------------------

AbstractProtocolParser::ParsingScope::ParsingScope(AbstractProtocolParser *parser, const QByteArray &data)
    : mParser(parser), mEntered(parser->mParsingDepth == 0)
{
    if (!mEntered) {
        // A nested event loop delivered more bytes while a reply is still being handled on this thread.
        // Locking the mutex again would deadlock; keep the bytes for the outer call to hand on.
        mParser->mDeferredParsing.append(data);
        qDebug() << "onParsing re-entered; deferring" << data.size() << "bytes";
        return;
    }
    // The lock is taken before the depth rises, so isParsing turns true only while the mutex is
    // held.
    mParser->mParsingMutex.lock();
    ++mParser->mParsingDepth;
}

AbstractProtocolParser::ParsingScope::~ParsingScope()
{
    if (!mEntered)
        return;
    // The depth drops and the mutex unlocks before the replay, so the replayed onParsing enters as
    // a top-level call with its own scope.
    --mParser->mParsingDepth;
    mParser->mParsingMutex.unlock();
    // Bytes that arrived during the call follow it, in the order they came.
    if (mParser->mParsingDepth == 0 && !mParser->mDeferredParsing.isEmpty()) {
        QByteArray pending;
        // The buffer is emptied before the replay, so bytes arriving during it collect afresh and
        // are replayed by that call's scope.
        pending.swap(mParser->mDeferredParsing);
        mParser->onParsing(pending);
    }
}

// --- Frame splitters --------------------------------------------------------------------------------------

namespace {
// Only a non-null status text reaches Settings; a splitter that leaves the text untouched changes
// nothing.
void applyStatus(const QString &status)
{
    if (!status.isNull())
        Settings::instance()->setStatus(status);
}
} // namespace

QByteArray AbstractProtocolParser::extractFrame(QByteArray &buffer, int sizePosition, char startByte, bool *incomplete)
{
    QString status;
    // The buffer is passed by reference, so FrameSplitter can remove what it consumes; any status
    // it sets is then applied.
    const QByteArray frame = FrameSplitter::extractFrame(buffer, sizePosition, startByte, incomplete, &status);
    applyStatus(status);
    return frame;
}

QByteArray AbstractProtocolParser::extractFrameAnyCrc(QByteArray &buffer, int sizePosition)
{
    QString status;
    const QByteArray frame = FrameSplitter::extractFrameAnyCrc(buffer, sizePosition, &status);
    applyStatus(status);
    return frame;
}

QByteArray AbstractProtocolParser::extractFixedFrame(QByteArray &buffer, int length)
{
    QString status;
    const QByteArray frame = FrameSplitter::extractFixedFrame(buffer, length, &status);
    applyStatus(status);
    return frame;
}

QByteArray AbstractProtocolParser::extractIduFixedFrame(QByteArray &buffer)
{
    QString status;
    const QByteArray frame = FrameSplitter::extractIduFixedFrame(buffer, &status);
    applyStatus(status);
    return frame;
}

QByteArray AbstractProtocolParser::extractModbusFrame(QByteArray &buffer)
{
    QString status;
    const QByteArray frame = FrameSplitter::extractModbusFrame(buffer, &status);
    applyStatus(status);
    return frame;
}

int AbstractProtocolParser::extractTlvPacket(QByteArray &buffer)
{
    // Fills the parser's own TlvMessagePacket, the one tlvMessagePacket() exposes, and returns
    // FrameSplitter's result unchanged.
    return FrameSplitter::extractTlvPacket(buffer, *mTlvPacket);
}

int AbstractProtocolParser::findTlvHeader(const QByteArray &buffer)
{
    return FrameSplitter::findTlvHeader(buffer);
}
