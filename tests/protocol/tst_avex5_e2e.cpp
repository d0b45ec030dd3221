#include "fixtures/avex5plant.h"
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"

#include "link/iodevicemanager.h"
#include "model/headerdbhelper.h"
#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "protocol/vrf/avex5protocolparser.h"

#include <QSignalSpy>
#include <QtTest>

using ostrel::test::Avex5Plant;
using ostrel::test::ScriptedPlant;
using settings::requestTx::ENUM_REQUEST_TX_TYPE;

namespace {

constexpr int kRate = 9600;
constexpr int kWaitMs = 20000;

QString shown(int item, int unit)
{
    const PropertyDbItem *stored = PropertyDbHelper::instance()->item(MonitoringItemNames::instance()->key(item), unit);
    return stored ? stored->data() : QString();
}

bool hasItem(int item, int unit)
{
    return PropertyDbHelper::instance()->item(MonitoringItemNames::instance()->key(item), unit) != nullptr;
}

} // namespace

// A generation-5 plant with two outdoor and twelve indoor units on a pseudo-terminal, driven through the
// real link manager the way the main widget drives it: every burst the link releases goes to onParsing,
// every request the parser emits goes to the link.
class TestAvex5EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void monitoringFromSilence();

private:
    std::unique_ptr<Avex5Plant> mModel;
    std::unique_ptr<ScriptedPlant> mPlant;
};

void TestAvex5EndToEnd::init()
{
    Settings *settings = Settings::instance();
    // As the connection wizard leaves them for a plant of two outdoor and twelve indoor units.
    settings->setConnectPlace(0);
    settings->setOdu(1);
    settings->setIdu(12);
    settings->setHru(0);
    settings->setProtocolType(130);
    settings->setValidateCount(0);
    settings->setStatus(QStringLiteral("OFF"));
    settings->setRequestTxType(static_cast<ENUM_REQUEST_TX_TYPE>(1));
    PropertyDbHelper::instance()->clear();
    HeaderDbHelper::instance()->clear();

    mModel = std::make_unique<Avex5Plant>();
    mPlant = std::make_unique<ScriptedPlant>(kRate);
    ScriptedPlant *plant = mPlant.get();
    Avex5Plant *model = mModel.get();
    mPlant->setResponder([plant, model](const QByteArray &pending) {
        int used = 0;
        const QByteArray reply = model->respond(pending, &used);
        plant->consume(used);
        return reply;
    });
}

void TestAvex5EndToEnd::cleanup()
{
    IODeviceManager::instance()->closeIODevice();
    ostrel::test::PtyPair::withdrawSerialPorts();
    mPlant.reset();
    mModel.reset();
}

void TestAvex5EndToEnd::monitoringFromSilence()
{
    QVERIFY(mPlant->pty().isValid());
    mPlant->pty().offerAsSerialPort();

    IODeviceManager *link = IODeviceManager::instance();
    link->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    const int index = link->portNameList().indexOf(mPlant->portPath());
    QVERIFY(index >= 0);

    Avex5ProtocolParser parser(130);
    parser.enableMenu();
    parser.initialize();
    connect(link, &IODeviceManager::readyRead, &parser, [&parser, link] { parser.onParsing(link->takeReadData()); });
    connect(&parser, &AbstractProtocolParser::txData, link, &IODeviceManager::writeData);
    QSignalSpy complete(&parser, &AbstractProtocolParser::parsingComplete);
    QSignalSpy subModel(&parser, &AbstractProtocolParser::subModelChanged);

    link->setBaudRate(kRate);
    link->openSerialport(index);
    QTRY_COMPARE(mPlant->lastLineSpeed() == kRate || mPlant->pty().lineSpeed() == kRate, true);

    // The plant stays silent until asked; the first request starts the version phase.
    parser.sendTxData();

    Settings *settings = Settings::instance();
    QTRY_COMPARE_WITH_TIMEOUT(settings->validateCount(), 2, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(mModel->burstCount() >= 3, kWaitMs);

    // Three version requests, one product request, then monitoring only.
    const QList<int> asked = mModel->requestedEntries();
    QVERIFY(asked.size() >= 6);
    QCOMPARE(asked.mid(0, 5), (QList<int>{11, 11, 11, 10, 12}));
    QCOMPARE(asked.mid(4).count(12), asked.size() - 4);

    // Product page 0x0C: the A sub model.
    QCOMPARE(settings->protocolType(), 1001);
    QCOMPARE(settings->modelType(), QStringLiteral("Kestra 5 A"));
    QCOMPARE(subModel.count(), 1);
    QCOMPARE(settings->mainVersion(), QStringLiteral("1.46.0 / 1.46.1"));
    QVERIFY(settings->isNewIDUProtocol());

    // Both outdoor units' pages reached the store, and no third unit appeared.
    for (int odu = 0; odu < 2; ++odu) {
        QCOMPARE(shown(MonitoringItemNames::inv1_target, odu), QString::number(Avex5Plant::inv1Target(odu)));
        QCOMPARE(shown(MonitoringItemNames::main_eev, odu), QString::number(Avex5Plant::mainEev(odu)));
        QCOMPARE(shown(MonitoringItemNames::inv2_sw_version, odu), QString::number(Avex5Plant::inverterSwVersion(odu)));
        QVERIFY(hasItem(MonitoringItemNames::fan2_error, odu));
        QVERIFY(hasItem(MonitoringItemNames::emer_defrost_step, odu));
    }
    QCOMPARE(shown(MonitoringItemNames::highpress_target, 1), QStringLiteral("-"));
    QVERIFY(hasItem(MonitoringItemNames::emer_comp_step, 0));
    QVERIFY(!hasItem(MonitoringItemNames::inv1_target, 2));

    // Indoor units are stored under their unit numbers, 1 to 12.
    for (int idu = 1; idu <= 12; ++idu) {
        QCOMPARE(shown(MonitoringItemNames::idu_capacity, idu), QString::number(Avex5Plant::iduCapacity(idu)));
        QCOMPARE(shown(MonitoringItemNames::idu_eev, idu), QString::number(Avex5Plant::iduEev(idu)));
        QCOMPARE(shown(MonitoringItemNames::idu_comm_count, idu), QString::number(Avex5Plant::commCount(idu)));
    }
    QVERIFY(!hasItem(MonitoringItemNames::idu_capacity, 13));

    QCOMPARE(settings->odu(), 1);
    QCOMPARE(settings->idu(), 12);
    QCOMPARE(settings->status(), QStringLiteral("OK"));
    QVERIFY(complete.count() >= 3);

    // A burst with a broken CRC on the slave's cycle page: the page is dropped, the rest of the burst
    // comes through and monitoring goes on.
    PropertyDbHelper::instance()->clear();
    int bursts = mModel->burstCount();
    mModel->corruptNextCyclePage(1);
    QTRY_VERIFY_WITH_TIMEOUT(mModel->burstCount() >= bursts + 2, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(hasItem(MonitoringItemNames::inv1_target, 1), kWaitMs);

    // A burst whose closing page is damaged: "CRC ERR", the request is repeated and the next good burst
    // brings the status back.
    QSignalSpy status(settings, &Settings::statusChanged);
    bursts = mModel->burstCount();
    mModel->corruptNextEmergencyPage();
    QTRY_VERIFY_WITH_TIMEOUT(mModel->burstCount() >= bursts + 3, kWaitMs);
    QStringList texts;
    for (const QList<QVariant> &args : status)
        texts << args.at(0).toString();
    QVERIFY2(texts.contains(QStringLiteral("CRC ERR")), qPrintable(texts.join(QLatin1Char(','))));
    QTRY_COMPARE_WITH_TIMEOUT(settings->status(), QStringLiteral("OK"), kWaitMs);
    QCOMPARE(settings->validateCount(), 2);
    QCOMPARE(shown(MonitoringItemNames::inv1_target, 1), QString::number(Avex5Plant::inv1Target(1)));
}

OSTREL_TEST_MAIN(TestAvex5EndToEnd)
#include "tst_avex5_e2e.moc"
