#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "model/settings.h"

class ODUControlItem;
class DoasControlItem;
class TlvMessagePacket;
class PropertyDbHelper;
class MonitoringItemNames;
class QTimer;
struct ConfigRequest;

// Base of every outdoor-unit protocol parser. The main widget hands it received link bytes through
// onParsing, wires its signals to the views and the link, and calls the virtual operations below.
// The base carries what every family shares: frame splitters, the timed control transmit step and the
// speed find, the configuration exchange, recorded-row restore, the serial-number run, noise and graph
// series, and the status, version and diagnostic texts.
class AbstractProtocolParser : public QObject
{
    Q_OBJECT

public:
    enum ParsingError
    {
        E_NO_ERROR = 0,
        E_BUFFER_OVERFLOW_ERROR = 1,
        E_CRC_ERROR = 2,
        E_CHECKSUM_ERROR = 3,
        E_CONNECT_ERROR = 4,
    };
    Q_ENUM(ParsingError)

    // Product limits. Unit counts that come from the wire or from Settings are clamped to these before
    // they size a loop or an index.
    static constexpr int kMaxOduCount = 4;
    static constexpr int kMaxIduCount = 64;
    static constexpr int kMaxHruCount = 16;
    // More misses than this in one serial-number phase give the phase up.
    static constexpr int kSerialMissLimit = 30;

    explicit AbstractProtocolParser(QObject *parent = nullptr);
    ~AbstractProtocolParser() override;

    // Parser factory and current parser; defined with the factory.
    static AbstractProtocolParser *createProtocolParser(int protocolType, QObject *parent);
    static AbstractProtocolParser *instance(int protocolType, QObject *parent);
    static AbstractProtocolParser *getInstance();

    // --- Virtual operations, in table order ---------------------------------------------------------
    virtual void enableMenu() = 0;
    virtual void updateInvVersionInfo();
    virtual void updateFanVersionInfo();
    virtual void initialize() = 0;
    virtual void sendAutoTestRunCommand(int value);
    virtual QString troubleShootingGuideFile();
    virtual void getGraphItemList();
    virtual bool isReadyItrReport();
    virtual void updateIduInfoFromSavedata(const QString &type, const QByteArray &row) = 0;
    virtual void updateHruInfoFromSavedata(const QStringList &row, int start, int hruIndex);
    virtual int updateBasicInfoFromSavedata(const QStringList &row, int start);
    virtual int updateCycleInfoFromSavedata(const QStringList &row, int start);
    virtual int updateValveInfoFromSavedata(const QStringList &row, int start);
    virtual int updateActuatorInfoFromSavedata(const QStringList &row, int start);
    virtual int updateSensorInfoFromSavedata(const QStringList &row, int start);
    virtual int updateElectricInfoFromSavedata(const QStringList &row, int start);
    virtual int updateControlInfoFromSavedata(const QStringList &row, int start);
    virtual int updateFddInfoFromSavedata(const QStringList &row, int start);
    virtual int updateMiscInfoFromSavedata(const QStringList &row, int start);
    virtual int updateEmergencyInfoFromSavedata(const QStringList &row, int start);
    virtual int updateEcuInfoFromSavedata(const QStringList &row, int start);
    virtual void initODUControlItemList() = 0;
    virtual void sendTxData() = 0;
    virtual void recvOduSerialNumberData(const QByteArray &frame, int entry, int entryPos, int addressPos,
                                         int firstAddress);
    virtual void recvIduSerialNumberData(const QByteArray &frame, int entry, int entryPos, int addressPos);
    virtual void setOduSerialNumber(const QByteArray &frame);
    virtual void setIduSerialNumber(const QByteArray &frame);
    virtual void setHruSerialNumber(const QByteArray &frame);
    virtual void initNoiseInfoHeader();
    virtual void initSerialNumberHeader();
    virtual void parsingNoiseData(const QByteArray &frame);

public slots:
    // Family parsers guard their body with ParsingScope (below), so a nested event loop that delivers
    // more bytes while a reply is being handled queues them instead of locking the mutex twice.
    virtual void onParsing(QByteArray data) = 0;
    virtual void onRequestTxData(int txType) = 0;
    virtual void onParsingFromSavedata(QString type, QByteArray data);
    virtual void setSubModelInfo(int subModelType);

public:
    virtual void makeOduSerialText(QStringList &lines);
    virtual bool isSupportCycleView();

    // --- Frame splitters: take one checked frame off the front of the receive buffer ----------------
    QByteArray extractFrame(QByteArray &buffer, int sizePosition, char startByte, bool *incomplete = nullptr);
    QByteArray extractFrameAnyCrc(QByteArray &buffer, int sizePosition);
    QByteArray extractFixedFrame(QByteArray &buffer, int length);
    QByteArray extractIduFixedFrame(QByteArray &buffer);
    QByteArray extractModbusFrame(QByteArray &buffer);
    int extractTlvPacket(QByteArray &buffer);
    static int findTlvHeader(const QByteArray &buffer);

    // --- Interface-module command, speed find and auto-search baud rates ----------------------------
    void sendModuleBaudRate(int baudRate, bool flag);
    static QByteArray makeModuleCommand(quint8 a, quint8 b, quint8 c, quint8 d, quint8 e, quint8 f, quint8 g);
    static int baudRateCode(int baudRate);
    void sendSpeedFindProbe();
    int nextSerialAutoBaudRate();
    bool hasNextSerialAutoBaudRate() const;
    int nextWiFiAutoBaudRate();
    void resetBaudRateSearch();

    // --- Configuration exchange ----------------------------------------------------------------------
    void sendConfigPacket(const ConfigRequest &request);
    void parsingConfigPacket(const QByteArray &frame);
    int configErrorCount() const { return mConfigErrorCount; }

    // --- Recorded rows, serial numbers, noise --------------------------------------------------------
    void parsingHRUData(const QString &type, const QByteArray &row);
    int setOduByteValues(const QStringList &row, const QString &key, int valueKind, int dataType, int column);
    int setOduByteValuesAt(const QStringList &row, const QString &key, int valueKind, int dataType, int column,
                           int step);
    void updateSaveDataStatus();

    // Whether the system-configuration dialog exists yet. The GUI installs the probe; without one the
    // dialog counts as not created.
    static void setSystemConfigDialogProbe(std::function<bool()> probe);
    static bool systemConfigDialogExists();

    // --- Status, version and diagnostic texts --------------------------------------------------------
    void setVersionItems(int unit, const QString &mainVersion, const QString &eepVersion,
                         const QString &externalVersion);
    void updateVersionSettings();
    QString joinUnitValues(const QString &key) const;
    void updateOperationError(int unit, int errorNumber, int errorUnitNumber);
    bool updateOperMode(int unit, int mode);
    QString parsingErrorString() const;
    static QString limitReasonText(int code, int table);
    static QString fddModeText(int code);
    static QString fddResultText(int code);
    static QString refrigerantCheckMessage(bool enabled, int result);
    static QString eevReportMessage(bool enabled, int code, int result);
    static QString eevCheckMessage(bool enabled, int code, int result);

    void checkOutdoorEnvironmentGuide(const QString &key);
    void checkHeatExchangerGuide(const QString &key, const QString &pipeOutKey, const QString &airKey);
    void checkIndoorHeatExchangerGuide(const QString &key);
    void checkIndoorStatusGuide(const QString &keyA, const QString &keyB);
    void checkRefrigerantShortageGuide(const QString &keyA, const QString &keyB);
    void checkRefrigerantOverchargeGuide(const QString &key, const QString &flagKey);
    double averageIduValue(const QString &key) const;
    double averageIduDifference(const QString &keyA, const QString &keyB, int exceptIdu) const;

    // --- Accessors and small setters -----------------------------------------------------------------
    int protocolType() const { return mProtocolType; }
    void setProtocolType(int protocolType) { mProtocolType = protocolType; }
    ODUControlItem *oduControlItem() const { return mOduControlItem; }
    DoasControlItem *doasControlItem() const { return mDoasControlItem; }
    TlvMessagePacket *tlvMessagePacket() const { return mTlvPacket; }
    void setParsingError(int code);
    int parsingErrorCode() const { return mParsingError; }
    void setRequestPage(int page);
    void setBlackboxPage(int page);
    void setItrRequested(bool requested) { mItrRequested = requested; }
    void setHasOduSerialNumber(bool has) { mHasOduSerialNumber = has; }
    void setHasIduSerialNumber(bool has) { mHasIduSerialNumber = has; }
    void setHasHruSerialNumber(bool has) { mHasHruSerialNumber = has; }
    bool hasOduSerialNumber() const { return mHasOduSerialNumber; }
    bool hasIduSerialNumber() const { return mHasIduSerialNumber; }
    bool hasHruSerialNumber() const { return mHasHruSerialNumber; }
    void setSaveSerialNumberMode(bool mode) { mSaveSerialNumberMode = mode; }
    bool isSaveSerialNumberMode() const { return mSaveSerialNumberMode; }
    static bool isBitSet(int value, int bit);

    // Unit counts from Settings, clamped to the product limits.
    static int oduCount();
    static int iduCount();
    static int hruCount();

    // Bounds-checked frame read: the unsigned byte at pos, or -1 when the frame is too short.
    static int byteAt(const QByteArray &frame, int pos);

signals:
    void parsingComplete();
    void parsingError(AbstractProtocolParser::ParsingError error);
    void txData(QByteArray data);
    void reportDataParsingResult(int type, bool is_complete, bool showConfirmNotice = false);
    void progressDlgNextStep(QString str = QString());
    void parsingConfigDataComplete(int result);
    void recvTurnOnTimeDataEnd();
    void subModelChanged(int subModelType);
    void changeIduControlStatus(bool enable);
    void saveSerialNumberData();
    void closeSerialProgressDlg(bool isComplete, QString str, bool showCompleteDlg);
    void faultDignosisModeChanged(bool enable);
    void showSystemConfigDlg();
    void serialSaveOptionStatusChanged(bool enable);

public slots:
    void changeControlTimerState(settings::requestTx::ENUM_REQUEST_TX_TYPE t);
    bool sendCtrlTxData();
    void onTimerSpeedFind();

protected:
    // Guards one onParsing call. The first call on the stack holds the parser mutex; a call that arrives
    // while it runs (a message box, a dialog or the Wi-Fi wait spinning an event loop) only queues its
    // bytes, and the outer call's scope hands them to onParsing again once it is done, in arrival order.
    class ParsingScope
    {
    public:
        ParsingScope(AbstractProtocolParser *parser, const QByteArray &data);
        ~ParsingScope();
        ParsingScope(const ParsingScope &) = delete;
        ParsingScope &operator=(const ParsingScope &) = delete;
        bool isEntered() const { return mEntered; }

    private:
        AbstractProtocolParser *mParser;
        bool mEntered;
    };
    bool isParsing() const { return mParsingDepth > 0; }

    // Ends a serial-number run; failed when a phase gave up before every unit answered.
    void finishSerialNumberRun();

    // Working lists of the family parsers.
    QVector<int> mSmallValueLists[4];
    QVector<double> mValueLists[22];

    ODUControlItem *mOduControlItem = nullptr;
    DoasControlItem *mDoasControlItem = nullptr;
    TlvMessagePacket *mTlvPacket = nullptr;
    int mProtocolType = -1;
    PropertyDbHelper *mPropertyDb = nullptr;
    int mBlackboxStartPage = 0;
    int mBlackboxCount = 0;
    int mBlackboxFailCount = 0;
    int mRequestPage = 1;
    int mRequestPageCount = 0;
    int mRequestFailCount = 0;
    int mOduSerialMissCount = 0;
    int mIduSerialMissCount = 0;
    quint8 mOduSerialCursor = 100;
    quint8 mIduSerialCursor = 0;
    bool mItrRequested = false;
    int mBasicItemCount = 0;
    int mCycleItemCount = 0;
    int mValveItemCount = 0;
    int mActuatorItemCount = 0;
    int mElectricItemCount = 0;
    QTimer *mControlTimer = nullptr;
    QTimer *findSpeedTimer = nullptr;
    int retryCount = 20;
    int mConfigErrorCount = 0;
    bool mHasOduSerialNumber = false;
    bool mHasIduSerialNumber = false;
    bool mHasHruSerialNumber = false;
    bool mSaveSerialNumberMode = false;
    QColor mRedColor;
    QColor mAmberColor;
    QColor mGreenColor;
    MonitoringItemNames *mItemNames = nullptr;
    int mParsingError = -1;
    int mSerialBaudIndex = 0;
    int mWifiBaudIndex = 0;
    int mSaveStatusSettleCount = 0;
    // A phase of the running serial-number read gave up after too many misses.
    bool mSerialRunIncomplete = false;
    // Pause before each copy of an IDU control message on the indoor bus.
    unsigned long mControlMessagePauseMs = 400;

private:
    void storeGuideVerdict(int itemPosition, const QString &verdict);
    void storeDebugNumber(const QString &key, double value);
    bool unitValue(const QString &key, int unit, double *value) const;
    void emitTwice(const QByteArray &packet, const char *label1, const char *label2);

    QMutex mParsingMutex;
    int mParsingDepth = 0;
    QByteArray mDeferredParsing;
};
