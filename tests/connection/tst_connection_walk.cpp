// The technician's walk through the real main window: from the home view's monitoring button through the
// connection wizard to live monitoring, with the main widget running the protocol check and the parser
// lifecycle itself, over a pseudo-terminal and over a loopback Wi-Fi adapter.

#include "fixtures/avex5plant.h"
#include "fixtures/loopbackadapter.h"
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"
#include "wizardtesthelpers.h"

#include "app/homeview.h"
#include "app/mainwindow.h"
#include "app/ostrel.h"
#include "connection/connectionsettingbaudrateview.h"
#include "connection/connectionsettingcheckstatusview.h"
#include "connection/connectionsettingcomportlistview.h"
#include "connection/connectionsettingcomportview.h"
#include "connection/connectionsettingmodelview.h"
#include "connection/connectionsettingmoduleview.h"
#include "connection/connectionsettingoduview.h"
#include "link/iodevicemanager.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "model/settingskeys.h"
#include "protocol/packetcheck.h"
#include "protocol/vrf/avex5protocolparser.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

using namespace wizardtest;
using ostrel::test::Avex5Plant;
using ostrel::test::LoopbackAdapter;
using ostrel::test::ScriptedPlant;

namespace {

constexpr int kPlantPeriodMs = 250;
// The check alone may take its full 20 s before it gives up a rate; the walk waits longer than that.
constexpr int kWalkTimeoutMs = 30000;
constexpr int kLiveTimeoutMs = 20000;

// A product reply in the CRC-16 layout: product code at byte 4, indoor-unit count at byte 53.
QByteArray crc16Reply(int code, int idu, int hru)
{
    QByteArray frame(60, '\x44');
    frame[0] = 0x02;
    frame[1] = char(frame.size());
    frame[2] = 0x0B;
    frame[4] = char(code);
    frame[53] = char(idu);
    frame[54] = char(hru);
    const int crc = PacketCheck::calcCrc16(frame);
    frame[58] = char(crc >> 8);
    frame[59] = char(crc & 0xFF);
    return frame;
}

QSettings *newProfile()
{
    return new QSettings(QLatin1String(settings::store::Organization),
                         QLatin1String(settings::store::group::Connection));
}

bool waitSettledOn(ConnectionSettingScene *scene, const QMetaObject &page, int timeout = 10000)
{
    return QTest::qWaitFor([&] { return settled(scene) && scene->pageStack()->currentWidget()->metaObject() == &page; },
                           timeout);
}

QWidget *rowNamed(QWidget *page, const QString &name)
{
    const auto rows = page->findChildren<QWidget *>(QStringLiteral("baseWidget"));
    for (QWidget *row : rows) {
        if (row->findChild<QLabel *>(QStringLiteral("name"))->text() == name)
            return row;
    }
    return nullptr;
}

// From the serial port page: the plant's port from the list, then "None" (automatic) on the DIP-switch page.
bool choosePortAndAutomaticRate(ConnectionSettingScene *scene, const QString &port)
{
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

QString shown(int item, int unit)
{
    const PropertyDbItem *stored = PropertyDbHelper::instance()->item(MonitoringItemNames::instance()->key(item), unit);
    return stored ? stored->data() : QString();
}

// Answers the message box that the next call opens modally: a zero-delay timer runs inside the box's own event
// loop, finds the active modal widget and presses OK. Returns the box's text through *text.
void answerNextModalBox(QString *text, int triesLeft = 50)
{
    QTimer::singleShot(0, qApp, [text, triesLeft] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // The wizard itself is modal on a desktop; the box may not be up yet.
            if (triesLeft > 0)
                answerNextModalBox(text, triesLeft - 1);
            return;
        }
        *text = box->text();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(QMessageBox::Ok);
    });
}

} // namespace

class TestConnectionWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void serialWalk();
    void generation5LiveMonitoring();
    void wifiWalk();

private:
    // Home view → "Data monitoring": the wizard opens on its first page.
    ConnectionSettingScene *openWizardFromHome();
    // Status page → model page; returns the model page.
    ConnectionSettingModelView *acceptStatus(ConnectionSettingScene *scene);
    // Fills the site texts and confirms; the wizard closes and monitoring starts.
    void confirm(ConnectionSettingScene *scene);
    void checkStatusPage(ConnectionSettingScene *scene, const QString &kind, const QString &port);
    void checkProfile(const QString &comport, int protocolType);

    MainWindow *mWindow = nullptr;
    Ostrel *mOstrel = nullptr;
    SlidingStackedWidget *mMainStack = nullptr;
    MessageBoxCatcher *mBoxes = nullptr;
};

void TestConnectionWalk::initTestCase()
{
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
    // No terms on the way: this is not the first run.
    QSettings(QLatin1String(settings::store::Organization), QLatin1String(settings::store::group::FirstRun))
        .setValue(QLatin1String(settings::store::key::FirstRun), false);
    mWindow = new MainWindow;
    mOstrel = qobject_cast<Ostrel *>(mWindow->centralWidget());
    QVERIFY(mOstrel);
    mMainStack = mOstrel->findChild<SlidingStackedWidget *>(QStringLiteral("main_stack_"));
    QVERIFY(mMainStack);
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
    // Any box the walk opens is answered and recorded; a walk that opens none checks the list stays empty.
    mBoxes = new MessageBoxCatcher;
    mBoxes->setParent(this);
}

void TestConnectionWalk::init()
{
    std::unique_ptr<QSettings>(newProfile())->clear();
    Settings *s = Settings::instance();
    s->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
    s->setCommunicationOnline(false);
    s->setOdu(0);
    mBoxes->titles.clear();
    mBoxes->texts.clear();
    QTRY_COMPARE(mMainStack->currentIndex(), 0);
}

void TestConnectionWalk::cleanup()
{
    // Back home: the main widget closes the link and goes back to the auto-detecting parser.
    Settings::instance()->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
    if (auto *wizard = mOstrel->findChild<ConnectionSettingScene *>())
        wizard->hide();
    IODeviceManager::instance()->closeIODevice();
    IODeviceManager::instance()->closeWiFi();
    ostrel::test::PtyPair::withdrawSerialPorts();
    // The link-kind page tells the manager only of changes; the next wizard must find the two in step.
    Settings::instance()->setCommunicationIODeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    IODeviceManager::instance()->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
}

void TestConnectionWalk::cleanupTestCase()
{
    delete mWindow;
    mWindow = nullptr;
}

ConnectionSettingScene *TestConnectionWalk::openWizardFromHome()
{
    auto *button = HomeView::instance()->findChild<QPushButton *>(QStringLiteral("btn_monitoring"));
    if (!button) {
        qWarning("no monitoring button on the home view");
        return nullptr;
    }
    // The button is a picture; its caption is the label under it.
    auto *caption = HomeView::instance()->findChild<QLabel *>(QStringLiteral("label"));
    if (!caption || caption->text() != QLatin1String("Data monitoring")) {
        qWarning("no \"Data monitoring\" caption on the home view");
        return nullptr;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    auto *scene = mOstrel->findChild<ConnectionSettingScene *>();
    if (!scene || !QTest::qWaitForWindowExposed(scene)) {
        qWarning("the wizard did not open");
        return nullptr;
    }
    return currentPage<ConnectionSettingModuleView>(scene) ? scene : nullptr;
}

void TestConnectionWalk::checkStatusPage(ConnectionSettingScene *scene, const QString &kind, const QString &port)
{
    QWidget *status = scene->pageStack()->currentWidget();
    QCOMPARE(child<QLabel>(status, "title")->text(), QStringLiteral("Communication status"));
    QCOMPARE(child<QLabel>(status, "label")->text(), kind);
    if (!port.isNull())
        QCOMPARE(child<QLabel>(status, "label_2")->text(), port);
    QVERIFY(child<QWidget>(status, "widget_5")->styleSheet().contains(QLatin1String("icon_led_g.png")));
}

ConnectionSettingModelView *TestConnectionWalk::acceptStatus(ConnectionSettingScene *scene)
{
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    if (!waitSettledOn(scene, ConnectionSettingModelView::staticMetaObject))
        return nullptr;
    return currentPage<ConnectionSettingModelView>(scene);
}

void TestConnectionWalk::confirm(ConnectionSettingScene *scene)
{
    auto *model = currentPage<ConnectionSettingModelView>(scene);
    QVERIFY(model);
    child<QLineEdit>(model, "lineEdit_3")->setText(QStringLiteral("Dist"));
    child<QLineEdit>(model, "lineEdit_4")->setText(QStringLiteral("Inst"));
    child<QLineEdit>(model, "lineEdit_5")->setText(QStringLiteral("Mod"));
    child<QLineEdit>(model, "lineEdit_6")->setText(QStringLiteral("Site"));
    pressTitleButton(model, true);
    QTRY_VERIFY(!scene->isVisible());
}

void TestConnectionWalk::checkProfile(const QString &comport, int protocolType)
{
    namespace key = settings::store::key;
    std::unique_ptr<QSettings> profile(newProfile());
    // The Wi-Fi adapter's address and port share the group; the wizard's eleven keys must all be there.
    const QStringList keys = profile->allKeys();
    for (const char *name :
         {key::Comport, key::OduCount, key::IduCount, key::HruCount, key::Distributor, key::Installer, key::Model,
          key::SiteName, key::OduProductGroup, key::OduModelName, key::DipSwitch})
        QVERIFY2(keys.contains(QLatin1String(name)), name);
    const ModelTreeNode *leaf = ModelUtil::instance()->currentModelTree()->findLeafById(protocolType);
    QVERIFY(leaf);
    QCOMPARE(profile->value(key::Comport).toString(), comport);
    QCOMPARE(profile->value(key::DipSwitch).toInt(), -1);
    QCOMPARE(profile->value(key::OduProductGroup).toString(), leaf->parent()->parent()->name());
    QCOMPARE(profile->value(key::OduModelName).toString(), leaf->parent()->name());
    QCOMPARE(profile->value(key::Distributor).toString(), QStringLiteral("Dist"));
    QCOMPARE(profile->value(key::SiteName).toString(), QStringLiteral("Site"));
}

void TestConnectionWalk::serialWalk()
{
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
    QSignalSpy results(mOstrel, &Ostrel::protocolCheckFinished);

    ConnectionSettingScene *scene = openWizardFromHome();
    QVERIFY(scene);
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingComPortView::staticMetaObject));
    QVERIFY(choosePortAndAutomaticRate(scene, plant.portPath()));
    QCOMPARE(Settings::instance()->communicationBaudRate(), -1);

    // The main widget searches 9600 first; the plant is silent there, so the check moves on to 2400.
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingCheckStatusView::staticMetaObject, kWalkTimeoutMs));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().first().toInt(), int(Ostrel::CheckFound));
    checkStatusPage(scene, QStringLiteral("Serial Port"), plant.portPath());
    QPointer<AbstractProtocolParser> checkParser = mOstrel->protocolParser();
    QVERIFY(checkParser);

    ConnectionSettingModelView *model = acceptStatus(scene);
    QVERIFY(model);
    const ModelTreeNode *leaf = ModelUtil::instance()->currentModelTree()->findLeafById(20);
    QCOMPARE(child<QLabel>(model, "label_3")->text(), leaf->parent()->parent()->name());
    QCOMPARE(child<QLabel>(model, "label_5")->text(), leaf->parent()->name());
    QCOMPARE(model->iduCountText(), QStringLiteral("8"));

    // Site texts missing: the box says so, the wizard stays and nothing is stored.
    for (const char *name : {"lineEdit_3", "lineEdit_4", "lineEdit_5", "lineEdit_6"})
        child<QLineEdit>(model, name)->clear();
    QString refusal;
    answerNextModalBox(&refusal);
    pressTitleButton(model, true);
    QCOMPARE(refusal, QStringLiteral("Please enter all site information."));
    QVERIFY(scene->isVisible());
    QCOMPARE(int(Settings::instance()->monitoringType()), 0);
    QVERIFY(std::unique_ptr<QSettings>(newProfile())->allKeys().isEmpty());
    mBoxes->texts.clear();

    // The line speed as the port comes up (closing the port gives the terminal its old settings back).
    QList<int> reopenedAt;
    connect(IODeviceManager::instance(), &IODeviceManager::connectedToIOPort, &plant,
            [&] { reopenedAt << plant.pty().lineSpeed(); });
    confirm(scene);
    Settings *s = Settings::instance();
    QCOMPARE(int(s->monitoringType()), 1);
    checkProfile(plant.portPath(), 20);
    QCOMPARE(std::unique_ptr<QSettings>(newProfile())->value(settings::store::key::IduCount).toInt(), 8);

    // The main widget replaced the check's parser with the product's (the factory serves a family that is not
    // built in with the auto-detecting class) and reopened the plant's port at the rate the check found.
    QCOMPARE(s->protocolType(), 20);
    QVERIFY(mOstrel->protocolParser());
    QTRY_VERIFY(!checkParser);
    QTRY_COMPARE(mMainStack->currentIndex(), 1);
    QTRY_COMPARE(reopenedAt, QList<int>{2400});
    QVERIFY(mBoxes->texts.isEmpty());
}

void TestConnectionWalk::generation5LiveMonitoring()
{
    // Two outdoor and twelve indoor units at 9600 on the outdoor side. The plant announces itself when the
    // port is opened (the product reply the check recognises) and repeats that until it is asked; the same
    // frame, entry 11 in the generation-5 protocol, is what opens the monitoring exchange. From the first
    // request on it answers as the generation-5 outdoor unit does.
    Avex5Plant model;
    ScriptedPlant plant(9600);
    QVERIFY(plant.pty().isValid());
    plant.pty().offerAsSerialPort();
    plant.setResponder([&plant, &model](const QByteArray &pending) {
        int used = 0;
        const QByteArray reply = model.respond(pending, &used);
        plant.consume(used);
        return reply;
    });
    const QByteArray announcement = crc16Reply(130, model.config().iduCount, 0);
    QTimer announce;
    announce.setInterval(1000);
    connect(&announce, &QTimer::timeout, &plant, [&] {
        if (model.requestedEntries().isEmpty() && plant.pty().lineSpeed() == 9600)
            plant.send(announcement);
        else
            announce.stop();
    });
    // The plant hears the port open as the link reports it; it stays quiet while the port is closed.
    connect(Settings::instance(), &Settings::statusChanged, &plant, [&](const QString &status) {
        if (status == QLatin1String("ON") && model.requestedEntries().isEmpty()) {
            plant.send(announcement);
            announce.start();
        } else if (status == QLatin1String("OFF")) {
            announce.stop();
        }
    });
    QSignalSpy results(mOstrel, &Ostrel::protocolCheckFinished);

    ConnectionSettingScene *scene = openWizardFromHome();
    QVERIFY(scene);
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingComPortView::staticMetaObject));
    QVERIFY(choosePortAndAutomaticRate(scene, plant.portPath()));
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingCheckStatusView::staticMetaObject, kWalkTimeoutMs));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().first().toInt(), int(Ostrel::CheckFound));
    checkStatusPage(scene, QStringLiteral("Serial Port"), plant.portPath());
    // The check asked nothing of the plant.
    QVERIFY(model.requestedEntries().isEmpty());

    // The recognised product is the generation-5 one; the technician sets two outdoor units.
    ConnectionSettingModelView *modelPage = acceptStatus(scene);
    QVERIFY(modelPage);
    const ModelTreeNode *leaf = ModelUtil::instance()->currentModelTree()->findLeafById(130);
    QVERIFY(leaf);
    QCOMPARE(child<QLabel>(modelPage, "label_3")->text(), leaf->parent()->parent()->name());
    QCOMPARE(child<QLabel>(modelPage, "label_5")->text(), leaf->parent()->name());
    QCOMPARE(modelPage->iduCountText(), QString::number(model.config().iduCount));
    press(child<QWidget>(modelPage, "widget_4"));
    QVERIFY(waitSettledOn(scene, ConnectionSettingODUView::staticMetaObject));
    press(child<QWidget>(scene->pageStack()->currentWidget(), "widget_3"));
    QVERIFY(waitSettledOn(scene, ConnectionSettingModelView::staticMetaObject));
    QCOMPARE(Settings::instance()->odu(), model.config().oduCount - 1);

    confirm(scene);
    Settings *s = Settings::instance();
    QCOMPARE(int(s->monitoringType()), 1);
    checkProfile(plant.portPath(), 130);
    QCOMPARE(std::unique_ptr<QSettings>(newProfile())->value(settings::store::key::OduCount).toInt(), 1);

    auto *parser = qobject_cast<Avex5ProtocolParser *>(mOstrel->protocolParser());
    QVERIFY(parser);

    // Two complete monitoring cycles reach the stores.
    QTRY_COMPARE_WITH_TIMEOUT(s->validateCount(), 2, kLiveTimeoutMs);
    QCOMPARE(s->status(), QStringLiteral("OK"));
    QCOMPARE(plant.pty().lineSpeed(), 9600);
    const QList<int> asked = model.requestedEntries();
    QVERIFY(asked.size() >= 5);
    QCOMPARE(asked.mid(0, 4), (QList<int>{11, 11, 10, 12}));
    for (int odu = 0; odu < model.config().oduCount; ++odu) {
        QCOMPARE(shown(MonitoringItemNames::inv1_target, odu), QString::number(Avex5Plant::inv1Target(odu)));
        QCOMPARE(shown(MonitoringItemNames::main_eev, odu), QString::number(Avex5Plant::mainEev(odu)));
    }
    QCOMPARE(shown(MonitoringItemNames::idu_capacity, 1), QString::number(Avex5Plant::iduCapacity(1)));
    // The product page named the A sub model; its parser object stays the one the main widget made.
    QCOMPARE(s->protocolType(), 1001);
    QCOMPARE(mOstrel->protocolParser(), parser);
    QTRY_COMPARE(mMainStack->currentIndex(), 1);
    QVERIFY(mBoxes->texts.isEmpty());
}

void TestConnectionWalk::wifiWalk()
{
    LoopbackAdapter adapter;
    QVERIFY(adapter.isListening());
    adapter.setPlantBaudRate(2400);
    adapter.useAsWifiAdapter();
    const QByteArray reply = crc16Reply(20, 8, 0);
    QTimer talk;
    connect(&talk, &QTimer::timeout, &adapter, [&] {
        if (adapter.adapterBaudRate() == 2400)
            adapter.sendToClients(reply);
    });
    talk.start(kPlantPeriodMs);
    QSignalSpy results(mOstrel, &Ostrel::protocolCheckFinished);

    ConnectionSettingScene *scene = openWizardFromHome();
    QVERIFY(scene);
    QWidget *module = scene->pageStack()->currentWidget();
    press(child<QWidget>(module, "widget_wifi_socket"));
    QCOMPARE(int(IODeviceManager::instance()->ioDeviceType()), int(IODeviceManager::WIFI_SOCKET_IO_DEVICE));
    pressTitleButton(module, true);
    QVERIFY(waitSettledOn(scene, ConnectionSettingCheckStatusView::staticMetaObject, kWalkTimeoutMs));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().first().toInt(), int(Ostrel::CheckFound));
    QCOMPARE(adapter.speedCodes().value(0), 0x01);
    checkStatusPage(scene, QStringLiteral("Wi-Fi"), QString());

    ConnectionSettingModelView *model = acceptStatus(scene);
    QVERIFY(model);
    QCOMPARE(model->iduCountText(), QStringLiteral("8"));
    const int connectionsBefore = adapter.connectionCount();

    confirm(scene);
    Settings *s = Settings::instance();
    QCOMPARE(int(s->monitoringType()), 1);
    checkProfile(s->communicationComport(), 20);
    QCOMPARE(s->protocolType(), 20);
    // Monitoring connects to the adapter again.
    QTRY_VERIFY(adapter.connectionCount() > connectionsBefore);
    QTRY_VERIFY(adapter.clientCount() > 0);
    QTRY_COMPARE(mMainStack->currentIndex(), 1);
    QVERIFY(mBoxes->texts.isEmpty());
}

OSTREL_GUI_TEST_MAIN(TestConnectionWalk)
#include "tst_connection_walk.moc"
