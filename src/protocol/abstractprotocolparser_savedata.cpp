// Recorded-row restore, the serial-number read, the noise page and the serial-number texts.
#include "protocol/abstractprotocolparser.h"

#include "model/headerdbhelper.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"

#include <QDebug>

namespace {
// Header table ids that addHeader uses for the noise and serial-number pages.
constexpr int kNoiseTable = 5021;
constexpr int kSerialNumberTable = 5022;
// A noise frame carries 26 one-byte values starting at byte 4, so it needs at least 30 bytes.
constexpr int kNoiseItemCount = 26;
constexpr int kNoiseFirstOffset = 4;
// Addresses from 65 up are heat-recovery units, with 65 as HRU 1.
constexpr int kFirstHruAddress = 65;
// Columns per HRU slot in a recorded HR row: 31 in the old layout, 63 when isExistNewHRU is set.
constexpr int kHruColumnsOld = 31;
constexpr int kHruColumnsNew = 63;
constexpr int kHruSlotsPerRow = 8;
// Recorded rows have 5 leading columns before the first data value.
constexpr int kFirstDataColumn = 5;

// The function-local static holds one probe shared by every parser instance. It is created on
// first use and replaced by setSystemConfigDialogProbe.
std::function<bool()> &systemConfigDialogProbe()
{
    static std::function<bool()> probe;
    return probe;
}

QStringList splitRow(const QByteArray &row)
{
    // The row is cut at its first NUL byte, and empty fields are kept so column positions stay
    // fixed. For example, "a,,b" followed by a NUL and more bytes gives the three fields a, empty
    // and b.
    const int end = row.indexOf('\0');
    return QString::fromUtf8(end >= 0 ? row.left(end) : row).split(QLatin1Char(','), Qt::KeepEmptyParts);
}

void setRequestTxType(int type)
{
    Settings::instance()->setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE(type));
}
} // namespace

// --- Recorded rows ------------------------------------------------------------------------------------------

void AbstractProtocolParser::onParsingFromSavedata(QString type, QByteArray data)
{
    // The row is split once here for the fixed-layout sections. IDU and HR rows are passed on as
    // raw bytes.
    const QStringList row = splitRow(data);
    // n is the number of units after the master, e.g. 2 when oduCount is 3.
    const int n = oduCount() - 1;

    // ODU1 and ODU2 must match exactly, ignoring case. The later branches use contains, so their
    // order decides ties: a type such as "IDU_HR" goes to the IDU branch.
    if (type.compare(QLatin1String("ODU1"), Qt::CaseInsensitive) == 0) {
        // A section returns how many of its items the recording holds once (for the master unit only)
        // instead of once per unit; the next section starts after what was really written.
        int k = updateBasicInfoFromSavedata(row, kFirstDataColumn);
        // With 3 units (n = 2), 40 basic items and k = 4 single-copy items, the cycle section
        // starts at 5 + 3*40 - 4*2 = 117.
        int c = kFirstDataColumn + (n + 1) * mBasicItemCount - k * n;
        qDebug() << "[OLD_CSV_INDEX] BasicInfo: " << kFirstDataColumn;
        qDebug() << "[OLD_CSV_INDEX] CycleInfo: " << c;
        k = updateCycleInfoFromSavedata(row, c);
        c += (n + 1) * mCycleItemCount - k * n;
        qDebug() << "[OLD_CSV_INDEX] ValveInfo: " << c;
        k = updateValveInfoFromSavedata(row, c);
        c += (n + 1) * mValveItemCount - k * n;
        qDebug() << "[OLD_CSV_INDEX] ActuatorInfo: " << c;
        k = updateActuatorInfoFromSavedata(row, c);
        c += (n + 1) * mActuatorItemCount - k * n;
        qDebug() << "[OLD_CSV_INDEX] SensorInfo: " << c;
        updateSensorInfoFromSavedata(row, c);
    } else if (type.compare(QLatin1String("ODU2"), Qt::CaseInsensitive) == 0) {
        const int k = updateElectricInfoFromSavedata(row, kFirstDataColumn);
        const int c = kFirstDataColumn + (n + 1) * mElectricItemCount - k * n;
        qDebug() << "[OLD_CSV_INDEX] ElectricInfo: " << kFirstDataColumn;
        qDebug() << "[OLD_CSV_INDEX] ControlInfo: " << c;
        updateControlInfoFromSavedata(row, c);
    } else if (type.contains(QLatin1String("IDU"), Qt::CaseInsensitive)) {
        updateIduInfoFromSavedata(type, data);
    } else if (type.contains(QLatin1String("HR"), Qt::CaseInsensitive)) {
        parsingHRUData(type, data);
    } else if (type.contains(QLatin1String("FDD"), Qt::CaseInsensitive)) {
        updateFddInfoFromSavedata(row, kFirstDataColumn);
    } else if (type.contains(QLatin1String("EMCTL"), Qt::CaseInsensitive)) {
        updateEmergencyInfoFromSavedata(row, kFirstDataColumn);
    } else if (type.contains(QLatin1String("MISC"), Qt::CaseInsensitive)) {
        qDebug() << "[OLD_CSV_INDEX] MISC: " << kFirstDataColumn;
        updateMiscInfoFromSavedata(row, kFirstDataColumn);
    } else if (type.contains(QLatin1String("ECU"), Qt::CaseInsensitive)) {
        updateEcuInfoFromSavedata(row, kFirstDataColumn);
    }
    // Emitted for every row, including a type that matched no branch.
    emit parsingComplete();
}

// Each HR row holds 8 unit slots. With the old layout, slot j starts at 5 + 31*j, so slot 3 starts
// at column 98.
void AbstractProtocolParser::parsingHRUData(const QString &type, const QByteArray &data)
{
    const QStringList row = splitRow(data);
    const int step = Settings::instance()->isExistNewHRU() ? kHruColumnsNew : kHruColumnsOld;
    // HR2 rows number their units 9-16, other rows 1-8. This test is case-sensitive, unlike the
    // branch test in onParsingFromSavedata.
    const int first = type.contains(QLatin1String("HR2")) ? 9 : 1;
    for (int j = 0; j < kHruSlotsPerRow; ++j)
        updateHruInfoFromSavedata(row, kFirstDataColumn + j * step, first + j);
}

// Reads one column per unit, with no gaps between units.
int AbstractProtocolParser::setOduByteValues(const QStringList &row, const QString &key, int valueKind, int dataType,
                                             int column)
{
    return setOduByteValuesAt(row, key, valueKind, dataType, column, 1);
}

// Returns the column after the last unit, or -1 when column is negative or beyond the row. For
// example, column 10 with step 2 and 3 units reads columns 10, 12 and 14 and returns 16.
int AbstractProtocolParser::setOduByteValuesAt(const QStringList &row, const QString &key, int valueKind, int dataType,
                                               int column, int step)
{
    if (column < 0 || row.size() < column)
        return -1;
    const int units = oduCount();
    for (int u = 0; u < units; ++u) {
        // QStringList::value returns an empty string for a column past the row's end, so a short
        // row stores empty values instead of failing.
        const QString text = row.value(column);
        // The same text is passed as both the first and the second value.
        mPropertyDb->setItem(key, u, text, text, valueKind, dataType);
        column += step;
    }
    return column;
}

// Acts only in the unit-changed state and needs two calls. The first call only arms
// mSaveStatusSettleCount; the second sets the status back to idle and clears the counter.
void AbstractProtocolParser::updateSaveDataStatus()
{
    Settings *settings = Settings::instance();
    if (settings->saveDataStatus() != settings::savedata::E_SAVEDATA_UNIT_CHANGED)
        return;
    if (mSaveStatusSettleCount == 0) {
        mSaveStatusSettleCount = 1;
        return;
    }
    settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    mSaveStatusSettleCount = 0;
}

// --- Serial numbers ---------------------------------------------------------------------------------------

void AbstractProtocolParser::setSystemConfigDialogProbe(std::function<bool()> probe)
{
    // Replaces any earlier probe. An empty function makes systemConfigDialogExists report no
    // dialog.
    systemConfigDialogProbe() = std::move(probe);
}

bool AbstractProtocolParser::systemConfigDialogExists()
{
    const auto &probe = systemConfigDialogProbe();
    // An unset probe counts as no dialog showing.
    return probe && probe();
}

// Handles one reply in the outdoor serial-number walk. A reply counts if its entry byte matches
// and its address lies within firstAddress..firstAddress+oduCount()-1; it need not equal the
// cursor. Each good reply moves the cursor to address+1 and asks again until the last unit.
void AbstractProtocolParser::recvOduSerialNumberData(const QByteArray &frame, int entry, int entryPos, int addressPos,
                                                     int firstAddress)
{
    const int address = byteAt(frame, addressPos);
    const int last = firstAddress + oduCount() - 1;
    if (byteAt(frame, entryPos) == entry && address >= 0 && address >= firstAddress && address <= last) {
        setOduSerialNumber(frame);
        mOduSerialMissCount = 0;
        const int next = address + 1;
        mOduSerialCursor = quint8(next);
        emit progressDlgNextStep(tr("Receiving serial number data ... (ODU %1)").arg(next));
        if (next <= last) {
            sendTxData();
            return;
        }
    } else {
        ++mOduSerialMissCount;
        // Up to kSerialMissLimit misses in a row are retried by resending. A good reply resets the
        // count.
        if (mOduSerialMissCount <= kSerialMissLimit) {
            sendTxData();
            return;
        }
        // Some outdoor units never answered: carry on with the other units, but the run must not end
        // as a success.
        qWarning() << "outdoor serial numbers: giving up after" << mOduSerialMissCount << "misses";
        mSerialRunIncomplete = true;
    }

    // The outdoor phase ends here either way. The cursor returns to the first address, then the
    // walk moves to indoor numbers (kind 8), ITR (kind 5), or the end of the run.
    mOduSerialMissCount = 0;
    mOduSerialCursor = quint8(firstAddress);
    if (mHasIduSerialNumber) {
        mIduSerialCursor = 1;
        setRequestTxType(8);
    } else if (mItrRequested) {
        setRequestTxType(5);
    } else {
        finishSerialNumberRun();
    }
    // Sends the first request of the kind just chosen, which is kind 2 after
    // finishSerialNumberRun.
    sendTxData();
}

// Indoor units and, when mHasHruSerialNumber is set, heat-recovery units share one cursor: indoor
// addresses run 1..n and HRU addresses 65..64+h. Unlike the outdoor walk, a reply must match the
// cursor exactly.
void AbstractProtocolParser::recvIduSerialNumberData(const QByteArray &frame, int entry, int entryPos, int addressPos)
{
    const int n = iduCount();
    const int h = hruCount();
    // For example, h = 3 puts the HRUs at 65, 66 and 67, so lastHru is 67.
    const int lastHru = kFirstHruAddress - 1 + h;
    const int address = byteAt(frame, addressPos);
    const bool entryMatches = byteAt(frame, entryPos) == entry && address >= 0;
    bool finished = false;

    if (mHasHruSerialNumber) {
        // With no indoor units, the walk starts directly at the first HRU address.
        if (n == 0 && mIduSerialCursor == 1)
            mIduSerialCursor = kFirstHruAddress;
        if (n == 0 && h == 0) {
            finished = true; // nothing to ask for
        } else if (entryMatches && address > n) {
            if (address <= lastHru && address == mIduSerialCursor) {
                setHruSerialNumber(frame);
                const int next = address + 1;
                mIduSerialCursor = quint8(next);
                // The shown number is next minus 64, i.e. the unit asked for next: after reading
                // 65 it shows HRU 2.
                emit progressDlgNextStep(
                    tr("Receiving serial number data ... (HRU %1)").arg(next - (kFirstHruAddress - 1)));
                mIduSerialMissCount = 0;
                if (next <= lastHru) {
                    sendTxData();
                    return;
                }
                finished = true;
            }
        } else if (entryMatches && address == mIduSerialCursor) {
            setIduSerialNumber(frame);
            const int next = address + 1;
            mIduSerialCursor = quint8(next);
            emit progressDlgNextStep(tr("Receiving serial number data ... (IDU %1)").arg(next));
            mIduSerialMissCount = 0;
            if (next > n) {
                if (h == 0) {
                    // No heat-recovery unit to ask: waiting for one would only end in misses.
                    finished = true;
                } else {
                    // After the last indoor unit, the cursor jumps to 65 instead of n+1.
                    mIduSerialCursor = kFirstHruAddress;
                    emit progressDlgNextStep(tr("Receiving serial number data ... (HRU %1)").arg(1));
                }
            }
            if (!finished) {
                sendTxData();
                return;
            }
        }
    } else if (n == 0) {
        finished = true; // nothing to ask for
    } else if (entryMatches && address <= n && address == mIduSerialCursor) {
        setIduSerialNumber(frame);
        const int next = address + 1;
        mIduSerialCursor = quint8(next);
        emit progressDlgNextStep(tr("Receiving serial number data ... (IDU %1)").arg(next));
        mIduSerialMissCount = 0;
        if (next <= n) {
            sendTxData();
            return;
        }
        finished = true;
    }

    // finished stays false for any unmatched reply. As in the outdoor walk, up to kSerialMissLimit
    // misses in a row are retried before the run is marked incomplete.
    if (!finished) {
        ++mIduSerialMissCount;
        if (mIduSerialMissCount <= kSerialMissLimit) {
            sendTxData();
            return;
        }
        qWarning() << "indoor serial numbers: giving up after" << mIduSerialMissCount << "misses";
        mSerialRunIncomplete = true;
    }

    // The indoor phase ends here: the cursor returns to 1, then the walk moves to ITR (kind 5) or
    // the end of the run.
    mIduSerialMissCount = 0;
    mIduSerialCursor = 1;
    if (mItrRequested)
        setRequestTxType(5);
    else
        finishSerialNumberRun();
    sendTxData();
}

// Reports the result and clears mSerialRunIncomplete so the next run starts fresh. The request
// kind is always left at 2.
void AbstractProtocolParser::finishSerialNumberRun()
{
    const bool complete = !mSerialRunIncomplete;
    mSerialRunIncomplete = false;
    if (complete)
        emit closeSerialProgressDlg(true, QString(), false);
    else
        emit closeSerialProgressDlg(false, tr("Serial numbers could not be read from every unit."), true);

    // Save mode takes precedence. Otherwise the system-config dialog opens only when no probe
    // reports one already showing and isInitBreltSerialData is set.
    if (mSaveSerialNumberMode)
        emit saveSerialNumberData();
    else if (!systemConfigDialogExists() && Settings::instance()->isInitBreltSerialData())
        emit showSystemConfigDlg();
    setRequestTxType(2);
}

// Outdoor headers use consecutive item names starting at odu_serial_m. Indoor and HRU headers are
// numbered from 1, e.g. "IDU 1" to "IDU n".
void AbstractProtocolParser::initSerialNumberHeader()
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    if (mHasOduSerialNumber) {
        const int units = oduCount();
        for (int u = 0; u < units; ++u)
            headers->addHeader(mItemNames->key(MonitoringItemNames::odu_serial_m + u), kSerialNumberTable);
    }
    if (mHasIduSerialNumber) {
        const int n = iduCount();
        for (int i = 1; i <= n; ++i)
            headers->addHeader(QStringLiteral("IDU %1").arg(i), kSerialNumberTable);
    }
    if (mHasHruSerialNumber) {
        const int h = hruCount();
        for (int i = 1; i <= h; ++i)
            headers->addHeader(QStringLiteral("HRU %1").arg(i), kSerialNumberTable);
    }
}

void AbstractProtocolParser::makeOduSerialText(QStringList &lines)
{
    static const char *const suffixes[] = {"m", "s1", "s2", "s3"};
    const int units = oduCount();
    for (int u = 0; u < units; ++u) {
        const QString key = QStringLiteral("odu_serial_%1").arg(QLatin1String(suffixes[u]));
        // Here the unit chooses the key (the _m, _s1, _s2 or _s3 suffix), and positions 0 and 1
        // hold its two values.
        const PropertyDbItem *first = mPropertyDb->item(key, 0);
        const PropertyDbItem *second = mPropertyDb->item(key, 1);
        // A missing item gives an empty field, so "ODU 2,X," results when only the first value
        // exists.
        lines.append(QStringList{QStringLiteral("ODU %1").arg(u + 1), first ? first->data() : QString(),
                                 second ? second->data() : QString()}
                         .join(QLatin1Char(',')));
    }
}

// --- Noise page -------------------------------------------------------------------------------------------

void AbstractProtocolParser::initNoiseInfoHeader()
{
    // Adds 26 headers with consecutive item names from noise_25F, matching the 26 bytes that
    // parsingNoiseData stores.
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    for (int i = 0; i < kNoiseItemCount; ++i)
        headers->addHeader(mItemNames->key(MonitoringItemNames::noise_25F + i), kNoiseTable);
}

void AbstractProtocolParser::parsingNoiseData(const QByteArray &frame)
{
    // A frame shorter than 30 bytes sets the status to PAGE ERR and stores nothing.
    if (frame.size() < kNoiseFirstOffset + kNoiseItemCount) {
        Settings::instance()->setStatus(QStringLiteral("PAGE ERR"));
        qDebug() << "noise page too short:" << frame.size();
        return;
    }
    for (int i = 0; i < kNoiseItemCount; ++i) {
        const int value = byteAt(frame, kNoiseFirstOffset + i);
        // The first text is lower-case hex and the second decimal: the byte 0x1A is written as
        // "1a" and "26".
        mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::noise_25F + i), 0, QString::number(value, 16),
                             QString::number(value), 0, 2);
    }
}
