/*
 * Checks MenuConfig, the singleton that builds the DATA, ADDITIONAL FUNCTION and SETTINGS menus
 * and their popups, and switches their commands on or off as Settings changes. A receiver widget
 * takes the triggered commands by slot name. MenuConfig::init runs once, so the menus and their
 * support flags persist across tests, and init() returns Settings to the home state before each
 * one. The tests set support flags and move Settings through live, recording, playback and unknown
 * states. They call settle() to deliver the queued updates, then compare enabled states, texts and
 * recorded calls.
 */
#include "app/menuconfig.h"
#include "app/mobilemenu.h"
#include "fixtures/testenv.h"
#include "model/settings.h"
#include "monitoring/monitoringviewer.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// The menus find the main widget's commands by slot name; this receiver records them.
class MainWidgetStandIn : public QWidget
{
    Q_OBJECT
public:
    // Names of the slots invoked, in call order; tests clear it or take slices of it.
    QStringList calls;
public slots:
    void onStartDataSave() { calls << QStringLiteral("onStartDataSave"); }
    void onRequestBlackboxData() { calls << QStringLiteral("onRequestBlackboxData"); }
    // The request type is recorded as its integer value, which the tests compare against.
    void onStartAIControllerFunction(settings::requestTx::ENUM_REQUEST_TX_TYPE type)
    {
        calls << QStringLiteral("ai %1").arg(int(type));
    }
};

namespace {

// Three rounds of event processing let the updates queued from Settings reach the menus before
// anything is checked.
void settle()
{
    // The menus follow Settings through queued connections.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Separators are written as "-" so that order comparisons also pin down where each separator sits.
QStringList texts(const QMenu *menu)
{
    QStringList list;
    for (const QAction *a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

// Every action of the menus and the AI submenu by text, with its enabled state.
QMap<QString, bool> enabledStates(MenuConfig *m)
{
    // Keyed by text, so renaming an action, as the STOP SAVING and marker cases do, changes its
    // key.
    QMap<QString, bool> states;
    for (QMenu *menu : {m->dataMenu.data(), m->additionalMenu.data(), m->aiEngineMenu.data()}) {
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                states.insert(a->text(), a->isEnabled());
    }
    // The submenu's own enabled state and the settings menu's unit conversion action get keys of
    // their own.
    states.insert(QStringLiteral("<ai submenu>"), m->aiEngineMenu->isEnabled());
    states.insert(QStringLiteral("UNIT CONVERSION"), m->unitConversionAction->isEnabled());
    return states;
}

// Texts of the enabled entries in menu order, skipping separators.
QStringList enabledIn(const QMenu *menu)
{
    QStringList list;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator() && a->isEnabled())
            list << a->text();
    return list;
}

// Switches to live monitoring, sets the validate count, then settles so the menus follow.
void goLive(int validateCount)
{
    Settings *s = Settings::instance();
    s->setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
    s->setValidateCount(validateCount);
    settle();
}

// The state init() restores before each test: recording idle, validate count 0, then home
// monitoring.
void goHome()
{
    Settings *s = Settings::instance();
    s->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    s->setValidateCount(0);
    s->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
    settle();
}

} // namespace

class TestMenuConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every test function and every data row.
    void init() { goHome(); }

    void menusHoldTheirEntriesInOrder();
    void homeState();
    void liveCommandsWaitForValidData();
    void unflaggedCommandsStayOffInLiveMonitoring();
    void recordingSwapsTheSaveCommand();
    void playbackKeepsOnlyViewingCommands();
    void playbackClosedAndUnitsChanged_data();
    void playbackClosedAndUnitsChanged();
    void unknownStatesChangeNothing_data();
    void unknownStatesChangeNothing();
    void returningHomeClearsTheFlags();
    void aiEngineOpensOnlyAfterTheNextUpdate();
    void setterPairsActAtOnce();
    void actionsReachTheirReceivers();
    void secondInitReturnsTheFirst();
    void popupsHoldTheirEntriesAndIgnoreKeys();

private:
    // These three are created once in initTestCase and shared by every test.
    QMainWindow *m_window = nullptr;
    MainWidgetStandIn *m_main = nullptr;
    MenuConfig *m_menus = nullptr;
};

void TestMenuConfig::initTestCase()
{
    m_window = new QMainWindow;
    m_main = new MainWidgetStandIn;
    MonitoringViewer::instance(m_main); // the main widget makes its monitoring view before the menus
    m_window->setCentralWidget(m_main);
    // init builds the menus into this bar and connects them to the receiver; instance() must then
    // return the same object.
    m_menus = MenuConfig::init(m_main, m_window->menuBar());
    QCOMPARE(MenuConfig::instance(), m_menus);
}

void TestMenuConfig::menusHoldTheirEntriesInOrder()
{
    QStringList bar;
    for (const QAction *a : m_window->menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, (QStringList{"DATA", "ADDITIONAL FUNCTION", "SETTINGS"}));
    // No development menu is built in this configuration.
    QVERIFY(!m_menus->developmentMenu);

    QCOMPARE(texts(m_menus->dataMenu),
             (QStringList{"START SAVING", "SAVE OPTIONS", "SAVE BLACK BOX", "RELEASE ITR REPORT", "Quit"}));
    QCOMPARE(texts(m_menus->additionalMenu),
             (QStringList{"Test Run Info", "Serial Number Info", "Turn On Time Info", "ECU Info", "Misc Info",
                          "lang_menu_doas_info", "-", "Auto Test Run", "lang_fault_diagnosis_menu", "Denvia Brelt",
                          "lang_denvia_ai"}));
    // The AI submenu hangs off the additional menu's last entry.
    QCOMPARE(m_menus->additionalMenu->actions().last()->menu(), m_menus->aiEngineMenu.data());
    QCOMPARE(texts(m_menus->aiEngineMenu), (QStringList{"lang_odu_info", "lang_idu_info", "lang_bb", "lang_bb_event",
                                                        "lang_sw_update", "lang_memory_reset"}));
    // The settings menu has no field of its own, so it is taken from the bar's third entry.
    QMenu *settingsMenu = m_window->menuBar()->actions().at(2)->menu();
    QCOMPARE(texts(settingsMenu),
             (QStringList{"UNIT CONVERSION", "GLOSSARY", "TERMS OF SERVICE", "OPEN SOURCE LICENSE", "BACK"}));
    QCOMPARE(m_menus->quitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    // Commands no menu shows still exist for the code that uses them.
    for (QAction *a : {m_menus->viewItrReportAction, m_menus->fileManagementAction, m_menus->cycleDiagnosisAction,
                       m_menus->autoTuningControlAction, m_menus->showBlackBoxAction, m_menus->aiFddReportAction})
        QVERIFY(a && a->associatedWidgets().isEmpty());
}

void TestMenuConfig::homeState()
{
    QCOMPARE(m_menus->startSavingAction->text(), QStringLiteral("START SAVING"));
    // At home only SAVE OPTIONS and Quit are usable, and nothing in ADDITIONAL FUNCTION is.
    QCOMPARE(enabledIn(m_menus->dataMenu), (QStringList{"SAVE OPTIONS", "Quit"}));
    QCOMPARE(enabledIn(m_menus->additionalMenu), QStringList());
    QVERIFY(!m_menus->aiEngineMenu->isEnabled());
    QMenu *settingsMenu = m_window->menuBar()->actions().at(2)->menu();
    // All five settings entries stay on at home.
    QCOMPARE(enabledIn(settingsMenu).size(), 5);
}

void TestMenuConfig::liveCommandsWaitForValidData()
{
    goLive(1);
    m_menus->setSaveBlackBoxSupported(true);
    m_menus->setTestRunInfoSupported(true);
    m_menus->setEcuInfoSupported(true);
    m_menus->setAutoTestRunSupported(true);
    // Flags set while the count is 0 enable nothing yet.
    Settings::instance()->setValidateCount(0);
    settle();
    QVERIFY(!m_menus->startSavingAction->isEnabled());
    QCOMPARE(enabledIn(m_menus->additionalMenu), QStringList());

    // With a count above zero, START SAVING and the four flagged commands turn on. RELEASE ITR
    // REPORT was never flagged and stays off, and the AI submenu needs a flag of its own.
    Settings::instance()->setValidateCount(2);
    settle();
    QCOMPARE(enabledIn(m_menus->dataMenu), (QStringList{"START SAVING", "SAVE OPTIONS", "SAVE BLACK BOX", "Quit"}));
    QCOMPARE(enabledIn(m_menus->additionalMenu), (QStringList{"Test Run Info", "ECU Info", "Auto Test Run"}));
    QVERIFY(!m_menus->aiEngineMenu->isEnabled());
}

void TestMenuConfig::unflaggedCommandsStayOffInLiveMonitoring()
{
    // A parser that flags the black-box save but not the test-run report.
    goLive(1);
    m_menus->setSaveBlackBoxSupported(true);
    m_menus->setReleaseItrReportSupported(false);
    Settings::instance()->setValidateCount(5);
    settle();
    QVERIFY(m_menus->saveBlackBoxAction->isEnabled());
    QVERIFY(!m_menus->releaseItrReportAction->isEnabled());
}

void TestMenuConfig::recordingSwapsTheSaveCommand()
{
    goLive(2);
    m_menus->setTestRunInfoSupported(true);
    Settings::instance()->setValidateCount(3);
    settle();
    // Snapshot taken before recording: recording may change only the entries edited below.
    QMap<QString, bool> before = enabledStates(m_menus);

    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_RECORDING);
    settle();
    QCOMPARE(m_menus->dataMenu->actions().first()->text(), QStringLiteral("STOP SAVING"));
    QMap<QString, bool> expected = before;
    expected.remove(QStringLiteral("START SAVING"));
    // Recording keeps the renamed first entry on but turns off SAVE OPTIONS and unit conversion.
    expected.insert(QStringLiteral("STOP SAVING"), true);
    expected.insert(QStringLiteral("SAVE OPTIONS"), false);
    expected.insert(QStringLiteral("UNIT CONVERSION"), false);
    QCOMPARE(enabledStates(m_menus), expected);

    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    settle();
    QCOMPARE(m_menus->startSavingAction->text(), QStringLiteral("START SAVING"));
    // Going idle again restores exactly the earlier states.
    QCOMPARE(enabledStates(m_menus), before);
}

void TestMenuConfig::playbackKeepsOnlyViewingCommands()
{
    goLive(2);
    // Flags nine additional-menu commands through member-function pointers.
    for (auto setter :
         {&MenuConfig::setTestRunInfoSupported, &MenuConfig::setSerialNumberInfoSupported,
          &MenuConfig::setTurnOnTimeInfoSupported, &MenuConfig::setEcuInfoSupported, &MenuConfig::setMiscInfoSupported,
          &MenuConfig::setDoasInfoSupported, &MenuConfig::setAutoTestRunSupported,
          &MenuConfig::setFaultDiagnosisSupported, &MenuConfig::setSystemConfigurationSupported})
        (m_menus->*setter)(true);
    Settings::instance()->setMonitoringType(settings::monitoring::E_MONITORING_PLAYBACK);
    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_PLAYBACK);
    settle();
    // Playback leaves only Quit in the data menu and four viewing entries in the additional menu;
    // auto test run, fault diagnosis and the other flagged commands stay off.
    QCOMPARE(enabledIn(m_menus->dataMenu), QStringList{"Quit"});
    QCOMPARE(enabledIn(m_menus->additionalMenu),
             (QStringList{"Test Run Info", "ECU Info", "Misc Info", "lang_menu_doas_info"}));
    // These four AI commands stay off during playback as well.
    for (QAction *a :
         {m_menus->blackBoxAction, m_menus->blackBoxEventAction, m_menus->swUpdateAction, m_menus->memoryResetAction})
        QVERIFY(!a->isEnabled());
}

void TestMenuConfig::playbackClosedAndUnitsChanged_data()
{
    QTest::addColumn<int>("status");
    // Raw status values are cast to the enum in the test; the row names give their meaning.
    QTest::newRow("playback closed") << 2;
    QTest::newRow("units changed") << 6;
}

void TestMenuConfig::playbackClosedAndUnitsChanged()
{
    QFETCH(int, status);
    goLive(2);
    m_menus->setAutoTestRunSupported(true);
    m_menus->setEcuInfoSupported(true);
    Settings::instance()->setValidateCount(3);
    settle();
    QVERIFY(m_menus->autoTestRunAction->isEnabled());
    // Recording comes first, so the tested status arrives from the recording state.
    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_RECORDING);
    settle();
    Settings::instance()->setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS(status));
    settle();
    QCOMPARE(m_menus->startSavingAction->text(), QStringLiteral("START SAVING"));
    // After either status the save entry reads START SAVING again, yet only Quit is usable in the
    // data menu.
    QCOMPARE(enabledIn(m_menus->dataMenu), QStringList{"Quit"});
    // Viewing stays possible; commands that drive the plant do not.
    QCOMPARE(enabledIn(m_menus->additionalMenu), QStringList{"ECU Info"});
}

void TestMenuConfig::unknownStatesChangeNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("mode");
    // Statuses outside the known range, including -1 and the int maximum, and idle rows with
    // unknown modes.
    QTest::newRow("status 7") << 7 << 1;
    QTest::newRow("status -1") << -1 << 1;
    QTest::newRow("status int max") << std::numeric_limits<int>::max() << 0;
    QTest::newRow("idle, mode 9") << 0 << 9;
    QTest::newRow("idle, mode -3") << 0 << -3;
}

void TestMenuConfig::unknownStatesChangeNothing()
{
    QFETCH(int, status);
    QFETCH(int, mode);
    goLive(2);
    m_menus->setEcuInfoSupported(true);
    m_menus->setFaultDiagnosisSupported(true);
    Settings::instance()->setValidateCount(3);
    settle();
    // A renamed save entry and a disabled unit conversion action act as markers that reveal any
    // handler touching them.
    m_menus->startSavingAction->setText(QStringLiteral("marker"));
    m_menus->unitConversionAction->setEnabled(false);
    const QMap<QString, bool> before = enabledStates(m_menus);

    Settings::instance()->setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS(status));
    Settings::instance()->setMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE(mode));
    settle();
    // Status 0 rows are the idle ones; every other row must leave everything as it was.
    if (status == 0) {
        // An idle state with an unknown mode only resets the save command's text and unit conversion.
        QMap<QString, bool> expected = before;
        expected.remove(QStringLiteral("marker"));
        // START SAVING replaces the marker key but keeps the marker's enabled state.
        expected.insert(QStringLiteral("START SAVING"), before.value(QStringLiteral("marker")));
        expected.insert(QStringLiteral("UNIT CONVERSION"), true);
        QCOMPARE(enabledStates(m_menus), expected);
    } else {
        QCOMPARE(m_menus->startSavingAction->text(), QStringLiteral("marker"));
        QCOMPARE(enabledStates(m_menus), before);
    }
}

void TestMenuConfig::returningHomeClearsTheFlags()
{
    goLive(2);
    m_menus->setSaveBlackBoxSupported(true);
    m_menus->setTestRunInfoSupported(true);
    m_menus->setMenuAIFunctionData(true);
    Settings::instance()->setValidateCount(3);
    settle();
    QVERIFY(m_menus->testRunInfoAction->isEnabled());

    // Going home stores false in every action's data, not an empty value, so isValid must hold as
    // well.
    goHome();
    for (QMenu *menu : {m_menus->dataMenu.data(), m_menus->additionalMenu.data()})
        for (const QAction *a : menu->actions())
            QVERIFY2(a->data().isValid() && !a->data().toBool(), qPrintable(a->text()));

    // A new connection whose parser flags nothing gets no product command.
    goLive(5);
    // Only the commands that need no flag come on: START SAVING, SAVE OPTIONS and Quit.
    QCOMPARE(enabledIn(m_menus->dataMenu), (QStringList{"START SAVING", "SAVE OPTIONS", "Quit"}));
    QCOMPARE(enabledIn(m_menus->additionalMenu), QStringList());
    QVERIFY(!m_menus->aiEngineMenu->isEnabled());
}

void TestMenuConfig::aiEngineOpensOnlyAfterTheNextUpdate()
{
    goLive(2);
    m_menus->setMenuAIFunctionData(true);
    // The flag alone leaves both the submenu and its bar action off until doUpdateMenu runs.
    QVERIFY(!m_menus->aiEngineMenu->menuAction()->isEnabled());
    QVERIFY(!m_menus->aiEngineMenu->isEnabled());
    m_menus->doUpdateMenu();
    QVERIFY(m_menus->aiEngineMenu->menuAction()->isEnabled());
    QVERIFY(m_menus->aiEngineMenu->isEnabled());
    QCOMPARE(enabledIn(m_menus->aiEngineMenu), (QStringList{"lang_odu_info", "lang_idu_info", "lang_bb",
                                                            "lang_bb_event", "lang_sw_update", "lang_memory_reset"}));
    // Turning the AI functions off keeps the two info entries and disables the other four.
    m_menus->setAIFunctionEnabled(false);
    QCOMPARE(enabledIn(m_menus->aiEngineMenu), (QStringList{"lang_odu_info", "lang_idu_info"}));
    // Restored because later tests share these menus.
    m_menus->setAIFunctionEnabled(true);
}

void TestMenuConfig::setterPairsActAtOnce()
{
    // These setters act at once, with no settle call needed.
    m_menus->enableReleaseItrReport(true);
    QVERIFY(m_menus->isReleaseItrReportEnabled());
    m_menus->setReleaseItrReportEnabled(false);
    QVERIFY(!m_menus->isReleaseItrReportEnabled());
    m_menus->enableSerialNumberInfo(true);
    QVERIFY(m_menus->isSerialNumberInfoEnabled());
    m_menus->setSerialNumberInfoEnabled(false);
    QVERIFY(!m_menus->isSerialNumberInfoEnabled());
    m_menus->setAutoTuningControlEnabled(true);
    QVERIFY(m_menus->autoTuningControlAction->isEnabled());
    // A flag alone never enables anything.
    m_menus->setOduControlSupported(true);
    QVERIFY(!m_menus->oduControlAction->isEnabled());
    // The flag is kept in the action's data.
    QVERIFY(m_menus->oduControlAction->data().toBool());
}

void TestMenuConfig::actionsReachTheirReceivers()
{
    m_main->calls.clear();
    // START SAVING reaches its slot synchronously, inside trigger.
    m_menus->startSavingAction->trigger();
    QCOMPARE(m_main->calls, QStringList{"onStartDataSave"});

    // The black-box save waits until the menu has closed.
    m_menus->saveBlackBoxAction->setEnabled(true);
    m_menus->saveBlackBoxAction->trigger();
    // Right after the trigger the black-box call has not happened yet; QTRY_COMPARE runs the event
    // loop until it arrives.
    QCOMPARE(m_main->calls.size(), 1);
    QTRY_COMPARE(m_main->calls.size(), 2);
    QCOMPARE(m_main->calls.last(), QStringLiteral("onRequestBlackboxData"));

    m_menus->blackBoxEventAction->trigger();
    m_menus->memoryResetAction->trigger();
    // Each AI command passes its own request type, recorded as an integer.
    QCOMPARE(m_main->calls.mid(2), (QStringList{"ai 33", "ai 35"}));

    // Commands without a receiver slot are simply not connected.
    m_menus->glossaryAction->trigger();
}

void TestMenuConfig::secondInitReturnsTheFirst()
{
    QMainWindow other;
    MainWidgetStandIn otherMain;
    const QMap<QString, bool> before = enabledStates(m_menus);
    // A second init returns the first instance, adds nothing to the other bar, leaves the states
    // alone and does not connect to the other widget.
    QCOMPARE(MenuConfig::init(&otherMain, other.menuBar()), m_menus);
    QVERIFY(other.menuBar()->actions().isEmpty());
    QCOMPARE(enabledStates(m_menus), before);
    m_menus->startSavingAction->trigger();
    QVERIFY(otherMain.calls.isEmpty());
}

void TestMenuConfig::popupsHoldTheirEntriesAndIgnoreKeys()
{
    // The popups exist only once initMobileMenus has run.
    QVERIFY(!m_menus->dataMobileMenu());
    QWidget host;
    m_menus->initMobileMenus(&host);
    MobileMenu *data = m_menus->dataMobileMenu();
    QVERIFY(data && m_menus->additionalMobileMenu() && m_menus->settingsMobileMenu());
    QCOMPARE(data->parentWidget(), &host);
    // Both popups use an 18-pixel font.
    QCOMPARE(data->font().pixelSize(), 18);
    QCOMPARE(m_menus->settingsMobileMenu()->font().pixelSize(), 18);

    // The popups leave out Quit and BACK. The additional popup places the AI entry before its
    // separator and carries fewer entries than the bar menu.
    QCOMPARE(texts(data), (QStringList{"START SAVING", "SAVE OPTIONS", "SAVE BLACK BOX", "RELEASE ITR REPORT"}));
    QCOMPARE(texts(m_menus->settingsMobileMenu()),
             (QStringList{"UNIT CONVERSION", "GLOSSARY", "TERMS OF SERVICE", "OPEN SOURCE LICENSE"}));
    QCOMPARE(texts(m_menus->additionalMobileMenu()),
             (QStringList{"Test Run Info", "Serial Number Info", "Turn On Time Info", "ECU Info", "Misc Info",
                          "lang_menu_doas_info", "lang_denvia_ai", "-", "Auto Test Run"}));
    // The popup's AI submenu is the one the state logic drives from now on.
    QCOMPARE(m_menus->additionalMobileMenu()->actions().at(6)->menu(), m_menus->aiEngineMenu.data());
    // The submenu keeps all six entries after being attached to the popup.
    QCOMPARE(texts(m_menus->aiEngineMenu).size(), 6);

    // Building twice keeps the first popups.
    m_menus->initMobileMenus(&host);
    QCOMPARE(m_menus->dataMobileMenu(), data);

    // Keys neither move the selection nor close the popup.
    data->popup(QPoint(10, 10));
    QTRY_VERIFY(data->isVisible());
    data->setActiveAction(data->actions().at(1));
    QTest::keyClick(data, Qt::Key_Down);
    QTest::keyClick(data, Qt::Key_Escape);
    // The active entry is the one set before the keys, and the popup is still open.
    QCOMPARE(data->activeAction(), data->actions().at(1));
    QVERIFY(data->isVisible());
    data->close();
}

OSTREL_GUI_TEST_MAIN(TestMenuConfig)
#include "tst_menuconfig.moc"
