#pragma once

#include <QObject>
#include <QPointer>

#include <initializer_list>

class MobileMenu;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Every menu command of the main window: the actions, the desktop menu bar, the AI engine submenu and the popups
// of the phone-sized layout. The product parser marks the commands its plant supports (set...Supported); the
// enabled states follow the recording state, the monitoring mode and the validity of the live data.
//
// The supported flag of an action is QAction::data() read as a bool.
class MenuConfig : public QObject
{
    Q_OBJECT

public:
    // Creates the menus on the first call: the commands are connected to the slots of the same name of
    // mainWidget (the main widget, matched by name so the menus do not depend on the whole shell) and of the
    // monitoring view, which must exist by then. The receivers must not connect the actions again. Later calls
    // return the existing object and ignore both arguments.
    static MenuConfig *init(QObject *mainWidget, QMenuBar *menuBar);
    // Null before the first init().
    static MenuConfig *instance();

    // Builds the popups of the phone-sized layout; from then on aiEngineMenu is the popup's AI submenu. Only the
    // first call builds them.
    void initMobileMenus(QWidget *parent);
    MobileMenu *dataMobileMenu() const;
    MobileMenu *additionalMobileMenu() const;
    MobileMenu *settingsMobileMenu() const;

    // Called by the product parsers and the AI functions.
    void setSaveBlackBoxSupported(bool b);
    void setSaveBlackBoxEnabled(bool b);
    void setReleaseItrReportSupported(bool b);
    void setReleaseItrReportEnabled(bool b);
    void enableReleaseItrReport(bool b);
    bool isReleaseItrReportEnabled() const;
    void setOduControlSupported(bool b);
    void setIduEevControlSupported(bool b);
    void setAutoTestRunSupported(bool b);
    void setSystemConfigurationSupported(bool b);
    void setTestRunInfoSupported(bool b);
    void setEmergencyInfoSupported(bool b);
    void setNoiseInfoSupported(bool b);
    void setSerialNumberInfoSupported(bool b);
    void setSerialNumberInfoEnabled(bool b);
    void enableSerialNumberInfo(bool b);
    bool isSerialNumberInfoEnabled() const;
    void setEcuInfoSupported(bool b);
    void setMiscInfoSupported(bool b);
    void setTurnOnTimeInfoSupported(bool b);
    void setFaultDiagnosisSupported(bool b);
    void setDoasInfoSupported(bool b);
    void setDoasControlSupported(bool b);
    void setAutoDefrostControlSupported(bool b);
    void setSingleControlSupported(bool b);
    void setDiagnoseSupported(bool b);
    void setCycleDiagnosisSupported(bool b);
    void setAutoTuningControlEnabled(bool b);
    void setShowBlackBoxSupported(bool b);
    // The two black-box saves, Software Update and Memory Reset.
    void setAIFunctionEnabled(bool b);

public slots:
    void doUpdateMenu();
    // Marks the AI engine submenu and its four plant functions; the next doUpdateMenu applies it.
    void setMenuAIFunctionData(bool b);

public:
    // The menus hold the actions without owning them, so one action can sit in a menu and in a popup.
    QPointer<QMenuBar> menuBar;
    QPointer<QMenu> dataMenu;
    QPointer<QMenu> additionalMenu;
    QPointer<QMenu> developmentMenu; // null unless a development switch is on
    QPointer<MobileMenu> dataPopup;
    QPointer<MobileMenu> additionalPopup;
    QPointer<MobileMenu> settingsPopup;

    QAction *startSavingAction = nullptr;
    QAction *saveOptionsAction = nullptr;
    QAction *saveBlackBoxAction = nullptr;
    QAction *releaseItrReportAction = nullptr;
    QAction *unitConversionAction = nullptr;
    QAction *oduControlAction = nullptr;
    QAction *iduEevControlAction = nullptr;
    QAction *autoTestRunAction = nullptr;
    QAction *systemConfigurationAction = nullptr;
    QAction *testRunInfoAction = nullptr;
    QAction *emergencyInfoAction = nullptr;
    QAction *noiseInfoAction = nullptr;
    QAction *serialNumberInfoAction = nullptr;
    QAction *ecuInfoAction = nullptr;
    QAction *miscInfoAction = nullptr;
    QAction *glossaryAction = nullptr;
    QAction *termsOfServiceAction = nullptr;
    QAction *openSourceLicenseAction = nullptr;
    QAction *viewItrReportAction = nullptr;
    QAction *turnOnTimeInfoAction = nullptr;
    QAction *faultDiagnosisAction = nullptr;
    QAction *doasInfoAction = nullptr;
    QAction *doasControlAction = nullptr;
    QAction *autoDefrostControlAction = nullptr;
    QAction *singleControlAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *fileManagementAction = nullptr;
    QAction *diagnoseAction = nullptr;
    QAction *cycleDiagnosisAction = nullptr;
    QAction *autoTuningControlAction = nullptr;
    QAction *showBlackBoxAction = nullptr;

    QPointer<QMenu> aiEngineMenu;

    QAction *aiOduInfoAction = nullptr;
    QAction *aiIduInfoAction = nullptr;
    QAction *blackBoxAction = nullptr;
    QAction *blackBoxEventAction = nullptr;
    QAction *swUpdateAction = nullptr;
    QAction *memoryResetAction = nullptr;
    QAction *aiFddReportAction = nullptr;

private:
    explicit MenuConfig(QObject *mainWidget, QMenuBar *bar);

    void createActions();
    void connectActions(QObject *mainWidget);
    void initMenuBar(QObject *mainWidget);
    QMenu *addMenu(const QString &title);
    void clearSupportedFlags();
    void enableSupportedActions(QMenu *menu);
    void setEnabled(std::initializer_list<QAction *> actions, bool enabled);
};
