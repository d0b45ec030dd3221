/*
 * Declares the process-wide Settings object and the enumerations it uses as property types, all
 * registered with Qt's meta-object system so they can serve in Q_PROPERTY declarations, QML and
 * string-based connections. Each value lives in one private field with an in-class default, is
 * read through an inline getter, written through a setter and announced by a change signal, so
 * code that writes a value and code that follows it need not know each other. Outside code reaches
 * the single object through instance(), since the constructor is protected. Most setters are
 * virtual so a subclass can intercept writes; the save-status, validate-count, monitoring-type and
 * unit-count setters are not. Besides values, the object keeps screen bookkeeping, a registered
 * bottom-bar hook and a signal that asks a receiver to show a question box and hands back the
 * answer.
 */
#pragma once

#include "model/settingskeys.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

// Only a pointer to this type is stored and handed out, so a forward declaration is enough here;
// code that calls into the hook must include its full declaration.
class BottomBarHook;

// Enumerations used as property types. Other code connects to the change signals by signature text,
// so the qualified type names below are part of the interface and must not change.
namespace settings {
namespace unit {
// Q_NAMESPACE gives this namespace its own static meta-object; it must come before the Q_ENUM_NS
// lines in the same namespace, and moc must process this header, otherwise the build fails.
Q_NAMESPACE
// Value 0 of each unit is the unit the parsers write values in.
enum Temperature : int
{
    Celsius = 0,
    Fahrenheit = 1,
};
// Q_ENUM_NS lets QMetaEnum turn Temperature values into key text and back, and lets the type
// appear as a property and signal argument type; for example valueToKey(1) gives "Fahrenheit".
Q_ENUM_NS(Temperature)
enum Pressure : int
{
    // Pressure has three units, 0 to 2, so code that cycles or indexes by this value must cover
    // one more case than the two-valued unit enums around it.
    kPa = 0,
    psi = 1,
    kgcm = 2,
};
Q_ENUM_NS(Pressure)
enum Calory : int
{
    kBtuh = 0, // the capacity code as received
    kW = 1,    // the capacity looked up for the code
};
Q_ENUM_NS(Calory)
enum Flux : int
{
    m3h = 0,
    galm = 1,
};
Q_ENUM_NS(Flux)
} // namespace unit

namespace requestTx {
Q_NAMESPACE
// What the next transmit step sends. The kinds are used as numbers (2 is normal monitoring);
// only the last AI fault-diagnosis page has a name.
enum ENUM_REQUEST_TX_TYPE : int
{
    // Declaring the underlying type as int makes every int a valid ENUM_REQUEST_TX_TYPE value, so
    // unnamed kinds such as 2 can be stored by a cast; QMetaEnum::valueToKey finds a key only for
    // 39 and returns null for every other kind.
    E_REQUEST_TX_AI_FDD_LAST = 39,
};
Q_ENUM_NS(ENUM_REQUEST_TX_TYPE)
} // namespace requestTx

namespace savedata {
// Recording and playback states share one enum, so the single status field tells which of them, if
// any, is current; a unit change during live monitoring is a seventh state of that same field
// rather than a separate flag.
Q_NAMESPACE
enum ENUMS_SAVEDATA_STATUS : int
{
    E_SAVEDATA_IDLE = 0,
    E_SAVEDATA_PLAYBACK = 1,     // a recording was loaded and plays back
    E_SAVEDATA_PLAYBACK_END = 2, // playback ended
    E_SAVEDATA_RECORD_READY = 3, // recording prepared, before the first row
    E_SAVEDATA_RECORDING = 4,    // recording
    E_SAVEDATA_RECORD_STOP = 5,  // recording stopped
    E_SAVEDATA_UNIT_CHANGED = 6, // units changed during live monitoring
};
Q_ENUM_NS(ENUMS_SAVEDATA_STATUS)
} // namespace savedata

namespace monitoring {
// One enum types both preMonitoringType and monitoringType, so the two values can be compared
// directly.
Q_NAMESPACE
enum ENUM_MONITORING_TYPE : int
{
    E_MONITORING_HOME = 0,     // home screen, no monitoring
    E_MONITORING_LIVE = 1,     // live monitoring over the link
    E_MONITORING_PLAYBACK = 2, // playback of a recording
};
Q_ENUM_NS(ENUM_MONITORING_TYPE)
} // namespace monitoring
} // namespace settings

// Process-wide run-time state. Views, controllers and the parser follow the change signals; setters
// signal only on a real change, except setOdu/setIdu/setHru which signal on every call.
class Settings : public QObject
{
    Q_OBJECT
    // Properties, in table order.
    Q_PROPERTY(int masterOduOperMode READ masterOduOperMode WRITE setMasterOduOperMode NOTIFY masterOduOperModeChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(settings::unit::Temperature temperatureUnit READ temperatureUnit WRITE setTemperatureUnit NOTIFY
                   temperatureUnitChanged)
    Q_PROPERTY(settings::unit::Pressure pressureUnit READ pressureUnit WRITE setPressureUnit NOTIFY pressureUnitChanged)
    Q_PROPERTY(settings::unit::Calory caloryUnit READ caloryUnit WRITE setCaloryUnit NOTIFY caloryUnitChanged)
    Q_PROPERTY(settings::unit::Flux fluxUnit READ fluxUnit WRITE setFluxUnit NOTIFY fluxUnitChanged)
    Q_PROPERTY(QString operationError READ operationError WRITE setOperationError NOTIFY operationErrorChanged)
    Q_PROPERTY(QString modelType READ modelType WRITE setModelType NOTIFY modelTypeChanged)
    Q_PROPERTY(QString mainVersion READ mainVersion WRITE setMainVersion NOTIFY mainVersionChanged)
    Q_PROPERTY(QString eepVersion READ eepVersion WRITE setEepVersion NOTIFY eepVersionChanged)
    Q_PROPERTY(int newProtocolFromSingle READ newProtocolFromSingle WRITE setNewProtocolFromSingle NOTIFY
                   newProtocolFromSingleChanged)
    Q_PROPERTY(int singleProductType READ singleProductType WRITE setSingleProductType NOTIFY singleProductTypeChanged)
    Q_PROPERTY(QString external READ external WRITE setExternal NOTIFY externalChanged)
    Q_PROPERTY(QString inv READ inv WRITE setInv NOTIFY invChanged)
    Q_PROPERTY(QString fan READ fan WRITE setFan NOTIFY fanChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool isInitBreltSerialData READ isInitBreltSerialData WRITE setIsInitBreltSerialData NOTIFY
                   isInitBreltSerialDataChanged)
    Q_PROPERTY(int protocolType READ protocolType WRITE setProtocolType NOTIFY protocolTypeChanged)
    Q_PROPERTY(QString productStr READ productStr WRITE setProductStr NOTIFY productStrChanged)
    Q_PROPERTY(QString petStr READ petStr WRITE setPetStr NOTIFY petStrChanged)
    Q_PROPERTY(int preOdu READ preOdu WRITE setPreOdu NOTIFY preOduChanged)
    Q_PROPERTY(int preIdu READ preIdu WRITE setPreIdu NOTIFY preIduChanged)
    Q_PROPERTY(int preHru READ preHru WRITE setPreHru NOTIFY preHruChanged)
    Q_PROPERTY(int refrigerantType READ refrigerantType WRITE setRefrigerantType NOTIFY refrigerantTypeChanged)
    Q_PROPERTY(int connectPlace READ connectPlace WRITE setConnectPlace NOTIFY connectPlaceChanged)
    Q_PROPERTY(QString distributor READ distributor WRITE setDistributor NOTIFY distributorChanged)
    Q_PROPERTY(QString installer READ installer WRITE setInstaller NOTIFY installerChanged)
    Q_PROPERTY(QString productModelName READ productModelName WRITE setProductModelName NOTIFY productModelNameChanged)
    Q_PROPERTY(QString installedPlace READ installedPlace WRITE setInstalledPlace NOTIFY installedPlaceChanged)
    Q_PROPERTY(QString btName READ btName WRITE setBtName NOTIFY btNameChanged)
    Q_PROPERTY(int communicationIODeviceType READ communicationIODeviceType WRITE setCommunicationIODeviceType NOTIFY
                   communicationIODeviceTypeChanged)
    Q_PROPERTY(QString communicationComport READ communicationComport WRITE setCommunicationComport NOTIFY
                   communicationComportChanged)
    Q_PROPERTY(int communicationBaudRate READ communicationBaudRate WRITE setCommunicationBaudRate NOTIFY
                   communicationBaudRateChanged)
    Q_PROPERTY(bool communicationOnline READ communicationOnline WRITE setCommunicationOnline NOTIFY
                   communicationOnlineChanged)
    Q_PROPERTY(int currentBaudRate READ currentBaudRate WRITE setCurrentBaudRate NOTIFY currentBaudRateChanged)
    Q_PROPERTY(settings::requestTx::ENUM_REQUEST_TX_TYPE requestTxType READ requestTxType WRITE setRequestTxType NOTIFY
                   requestTxTypeChanged)
    Q_PROPERTY(bool isDisplayRawData READ isDisplayRawData WRITE setIsDisplayRawData NOTIFY isDisplayRawDataChanged)
    Q_PROPERTY(settings::savedata::ENUMS_SAVEDATA_STATUS saveDataStatus READ saveDataStatus WRITE setSaveDataStatus
                   NOTIFY saveDataStatusChanged)
    Q_PROPERTY(QString loadFileName READ loadFileName WRITE setLoadFileName NOTIFY loadFileNameChanged)
    Q_PROPERTY(QString saveFileName READ saveFileName WRITE setSaveFileName NOTIFY saveFileNameChanged)
    Q_PROPERTY(QTime currentLoadTime READ currentLoadTime WRITE setCurrentLoadTime NOTIFY currentLoadTimeChanged)
    Q_PROPERTY(QTime currentLoadStartTime READ currentLoadStartTime WRITE setCurrentLoadStartTime NOTIFY
                   currentLoadStartTimeChanged)
    Q_PROPERTY(QDate loadStartDate READ loadStartDate WRITE setLoadStartDate NOTIFY loadStartDateChanged)
    Q_PROPERTY(QDateTime currentSaveStartTime READ currentSaveStartTime WRITE setCurrentSaveStartTime NOTIFY
                   currentSaveStartTimeChanged)
    Q_PROPERTY(int currentLoadSpeed READ currentLoadSpeed WRITE setCurrentLoadSpeed NOTIFY currentLoadSpeedChanged)
    Q_PROPERTY(int currentLoadTotalDataSize READ currentLoadTotalDataSize WRITE setCurrentLoadTotalDataSize NOTIFY
                   currentLoadTotalDataSizeChanged)
    Q_PROPERTY(int currentLoadIndex READ currentLoadIndex WRITE setCurrentLoadIndex NOTIFY currentLoadIndexChanged)
    Q_PROPERTY(
        bool currentLoadRunning READ currentLoadRunning WRITE setCurrentLoadRunning NOTIFY currentLoadRunningChanged)
    Q_PROPERTY(bool isSaveFileDlgRun READ isSaveFileDlgRun WRITE setIsSaveFileDlgRun NOTIFY isSaveFileDlgRunChanged)
    Q_PROPERTY(
        int currentLoadDuration READ currentLoadDuration WRITE setCurrentLoadDuration NOTIFY currentLoadDurationChanged)
    Q_PROPERTY(
        QString currentLoadVersion READ currentLoadVersion WRITE setCurrentLoadVersion NOTIFY currentLoadVersionChanged)
    Q_PROPERTY(int currentSaveIndex READ currentSaveIndex WRITE setCurrentSaveIndex NOTIFY currentSaveIndexChanged)
    Q_PROPERTY(int optionSavingTime READ optionSavingTime WRITE setOptionSavingTime NOTIFY optionSavingTimeChanged)
    Q_PROPERTY(
        int optionSavingPeriod READ optionSavingPeriod WRITE setOptionSavingPeriod NOTIFY optionSavingPeriodChanged)
    Q_PROPERTY(bool optionIsAuto READ optionIsAuto WRITE setOptionIsAuto NOTIFY optionIsAutoChanged)
    Q_PROPERTY(bool serialAutoSaveEnabled READ serialAutoSaveEnabled WRITE setSerialAutoSaveEnabled NOTIFY
                   serialAutoSaveEnabledChanged)
    Q_PROPERTY(bool isQtDataSaveType READ isQtDataSaveType WRITE setIsQtDataSaveType NOTIFY isQtDataSaveTypeChanged)
    Q_PROPERTY(bool isLegacyMobile READ isLegacyMobile WRITE setIsLegacyMobile NOTIFY isLegacyMobileChanged)
    Q_PROPERTY(int validateCount READ validateCount WRITE setValidateCount NOTIFY validateCountChanged)
    Q_PROPERTY(int saveSingleDarirEersion READ saveSingleDarirEersion WRITE setSaveSingleDarirEersion NOTIFY
                   saveSingleDarirEersionChanged)
    Q_PROPERTY(
        QString reportDataFileName READ reportDataFileName WRITE setReportDataFileName NOTIFY reportDataFileNameChanged)
    Q_PROPERTY(
        QString siduAwhpOldVerInfo READ siduAwhpOldVerInfo WRITE setSiduAwhpOldVerInfo NOTIFY siduAwhpOldVerInfoChanged)
    Q_PROPERTY(
        QString siduDxcOldVerInfo READ siduDxcOldVerInfo WRITE setSiduDxcOldVerInfo NOTIFY siduDxcOldVerInfoChanged)
    Q_PROPERTY(
        QString siduFauOldVerInfo READ siduFauOldVerInfo WRITE setSiduFauOldVerInfo NOTIFY siduFauOldVerInfoChanged)
    Q_PROPERTY(
        QString siduGhuOldVerInfo READ siduGhuOldVerInfo WRITE setSiduGhuOldVerInfo NOTIFY siduGhuOldVerInfoChanged)
    Q_PROPERTY(
        QString siduWhuOldVerInfo READ siduWhuOldVerInfo WRITE setSiduWhuOldVerInfo NOTIFY siduWhuOldVerInfoChanged)
    Q_PROPERTY(QString siduCascadeOldVerInfo READ siduCascadeOldVerInfo WRITE setSiduCascadeOldVerInfo NOTIFY
                   siduCascadeOldVerInfoChanged)
    Q_PROPERTY(QString siduShowcaseOldVerInfo READ siduShowcaseOldVerInfo WRITE setSiduShowcaseOldVerInfo NOTIFY
                   siduShowcaseOldVerInfoChanged)
    Q_PROPERTY(bool isExistNewHRU READ isExistNewHRU WRITE setIsExistNewHRU NOTIFY isExistNewHRUChanged)
    Q_PROPERTY(bool isExportIDU READ isExportIDU WRITE setIsExportIDU NOTIFY isExportIDUChanged)
    Q_PROPERTY(bool isNewIDUProtocol READ isNewIDUProtocol WRITE setIsNewIDUProtocol NOTIFY isNewIDUProtocolChanged)
    Q_PROPERTY(bool isSupport2SetIduProtocol READ isSupport2SetIduProtocol WRITE setIsSupport2SetIduProtocol NOTIFY
                   isSupport2SetIduProtocolChanged)
    Q_PROPERTY(double masterODUCondensationTemp READ masterODUCondensationTemp WRITE setMasterODUCondensationTemp NOTIFY
                   masterODUCondensationTempChanged)
    Q_PROPERTY(QString dataFilePath READ dataFilePath WRITE setDataFilePath NOTIFY dataFilePathChanged)
    Q_PROPERTY(settings::monitoring::ENUM_MONITORING_TYPE preMonitoringType READ preMonitoringType WRITE
                   setPreMonitoringType NOTIFY preMonitoringTypeChanged)
    Q_PROPERTY(settings::monitoring::ENUM_MONITORING_TYPE monitoringType READ monitoringType WRITE setMonitoringType
                   NOTIFY monitoringTypeChanged)
    Q_PROPERTY(int odu READ odu WRITE setOdu NOTIFY oduChanged)
    Q_PROPERTY(int idu READ idu WRITE setIdu NOTIFY iduChanged)
    Q_PROPERTY(int hru READ hru WRITE setHru NOTIFY hruChanged)
public:
    // Standard button values returned through doShowMessagePopup.
    static constexpr int PopupOk = 0x00000400;
    // Callers compare the result of doShowMessagePopup with these constants; the 0 returned when
    // no receiver is connected matches neither, so it reads as neither confirmation nor cancel.
    static constexpr int PopupCancel = 0x00400000;

    // Creates the object on the first call with the given parent; later calls ignore the argument.
    static Settings *instance(QObject *parent = nullptr);
    // When the first instance() call passed a parent, QObject's parent-child ownership deletes
    // this object together with that parent.
    ~Settings() override;

    // Index of the top-level screen the main widget shows (0 home, 1 monitoring page).
    int screenIndex() const { return m_screenIndex; }

    // The shell registers its bottom bar here; without one the data-tab selection is skipped.
    void setBottomBarHook(BottomBarHook *hook);
    // Null until a hook is registered, since m_bottomBarHook starts as nullptr; callers that use
    // the hook directly have to check for that.
    BottomBarHook *bottomBarHook() const { return m_bottomBarHook; }

    QStringList oduCountNames() const;
    // refrigerantTypeName looks up the current refrigerantType in this list, so the order of these
    // names defines which number each refrigerant gets; reordering the list changes the name shown
    // for a stored value.
    QStringList refrigerantTypeNames() const;
    // Empty for a refrigerantType outside the name list.
    QString refrigerantTypeName() const;
    QStringList connectPlaceNames() const;

    // Getters.
    int masterOduOperMode() const { return m_masterOduOperMode; }
    // Strings come back by value; QString shares its data implicitly, so the copy is cheap and a
    // later setter call does not alter a string a caller already holds.
    QString unit() const { return m_unit; }
    // The unit getters return the enum types rather than int, so code that needs the number must
    // cast; with the fixed int underlying type the cast is exact in both directions.
    settings::unit::Temperature temperatureUnit() const { return m_temperatureUnit; }
    settings::unit::Pressure pressureUnit() const { return m_pressureUnit; }
    settings::unit::Calory caloryUnit() const { return m_caloryUnit; }
    settings::unit::Flux fluxUnit() const { return m_fluxUnit; }
    QString operationError() const { return m_operationError; }
    QString modelType() const { return m_modelType; }
    QString mainVersion() const { return m_mainVersion; }
    QString eepVersion() const { return m_eepVersion; }
    int newProtocolFromSingle() const { return m_newProtocolFromSingle; }
    int singleProductType() const { return m_singleProductType; }
    QString external() const { return m_external; }
    QString inv() const { return m_inv; }
    QString fan() const { return m_fan; }
    QString status() const { return m_status; }
    bool isInitBreltSerialData() const { return m_isInitBreltSerialData; }
    int protocolType() const { return m_protocolType; }
    QString productStr() const { return m_productStr; }
    QString petStr() const { return m_petStr; }
    int preOdu() const { return m_preOdu; }
    int preIdu() const { return m_preIdu; }
    int preHru() const { return m_preHru; }
    // A plain int that indexes refrigerantTypeNames(); a value past the end of that list still
    // reads back unchanged here, and only the name lookup turns it into an empty string.
    int refrigerantType() const { return m_refrigerantType; }
    int connectPlace() const { return m_connectPlace; }
    QString distributor() const { return m_distributor; }
    QString installer() const { return m_installer; }
    QString productModelName() const { return m_productModelName; }
    QString installedPlace() const { return m_installedPlace; }
    QString btName() const { return m_btName; }
    int communicationIODeviceType() const { return m_communicationIODeviceType; }
    QString communicationComport() const { return m_communicationComport; }
    int communicationBaudRate() const { return m_communicationBaudRate; }
    bool communicationOnline() const { return m_communicationOnline; }
    int currentBaudRate() const { return m_currentBaudRate; }
    // May hold kinds that have no enumerator, such as the default 2, so a switch over this value
    // needs a default branch rather than relying on the named case alone.
    settings::requestTx::ENUM_REQUEST_TX_TYPE requestTxType() const { return m_requestTxType; }
    bool isDisplayRawData() const { return m_isDisplayRawData; }
    // Read this after saveDataStatusChanged, which carries no value of its own.
    settings::savedata::ENUMS_SAVEDATA_STATUS saveDataStatus() const { return m_saveDataStatus; }
    QString loadFileName() const { return m_loadFileName; }
    QString saveFileName() const { return m_saveFileName; }
    // The load times are QTime values without a date part, with the date kept apart in
    // loadStartDate, while the save start is one QDateTime; until set, each of the four is a null,
    // invalid value.
    QTime currentLoadTime() const { return m_currentLoadTime; }
    QTime currentLoadStartTime() const { return m_currentLoadStartTime; }
    QDate loadStartDate() const { return m_loadStartDate; }
    QDateTime currentSaveStartTime() const { return m_currentSaveStartTime; }
    int currentLoadSpeed() const { return m_currentLoadSpeed; }
    int currentLoadTotalDataSize() const { return m_currentLoadTotalDataSize; }
    int currentLoadIndex() const { return m_currentLoadIndex; }
    bool currentLoadRunning() const { return m_currentLoadRunning; }
    bool isSaveFileDlgRun() const { return m_isSaveFileDlgRun; }
    int currentLoadDuration() const { return m_currentLoadDuration; }
    QString currentLoadVersion() const { return m_currentLoadVersion; }
    int currentSaveIndex() const { return m_currentSaveIndex; }
    int optionSavingTime() const { return m_optionSavingTime; }
    int optionSavingPeriod() const { return m_optionSavingPeriod; }
    bool optionIsAuto() const { return m_optionIsAuto; }
    bool serialAutoSaveEnabled() const { return m_serialAutoSaveEnabled; }
    bool isQtDataSaveType() const { return m_isQtDataSaveType; }
    bool isLegacyMobile() const { return m_isLegacyMobile; }
    // Read this after validateCountChanged, which carries no value; its setter is one of the
    // non-virtual ones.
    int validateCount() const { return m_validateCount; }
    int saveSingleDarirEersion() const { return m_saveSingleDarirEersion; }
    QString reportDataFileName() const { return m_reportDataFileName; }
    QString siduAwhpOldVerInfo() const { return m_siduAwhpOldVerInfo; }
    QString siduDxcOldVerInfo() const { return m_siduDxcOldVerInfo; }
    QString siduFauOldVerInfo() const { return m_siduFauOldVerInfo; }
    QString siduGhuOldVerInfo() const { return m_siduGhuOldVerInfo; }
    QString siduWhuOldVerInfo() const { return m_siduWhuOldVerInfo; }
    QString siduCascadeOldVerInfo() const { return m_siduCascadeOldVerInfo; }
    QString siduShowcaseOldVerInfo() const { return m_siduShowcaseOldVerInfo; }
    bool isExistNewHRU() const { return m_isExistNewHRU; }
    bool isExportIDU() const { return m_isExportIDU; }
    bool isNewIDUProtocol() const { return m_isNewIDUProtocol; }
    bool isSupport2SetIduProtocol() const { return m_isSupport2SetIduProtocol; }
    double masterODUCondensationTemp() const { return m_masterODUCondensationTemp; }
    QString dataFilePath() const { return m_dataFilePath; }
    settings::monitoring::ENUM_MONITORING_TYPE preMonitoringType() const { return m_preMonitoringType; }
    settings::monitoring::ENUM_MONITORING_TYPE monitoringType() const { return m_monitoringType; }
    int odu() const { return m_odu; }
    int idu() const { return m_idu; }
    int hru() const { return m_hru; }
    // Setters.
    virtual void setMasterOduOperMode(int masterOduOperMode);
    virtual void setUnit(const QString &unit);
    virtual void setTemperatureUnit(settings::unit::Temperature temperatureUnit);
    virtual void setPressureUnit(settings::unit::Pressure pressureUnit);
    virtual void setCaloryUnit(settings::unit::Calory caloryUnit);
    virtual void setFluxUnit(settings::unit::Flux fluxUnit);
    virtual void setOperationError(const QString &operationError);
    virtual void setModelType(const QString &modelType);
    virtual void setMainVersion(const QString &mainVersion);
    virtual void setEepVersion(const QString &eepVersion);
    virtual void setNewProtocolFromSingle(int newProtocolFromSingle);
    virtual void setSingleProductType(int singleProductType);
    virtual void setExternal(const QString &external);
    virtual void setInv(const QString &inv);
    virtual void setFan(const QString &fan);
    virtual void setStatus(const QString &status);
    virtual void setIsInitBreltSerialData(bool isInitBreltSerialData);
    virtual void setProtocolType(int protocolType);
    virtual void setProductStr(const QString &productStr);
    virtual void setPetStr(const QString &petStr);
    virtual void setPreOdu(int preOdu);
    virtual void setPreIdu(int preIdu);
    virtual void setPreHru(int preHru);
    virtual void setRefrigerantType(int refrigerantType);
    virtual void setConnectPlace(int connectPlace);
    virtual void setDistributor(const QString &distributor);
    virtual void setInstaller(const QString &installer);
    virtual void setProductModelName(const QString &productModelName);
    virtual void setInstalledPlace(const QString &installedPlace);
    virtual void setBtName(const QString &btName);
    virtual void setCommunicationIODeviceType(int communicationIODeviceType);
    virtual void setCommunicationComport(const QString &communicationComport);
    virtual void setCommunicationBaudRate(int communicationBaudRate);
    virtual void setCommunicationOnline(bool communicationOnline);
    virtual void setCurrentBaudRate(int currentBaudRate);
    virtual void setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE requestTxType);
    virtual void setIsDisplayRawData(bool isDisplayRawData);
    // Not virtual, unlike its neighbours: a subclass cannot override it, and a function of the
    // same name in a subclass only hides it for calls made through the subclass type.
    void setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS saveDataStatus);
    virtual void setLoadFileName(const QString &loadFileName);
    virtual void setSaveFileName(const QString &saveFileName);
    virtual void setCurrentLoadTime(const QTime &currentLoadTime);
    virtual void setCurrentLoadStartTime(const QTime &currentLoadStartTime);
    virtual void setLoadStartDate(const QDate &loadStartDate);
    virtual void setCurrentSaveStartTime(const QDateTime &currentSaveStartTime);
    virtual void setCurrentLoadSpeed(int currentLoadSpeed);
    virtual void setCurrentLoadTotalDataSize(int currentLoadTotalDataSize);
    virtual void setCurrentLoadIndex(int currentLoadIndex);
    virtual void setCurrentLoadRunning(bool currentLoadRunning);
    virtual void setIsSaveFileDlgRun(bool isSaveFileDlgRun);
    virtual void setCurrentLoadDuration(int currentLoadDuration);
    virtual void setCurrentLoadVersion(const QString &currentLoadVersion);
    virtual void setCurrentSaveIndex(int currentSaveIndex);
    virtual void setOptionSavingTime(int optionSavingTime);
    virtual void setOptionSavingPeriod(int optionSavingPeriod);
    virtual void setOptionIsAuto(bool optionIsAuto);
    virtual void setSerialAutoSaveEnabled(bool serialAutoSaveEnabled);
    virtual void setIsQtDataSaveType(bool isQtDataSaveType);
    virtual void setIsLegacyMobile(bool isLegacyMobile);
    // Another non-virtual setter; writes through a Settings pointer always reach this class's own
    // code.
    void setValidateCount(int validateCount);
    virtual void setSaveSingleDarirEersion(int saveSingleDarirEersion);
    virtual void setReportDataFileName(const QString &reportDataFileName);
    virtual void setSiduAwhpOldVerInfo(const QString &siduAwhpOldVerInfo);
    virtual void setSiduDxcOldVerInfo(const QString &siduDxcOldVerInfo);
    virtual void setSiduFauOldVerInfo(const QString &siduFauOldVerInfo);
    virtual void setSiduGhuOldVerInfo(const QString &siduGhuOldVerInfo);
    virtual void setSiduWhuOldVerInfo(const QString &siduWhuOldVerInfo);
    virtual void setSiduCascadeOldVerInfo(const QString &siduCascadeOldVerInfo);
    virtual void setSiduShowcaseOldVerInfo(const QString &siduShowcaseOldVerInfo);
    virtual void setIsExistNewHRU(bool isExistNewHRU);
    virtual void setIsExportIDU(bool isExportIDU);
    virtual void setIsNewIDUProtocol(bool isNewIDUProtocol);
    virtual void setIsSupport2SetIduProtocol(bool isSupport2SetIduProtocol);
    virtual void setMasterODUCondensationTemp(double masterODUCondensationTemp);
    virtual void setDataFilePath(const QString &dataFilePath);
    // Both monitoring-type setters are non-virtual, and their change signals carry no value, so
    // receivers read monitoringType() and preMonitoringType() when notified.
    void setPreMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE preMonitoringType);
    void setMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE monitoringType);
    // Because oduChanged, iduChanged and hruChanged fire on each call even when the count repeats,
    // writing the same count again makes their receivers run again.
    void setOdu(int odu);
    void setIdu(int idu);
    void setHru(int hru);
public slots:
    // The back action; false when it was refused or cancelled.
    bool onToFirstScreen();
    // Bookkeeping of the top-level screen the main widget shows.
    void onToScreenIdx(int idx);

signals:
    // Every NOTIFY signal passes the new value except monitoringTypeChanged,
    // preMonitoringTypeChanged, saveDataStatusChanged and validateCountChanged, whose receivers
    // must call the getter. Changing any argument list here breaks connections made by signature
    // text.
    void masterOduOperModeChanged(int masterOduOperMode);
    void unitChanged(QString unit);
    void temperatureUnitChanged(settings::unit::Temperature temperatureUnit);
    void pressureUnitChanged(settings::unit::Pressure pressureUnit);
    void caloryUnitChanged(settings::unit::Calory caloryUnit);
    void fluxUnitChanged(settings::unit::Flux fluxUnit);
    void operationErrorChanged(QString operationError);
    void modelTypeChanged(QString modelType);
    void externalChanged(QString external);
    void invChanged(QString inv);
    void fanChanged(QString fan);
    void statusChanged(QString status);
    void isDisplayRawDataChanged(bool isDisplayRawData);
    void protocolTypeChanged(int protocolType);
    void productStrChanged(QString productStr);
    void petStrChanged(QString petStr);
    void oduChanged(int odu);
    void iduChanged(int idu);
    void hruChanged(int hru);
    void preOduChanged(int preOdu);
    void preIduChanged(int preIdu);
    void preHruChanged(int preHru);
    void refrigerantTypeChanged(int refrigerantType);
    void connectPlaceChanged(int connectPlace);
    void mainVersionChanged(QString mainVersion);
    void eepVersionChanged(QString eepVersion);
    void distributorChanged(QString distributor);
    void installerChanged(QString installer);
    void productModelNameChanged(QString productModelName);
    void installedPlaceChanged(QString installedPlace);
    void btNameChanged(QString btName);
    void communicationIODeviceTypeChanged(int communicationIODeviceType);
    void communicationComportChanged(QString communicationComport);
    void communicationBaudRateChanged(int communicationBaudRate);
    void communicationOnlineChanged(bool communicationOnline);
    void currentBaudRateChanged(int currentBaudRate);
    void newProtocolFromSingleChanged(int newProtocolFromSingle);
    void singleProductTypeChanged(int singleProductType);
    void requestTxTypeChanged(settings::requestTx::ENUM_REQUEST_TX_TYPE requestTxType);
    // Emitted without the value; a receiver that needs the previous type as well reads
    // preMonitoringType() at the same time.
    void monitoringTypeChanged();
    void preMonitoringTypeChanged();
    void saveDataStatusChanged();
    void loadFileNameChanged(QString loadFileName);
    void saveFileNameChanged(QString saveFileName);
    void currentLoadTimeChanged(QTime currentLoadTime);
    void currentLoadStartTimeChanged(QTime currentLoadStartTime);
    void loadStartDateChanged(QDate loadStartDate);
    void currentSaveStartTimeChanged(QDateTime currentSaveStartTime);
    void currentLoadSpeedChanged(int currentLoadSpeed);
    void currentLoadTotalDataSizeChanged(int currentLoadTotalDataSize);
    void currentLoadIndexChanged(int currentLoadIndex);
    void currentLoadRunningChanged(bool currentLoadRunning);
    void isSaveFileDlgRunChanged(bool isSaveFileDlgRun);
    void currentLoadDurationChanged(int currentLoadDuration);
    void currentLoadVersionChanged(QString currentLoadVersion);
    void currentSaveIndexChanged(int currentSaveIndex);
    void optionSavingTimeChanged(int optionSavingTime);
    void optionSavingPeriodChanged(int optionSavingPeriod);
    void optionIsAutoChanged(bool optionIsAuto);
    void serialAutoSaveEnabledChanged(bool serialAutoSaveEnabled);
    void isQtDataSaveTypeChanged(bool isQtDataSaveType);
    void validateCountChanged();
    void saveSingleDarirEersionChanged(int saveSingleDarirEersion);
    // Asks the connected receiver (direct connection) for a question box; returns the pressed
    // standard button, or 0 without a receiver. GUI thread only.
    int doShowMessagePopup(QString title, QString text);
    // update is the NOTIFY of no property, so QML property bindings do not re-evaluate on it; only
    // explicit connections to it react.
    void update();
    void reportDataFileNameChanged(QString reportDataFileName);
    void siduAwhpOldVerInfoChanged(QString siduAwhpOldVerInfo);
    void siduDxcOldVerInfoChanged(QString siduDxcOldVerInfo);
    void siduFauOldVerInfoChanged(QString siduFauOldVerInfo);
    void siduGhuOldVerInfoChanged(QString siduGhuOldVerInfo);
    void siduWhuOldVerInfoChanged(QString siduWhuOldVerInfo);
    void siduCascadeOldVerInfoChanged(QString siduCascadeOldVerInfo);
    void siduShowcaseOldVerInfoChanged(QString siduShowcaseOldVerInfo);
    void isExistNewHRUChanged(bool isExistNewHRU);
    void isExportIDUChanged(bool isExportIDU);
    void isNewIDUProtocolChanged(bool isNewIDUProtocol);
    void isLegacyMobileChanged(bool isLegacyMobile);
    void isSupport2SetIduProtocolChanged(bool isSupport2SetIduProtocol);
    void isInitBreltSerialDataChanged(bool isInitBreltSerialData);
    void masterODUCondensationTempChanged(double masterODUCondensationTemp);
    void dataFilePathChanged(QString dataFilePath);

protected:
    // Protected, so code outside Settings and its subclasses cannot construct a second object and
    // must go through instance(); a subclass that overrides the virtual setters can still call it.
    explicit Settings(QObject *parent = nullptr);

private:
    // Private and non-virtual, so only Settings' own members can call it and subclasses cannot
    // replace it.
    void changeMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE type);

    // No setter exists for this field, so only Settings' own members can change it; it starts at
    // 0, the home screen.
    int m_screenIndex = 0;
    BottomBarHook *m_bottomBarHook = nullptr;

    int m_masterOduOperMode = 0;
    QString m_unit;
    // Each unit field starts at its enum's value 0, which by the note on the unit namespace is the
    // unit the parsers write values in.
    settings::unit::Temperature m_temperatureUnit = settings::unit::Celsius;
    settings::unit::Pressure m_pressureUnit = settings::unit::kPa;
    settings::unit::Calory m_caloryUnit = settings::unit::kBtuh;
    settings::unit::Flux m_fluxUnit = settings::unit::m3h;
    QString m_operationError;
    QString m_modelType;
    QString m_mainVersion;
    QString m_eepVersion;
    int m_newProtocolFromSingle = 0;
    int m_singleProductType = 0;
    QString m_external;
    QString m_inv;
    QString m_fan;
    QString m_status;
    bool m_isInitBreltSerialData = false;
    int m_protocolType = 0;
    QString m_productStr;
    QString m_petStr;
    int m_preOdu = 0;
    int m_preIdu = 0;
    int m_preHru = 0;
    int m_refrigerantType = 0;
    int m_connectPlace = 0;
    QString m_distributor;
    QString m_installer;
    QString m_productModelName;
    QString m_installedPlace;
    QString m_btName;
    // Link defaults: device type 1 and 9600 baud for the configured link, while m_currentBaudRate
    // starts at 0, so the two baud rates differ until something sets the current one.
    int m_communicationIODeviceType = 1;
    QString m_communicationComport;
    int m_communicationBaudRate = 9600;
    bool m_communicationOnline = false;
    int m_currentBaudRate = 0;
    // Starts at kind 2, normal monitoring; the cast is needed because 2 has no enumerator, and the
    // int underlying type makes it well defined.
    settings::requestTx::ENUM_REQUEST_TX_TYPE m_requestTxType = settings::requestTx::ENUM_REQUEST_TX_TYPE(2);
    bool m_isDisplayRawData = false;
    settings::savedata::ENUMS_SAVEDATA_STATUS m_saveDataStatus = settings::savedata::E_SAVEDATA_IDLE;
    QString m_loadFileName;
    QString m_saveFileName;
    QTime m_currentLoadTime;
    QTime m_currentLoadStartTime;
    QDate m_loadStartDate;
    QDateTime m_currentSaveStartTime;
    int m_currentLoadSpeed = 0;
    int m_currentLoadTotalDataSize = 0;
    // Starts at -1, below any valid index, while the other load counters start at 0 or 2.
    int m_currentLoadIndex = -1;
    bool m_currentLoadRunning = false;
    bool m_isSaveFileDlgRun = false;
    // This duration and m_optionSavingPeriod both start at 2 rather than 0, so neither reads as
    // zero before anything sets it.
    int m_currentLoadDuration = 2;
    QString m_currentLoadVersion;
    int m_currentSaveIndex = 0;
    int m_optionSavingTime = 0;
    int m_optionSavingPeriod = 2;
    bool m_optionIsAuto = false;
    // Automatic serial saving and the Qt data save type start enabled, while m_optionIsAuto starts
    // disabled; these are three separate flags with separate setters.
    bool m_serialAutoSaveEnabled = true;
    bool m_isQtDataSaveType = true;
    bool m_isLegacyMobile = false;
    int m_validateCount = 0;
    int m_saveSingleDarirEersion = 0;
    QString m_reportDataFileName;
    QString m_siduAwhpOldVerInfo;
    QString m_siduDxcOldVerInfo;
    QString m_siduFauOldVerInfo;
    QString m_siduGhuOldVerInfo;
    QString m_siduWhuOldVerInfo;
    QString m_siduCascadeOldVerInfo;
    QString m_siduShowcaseOldVerInfo;
    bool m_isExistNewHRU = false;
    bool m_isExportIDU = false;
    bool m_isNewIDUProtocol = false;
    bool m_isSupport2SetIduProtocol = false;
    double m_masterODUCondensationTemp = 0.0;
    QString m_dataFilePath;
    // Both monitoring fields start at E_MONITORING_HOME, matching m_screenIndex 0, so at startup
    // the previous and current types are equal.
    settings::monitoring::ENUM_MONITORING_TYPE m_preMonitoringType = settings::monitoring::E_MONITORING_HOME;
    settings::monitoring::ENUM_MONITORING_TYPE m_monitoringType = settings::monitoring::E_MONITORING_HOME;
    // All six unit counts, current and pre, start at 0.
    int m_odu = 0;
    int m_idu = 0;
    int m_hru = 0;
};
