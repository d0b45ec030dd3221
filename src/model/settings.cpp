/*
 * Holds the program-wide state shared by the wizard, parsers, recordings and views as one QObject
 * whose setters store a value and emit its change signal. Most setters signal only on a real
 * change. setOdu, setIdu and setHru always signal and first copy the old value into the matching
 * pre value. changeMonitoringType does the same for the monitoring type. onToFirstScreen and
 * onToScreenIdx drive navigation from this state: they stop playback or recording, quit the
 * application at the first screen, or fall back to the home monitoring type.
 */
#include "model/settings.h"

#include "model/bottombarhook.h"
#include "model/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QtDebug>

namespace {

// Queued delivery and signature-text connections look the argument types up by name.
void registerSettingsTypes()
{
    qRegisterMetaType<settings::unit::Temperature>("settings::unit::Temperature");
    qRegisterMetaType<settings::unit::Pressure>("settings::unit::Pressure");
    qRegisterMetaType<settings::unit::Calory>("settings::unit::Calory");
    qRegisterMetaType<settings::unit::Flux>("settings::unit::Flux");
    qRegisterMetaType<settings::requestTx::ENUM_REQUEST_TX_TYPE>("settings::requestTx::ENUM_REQUEST_TX_TYPE");
    qRegisterMetaType<settings::savedata::ENUMS_SAVEDATA_STATUS>("settings::savedata::ENUMS_SAVEDATA_STATUS");
    qRegisterMetaType<settings::monitoring::ENUM_MONITORING_TYPE>("settings::monitoring::ENUM_MONITORING_TYPE");
}

} // namespace

namespace {
// A raw pointer, cleared by the destructor, so instance() after the owner has deleted the object
// builds a fresh one.
Settings *s_instance = nullptr;
}

// The parent is used only when the object is created. Later calls return the existing object
// whatever they pass.
Settings *Settings::instance(QObject *parent)
{
    if (!s_instance)
        s_instance = new Settings(parent);
    return s_instance;
}

Settings::Settings(QObject *parent) : QObject(parent)
{
    // The metatypes are registered before any setter can emit a signal with one of these types as
    // an argument.
    registerSettingsTypes();
    m_modelType = catalogue::model::Kestra5Tolbin;
    // The save directory saved from a previous run is read here, and the current working directory
    // at start-up is the fallback when none is stored.
    QSettings store(QString::fromLatin1(settings::store::Organization),
                    QString::fromLatin1(settings::store::group::SaveData));
    m_dataFilePath =
        store.value(QString::fromLatin1(settings::store::key::SaveDirectory), QDir::currentPath()).toString();
}

Settings::~Settings()
{
    // The main widget owns the object; a caller after its end gets a fresh one, not a dangling one.
    if (s_instance == this)
        s_instance = nullptr;
}

// The hook is not owned and may be null; onToScreenIdx checks for null before using it.
void Settings::setBottomBarHook(BottomBarHook *hook)
{
    m_bottomBarHook = hook;
}

// Gives "1Unit", "2Unit", "3Unit" and "4Unit", for choosing one to four outdoor units.
QStringList Settings::oduCountNames() const
{
    QStringList names;
    for (int i = 1; i <= 4; ++i)
        names << QStringLiteral("%1Unit").arg(i);
    return names;
}

QStringList Settings::refrigerantTypeNames() const
{
    return {QStringLiteral("R410A"), QStringLiteral("R22"), QStringLiteral("R32"), QStringLiteral("R134a")};
}

// The stored refrigerant type is an index into the list above. An index outside 0..3 gives an
// empty string instead of failing.
QString Settings::refrigerantTypeName() const
{
    return refrigerantTypeNames().value(m_refrigerantType);
}

// Index 0 is the outdoor unit and 1 the indoor unit, the same numbering as connectPlace.
QStringList Settings::connectPlaceNames() const
{
    return {QStringLiteral("ODU"), QStringLiteral("IDU")};
}

// Returns false when leaving is refused and true when the request was handled. The steps run in
// order: refuse while a save dialog is open, confirm before closing a live link, end playback,
// stop recording, then quit at the first screen or fall back to the home monitoring type.
bool Settings::onToFirstScreen()
{
    // A save-file dialog in progress blocks navigation, so the recording it belongs to is not cut
    // off.
    if (m_isSaveFileDlgRun)
        return false;

    // The user is asked before a live connection is dropped. The answer is the value returned by
    // the receiver connected to doShowMessagePopup, and a cancel leaves everything unchanged.
    if (m_monitoringType == settings::monitoring::E_MONITORING_LIVE) {
        const int answer = emit doShowMessagePopup(QStringLiteral("Warning"), tr("Connection will be closed."));
        if (answer == PopupCancel)
            return false;
    }

    // The recording controller and the main widget end the playback from the status signal.
    if (m_saveDataStatus == settings::savedata::E_SAVEDATA_PLAYBACK) {
        // Playback stops here without a screen change; the status change alone tells the receivers
        // to tear it down.
        setSaveDataStatus(settings::savedata::E_SAVEDATA_PLAYBACK_END);
        return true;
    }
    // A running recording is stopped and navigation goes on, unlike playback.
    if (m_saveDataStatus == settings::savedata::E_SAVEDATA_RECORDING)
        setSaveDataStatus(settings::savedata::E_SAVEDATA_RECORD_STOP);

    // A screen index of 0 or less means the first screen is showing, so going back quits the
    // application's event loop with exit code 0.
    if (m_screenIndex <= 0) {
        QCoreApplication::exit(0);
        return true;
    }

    // The switch is skipped when home is already the type, so its signals do not fire again.
    if (m_monitoringType != settings::monitoring::E_MONITORING_HOME)
        changeMonitoringType(settings::monitoring::E_MONITORING_HOME);
    return true;
}

// Going to screen 0 also selects the first tab in the bottom bar, if a hook has been set.
void Settings::onToScreenIdx(int idx)
{
    qDebug() << "screen index" << m_screenIndex << "->" << idx;
    if (idx == 0 && m_bottomBarHook)
        m_bottomBarHook->selectTab(0);
    m_screenIndex = idx;
}

// Ignores a request for the type already in force, so changeMonitoringType always gets a real
// change from here.
void Settings::setMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE monitoringType)
{
    if (m_monitoringType == monitoringType)
        return;
    changeMonitoringType(monitoringType);
}

// Leaves the previous type equal to the type in force before the switch. For example, with
// previous HOME and current LIVE, a switch to HOME sets previous to LIVE. When previous already
// equals current, it is left alone and not signalled. monitoringTypeChanged itself is always
// emitted.
void Settings::changeMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE type)
{
    // Receivers read preMonitoringType to know where the switch came from.
    if (m_monitoringType != m_preMonitoringType) {
        m_preMonitoringType = m_monitoringType;
        emit preMonitoringTypeChanged();
    }
    m_monitoringType = type;
    emit monitoringTypeChanged();
}

// Unlike the guarded setters, this always emits oduChanged, even for the same unit. preOdu takes
// the old value first and signals only if that value differs. For example, moving from unit 0 to
// unit 2 makes preOdu 0 and odu 2.
void Settings::setOdu(int odu)
{
    qDebug() << "setOdu" << odu << "preOdu" << m_preOdu;
    setPreOdu(m_odu);
    m_odu = odu;
    emit oduChanged(m_odu);
    qDebug() << "setOdu done, preOdu" << m_preOdu;
}

// Follows the same order as setOdu: preIdu takes the old value, then iduChanged is always emitted.
void Settings::setIdu(int idu)
{
    qDebug() << "setIdu" << idu;
    setPreIdu(m_idu);
    m_idu = idu;
    emit iduChanged(m_idu);
}

// Follows the same order as setOdu for the heat-recovery unit: preHru takes the old value, then
// hruChanged is always emitted.
void Settings::setHru(int hru)
{
    qDebug() << "setHru" << hru;
    setPreHru(m_hru);
    m_hru = hru;
    emit hruChanged(m_hru);
}

// The remaining setters store and signal only on a real change. Texts compare by content; a NaN
// condensation temperature never compares equal, so it is stored and signalled on every call.
void Settings::setMasterOduOperMode(int masterOduOperMode)
{
    if (m_masterOduOperMode == masterOduOperMode)
        return;
    m_masterOduOperMode = masterOduOperMode;
    emit masterOduOperModeChanged(m_masterOduOperMode);
}

void Settings::setUnit(const QString &unit)
{
    if (m_unit == unit)
        return;
    m_unit = unit;
    emit unitChanged(m_unit);
}

// ReportDataDbHelper::formatValue treats 1 as Fahrenheit and every other value as Celsius.
void Settings::setTemperatureUnit(settings::unit::Temperature temperatureUnit)
{
    if (m_temperatureUnit == temperatureUnit)
        return;
    m_temperatureUnit = temperatureUnit;
    emit temperatureUnitChanged(m_temperatureUnit);
}

// ReportDataDbHelper::formatValue reads 1 as psi, 2 as kgf/cm2 with two decimals, and anything
// else as kPa shown as an integer.
void Settings::setPressureUnit(settings::unit::Pressure pressureUnit)
{
    if (m_pressureUnit == pressureUnit)
        return;
    m_pressureUnit = pressureUnit;
    emit pressureUnitChanged(m_pressureUnit);
}

void Settings::setCaloryUnit(settings::unit::Calory caloryUnit)
{
    if (m_caloryUnit == caloryUnit)
        return;
    m_caloryUnit = caloryUnit;
    emit caloryUnitChanged(m_caloryUnit);
}

void Settings::setFluxUnit(settings::unit::Flux fluxUnit)
{
    if (m_fluxUnit == fluxUnit)
        return;
    m_fluxUnit = fluxUnit;
    emit fluxUnitChanged(m_fluxUnit);
}

void Settings::setOperationError(const QString &operationError)
{
    if (m_operationError == operationError)
        return;
    m_operationError = operationError;
    emit operationErrorChanged(m_operationError);
}

// The constructor starts this at Kestra5Tolbin, so the first change to any other model is
// signalled.
void Settings::setModelType(const QString &modelType)
{
    if (m_modelType == modelType)
        return;
    m_modelType = modelType;
    emit modelTypeChanged(m_modelType);
}

void Settings::setMainVersion(const QString &mainVersion)
{
    if (m_mainVersion == mainVersion)
        return;
    m_mainVersion = mainVersion;
    emit mainVersionChanged(m_mainVersion);
}

void Settings::setEepVersion(const QString &eepVersion)
{
    if (m_eepVersion == eepVersion)
        return;
    m_eepVersion = eepVersion;
    emit eepVersionChanged(m_eepVersion);
}

void Settings::setNewProtocolFromSingle(int newProtocolFromSingle)
{
    if (m_newProtocolFromSingle == newProtocolFromSingle)
        return;
    m_newProtocolFromSingle = newProtocolFromSingle;
    emit newProtocolFromSingleChanged(m_newProtocolFromSingle);
}

void Settings::setSingleProductType(int singleProductType)
{
    if (m_singleProductType == singleProductType)
        return;
    m_singleProductType = singleProductType;
    emit singleProductTypeChanged(m_singleProductType);
}

void Settings::setExternal(const QString &external)
{
    if (m_external == external)
        return;
    m_external = external;
    emit externalChanged(m_external);
}

void Settings::setInv(const QString &inv)
{
    if (m_inv == inv)
        return;
    m_inv = inv;
    emit invChanged(m_inv);
}

void Settings::setFan(const QString &fan)
{
    if (m_fan == fan)
        return;
    m_fan = fan;
    emit fanChanged(m_fan);
}

void Settings::setStatus(const QString &status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

void Settings::setIsInitBreltSerialData(bool isInitBreltSerialData)
{
    if (m_isInitBreltSerialData == isInitBreltSerialData)
        return;
    m_isInitBreltSerialData = isInitBreltSerialData;
    emit isInitBreltSerialDataChanged(m_isInitBreltSerialData);
}

void Settings::setProtocolType(int protocolType)
{
    if (m_protocolType == protocolType)
        return;
    m_protocolType = protocolType;
    emit protocolTypeChanged(m_protocolType);
}

void Settings::setProductStr(const QString &productStr)
{
    if (m_productStr == productStr)
        return;
    m_productStr = productStr;
    emit productStrChanged(m_productStr);
}

void Settings::setPetStr(const QString &petStr)
{
    if (m_petStr == petStr)
        return;
    m_petStr = petStr;
    emit petStrChanged(m_petStr);
}

// A direct call sets only the previous value. The next setOdu overwrites it with the unit that was
// current at that time.
void Settings::setPreOdu(int preOdu)
{
    if (m_preOdu == preOdu)
        return;
    m_preOdu = preOdu;
    emit preOduChanged(m_preOdu);
}

void Settings::setPreIdu(int preIdu)
{
    if (m_preIdu == preIdu)
        return;
    m_preIdu = preIdu;
    emit preIduChanged(m_preIdu);
}

void Settings::setPreHru(int preHru)
{
    if (m_preHru == preHru)
        return;
    m_preHru = preHru;
    emit preHruChanged(m_preHru);
}

// The value is used as an index into refrigerantTypeNames: 0 R410A, 1 R22, 2 R32, 3 R134a.
void Settings::setRefrigerantType(int refrigerantType)
{
    if (m_refrigerantType == refrigerantType)
        return;
    m_refrigerantType = refrigerantType;
    emit refrigerantTypeChanged(m_refrigerantType);
}

// ModelUtil::currentModelTree reads this on every call, so a change here switches catalogue trees
// without rebuilding anything.
void Settings::setConnectPlace(int connectPlace)
{
    if (m_connectPlace == connectPlace)
        return;
    m_connectPlace = connectPlace;
    emit connectPlaceChanged(m_connectPlace);
}

void Settings::setDistributor(const QString &distributor)
{
    if (m_distributor == distributor)
        return;
    m_distributor = distributor;
    emit distributorChanged(m_distributor);
}

void Settings::setInstaller(const QString &installer)
{
    if (m_installer == installer)
        return;
    m_installer = installer;
    emit installerChanged(m_installer);
}

void Settings::setProductModelName(const QString &productModelName)
{
    if (m_productModelName == productModelName)
        return;
    m_productModelName = productModelName;
    emit productModelNameChanged(m_productModelName);
}

void Settings::setInstalledPlace(const QString &installedPlace)
{
    if (m_installedPlace == installedPlace)
        return;
    m_installedPlace = installedPlace;
    emit installedPlaceChanged(m_installedPlace);
}

void Settings::setBtName(const QString &btName)
{
    if (m_btName == btName)
        return;
    m_btName = btName;
    emit btNameChanged(m_btName);
}

void Settings::setCommunicationIODeviceType(int communicationIODeviceType)
{
    if (m_communicationIODeviceType == communicationIODeviceType)
        return;
    m_communicationIODeviceType = communicationIODeviceType;
    emit communicationIODeviceTypeChanged(m_communicationIODeviceType);
}

void Settings::setCommunicationComport(const QString &communicationComport)
{
    if (m_communicationComport == communicationComport)
        return;
    m_communicationComport = communicationComport;
    emit communicationComportChanged(m_communicationComport);
}

void Settings::setCommunicationBaudRate(int communicationBaudRate)
{
    if (m_communicationBaudRate == communicationBaudRate)
        return;
    m_communicationBaudRate = communicationBaudRate;
    emit communicationBaudRateChanged(m_communicationBaudRate);
}

void Settings::setCommunicationOnline(bool communicationOnline)
{
    if (m_communicationOnline == communicationOnline)
        return;
    m_communicationOnline = communicationOnline;
    emit communicationOnlineChanged(m_communicationOnline);
}

void Settings::setCurrentBaudRate(int currentBaudRate)
{
    if (m_currentBaudRate == currentBaudRate)
        return;
    m_currentBaudRate = currentBaudRate;
    emit currentBaudRateChanged(m_currentBaudRate);
}

void Settings::setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE requestTxType)
{
    if (m_requestTxType == requestTxType)
        return;
    m_requestTxType = requestTxType;
    emit requestTxTypeChanged(m_requestTxType);
}

void Settings::setIsDisplayRawData(bool isDisplayRawData)
{
    if (m_isDisplayRawData == isDisplayRawData)
        return;
    m_isDisplayRawData = isDisplayRawData;
    emit isDisplayRawDataChanged(m_isDisplayRawData);
}

// The signal carries no value, so receivers read the new status back from Settings.
// onToFirstScreen uses this to end playback and stop recording.
void Settings::setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS saveDataStatus)
{
    if (m_saveDataStatus == saveDataStatus)
        return;
    m_saveDataStatus = saveDataStatus;
    emit saveDataStatusChanged();
}

void Settings::setLoadFileName(const QString &loadFileName)
{
    if (m_loadFileName == loadFileName)
        return;
    m_loadFileName = loadFileName;
    emit loadFileNameChanged(m_loadFileName);
}

void Settings::setSaveFileName(const QString &saveFileName)
{
    if (m_saveFileName == saveFileName)
        return;
    m_saveFileName = saveFileName;
    emit saveFileNameChanged(m_saveFileName);
}

void Settings::setCurrentLoadTime(const QTime &currentLoadTime)
{
    if (m_currentLoadTime == currentLoadTime)
        return;
    m_currentLoadTime = currentLoadTime;
    emit currentLoadTimeChanged(m_currentLoadTime);
}

void Settings::setCurrentLoadStartTime(const QTime &currentLoadStartTime)
{
    if (m_currentLoadStartTime == currentLoadStartTime)
        return;
    m_currentLoadStartTime = currentLoadStartTime;
    emit currentLoadStartTimeChanged(m_currentLoadStartTime);
}

void Settings::setLoadStartDate(const QDate &loadStartDate)
{
    if (m_loadStartDate == loadStartDate)
        return;
    m_loadStartDate = loadStartDate;
    emit loadStartDateChanged(m_loadStartDate);
}

void Settings::setCurrentSaveStartTime(const QDateTime &currentSaveStartTime)
{
    if (m_currentSaveStartTime == currentSaveStartTime)
        return;
    m_currentSaveStartTime = currentSaveStartTime;
    emit currentSaveStartTimeChanged(m_currentSaveStartTime);
}

void Settings::setCurrentLoadSpeed(int currentLoadSpeed)
{
    if (m_currentLoadSpeed == currentLoadSpeed)
        return;
    m_currentLoadSpeed = currentLoadSpeed;
    emit currentLoadSpeedChanged(m_currentLoadSpeed);
}

void Settings::setCurrentLoadTotalDataSize(int currentLoadTotalDataSize)
{
    if (m_currentLoadTotalDataSize == currentLoadTotalDataSize)
        return;
    m_currentLoadTotalDataSize = currentLoadTotalDataSize;
    emit currentLoadTotalDataSizeChanged(m_currentLoadTotalDataSize);
}

void Settings::setCurrentLoadIndex(int currentLoadIndex)
{
    if (m_currentLoadIndex == currentLoadIndex)
        return;
    m_currentLoadIndex = currentLoadIndex;
    emit currentLoadIndexChanged(m_currentLoadIndex);
}

void Settings::setCurrentLoadRunning(bool currentLoadRunning)
{
    if (m_currentLoadRunning == currentLoadRunning)
        return;
    m_currentLoadRunning = currentLoadRunning;
    emit currentLoadRunningChanged(m_currentLoadRunning);
}

// While this is true, onToFirstScreen refuses to leave the current screen.
void Settings::setIsSaveFileDlgRun(bool isSaveFileDlgRun)
{
    if (m_isSaveFileDlgRun == isSaveFileDlgRun)
        return;
    m_isSaveFileDlgRun = isSaveFileDlgRun;
    emit isSaveFileDlgRunChanged(m_isSaveFileDlgRun);
}

void Settings::setCurrentLoadDuration(int currentLoadDuration)
{
    if (m_currentLoadDuration == currentLoadDuration)
        return;
    m_currentLoadDuration = currentLoadDuration;
    emit currentLoadDurationChanged(m_currentLoadDuration);
}

void Settings::setCurrentLoadVersion(const QString &currentLoadVersion)
{
    if (m_currentLoadVersion == currentLoadVersion)
        return;
    m_currentLoadVersion = currentLoadVersion;
    emit currentLoadVersionChanged(m_currentLoadVersion);
}

void Settings::setCurrentSaveIndex(int currentSaveIndex)
{
    if (m_currentSaveIndex == currentSaveIndex)
        return;
    m_currentSaveIndex = currentSaveIndex;
    emit currentSaveIndexChanged(m_currentSaveIndex);
}

void Settings::setOptionSavingTime(int optionSavingTime)
{
    if (m_optionSavingTime == optionSavingTime)
        return;
    m_optionSavingTime = optionSavingTime;
    emit optionSavingTimeChanged(m_optionSavingTime);
}

void Settings::setOptionSavingPeriod(int optionSavingPeriod)
{
    if (m_optionSavingPeriod == optionSavingPeriod)
        return;
    m_optionSavingPeriod = optionSavingPeriod;
    emit optionSavingPeriodChanged(m_optionSavingPeriod);
}

void Settings::setOptionIsAuto(bool optionIsAuto)
{
    if (m_optionIsAuto == optionIsAuto)
        return;
    m_optionIsAuto = optionIsAuto;
    emit optionIsAutoChanged(m_optionIsAuto);
}

void Settings::setSerialAutoSaveEnabled(bool serialAutoSaveEnabled)
{
    if (m_serialAutoSaveEnabled == serialAutoSaveEnabled)
        return;
    m_serialAutoSaveEnabled = serialAutoSaveEnabled;
    emit serialAutoSaveEnabledChanged(m_serialAutoSaveEnabled);
}

void Settings::setIsQtDataSaveType(bool isQtDataSaveType)
{
    if (m_isQtDataSaveType == isQtDataSaveType)
        return;
    m_isQtDataSaveType = isQtDataSaveType;
    emit isQtDataSaveTypeChanged(m_isQtDataSaveType);
}

void Settings::setIsLegacyMobile(bool isLegacyMobile)
{
    if (m_isLegacyMobile == isLegacyMobile)
        return;
    m_isLegacyMobile = isLegacyMobile;
    emit isLegacyMobileChanged(m_isLegacyMobile);
}

// Like saveDataStatusChanged, this signal carries no value.
void Settings::setValidateCount(int validateCount)
{
    if (m_validateCount == validateCount)
        return;
    m_validateCount = validateCount;
    emit validateCountChanged();
}

void Settings::setSaveSingleDarirEersion(int saveSingleDarirEersion)
{
    if (m_saveSingleDarirEersion == saveSingleDarirEersion)
        return;
    m_saveSingleDarirEersion = saveSingleDarirEersion;
    emit saveSingleDarirEersionChanged(m_saveSingleDarirEersion);
}

void Settings::setReportDataFileName(const QString &reportDataFileName)
{
    if (m_reportDataFileName == reportDataFileName)
        return;
    m_reportDataFileName = reportDataFileName;
    emit reportDataFileNameChanged(m_reportDataFileName);
}

void Settings::setSiduAwhpOldVerInfo(const QString &siduAwhpOldVerInfo)
{
    if (m_siduAwhpOldVerInfo == siduAwhpOldVerInfo)
        return;
    m_siduAwhpOldVerInfo = siduAwhpOldVerInfo;
    emit siduAwhpOldVerInfoChanged(m_siduAwhpOldVerInfo);
}

void Settings::setSiduDxcOldVerInfo(const QString &siduDxcOldVerInfo)
{
    if (m_siduDxcOldVerInfo == siduDxcOldVerInfo)
        return;
    m_siduDxcOldVerInfo = siduDxcOldVerInfo;
    emit siduDxcOldVerInfoChanged(m_siduDxcOldVerInfo);
}

void Settings::setSiduFauOldVerInfo(const QString &siduFauOldVerInfo)
{
    if (m_siduFauOldVerInfo == siduFauOldVerInfo)
        return;
    m_siduFauOldVerInfo = siduFauOldVerInfo;
    emit siduFauOldVerInfoChanged(m_siduFauOldVerInfo);
}

void Settings::setSiduGhuOldVerInfo(const QString &siduGhuOldVerInfo)
{
    if (m_siduGhuOldVerInfo == siduGhuOldVerInfo)
        return;
    m_siduGhuOldVerInfo = siduGhuOldVerInfo;
    emit siduGhuOldVerInfoChanged(m_siduGhuOldVerInfo);
}

void Settings::setSiduWhuOldVerInfo(const QString &siduWhuOldVerInfo)
{
    if (m_siduWhuOldVerInfo == siduWhuOldVerInfo)
        return;
    m_siduWhuOldVerInfo = siduWhuOldVerInfo;
    emit siduWhuOldVerInfoChanged(m_siduWhuOldVerInfo);
}

void Settings::setSiduCascadeOldVerInfo(const QString &siduCascadeOldVerInfo)
{
    if (m_siduCascadeOldVerInfo == siduCascadeOldVerInfo)
        return;
    m_siduCascadeOldVerInfo = siduCascadeOldVerInfo;
    emit siduCascadeOldVerInfoChanged(m_siduCascadeOldVerInfo);
}

void Settings::setSiduShowcaseOldVerInfo(const QString &siduShowcaseOldVerInfo)
{
    if (m_siduShowcaseOldVerInfo == siduShowcaseOldVerInfo)
        return;
    m_siduShowcaseOldVerInfo = siduShowcaseOldVerInfo;
    emit siduShowcaseOldVerInfoChanged(m_siduShowcaseOldVerInfo);
}

void Settings::setIsExistNewHRU(bool isExistNewHRU)
{
    if (m_isExistNewHRU == isExistNewHRU)
        return;
    m_isExistNewHRU = isExistNewHRU;
    emit isExistNewHRUChanged(m_isExistNewHRU);
}

void Settings::setIsExportIDU(bool isExportIDU)
{
    if (m_isExportIDU == isExportIDU)
        return;
    m_isExportIDU = isExportIDU;
    emit isExportIDUChanged(m_isExportIDU);
}

void Settings::setIsNewIDUProtocol(bool isNewIDUProtocol)
{
    if (m_isNewIDUProtocol == isNewIDUProtocol)
        return;
    m_isNewIDUProtocol = isNewIDUProtocol;
    emit isNewIDUProtocolChanged(m_isNewIDUProtocol);
}

void Settings::setIsSupport2SetIduProtocol(bool isSupport2SetIduProtocol)
{
    if (m_isSupport2SetIduProtocol == isSupport2SetIduProtocol)
        return;
    m_isSupport2SetIduProtocol = isSupport2SetIduProtocol;
    emit isSupport2SetIduProtocolChanged(m_isSupport2SetIduProtocol);
}

void Settings::setMasterODUCondensationTemp(double masterODUCondensationTemp)
{
    if (m_masterODUCondensationTemp == masterODUCondensationTemp)
        return;
    m_masterODUCondensationTemp = masterODUCondensationTemp;
    emit masterODUCondensationTempChanged(m_masterODUCondensationTemp);
}

// Changes only the value in memory; this file writes nothing back to the QSettings store the
// constructor reads from.
void Settings::setDataFilePath(const QString &dataFilePath)
{
    if (m_dataFilePath == dataFilePath)
        return;
    m_dataFilePath = dataFilePath;
    emit dataFilePathChanged(m_dataFilePath);
}

// A direct call only presets the previous type. The next changeMonitoringType replaces it with the
// type in force before that switch, unless the two are already equal.
void Settings::setPreMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE preMonitoringType)
{
    if (m_preMonitoringType == preMonitoringType)
        return;
    m_preMonitoringType = preMonitoringType;
    emit preMonitoringTypeChanged();
}
