// The hooks through which the core reaches the views, as the main widget installs them at start-up.
#include "fixtures/testenv.h"
#include "modalboxanswerer.h"

#include "app/mainwindow.h"
#include "app/menuconfig.h"
#include "app/ostrel.h"
#include "app/unitconversionview.h"
#include "control/oducontrolview.h"
#include "link/iodevicemanager.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "monitoring/debuggingviewer.h"
#include "protocol/abstractprotocolparser.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>

using MenuMember = QAction *MenuConfig::*;

namespace {

void settle()
{
    // The menus follow Settings through queued connections.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The commands a parser can mark as supported, by the name the test reports them under.
const QList<QPair<const char *, MenuMember>> &markableCommands()
{
    static const QList<QPair<const char *, MenuMember>> commands = {
        {"SaveBlackBox", &MenuConfig::saveBlackBoxAction},
        {"ReleaseItrReport", &MenuConfig::releaseItrReportAction},
        {"TurnOnTimeInfo", &MenuConfig::turnOnTimeInfoAction},
        {"NoiseInfo", &MenuConfig::noiseInfoAction},
        {"AutoTestRun", &MenuConfig::autoTestRunAction},
        {"TestRunInfo", &MenuConfig::testRunInfoAction},
        {"EmergencyInfo", &MenuConfig::emergencyInfoAction},
        {"SerialNumberInfo", &MenuConfig::serialNumberInfoAction},
        {"SystemConfiguration", &MenuConfig::systemConfigurationAction},
        {"OduControl", &MenuConfig::oduControlAction},
        {"IduEevControl", &MenuConfig::iduEevControlAction},
        {"DoasInfo", &MenuConfig::doasInfoAction},
        {"DoasControl", &MenuConfig::doasControlAction},
        {"EcuInfo", &MenuConfig::ecuInfoAction},
        {"MiscInfo", &MenuConfig::miscInfoAction},
        {"FaultDiagnosis", &MenuConfig::faultDiagnosisAction},
        {"AutoDefrostControl", &MenuConfig::autoDefrostControlAction},
        {"SingleControl", &MenuConfig::singleControlAction},
    };
    return commands;
}

QStringList commandsWhere(bool (*test)(const QAction *))
{
    MenuConfig *menus = MenuConfig::instance();
    QStringList names;
    for (const auto &command : markableCommands()) {
        if (test(menus->*command.second))
            names << QLatin1String(command.first);
    }
    return names;
}

QStringList enabledCommands()
{
    return commandsWhere([](const QAction *a) { return a->isEnabled(); });
}

QStringList markedCommands()
{
    return commandsWhere([](const QAction *a) { return a->data().toBool(); });
}

} // namespace

class TestShellHooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void parserMarksEnableTheMenus_data();
    void parserMarksEnableTheMenus();
    void parserRowsReachTheOduControlView();
    void unitCommandOpensTheDialog();
    void writtenFramesReachTheDebuggingViewer();

private:
    void startGeneration5Live(int connectPlace);

    MainWindow *mWindow = nullptr;
    Ostrel *mOstrel = nullptr;
    ostrel::test::ModalBoxAnswerer *mBoxes = nullptr;
};

void TestShellHooks::initTestCase()
{
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("FristRun")).setValue(QStringLiteral("firstRun"), false);
    mWindow = new MainWindow;
    mOstrel = qobject_cast<Ostrel *>(mWindow->centralWidget());
    QVERIFY(mOstrel);
    QVERIFY(MenuConfig::instance());
    mBoxes = new ostrel::test::ModalBoxAnswerer(this);
}

void TestShellHooks::init()
{
    Settings *settings = Settings::instance();
    settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    settings->setCommunicationComport(QStringLiteral("/dev/ostrel-no-such-port"));
    settings->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
    settings->setConnectPlace(0);
    settle();
    // Home clears the marks only of actions that sit in a menu; start every case from none.
    for (const auto &command : markableCommands())
        (MenuConfig::instance()->*command.second)->setData(QVariant());
}

void TestShellHooks::cleanupTestCase()
{
    delete mWindow;
}

// Chooses a generation-5 product of the catalogue and goes live, so the factory creates its parser.
void TestShellHooks::startGeneration5Live(int connectPlace)
{
    ModelUtil *models = ModelUtil::instance();
    QString family, group;
    for (const QString &f : models->familyNames()) {
        for (const QString &g : models->productGroupNames(f)) {
            if (models->protocolTypeOf(f, g) == 130) {
                family = f;
                group = g;
                break;
            }
        }
        if (!family.isEmpty())
            break;
    }
    QVERIFY2(!family.isEmpty(), "the catalogue has no generation-5 product");

    Settings *settings = Settings::instance();
    settings->setProductStr(family);
    settings->setPetStr(group);
    settings->setConnectPlace(connectPlace);
    settings->setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
    QVERIFY(mOstrel->protocolParser());
    QCOMPARE(QString::fromLatin1(mOstrel->protocolParser()->metaObject()->className()),
             QStringLiteral("Avex5ProtocolParser"));
}

void TestShellHooks::parserMarksEnableTheMenus_data()
{
    QTest::addColumn<int>("connectPlace");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("enabled");

    // Emergency, noise, ODU and IDU EEV control sit only in the development menu, which the delivered build
    // does not have: marked, but in no menu to enable.
    QTest::newRow("outdoor side") << 0 << QStringList{"SaveBlackBox",  "ReleaseItrReport", "TurnOnTimeInfo",
                                                      "NoiseInfo",     "AutoTestRun",      "TestRunInfo",
                                                      "EmergencyInfo", "SerialNumberInfo", "SystemConfiguration",
                                                      "OduControl",    "IduEevControl"}
                                  << QStringList{"SaveBlackBox",       "ReleaseItrReport", "TurnOnTimeInfo",
                                                 "AutoTestRun",        "TestRunInfo",      "SerialNumberInfo",
                                                 "SystemConfiguration"};
    // At an indoor unit the parser marks nothing.
    QTest::newRow("indoor side") << 1 << QStringList() << QStringList();
}

void TestShellHooks::parserMarksEnableTheMenus()
{
    QFETCH(int, connectPlace);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, enabled);

    startGeneration5Live(connectPlace);
    Settings *settings = Settings::instance();
    QCOMPARE(markedCommands(), marked);

    // One good cycle is not enough to trust the plant.
    settings->setValidateCount(1);
    settle();
    QCOMPARE(enabledCommands(), QStringList());

    settings->setValidateCount(2);
    settle();
    QCOMPARE(enabledCommands(), enabled);

    // Home turns them off again, so the next product starts from none.
    settings->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
    settle();
    QCOMPARE(enabledCommands(), QStringList());
}

void TestShellHooks::parserRowsReachTheOduControlView()
{
    startGeneration5Live(0);
    const QStringList rows = ODUControlView::instance()->shownRows();
    // Ten control rows, fifteen valves, two automatic rows, in list order.
    QCOMPARE(rows.size(), 27);
    QCOMPARE(rows.first(), QStringLiteral("INV1"));
    QCOMPARE(rows.at(10), QStringLiteral("Active oil1"));
    QCOMPARE(rows.last(), QStringLiteral("FAN"));
}

void TestShellHooks::unitCommandOpensTheDialog()
{
    Settings *settings = Settings::instance();
    settings->setPressureUnit(settings::unit::kPa);

    // The dialog runs in a local loop of its own; a timer answers it from inside that loop.
    bool shown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<unitConversionView *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            poll.stop();
            shown = true;
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonPressureUnitPsi"))->click();
            dialog->accept();
            return;
        }
    });
    poll.start(10);

    MenuConfig::instance()->unitConversionAction->trigger();
    QTRY_VERIFY(shown);
    QTRY_COMPARE(int(settings->pressureUnit()), int(settings::unit::psi));
    settings->setPressureUnit(settings::unit::kPa);
}

void TestShellHooks::writtenFramesReachTheDebuggingViewer()
{
    const QByteArray frame = QByteArray::fromHex("02080b0055000000");
    IODeviceManager::instance()->writeData(frame);
    QCOMPARE(DebuggingViewer::instance()->lastTxData(), frame);
}

OSTREL_GUI_TEST_MAIN(TestShellHooks)
#include "tst_shellhooks.moc"
