#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include "protocol/abstractprotocolparser.h"

class IDU5ProtocolParser;
class HRUAbstractProtocolParser;

// Outdoor-unit parser of the generation-5 VRF plant (protocol type 130 and its sub models 1001 to 1003).
// It sends 8-byte STX requests, splits the replies into CRC-16 frames and dispatches each by its entry
// number. The exchange is reply-driven: the next request goes out from the handling of the reply that
// closes the current one (version, product, emergency page), or after a CRC or page error.
//
// Derived parsers (the heat-recovery variant and several other families) override the virtual operations
// added below; their order is part of that contract, so new ones go at the end.
//
// The page decoders live in avex5protocolparser_decoders.cpp, the header tables in
// avex5protocolparser_headers.cpp.
class Avex5ProtocolParser : public AbstractProtocolParser
{
    Q_OBJECT

public:
    // Entry numbers of the outdoor link (byte 2 of a frame).
    enum Entry : int
    {
        EntryProduct = 10,
        EntryVersion = 11,
        EntryCycle = 12,
        EntryInverterFan = 13,
        EntryEmergency = 14,
        EntryStatus = 15,
        EntryIgnored = 23,
        EntryNoise = 31,
        EntryFddResult = 32,
        EntryOduSerial = 37,
        EntryTestRunBasicRef = 38,
        EntryIduSerial = 39,
        EntryIdu = 41,
        EntryHru = 42,
        EntryIduCommCount = 43,
        EntryDoas = 45,
        EntryBlackbox = 61,
        EntryTestRun = 63,
        EntryAiFirst = 154,
        EntryAiLast = 157,
    };

    // Header table ids of the outdoor-unit tables.
    enum HeaderTable : int
    {
        TableBasic = 5001,
        TableControl = 5002,
        TableCycle = 5003,
        TableActuator = 5005,
        TableSensor = 5006,
        TableElectric = 5007,
        TableFdd = 5019,
        TableEmergency = 5020,
        TableOduTurnOnTime = 5029,
        TableIduTurnOnTime = 5030,
        TableDoas = 5031,
    };

    static constexpr int kRequestLength = 8;
    // Smallest frame that has a unit byte and a CRC: STX, length, entry, unit, CRC high, CRC low.
    static constexpr int kMinFrameLength = 6;

    explicit Avex5ProtocolParser(int protocolType, QObject *parent = nullptr);
    ~Avex5ProtocolParser() override;

    // --- Overrides of the base, in the base's slot order ----------------------------------------------
    void enableMenu() override;
    void initialize() override;
    void sendAutoTestRunCommand(int value) override;
    QString troubleShootingGuideFile() override;
    void getGraphItemList() override;
    bool isReadyItrReport() override;
    void updateIduInfoFromSavedata(const QString &type, const QByteArray &row) override;
    int updateBasicInfoFromSavedata(const QStringList &row, int start) override;
    int updateCycleInfoFromSavedata(const QStringList &row, int start) override;
    int updateValveInfoFromSavedata(const QStringList &row, int start) override;
    int updateActuatorInfoFromSavedata(const QStringList &row, int start) override;
    int updateSensorInfoFromSavedata(const QStringList &row, int start) override;
    int updateElectricInfoFromSavedata(const QStringList &row, int start) override;
    int updateControlInfoFromSavedata(const QStringList &row, int start) override;
    int updateFddInfoFromSavedata(const QStringList &row, int start) override;
    int updateEmergencyInfoFromSavedata(const QStringList &row, int start) override;
    void initODUControlItemList() override;
    // Builds and emits the request for Settings requestTxType (see trySendTxData).
    void sendTxData() override;
    void setOduSerialNumber(const QByteArray &frame) override;
    void setIduSerialNumber(const QByteArray &frame) override;
    void setHruSerialNumber(const QByteArray &frame) override;

public slots:
    void onParsing(QByteArray data) override;
    // 0 starts a blackbox read, 1 an ODU serial-number read; anything else does nothing.
    void onRequestTxData(int txType) override;

public:
    bool isSupportCycleView() override { return true; }

    // --- Operations added by this class, in slot order ------------------------------------------------
    virtual void initHeaderInfo();
    virtual void initTableInfo();
    virtual void initBasicInfoHeader();
    virtual void initCycleInfoHeader();
    virtual void initActuatorInfoHeader();
    virtual void initSensorInfoHeader();
    virtual void initElectricInfoHeader();
    virtual void initControlInfoHeader();
    virtual void initEmergencyInfoHeader();
    virtual void initBlackboxItemList();
    virtual void parsingProductInfo(const QByteArray &frame);
    virtual void parsingVersionInfo(const QByteArray &frame);
    virtual void parsingCycleData(const QByteArray &frame);
    virtual void parsingInverterData(const QByteArray &frame);
    virtual void parsingFanData(const QByteArray &frame);
    virtual void parsingEmergencyData(const QByteArray &frame);
    virtual void parsingStatusData(const QByteArray &frame);
    virtual void createBlackboxDataModel(const QByteArray &frame);
    virtual void parsingIduCommCycleData(const QByteArray &frame);
    virtual void parsingIduCommSensorData(const QByteArray &frame);
    virtual void updateIduProtocolSupport(int major, int minor, int patch);

    // --- Non-virtual operations ------------------------------------------------------------------------
    // sendTxData with its result: false when no request was emitted (control timer running, or no frame
    // for the request type).
    bool trySendTxData();
    // The entry dispatcher for one frame taken off the receive buffer.
    void parsingEntryData(const QByteArray &frame);
    // The 8-byte request for an entry.
    static QByteArray makeTxNormalPacket(int entry);

    // Test-run reference value (entry 38).
    void parsingTestRunBasicRef(const QByteArray &frame);
    // Limit summaries combining the inverter and fan flags.
    void updateCompLimitState(int unit);
    using AbstractProtocolParser::limitReasonText;
    // Translation of the first set pair of five flag pairs (overload, CT, temperature, VT, preheat), or "-".
    static QString limitReasonText(const quint8 *flagPairs);

    // Header changes of the sub models.
    void adjustHeadersForSubModelA();
    void adjustHeadersForSubModelH();
    void addSecondHeatExchangerHeaders();

    // Header tables of the report and page handlers, registered by initHeaderInfo.
    void initTurnOnTimeHeader();
    void initFddInfoHeader();
    void initDoasInfoHeader();

    // Read-only views for callers and tests.
    int versionReplyCount() const { return mVersionReplyCount; }
    int productInfoCount() const { return mProductInfoCount; }
    IDU5ProtocolParser *iduParser() const { return mIduParser; }
    QByteArray pendingBytes() const { return mRecvBuffer; }

protected:
    // The ODU index of an entry-12/14/15 frame (byte 3 - 100), or -1 when the byte is missing or names a
    // unit the plant does not have. Inverter and fan pages carry 100 + 4 * unit + page in the same byte.
    static int unitOfPage(const QByteArray &frame);
    static int unitOfInverterFanPage(const QByteArray &frame);
    // Sets "PAGE ERR" for a frame a decoder cannot read.
    void reportPageError(int entry);
    // The unit of an entry-14/15 page at least minLength bytes long; otherwise reports "PAGE ERR" and gives -1.
    int readablePageUnit(const QByteArray &frame, int minLength, int entry);

    // --- Members, in declaration order ----------------------------------------------------------------
    QMutex mParsingMutex;
    QByteArray mRecvBuffer;
    int mVersionReplyCount = 0;
    IDU5ProtocolParser *mIduParser = nullptr;
    // [2 k + s] limit kind k (overload, CT, temperature, VT, preheat) of compressor s; [10 + s] power relay,
    // [12 + s] PFC, [14 + s] stop condition.
    quint8 mInvLimitFlags[16] = {};
    // [2 k + s] the same five limit kinds of fan s.
    quint8 mFanLimitFlags[10] = {};
    // The last emergency page's bytes 4-7, bits 0-4 of byte 8 and bytes 9-11.
    quint8 mStatusFlags[12] = {};
    HRUAbstractProtocolParser *mHru5Parser = nullptr;
    HRUAbstractProtocolParser *mHru4Parser = nullptr;
    HRUAbstractProtocolParser *mHru2Parser = nullptr;
    int mTurnOnTimeUnit = 0;
    int mTurnOnTimeMissCount = 0;
    int mErrorNumber = -1;
    int mErrorUnit = -1;
    int mProductInfoCount = 0;
    int mSubModel1003Count = 0;
    int mNewIduProtocolMinVersion[3] = {1, 46, 0};

    // Raw-value conversion tables (1024 entries, index = 10-bit raw value), built by initTableInfo.
    QVector<int> mHighPressTable;
    QVector<int> mLowPressTable;
    QVector<double> mCondTempTable;
    QVector<double> mEvapTempTable;
    QVector<double> mAirTempTable;
    QVector<double> mSuctionTempTable;
    QVector<double> mPipeTempTable;
    QVector<double> mDischargeTempTable;

    // Requests emitted so far; tells onParsing whether handling a chunk sent one.
    int mRequestsSent = 0;

private:
    void dispatchByEntry(int entry, const QByteArray &frame);
    // Sub model 1002 drives the liquid-bypass EEV with the TVI EEV's control values.
    void replaceTviEevRow();
};
