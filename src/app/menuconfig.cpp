/*
 * Builds the application's menu actions once and wires each one to a slot of the main widget or of
 * the monitoring viewer. It places them in menu-bar menus and, on request, in phone popups that
 * share the same action objects, so an enable change shows in both. Each action's data() holds a
 * supported flag that the setters write; doUpdateMenu reads those flags against the recording
 * state and monitoring mode from Settings. In live and playback it enables only flagged entries,
 * and on the home screen it clears the flags. The constructor must create the actions before it
 * connects or places them.
 */
#include "app/menuconfig.h"

#include "app/mobilemenu.h"
#include "model/settings.h"
#include "monitoring/monitoringviewer.h"
#include "protocol/packetcheck.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QTimer>
#include <QtDebug>

namespace {

// Set by the first init() and returned by instance(); it stays null until init() has run.
MenuConfig *s_instance = nullptr;

// The AI engine functions the four plant actions start, as transmit request types.
constexpr int kAiBlackBox = 32;
constexpr int kAiBlackBoxEvent = 33;
constexpr int kAiSwUpdate = 34;
constexpr int kAiMemoryReset = 35;

// Looks up a slot of receiver that takes no arguments. The name is normalized so it matches the
// signature moc stored; -1 means no receiver or no such slot.
int slotIndex(const QObject *receiver, const char *name)
{
    if (!receiver)
        return -1;
    const QByteArray signature = QMetaObject::normalizedSignature(QByteArray(name).append("()").constData());
    return receiver->metaObject()->indexOfSlot(signature.constData());
}

// Connects action's triggered() to the argument-less slot `name` of receiver. A receiver without that slot
// is left out rather than warned about on every start.
void connectByName(QAction *action, QObject *receiver, const char *name, Qt::ConnectionType type = Qt::AutoConnection)
{
    const int index = slotIndex(receiver, name);
    if (index < 0) {
        qDebug() << "MenuConfig: no receiver for" << name;
        return;
    }
    const QMetaObject *actionMeta = action->metaObject();
    // Connecting by index needs QMetaMethod objects on both sides, so the argument-less overload
    // of triggered() is looked up by signature as well.
    const QMetaMethod triggered = actionMeta->method(actionMeta->indexOfSignal("triggered()"));
    QObject::connect(action, triggered, receiver, receiver->metaObject()->method(index), type);
}

// Posts the call so that the menu has closed before the command runs.
void connectDeferred(QAction *action, QObject *receiver, const char *name)
{
    if (slotIndex(receiver, name) < 0) {
        qDebug() << "MenuConfig: no receiver for" << name;
        return;
    }
    // If the receiver is deleted between the click and the posted call, the guarded pointer is
    // null and the call is skipped. The lambdas keep name as a raw pointer, so it must outlive the
    // connection; every caller here passes a string literal.
    QPointer<QObject> target(receiver);
    QObject::connect(action, &QAction::triggered, [target, name] {
        QTimer::singleShot(0, [target, name] {
            if (target)
                QMetaObject::invokeMethod(target, name);
        });
    });
}

// The AI function slot takes the request type; its parameter is an int-sized enumeration or an int.
void connectAiFunction(QAction *action, QObject *receiver, int requestType)
{
    if (!receiver)
        return;
    const QMetaObject *meta = receiver->metaObject();
    // methodCount() includes inherited methods, so a slot declared in a base class is found too;
    // the first overload with exactly one parameter wins.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != "onStartAIControllerFunction" || method.parameterCount() != 1)
            continue;
        QPointer<QObject> target(receiver);
        // Using receiver as the context object ends the connection when it is destroyed; the
        // guarded pointer covers a call that arrives after that.
        QObject::connect(action, &QAction::triggered, receiver, [target, method, requestType] {
            if (!target)
                return;
            int value = requestType;
            // QGenericArgument pairs the parameter's own type name with the address of an int.
            // invoke() therefore accepts it for an enum parameter of int size; kAiSwUpdate, for
            // example, reaches the slot as the value 34.
            method.invoke(target, Qt::DirectConnection,
                          QGenericArgument(method.parameterTypes().constFirst().constData(), &value));
        });
        return;
    }
    // Without a matching method, the action passed in stays unconnected and does nothing when
    // triggered.
    qDebug() << "MenuConfig: no receiver for onStartAIControllerFunction";
}

} // namespace

// Only the first call's arguments are used; later calls return the existing object and ignore
// mainWidget and menuBar.
MenuConfig *MenuConfig::init(QObject *mainWidget, QMenuBar *menuBar)
{
    if (!s_instance)
        s_instance = new MenuConfig(mainWidget, menuBar);
    return s_instance;
}

MenuConfig *MenuConfig::instance()
{
    return s_instance;
}

// Has no QObject parent, so deleting the main widget or the menu bar does not delete it.
MenuConfig::MenuConfig(QObject *mainWidget, QMenuBar *bar) : QObject(nullptr), menuBar(bar)
{
    // The order matters: connectActions and initMenuBar dereference the action pointers that
    // createActions fills in.
    createActions();
    connectActions(mainWidget);
    initMenuBar(mainWidget);

    Settings *settings = Settings::instance();
    // Queued, so each Settings change is applied from the event loop after the emitting call
    // returns, once per signal.
    connect(settings, &Settings::saveDataStatusChanged, this, &MenuConfig::doUpdateMenu, Qt::QueuedConnection);
    connect(settings, &Settings::monitoringTypeChanged, this, &MenuConfig::doUpdateMenu, Qt::QueuedConnection);
    connect(settings, &Settings::validateCountChanged, this, &MenuConfig::doUpdateMenu, Qt::QueuedConnection);

    // Applies the state Settings already holds, since none of the change signals has fired yet.
    doUpdateMenu();
}

void MenuConfig::createActions()
{
    struct ActionRow
    {
        // The MenuConfig field the new action is stored in, which lets one loop fill every field.
        QAction *MenuConfig::*member;
        const char *text;
        // True for actions that stay disabled until doUpdateMenu enables supported entries or a
        // direct setter turns them on.
        bool initiallyOff;
    };
    // Source texts; the English translation gives the wording shown.
    static const ActionRow rows[] = {
        {&MenuConfig::startSavingAction, QT_TR_NOOP("START SAVING"), false},
        {&MenuConfig::saveOptionsAction, QT_TR_NOOP("SAVE OPTIONS"), false},
        {&MenuConfig::saveBlackBoxAction, QT_TR_NOOP("SAVE BLACK BOX"), true},
        {&MenuConfig::releaseItrReportAction, QT_TR_NOOP("RELEASE ITR REPORT"), true},
        {&MenuConfig::unitConversionAction, QT_TR_NOOP("UNIT CONVERSION"), false},
        {&MenuConfig::oduControlAction, QT_TR_NOOP("ODU Control"), true},
        {&MenuConfig::iduEevControlAction, QT_TR_NOOP("IDU EEV Control"), true},
        {&MenuConfig::autoTestRunAction, QT_TR_NOOP("Auto Test Run"), true},
        {&MenuConfig::systemConfigurationAction, nullptr, true},
        {&MenuConfig::testRunInfoAction, QT_TR_NOOP("Test Run Info"), true},
        {&MenuConfig::emergencyInfoAction, QT_TR_NOOP("Emergency Info"), true},
        {&MenuConfig::noiseInfoAction, QT_TR_NOOP("Noise Info"), true},
        {&MenuConfig::serialNumberInfoAction, QT_TR_NOOP("Serial Number Info"), true},
        {&MenuConfig::ecuInfoAction, QT_TR_NOOP("ECU Info"), true},
        {&MenuConfig::miscInfoAction, QT_TR_NOOP("Misc Info"), true},
        {&MenuConfig::glossaryAction, QT_TR_NOOP("GLOSSARY"), false},
        {&MenuConfig::termsOfServiceAction, QT_TR_NOOP("TERMS OF SERVICE"), false},
        {&MenuConfig::openSourceLicenseAction, QT_TR_NOOP("OPEN SOURCE LICENSE"), false},
        {&MenuConfig::viewItrReportAction, QT_TR_NOOP("VIEW ITR REPORT"), false},
        {&MenuConfig::turnOnTimeInfoAction, QT_TR_NOOP("Turn On Time Info"), true},
        {&MenuConfig::faultDiagnosisAction, QT_TR_NOOP("lang_fault_diagnosis_menu"), true},
        {&MenuConfig::doasInfoAction, QT_TR_NOOP("lang_menu_doas_info"), true},
        {&MenuConfig::doasControlAction, QT_TR_NOOP("lang_menu_doas_control"), true},
        {&MenuConfig::autoDefrostControlAction, QT_TR_NOOP("lang_menu_deforst_control"), true},
        {&MenuConfig::singleControlAction, QT_TR_NOOP("lang_menu_single_control"), true},
        {&MenuConfig::quitAction, QT_TR_NOOP("Quit"), false},
        {&MenuConfig::fileManagementAction, QT_TR_NOOP("lang_file_management"), false},
        {&MenuConfig::diagnoseAction, QT_TR_NOOP("lang_diagnose_avexcombi"), true},
        {&MenuConfig::cycleDiagnosisAction, QT_TR_NOOP("lang_menu_cycle_diagnosis"), true},
        {&MenuConfig::autoTuningControlAction, QT_TR_NOOP("lang_auto_tuning_ctrl"), true},
        {&MenuConfig::showBlackBoxAction, QT_TR_NOOP("lang_show_bb"), false},
        {&MenuConfig::aiOduInfoAction, QT_TR_NOOP("lang_odu_info"), false},
        {&MenuConfig::aiIduInfoAction, QT_TR_NOOP("lang_idu_info"), false},
        {&MenuConfig::blackBoxAction, QT_TR_NOOP("lang_bb"), false},
        {&MenuConfig::blackBoxEventAction, QT_TR_NOOP("lang_bb_event"), false},
        {&MenuConfig::swUpdateAction, QT_TR_NOOP("lang_sw_update"), false},
        {&MenuConfig::memoryResetAction, QT_TR_NOOP("lang_memory_reset"), false},
        {&MenuConfig::aiFddReportAction, QT_TR_NOOP("lang_menu_ai_fdd"), false},
    };
    // QT_TR_NOOP only marks the texts for extraction; tr() looks each one up at run time in this
    // class's context.
    for (const ActionRow &row : rows) {
        // The configuration tool keeps its product name in every language.
        const QString text = row.text ? tr(row.text) : QStringLiteral("Denvia Brelt");
        // Created without a parent; adding an action to a menu does not transfer ownership, so the
        // action does not die with the menu.
        auto *action = new QAction(text, nullptr);
        if (row.initiallyOff)
            action->setEnabled(false);
        // Stores through the member pointer; the first row, for example, sets
        // this->startSavingAction.
        this->*row.member = action;
    }
}

void MenuConfig::connectActions(QObject *mainWidget)
{
    // Each name must match an argument-less slot of the main widget. A missing one is logged at
    // startup, and its action then does nothing when clicked.
    connectByName(startSavingAction, mainWidget, "onStartDataSave");
    connectByName(saveOptionsAction, mainWidget, "onShowSaveDataOption");
    // These two requests are deferred, so they start only after the menu has closed.
    connectDeferred(saveBlackBoxAction, mainWidget, "onRequestBlackboxData");
    connectDeferred(releaseItrReportAction, mainWidget, "onRequestITRData");
    connectByName(unitConversionAction, mainWidget, "onShowUnitConversionOption");
    connectByName(oduControlAction, mainWidget, "onShowODUControlView");
    connectByName(iduEevControlAction, mainWidget, "onShowIDUEEVControlView");
    connectByName(autoTestRunAction, mainWidget, "onShowAutoTestRunView");
    connectByName(systemConfigurationAction, mainWidget, "doShowSystemConfiguration");
    connectByName(glossaryAction, mainWidget, "doShowGlossary");
    connectByName(termsOfServiceAction, mainWidget, "doShowServiceTerms");
    connectByName(openSourceLicenseAction, mainWidget, "doShowOpenSourceLicense");
    connectByName(doasControlAction, mainWidget, "onShowDoasControlView");
    connectByName(autoDefrostControlAction, mainWidget, "onShowAutoDefrostControlView");
    connectByName(singleControlAction, mainWidget, "onShowSingleControlView");
    connectByName(fileManagementAction, mainWidget, "onShowShareDataFileDialog");
    connectByName(autoTuningControlAction, mainWidget, "onShowAutoTuningControlView");
    connectByName(showBlackBoxAction, mainWidget, "onShowBlackboxViewer");
    // The four AI actions share one slot and differ only in the request type they pass.
    connectAiFunction(blackBoxAction, mainWidget, kAiBlackBox);
    connectAiFunction(blackBoxEventAction, mainWidget, kAiBlackBoxEvent);
    connectAiFunction(swUpdateAction, mainWidget, kAiSwUpdate);
    connectAiFunction(memoryResetAction, mainWidget, kAiMemoryReset);

    // The main widget creates the monitoring view before the menus, so this fetches the existing one.
    MonitoringViewer *viewer = MonitoringViewer::instance();
    const struct
    {
        QAction *action;
        void (MonitoringViewer::*slot)();
    } viewerTargets[] = {
        {testRunInfoAction, &MonitoringViewer::showTestRunInfoDlg},
        {emergencyInfoAction, &MonitoringViewer::showEmergencyInfoDlg},
        {noiseInfoAction, &MonitoringViewer::showNoiseInfoDlg},
        {serialNumberInfoAction, &MonitoringViewer::showSerialNumberInfoDlg},
        {ecuInfoAction, &MonitoringViewer::showECUInfoDlg},
        {miscInfoAction, &MonitoringViewer::showMiscInfoDlg},
        {turnOnTimeInfoAction, &MonitoringViewer::showTurnOnTimeInfoDlg},
        {faultDiagnosisAction, &MonitoringViewer::showFaultDiagnosisDlg},
        {doasInfoAction, &MonitoringViewer::showDoasInfoDlg},
        {diagnoseAction, &MonitoringViewer::showDiagnoseInfoDlg},
        {cycleDiagnosisAction, &MonitoringViewer::showCycleDiagnoseInfoDlg},
        {aiOduInfoAction, &MonitoringViewer::showAIControllerODUInfoDlg},
        {aiIduInfoAction, &MonitoringViewer::showAIControllerIDUInfoDlg},
    };
    // Typed connections, so these viewer slots are checked when compiling, unlike the name lookups
    // above.
    for (const auto &target : viewerTargets)
        connect(target.action, &QAction::triggered, viewer, target.slot);

    // Quitting is queued so the menu's own event handling finishes first.
    quitAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q));
    connect(quitAction, &QAction::triggered, viewer, &MonitoringViewer::onClickQuitMenu, Qt::QueuedConnection);
}

QMenu *MenuConfig::addMenu(const QString &title)
{
    if (menuBar)
        return menuBar->addMenu(title);
    // Without a menu bar the menus still exist, so the popups and the state logic work the same.
    return new QMenu(title);
}

void MenuConfig::initMenuBar(QObject *mainWidget)
{
    dataMenu = addMenu(tr("DATA"));
    dataMenu->addAction(startSavingAction);
    dataMenu->addAction(saveOptionsAction);
    dataMenu->addAction(saveBlackBoxAction);
    dataMenu->addAction(releaseItrReportAction);
    dataMenu->addAction(quitAction);

    additionalMenu = addMenu(tr("ADDITIONAL FUNCTION"));
    additionalMenu->addAction(testRunInfoAction);
    additionalMenu->addAction(serialNumberInfoAction);
    additionalMenu->addAction(turnOnTimeInfoAction);
    additionalMenu->addAction(ecuInfoAction);
    additionalMenu->addAction(miscInfoAction);
    additionalMenu->addAction(doasInfoAction);
    additionalMenu->addSeparator();
    additionalMenu->addAction(autoTestRunAction);
    additionalMenu->addAction(faultDiagnosisAction);
    additionalMenu->addAction(systemConfigurationAction);
    // The submenu's own entry sits in additionalMenu, so its data flag and enabled state are
    // handled there like any other action's.
    aiEngineMenu = additionalMenu->addMenu(tr("lang_denvia_ai"));
    aiEngineMenu->setEnabled(true);
    aiEngineMenu->addAction(aiOduInfoAction);
    aiEngineMenu->addAction(aiIduInfoAction);
    aiEngineMenu->addAction(blackBoxAction);
    aiEngineMenu->addAction(blackBoxEventAction);
    aiEngineMenu->addAction(swUpdateAction);
    aiEngineMenu->addAction(memoryResetAction);

    QMenu *settingsMenu = addMenu(tr("SETTINGS"));
    settingsMenu->addAction(unitConversionAction);
    settingsMenu->addAction(glossaryAction);
    settingsMenu->addAction(termsOfServiceAction);
    settingsMenu->addAction(openSourceLicenseAction);
    // BACK is kept in no field, so neither the setters nor doUpdateMenu change it; it always leads
    // back to the first screen through Settings.
    QAction *back = settingsMenu->addAction(tr("BACK"));
    back->setShortcut(QKeySequence());
    connect(back, &QAction::triggered, Settings::instance(), &Settings::onToFirstScreen);

    // Without this flag the development actions are in no menu-bar menu, and developmentMenu stays
    // null, which the update code checks before use.
    if (PacketCheck::isDevelopmentMenuEnabled()) {
        developmentMenu = addMenu(tr("DEVELOPMENT FUNCTION"));
        developmentMenu->addAction(emergencyInfoAction);
        developmentMenu->addAction(noiseInfoAction);
        developmentMenu->addAction(oduControlAction);
        developmentMenu->addAction(iduEevControlAction);
        developmentMenu->addAction(singleControlAction);
        developmentMenu->addAction(diagnoseAction);
        developmentMenu->addAction(doasControlAction);
        developmentMenu->addAction(autoDefrostControlAction);
    }
    // Development mode alone still creates the menu, so the debug entries have somewhere to go.
    if (PacketCheck::isDevelopmentMode()) {
        if (!developmentMenu)
            developmentMenu = addMenu(tr("DEVELOPMENT FUNCTION"));
        QAction *debugViewer = developmentMenu->addAction(tr("DEBUG VIEWER"));
        debugViewer->setShortcut(QKeySequence());
        connectByName(debugViewer, mainWidget, "onShowDebuggingView");
        QAction *rawData = developmentMenu->addAction(tr("DISPLAY LOW LEVEL DATA"));
        rawData->setCheckable(true);
        rawData->setChecked(false);
        // The checked state feeds the raw data display directly; it starts unchecked.
        connect(rawData, &QAction::toggled, Settings::instance(), &Settings::setIsDisplayRawData);
    }
}

void MenuConfig::initMobileMenus(QWidget *parent)
{
    // Returns at once after the first call, so the popups are built once and later parent
    // arguments are ignored.
    if (dataPopup)
        return;

    const QString style = QStringLiteral("QMenu {border: 1px solid rgb(230, 230, 230);}");
    dataPopup = new MobileMenu(parent);
    additionalPopup = new MobileMenu(parent);
    settingsPopup = new MobileMenu(parent);
    QFont font = dataPopup->font();
    font.setPixelSize(18);
    // Gives all three popups the same border and an 18-pixel font.
    for (MobileMenu *popup : {dataPopup.data(), additionalPopup.data(), settingsPopup.data()}) {
        popup->setStyleSheet(style);
        popup->setFont(font);
    }

    dataPopup->addAction(startSavingAction);
    dataPopup->addAction(saveOptionsAction);
    dataPopup->addAction(saveBlackBoxAction);
    dataPopup->addAction(releaseItrReportAction);

    settingsPopup->addAction(unitConversionAction);
    settingsPopup->addAction(glossaryAction);
    settingsPopup->addAction(termsOfServiceAction);
    settingsPopup->addAction(openSourceLicenseAction);

    additionalPopup->addAction(testRunInfoAction);
    additionalPopup->addAction(serialNumberInfoAction);
    additionalPopup->addAction(turnOnTimeInfoAction);
    additionalPopup->addAction(ecuInfoAction);
    additionalPopup->addAction(miscInfoAction);
    additionalPopup->addAction(doasInfoAction);
    // Two info entries that the menu bar keeps in the development menu are offered here instead
    // when the flag is set.
    if (PacketCheck::isDevelopmentMenuEnabled()) {
        additionalPopup->addAction(emergencyInfoAction);
        additionalPopup->addAction(noiseInfoAction);
    }
    QMenu *ai = additionalPopup->addMenu(tr("lang_denvia_ai"));
    ai->setEnabled(true);
    ai->addAction(aiOduInfoAction);
    ai->addAction(aiIduInfoAction);
    ai->addAction(blackBoxAction);
    ai->addAction(blackBoxEventAction);
    ai->addAction(swUpdateAction);
    ai->addAction(memoryResetAction);
    // aiEngineMenu now points to this submenu, so later updates and setMenuAIFunctionData act on
    // the popup's submenu rather than the menu bar's.
    aiEngineMenu = ai;
    additionalPopup->addSeparator();
    additionalPopup->addAction(autoTestRunAction);

    // On a phone the submenu would cover its parent; open it just below the popup instead.
    QPointer<QMenu> submenu(ai);
    QPointer<MobileMenu> popup(additionalPopup);
    // The menu positions itself after aboutToShow, so the move is posted to run afterwards; the
    // guarded pointers skip it if either menu is gone.
    connect(ai, &QMenu::aboutToShow, this, [submenu, popup] {
        QTimer::singleShot(0, [submenu, popup] {
            if (submenu && popup)
                submenu->move(submenu->x(), popup->y() + popup->height());
        });
    });
}

MobileMenu *MenuConfig::dataMobileMenu() const
{
    return dataPopup;
}

MobileMenu *MenuConfig::additionalMobileMenu() const
{
    return additionalPopup;
}

MobileMenu *MenuConfig::settingsMobileMenu() const
{
    return settingsPopup;
}

// Sets one state on each listed action; an empty list changes nothing.
void MenuConfig::setEnabled(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions)
        action->setEnabled(enabled);
}

void MenuConfig::doUpdateMenu()
{
    const Settings *settings = Settings::instance();
    // Both values are read at call time; the three Settings signals connected in the constructor
    // all lead here.
    const int status = settings->saveDataStatus();
    const int mode = settings->monitoringType();

    // Disables every entry of a menu, a submenu's own entry included; a null menu is skipped.
    auto allOff = [](QMenu *menu) {
        if (!menu)
            return;
        const QList<QAction *> entries = menu->actions();
        for (QAction *entry : entries)
            entry->setEnabled(false);
    };

    switch (status) {
    // In idle, unit conversion is always allowed and the save button reads START SAVING again.
    case settings::savedata::E_SAVEDATA_IDLE:
        unitConversionAction->setEnabled(true);
        startSavingAction->setText(tr("START SAVING"));
        // On the home screen the support flags are reset. A later live update therefore enables
        // nothing until the setters mark actions again.
        if (mode == settings::monitoring::E_MONITORING_HOME) {
            clearSupportedFlags();
            saveOptionsAction->setEnabled(true);
            setEnabled({startSavingAction, saveBlackBoxAction, releaseItrReportAction, emergencyInfoAction,
                        noiseInfoAction, oduControlAction, iduEevControlAction, doasInfoAction, doasControlAction,
                        autoDefrostControlAction, singleControlAction},
                       false);
            if (aiEngineMenu)
                aiEngineMenu->setEnabled(false);
            allOff(additionalMenu);
        } else if (mode == settings::monitoring::E_MONITORING_LIVE && settings->validateCount() > 1) {
            setEnabled({startSavingAction, saveOptionsAction}, true);
            // Enables only entries whose flag is true; unflagged entries keep whatever state they
            // already had.
            enableSupportedActions(dataMenu);
            enableSupportedActions(additionalMenu);
            enableSupportedActions(developmentMenu);
            enableSupportedActions(aiEngineMenu);
        }
        break;
    case settings::savedata::E_SAVEDATA_PLAYBACK:
        // Playback enables what the data supports and then turns off everything that controls the
        // device. Quit is re-enabled after the data menu is switched off.
        enableSupportedActions(additionalMenu);
        enableSupportedActions(developmentMenu);
        allOff(dataMenu);
        quitAction->setEnabled(true);
        setEnabled({oduControlAction, iduEevControlAction, autoTestRunAction, systemConfigurationAction,
                    serialNumberInfoAction, turnOnTimeInfoAction, faultDiagnosisAction, doasControlAction,
                    autoDefrostControlAction, singleControlAction, blackBoxAction, blackBoxEventAction, swUpdateAction,
                    memoryResetAction},
                   false);
        break;
    case settings::savedata::E_SAVEDATA_PLAYBACK_END:
    case settings::savedata::E_SAVEDATA_UNIT_CHANGED:
        // The data menu goes off, quit comes back and the control actions go off; every other
        // entry keeps its state.
        allOff(dataMenu);
        startSavingAction->setText(tr("START SAVING"));
        setEnabled({oduControlAction, iduEevControlAction, autoTestRunAction, systemConfigurationAction,
                    faultDiagnosisAction, doasControlAction, autoDefrostControlAction, singleControlAction},
                   false);
        quitAction->setEnabled(true);
        break;
    case settings::savedata::E_SAVEDATA_RECORD_READY:
    case settings::savedata::E_SAVEDATA_RECORDING:
    case settings::savedata::E_SAVEDATA_RECORD_STOP:
        // While recording, the same action stops saving, so it stays enabled, and the options that
        // would change the recording are off.
        startSavingAction->setText(tr("STOP SAVING"));
        startSavingAction->setEnabled(true);
        setEnabled({saveOptionsAction, unitConversionAction}, false);
        break;
    default:
        // An unknown recording state leaves the menus as they are.
        break;
    }
}

// Resets the flag of each entry of these three menus, including the AI submenu's own entry. The
// actions inside that submenu keep their flags.
void MenuConfig::clearSupportedFlags()
{
    for (QMenu *menu : {dataMenu.data(), additionalMenu.data(), developmentMenu.data()}) {
        if (!menu)
            continue;
        const QList<QAction *> entries = menu->actions();
        for (QAction *entry : entries)
            entry->setData(false);
    }
}

void MenuConfig::enableSupportedActions(QMenu *menu)
{
    if (!menu)
        return;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (!entry->data().toBool())
            continue;
        entry->setEnabled(true);
        // For a submenu entry, the submenu itself is enabled too; the inequality keeps a menu from
        // acting on itself.
        if (entry->menu() && entry->menu() != menu)
            entry->menu()->setEnabled(true);
    }
}

void MenuConfig::setMenuAIFunctionData(bool b)
{
    if (aiEngineMenu)
        aiEngineMenu->menuAction()->setData(b);
    // Flags the submenu entry and its four function actions together; the submenu's two info
    // actions are not touched.
    for (QAction *action : {blackBoxAction, blackBoxEventAction, swUpdateAction, memoryResetAction})
        action->setData(b);
}

void MenuConfig::setSaveBlackBoxSupported(bool b)
{
    // The supported setters only write the flag; the action changes state at the next doUpdateMenu
    // that enables supported entries.
    saveBlackBoxAction->setData(b);
}

void MenuConfig::setSaveBlackBoxEnabled(bool b)
{
    // The enabled setters act at once, and a later doUpdateMenu may override them.
    saveBlackBoxAction->setEnabled(b);
}

void MenuConfig::setReleaseItrReportSupported(bool b)
{
    releaseItrReportAction->setData(b);
}

void MenuConfig::setReleaseItrReportEnabled(bool b)
{
    releaseItrReportAction->setEnabled(b);
}

void MenuConfig::enableReleaseItrReport(bool b)
{
    releaseItrReportAction->setEnabled(b);
}

bool MenuConfig::isReleaseItrReportEnabled() const
{
    // Reports the current state, which may come from doUpdateMenu rather than from a setter.
    return releaseItrReportAction->isEnabled();
}

void MenuConfig::setOduControlSupported(bool b)
{
    oduControlAction->setData(b);
}

void MenuConfig::setIduEevControlSupported(bool b)
{
    iduEevControlAction->setData(b);
}

void MenuConfig::setAutoTestRunSupported(bool b)
{
    autoTestRunAction->setData(b);
}

void MenuConfig::setSystemConfigurationSupported(bool b)
{
    systemConfigurationAction->setData(b);
}

void MenuConfig::setTestRunInfoSupported(bool b)
{
    testRunInfoAction->setData(b);
}

void MenuConfig::setEmergencyInfoSupported(bool b)
{
    emergencyInfoAction->setData(b);
}

void MenuConfig::setNoiseInfoSupported(bool b)
{
    noiseInfoAction->setData(b);
}

void MenuConfig::setSerialNumberInfoSupported(bool b)
{
    serialNumberInfoAction->setData(b);
}

void MenuConfig::setSerialNumberInfoEnabled(bool b)
{
    // Playback in doUpdateMenu turns this action off again, whatever was set here.
    serialNumberInfoAction->setEnabled(b);
}

void MenuConfig::enableSerialNumberInfo(bool b)
{
    serialNumberInfoAction->setEnabled(b);
}

bool MenuConfig::isSerialNumberInfoEnabled() const
{
    return serialNumberInfoAction->isEnabled();
}

void MenuConfig::setEcuInfoSupported(bool b)
{
    ecuInfoAction->setData(b);
}

void MenuConfig::setMiscInfoSupported(bool b)
{
    miscInfoAction->setData(b);
}

void MenuConfig::setTurnOnTimeInfoSupported(bool b)
{
    turnOnTimeInfoAction->setData(b);
}

void MenuConfig::setFaultDiagnosisSupported(bool b)
{
    faultDiagnosisAction->setData(b);
}

void MenuConfig::setDoasInfoSupported(bool b)
{
    doasInfoAction->setData(b);
}

void MenuConfig::setDoasControlSupported(bool b)
{
    doasControlAction->setData(b);
}

void MenuConfig::setAutoDefrostControlSupported(bool b)
{
    autoDefrostControlAction->setData(b);
}

void MenuConfig::setSingleControlSupported(bool b)
{
    singleControlAction->setData(b);
}

void MenuConfig::setDiagnoseSupported(bool b)
{
    diagnoseAction->setData(b);
}

void MenuConfig::setCycleDiagnosisSupported(bool b)
{
    cycleDiagnosisAction->setData(b);
}

void MenuConfig::setAutoTuningControlEnabled(bool b)
{
    // Sets the state directly; no setter writes a support flag for this action.
    autoTuningControlAction->setEnabled(b);
}

void MenuConfig::setShowBlackBoxSupported(bool b)
{
    showBlackBoxAction->setData(b);
}

void MenuConfig::setAIFunctionEnabled(bool b)
{
    // Switches the four AI function actions directly, regardless of their data flags.
    setEnabled({blackBoxAction, blackBoxEventAction, swUpdateAction, memoryResetAction}, b);
}
