/*
 * End-to-end tests of the connection wizard: pages are driven by simulated presses, and the link
 * is a pseudo-terminal plant or a loopback Wi-Fi adapter, each answering with a framed reply.
 * MainWidgetDouble owns the ConnectionSettingScene and answers its signals. It runs the rate
 * search through IODeviceManager and the shared AbstractProtocolParser, then hands a result code
 * back to the scene. On the final confirmation it switches Settings to live monitoring with the
 * chosen product's parser. init starts each test from a cleared stored profile and the serial link
 * kind; cleanup closes both links and withdraws offered ports, so the next wizard begins from the
 * same state.
 */
#include "fixtures/loopbackadapter.h"
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"
#include "wizardtesthelpers.h"

#include "connection/connectionsettingbaudrateview.h"
#include "connection/connectionsettingcheckstatusview.h"
#include "connection/connectionsettingcomportlistview.h"
#include "connection/connectionsettingcomportview.h"
#include "connection/connectionsettingmodelview.h"
#include "connection/connectionsettingmoduleview.h"
#include "link/iodevicemanager.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "model/settingskeys.h"
#include "protocol/abstractprotocolparser.h"
#include "protocol/defaultprotocolparser.h"
#include "protocol/packetcheck.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

using namespace wizardtest;
using ostrel::test::LoopbackAdapter;
using ostrel::test::ScriptedPlant;

namespace {

// How often the plant's timer re-sends its reply while the link runs at the plant's rate.
constexpr int kPlantPeriodMs = 250;
// Upper bound for waits that span a whole rate search, which may try several rates before a reply
// parses.
constexpr int kWalkTimeoutMs = 30000;

// A generation-4 water-source product's reply, CRC-16 framed, as the plant sends it at 2400.
QByteArray crc16Reply(int code, int idu, int hru)
{
    // Filler gives every byte not set below a known value. The product code sits at offset 4 and
    // the indoor and heat-recovery unit counts at offsets 53 and 54. serialWalk passes code 20 and
    // IDU 8, then expects protocol type 20 and an IDU count of "8" on the model page.
    QByteArray frame(60, '\x44');
    frame[0] = 0x02;
    frame[1] = char(frame.size());
    frame[2] = 0x0B;
    frame[4] = char(code);
    frame[53] = char(idu);
    frame[54] = char(hru);
    // The check is taken over the frame as built so far and stored high byte first in the last two
    // bytes: a value of 0x1234 would put 0x12 at offset 58 and 0x34 at 59.
    const int crc = PacketCheck::calcCrc16(frame);
    frame[58] = char(crc >> 8);
    frame[59] = char(crc & 0xFF);
    return frame;
}

// Builds a 40-byte reply framed with an 8-bit check: code at offset 3, unit counts at 28 and 29,
// check byte last at 39. wifiWalk sends code 29 with IDU 16 and expects protocol type 29 and a
// stored IDU count of 16.
QByteArray crc8Reply(int code, int idu, int hru)
{
    QByteArray frame(40, '\x33');
    frame[0] = 0x02;
    frame[1] = char(frame.size());
    frame[2] = 0x64;
    frame[3] = char(code);
    frame[28] = char(idu);
    frame[29] = char(hru);
    frame[39] = char(PacketCheck::calcCrc8(frame));
    return frame;
}

// Stands in for the main widget's four calls to the wizard: the disconnect question, the protocol check
// (run for real over the link with the auto-detecting parser), the result and the confirmation, which starts
// live monitoring with the parser of the chosen product.
class MainWidgetDouble : public QObject
{
public:
    // checkTimeMs bounds one protocol check; checkFailures passes 3000 so a fixed-rate time-out
    // comes quickly. All wiring is done before any page is shown, so no request from the scene is
    // missed.
    explicit MainWidgetDouble(int checkTimeMs = 20000) : m_checkTimeMs(checkTimeMs)
    {
        scene = new ConnectionSettingScene(nullptr, Qt::Dialog);
        // The returned value is the scene's answer; keepLiveConnection sets it false and expects
        // one question and no rate tried.
        connect(scene, &ConnectionSettingScene::checkAndNoticeDisconnect, this, [this] {
            ++disconnectQuestions;
            return allowDisconnect;
        });
        connect(scene, &ConnectionSettingScene::checkedProtocol, this, &MainWidgetDouble::onCheckedProtocol);
        connect(scene, &ConnectionSettingScene::connectionDone, this, &MainWidgetDouble::onConnectionDone);
        // Closing the wizard cancels a pending time-out, so it cannot report to a hidden scene.
        connect(scene, &ConnectionSettingScene::closeDialog, this, [this] { m_timer.stop(); });
        m_timer.setSingleShot(true);
        // A check with neither a parsed reply nor an exhausted search within the check time
        // reports 1, shown as "Time out".
        connect(&m_timer, &QTimer::timeout, this, [this] { finish(1); });

        IODeviceManager *link = IODeviceManager::instance();
        // The parser is looked up on every arrival, because onCheckedProtocol and onConnectionDone
        // replace it.
        connect(link, &IODeviceManager::readyRead, this, [this, link] {
            const QByteArray bytes = link->takeReadData();
            if (AbstractProtocolParser *parser = AbstractProtocolParser::getInstance())
                parser->onParsing(bytes);
        });
    }
    ~MainWidgetDouble() override { delete scene; }

    // The home view's monitoring button: both links closed, the wizard shown.
    void showWizard()
    {
        // Both links start closed, so the check itself opens the link at each rate it tries.
        IODeviceManager::instance()->closeSerialport();
        IODeviceManager::instance()->closeWiFi();
        scene->show();
    }

    ConnectionSettingScene *scene = nullptr;
    bool allowDisconnect = true;
    int disconnectQuestions = 0;
    // Result codes handed to the scene, in order; finish appends at most one per check.
    QList<int> results;
    // Rates opened during checks, in order; for a fixed rate its emptiness decides that only the
    // first call opens the port.
    QList<int> rates;

private:
    // The parsers belong to the application, not to the double: the factory keeps the current one across
    // tests and replaces it through the event loop.
    void onCheckedProtocol()
    {
        // The link counts as offline until a reply parses; the status page lamp reads this flag,
        // and finish sets it again only for result 0.
        Settings::instance()->setCommunicationOnline(false);
        m_running = true;
        // QPointer keeps m_parser null if the application deletes this parser later.
        AbstractProtocolParser *parser = AbstractProtocolParser::instance(0, qApp);
        m_parser = parser;
        // Drops the links from an earlier check by this double, so a repeated check does not write
        // each request or report each error twice. On the first check both handles are empty and
        // nothing is removed.
        disconnect(m_parserConnections[0]);
        disconnect(m_parserConnections[1]);
        m_parserConnections[0] =
            connect(parser, &AbstractProtocolParser::txData, IODeviceManager::instance(), &IODeviceManager::writeData);
        m_parserConnections[1] = connect(
            parser, &AbstractProtocolParser::parsingError, this, [this](AbstractProtocolParser::ParsingError e) {
                // finish clears m_running, so errors arriving after the result is out are ignored.
                if (!m_running)
                    return;
                // Any error value not handled by these two branches starts nothing and leaves the
                // timer running.
                if (e == AbstractProtocolParser::E_NO_ERROR)
                    finish(0);
                else if (e >= AbstractProtocolParser::E_CRC_ERROR) // CRC, checksum or connect error
                    tryNextRate();
            });
        // Restarts the parser's rate list; without it a second check would continue where the last
        // one stopped.
        parser->resetBaudRateSearch();
        m_timer.start(m_checkTimeMs);
        tryNextRate();
    }

    // Opens the link at the next rate. A serial link whose stored rate is not -1 is fixed: the
    // first call uses that rate and later calls get -1. Otherwise the rate comes from the parser's
    // serial or Wi-Fi list, and -1 means the list is spent. In serialWalk 9600 is opened first and
    // an error report moves on to 2400, where the plant answers.
    void tryNextRate()
    {
        Settings *s = Settings::instance();
        IODeviceManager *link = IODeviceManager::instance();
        const bool wifi = s->communicationIODeviceType() == IODeviceManager::WIFI_SOCKET_IO_DEVICE;
        const bool fixed = !wifi && s->communicationBaudRate() != -1;
        int rate = wifi ? m_parser->nextWiFiAutoBaudRate() : m_parser->nextSerialAutoBaudRate();
        if (fixed)
            rate = rates.isEmpty() ? s->communicationBaudRate() : -1;
        // An exhausted automatic search reports 2, shown as "Not found". A fixed rate returns
        // without a result and leaves the timer to report 1.
        if (rate == -1) {
            // A fixed rate that gives no data keeps waiting for the time-out, as the main widget does.
            if (!fixed)
                finish(2);
            return;
        }
        rates << rate;
        // Wi-Fi opens the socket and then passes the rate. Serial sets the rate before opening the
        // port that Settings names, found by its index in the manager's port list.
        if (wifi) {
            link->openWiFi();
            link->setBaudRate(rate);
        } else {
            link->setBaudRate(rate);
            link->openSerialport(link->portNameList().indexOf(s->communicationComport()));
        }
    }

    // Reports once per check: 0 reply parsed, 1 time-out, 2 no rate left. The guard makes a late
    // timer, a late parser error or a repeated call harmless once a result is out.
    void finish(int result)
    {
        if (!m_running)
            return;
        m_running = false;
        m_timer.stop();
        if (result == 0)
            Settings::instance()->setCommunicationOnline(true);
        results << result;
        scene->onCheckedProtocolComplete(result);
    }

    // On final confirmation: close the link, install the parser ModelUtil maps the chosen family
    // and group to, set live monitoring, reopen the link. serialWalk then expects the plant's port
    // back at 2400.
    void onConnectionDone()
    {
        Settings *s = Settings::instance();
        IODeviceManager *link = IODeviceManager::instance();
        link->closeIODevice();
        const int type = ModelUtil::instance()->protocolTypeOf(s->productStr(), s->petStr());
        AbstractProtocolParser::instance(type, qApp);
        s->setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
        link->openIODevice();
    }

    int m_checkTimeMs;
    QTimer m_timer;
    bool m_running = false;
    QPointer<AbstractProtocolParser> m_parser;
    QMetaObject::Connection m_parserConnections[2];
};

// Opens the stored connection profile the wizard writes. The caller owns the object; callers wrap
// it in unique_ptr.
QSettings *newProfile()
{
    return new QSettings(QLatin1String(settings::store::Organization),
                         QLatin1String(settings::store::group::Connection));
}

// Waits until no page transition runs and the top page is exactly the given class; comparing
// meta-objects rejects subclasses. Returns false after the timeout, 10000 ms unless given.
bool waitSettledOn(ConnectionSettingScene *scene, const QMetaObject &page, int timeout = 10000)
{
    return QTest::qWaitFor([&] { return settled(scene) && scene->pageStack()->currentWidget()->metaObject() == &page; },
                           timeout);
}

// Finds the row, among children named "baseWidget", whose "name" label reads name. Returns nullptr
// when none matches, which the walk treats as failure.
QWidget *rowNamed(QWidget *page, const QString &name)
{
    const auto rows = page->findChildren<QWidget *>(QStringLiteral("baseWidget"));
    for (QWidget *row : rows) {
        if (row->findChild<QLabel *>(QStringLiteral("name"))->text() == name)
            return row;
    }
    return nullptr;
}

// serialWalk shows the final confirmation is refused with a message box while these fields are
// empty.
void fillSiteTexts(ConnectionSettingModelView *page)
{
    child<QLineEdit>(page, "lineEdit_3")->setText(QStringLiteral("Dist"));
    child<QLineEdit>(page, "lineEdit_4")->setText(QStringLiteral("Inst"));
    child<QLineEdit>(page, "lineEdit_5")->setText(QStringLiteral("Mod"));
    child<QLineEdit>(page, "lineEdit_6")->setText(QStringLiteral("Site"));
}

// From the COM port page: the plant's port from the list, then "None" on the DIP-switch page.
bool choosePortAndAutomaticRate(ConnectionSettingScene *scene, const QString &port)
{
    // Each step waits for the expected page before pressing on it, and the first page that fails
    // to settle ends the walk with false. The final press on "None" stores rate -1, so the later
    // check searches automatically.
    press(child<QWidget>(scene->pageStack()->currentWidget(), "widget_2"));
    if (!waitSettledOn(scene, ConnectionSettingComPortListView::staticMetaObject))
        return false;
    QWidget *row = rowNamed(scene->pageStack()->currentWidget(), port);
    if (!row)
        return false;
    press(row);
    if (!waitSettledOn(scene, ConnectionSettingComPortView::staticMetaObject))
        return false;
    press(child<QWidget>(scene->pageStack()->currentWidget(), "widget_3"));
    if (!waitSettledOn(scene, ConnectionSettingBaudrateView::staticMetaObject))
        return false;
    press(child<QWidget>(scene->pageStack()->currentWidget(), "widget_baudrate_none"));
    return waitSettledOn(scene, ConnectionSettingComPortView::staticMetaObject);
}

} // namespace

// Each slot builds its own double or scene. Shared state lives only in the Settings and
// IODeviceManager singletons and the stored profile, which init and cleanup reset.
class TestWizardEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serialWalk();
    void wifiWalk();
    void noSerialPort();
    void checkFailures_data();
    void checkFailures();
    void keepLiveConnection();
    void doubleNextAndResultCodes();
};

void TestWizardEndToEnd::initTestCase()
{
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
    QVERIFY(installEnglish(this));
    Settings::instance();
}

void TestWizardEndToEnd::init()
{
    // Each test starts without stored keys; serialWalk relies on this when it expects no keys
    // after a refused confirmation.
    std::unique_ptr<QSettings>(newProfile())->clear();
    Settings *s = Settings::instance();
    s->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
    s->setConnectPlace(0);
    s->setCommunicationIODeviceType(1);
    s->setCommunicationOnline(false);
    s->setStatus(QStringLiteral("OFF"));
}

void TestWizardEndToEnd::cleanup()
{
    IODeviceManager::instance()->closeIODevice();
    IODeviceManager::instance()->closeWiFi();
    ostrel::test::PtyPair::withdrawSerialPorts();
    // The link-kind page tells the manager only of changes; a fresh wizard must find the two in step.
    Settings::instance()->setCommunicationIODeviceType(1);
    IODeviceManager::instance()->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
}

void TestWizardEndToEnd::serialWalk()
{
    // The plant runs at 2400 and sends only while the pseudo-terminal is at that speed, so the
    // search must move past 9600 before anything parses.
    ScriptedPlant plant(2400);
    QVERIFY(plant.pty().isValid());
    plant.pty().offerAsSerialPort();
    const QByteArray reply = crc16Reply(20, 8, 0);
    QTimer talk;
    connect(&talk, &QTimer::timeout, &plant, [&] {
        if (plant.pty().lineSpeed() == 2400)
            plant.send(reply);
    });
    talk.start(kPlantPeriodMs);

    MainWidgetDouble main;
    ConnectionSettingScene *scene = main.scene;
    main.showWizard();
    QVERIFY(QTest::qWaitForWindowExposed(scene));
    // The title's right button is next. With the serial kind from init, it leads from the
    // link-kind page to the COM port page.
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingComPortView::staticMetaObject));
    QCOMPARE(child<QLabel>(scene->pageStack()->currentWidget(), "title")->text(),
             QStringLiteral("Serial Port Settings"));
    QVERIFY(choosePortAndAutomaticRate(scene, plant.portPath()));
    QWidget *comPort = scene->pageStack()->currentWidget();
    QCOMPARE(child<QLabel>(comPort, "label_7")->text(), plant.portPath());
    QCOMPARE(child<QLabel>(comPort, "label_4")->text(), QStringLiteral("None"));

    // Next on the COM port page starts the check. The loading overlay must show at once and be
    // gone when the status page settles.
    pressTitleButton(comPort, true);
    QVERIFY(scene->isLoadingViewVisible());
    QVERIFY(waitSettledOn(scene, ConnectionSettingCheckStatusView::staticMetaObject, kWalkTimeoutMs));
    QVERIFY(!scene->isLoadingViewVisible());
    QCOMPARE(main.rates, (QList<int>{9600, 2400}));
    QWidget *status = scene->pageStack()->currentWidget();
    QCOMPARE(child<QLabel>(status, "title")->text(), QStringLiteral("Communication status"));
    QCOMPARE(child<QLabel>(status, "label")->text(), QStringLiteral("Serial Port"));
    QCOMPARE(child<QLabel>(status, "label_2")->text(), plant.portPath());
    QVERIFY(child<QWidget>(status, "widget_5")->styleSheet().contains(QLatin1String("icon_led_g.png")));

    pressTitleButton(status, true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingModelView::staticMetaObject));
    auto *model = currentPage<ConnectionSettingModelView>(scene);
    // Leaf 20 is the product code the plant sent; its parent and grandparent give the expected
    // group and family names.
    const ModelTreeNode *leaf = ModelUtil::instance()->currentModelTree()->findLeafById(20);
    QCOMPARE(child<QLabel>(model, "label_3")->text(), leaf->parent()->parent()->name());
    QCOMPARE(child<QLabel>(model, "label_5")->text(), leaf->parent()->name());
    QCOMPARE(model->iduCountText(), QStringLiteral("8"));

    // Site texts missing: refused, nothing stored.
    {
        MessageBoxCatcher boxes;
        pressTitleButton(model, true);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Please enter all site information.")});
    }
    QCOMPARE(Settings::instance()->monitoringType(), settings::monitoring::E_MONITORING_HOME);
    QVERIFY(std::unique_ptr<QSettings>(newProfile())->allKeys().isEmpty());

    fillSiteTexts(model);
    pressTitleButton(model, true);
    // A complete confirmation hides the wizard and stores the profile; dipSwitch -1 is the "None"
    // chosen earlier.
    QVERIFY(!scene->isVisible());
    QCOMPARE(Settings::instance()->monitoringType(), settings::monitoring::E_MONITORING_LIVE);
    QCOMPARE(Settings::instance()->protocolType(), 20);
    QVERIFY(AbstractProtocolParser::getInstance());
    std::unique_ptr<QSettings> profile(newProfile());
    QCOMPARE(profile->value("comport").toString(), plant.portPath());
    QCOMPARE(profile->value("dipSwitch").toInt(), -1);
    QCOMPARE(profile->value("iducount").toInt(), 8);
    QCOMPARE(profile->value("oduProductGroup").toString(), leaf->parent()->parent()->name());
    QCOMPARE(profile->value("sitename").toString(), QStringLiteral("Site"));
    // Monitoring reopened the plant's port.
    QTRY_COMPARE(plant.pty().lineSpeed(), 2400);
}

void TestWizardEndToEnd::wifiWalk()
{
    // The adapter acts as the Wi-Fi module and answers only at 9600, so the search must pass 2400
    // first.
    LoopbackAdapter adapter;
    QVERIFY(adapter.isListening());
    adapter.setPlantBaudRate(9600);
    adapter.useAsWifiAdapter();
    const QByteArray reply = crc8Reply(29, 16, 0);
    QTimer talk;
    connect(&talk, &QTimer::timeout, &adapter, [&] {
        if (adapter.adapterBaudRate() == 9600)
            adapter.sendToClients(reply);
    });
    talk.start(kPlantPeriodMs);

    MainWidgetDouble main;
    ConnectionSettingScene *scene = main.scene;
    main.showWizard();
    QWidget *module = scene->pageStack()->currentWidget();
    press(child<QWidget>(module, "widget_wifi_socket"));
    // Choosing the Wi-Fi row sets the manager's link kind to 3 at once, before next is pressed.
    QCOMPARE(int(IODeviceManager::instance()->ioDeviceType()), 3);
    pressTitleButton(module, true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingCheckStatusView::staticMetaObject, kWalkTimeoutMs));
    // For Wi-Fi, next goes straight to the check, so the status page is second on the stack with
    // no COM port page before it.
    QCOMPARE(scene->pageStack()->currentIndex(), 1);
    QCOMPARE(main.rates, (QList<int>{2400, 9600}));
    QWidget *status = scene->pageStack()->currentWidget();
    QCOMPARE(child<QLabel>(status, "label")->text(), QStringLiteral("Wi-Fi"));
    QVERIFY(child<QWidget>(status, "widget_5")->styleSheet().contains(QLatin1String("icon_led_g.png")));

    pressTitleButton(status, true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingModelView::staticMetaObject));
    QCOMPARE(scene->pageStack()->currentIndex(), 2);
    auto *model = currentPage<ConnectionSettingModelView>(scene);
    fillSiteTexts(model);
    pressTitleButton(model, true);
    QCOMPARE(Settings::instance()->monitoringType(), settings::monitoring::E_MONITORING_LIVE);
    QCOMPARE(Settings::instance()->protocolType(), 29);
    QCOMPARE(std::unique_ptr<QSettings>(newProfile())->value("iducount").toInt(), 16);
    QTRY_VERIFY(adapter.clientCount() > 0);
}

void TestWizardEndToEnd::noSerialPort()
{
    // Leave out the machine's own ports and any offered path, so the list is really empty.
    qputenv("OSTREL_HIDE_SYSTEM_SERIAL_PORTS", "1");
    // Clearing any offered path keeps a value left by another test from filling the list. The
    // scope guard restores the hiding flag even when a check fails.
    qunsetenv("OSTREL_EXTRA_SERIAL_PORTS");
    const auto restore = qScopeGuard([] { qunsetenv("OSTREL_HIDE_SYSTEM_SERIAL_PORTS"); });
    QVERIFY(IODeviceManager::instance()->portNameList().isEmpty());
    MainWidgetDouble main;
    main.showWizard();
    MessageBoxCatcher boxes;
    pressTitleButton(main.scene->pageStack()->currentWidget(), true);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The serial port device could not be found.")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Ostrel")});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    // The warning keeps the wizard on the link-kind page: nothing is pushed and no disconnect
    // question is asked.
    QCOMPARE(main.scene->pageStack()->count(), 1);
    QCOMPARE(main.disconnectQuestions, 0);
}

void TestWizardEndToEnd::checkFailures_data()
{
    // Columns: stored DIP-switch rate (-1 for automatic), plant rate, expected result code and box
    // title, and the check time given to the double.
    QTest::addColumn<int>("dipSwitch");
    QTest::addColumn<int>("plantRate");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("checkTimeMs");

    // A fixed rate that the plant does not answer waits for the check time; the search gives up by itself.
    QTest::newRow("time-out at a fixed rate") << 9600 << 2400 << 1 << QStringLiteral("Time out") << 3000;
    QTest::newRow("not found at any rate") << -1 << 4800 << 2 << QStringLiteral("Not found") << 20000;
}

void TestWizardEndToEnd::checkFailures()
{
    QFETCH(int, dipSwitch);
    QFETCH(int, plantRate);
    QFETCH(int, result);
    QFETCH(QString, title);
    QFETCH(int, checkTimeMs);

    // Stored before the wizard opens, so the COM port page reads it on entry and fixes the rate or
    // leaves it automatic.
    std::unique_ptr<QSettings>(newProfile())->setValue("dipSwitch", dipSwitch);
    ScriptedPlant plant(plantRate);
    QVERIFY(plant.pty().isValid());
    plant.pty().offerAsSerialPort();
    // The plant is silent at every rate the check may try.

    MainWidgetDouble main(checkTimeMs);
    ConnectionSettingScene *scene = main.scene;
    main.showWizard();
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingComPortView::staticMetaObject));
    // Setting the port directly skips the list page; tryNextRate looks this name up in the
    // manager's list.
    Settings::instance()->setCommunicationComport(plant.portPath());

    MessageBoxCatcher boxes;
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    // The box appears only when the check ends: after checkTimeMs for a time-out, or after the
    // whole rate list for "Not found".
    QTRY_COMPARE_WITH_TIMEOUT(boxes.titles.size(), 1, kWalkTimeoutMs);
    QCOMPARE(main.results, QList<int>{result});
    QCOMPARE(boxes.titles.first(), title);
    QVERIFY(boxes.texts.first().startsWith(QStringLiteral("※ Failed to communicate with Ostrel module")));
    QVERIFY(boxes.texts.first().contains(QStringLiteral("DIP switch setting")));
    QCOMPARE(boxes.icons.first(), QMessageBox::NoIcon);
    QTRY_VERIFY(!scene->isLoadingViewVisible());
    // The technician stays on the page that started the check.
    QVERIFY(settled(scene));
    QVERIFY(currentPage<ConnectionSettingComPortView>(scene));
}

void TestWizardEndToEnd::keepLiveConnection()
{
    MainWidgetDouble main;
    main.allowDisconnect = false;
    main.showWizard();
    // With the kind set to Wi-Fi, next asks the disconnect question. Refusing it must leave the
    // overlay hidden and open no link.
    Settings::instance()->setCommunicationIODeviceType(3);
    pressTitleButton(main.scene->pageStack()->currentWidget(), true);
    QCOMPARE(main.disconnectQuestions, 1);
    QVERIFY(!main.scene->isLoadingViewVisible());
    QVERIFY(main.rates.isEmpty());
}

void TestWizardEndToEnd::doubleNextAndResultCodes()
{
    // An offered path keeps the port list non-empty so next can leave the link-kind page; no
    // device is needed behind it.
    qputenv("OSTREL_EXTRA_SERIAL_PORTS", "/dev/w6-none");
    ConnectionSettingScene scene(nullptr, Qt::Dialog);
    scene.show();
    QWidget *module = scene.pageStack()->currentWidget();
    // Both presses land before the first transition ends. The stack briefly holds three pages,
    // then settles to two with the COM port page on top.
    pressTitleButton(module, true);
    pressTitleButton(module, true);
    QCOMPARE(scene.pageStack()->count(), 3);
    QVERIFY(waitSettledOn(&scene, ConnectionSettingComPortView::staticMetaObject));
    QCOMPARE(scene.pageStack()->count(), 2);

    // A Wi-Fi result on the serial page reads the Wi-Fi text; unknown codes get their own box.
    MessageBoxCatcher boxes;
    // The scene picks the failure text by the link kind in Settings, not by the page shown.
    Settings::instance()->setCommunicationIODeviceType(3);
    // Code 1 gets its own title; code 7 matches no known result and gets the generic box.
    scene.onCheckedProtocolComplete(1);
    scene.onCheckedProtocolComplete(7);
    QCOMPARE(boxes.titles, (QStringList{QStringLiteral("Time out"), QStringLiteral("Ostrel")}));
    QVERIFY(boxes.texts.at(0).contains(QStringLiteral("Denvia_Kestra_XXX")));
    QCOMPARE(boxes.texts.at(1), QStringLiteral("Unknown error"));

    // A close from the window frame drops the link and tells the main widget; hiding goes back to page 0.
    QSignalSpy closed(&scene, &ConnectionSettingScene::closeDialog);
    QCloseEvent frameClose;
    QSpontaneKeyEvent::setSpontaneous(&frameClose);
    qApp->notify(&scene, &frameClose); // sendEvent would clear the spontaneous flag
    QCOMPARE(closed.count(), 1);
    // Hiding after the close must unwind the stack to the first page without any back press.
    scene.hide();
    QTRY_VERIFY_WITH_TIMEOUT(scene.pageStack()->count() == 1 && settled(&scene), 5000);
    QVERIFY(currentPage<ConnectionSettingModuleView>(&scene));
    qunsetenv("OSTREL_EXTRA_SERIAL_PORTS");
}

OSTREL_GUI_TEST_MAIN(TestWizardEndToEnd)
#include "tst_wizard_e2e.moc"
