#include "fixtures/avex5plant.h"
#include "fixtures/testenv.h"

#include "model/headerdbhelper.h"
#include "model/propertydbhelper.h"
#include "model/settings.h"
#include "protocol/vrf/avex5protocolparser.h"

#include <QSignalSpy>
#include <QtTest>

using ostrel::test::Avex5Plant;

// Cost of one full monitoring burst of the largest plant, from received bytes to the stores.
class BenchAvex5 : public QObject
{
    Q_OBJECT

private slots:
    void fullBurst();
};

void BenchAvex5::fullBurst()
{
    Settings *settings = Settings::instance();
    settings->setConnectPlace(0);
    settings->setOdu(3);
    settings->setIdu(64);
    settings->setProtocolType(130);
    PropertyDbHelper::instance()->clear();
    HeaderDbHelper::instance()->clear();

    Avex5ProtocolParser parser(130);
    parser.initialize();
    Avex5Plant::Config config;
    config.oduCount = 4;
    config.iduCount = 64;
    Avex5Plant plant(config);
    // Past the version and product phases, so every burst is plain monitoring.
    for (int i = 0; i < 3; ++i)
        parser.onParsing(plant.versionPage());
    parser.onParsing(plant.productPage());
    const QByteArray burst = plant.monitoringBurst();
    QSignalSpy complete(&parser, &AbstractProtocolParser::parsingComplete);

    QBENCHMARK
    {
        parser.onParsing(burst);
    }
    QVERIFY(complete.count() > 0);
    QVERIFY(parser.pendingBytes().isEmpty());
    QCOMPARE(settings->status(), QStringLiteral("OK"));
}

OSTREL_TEST_MAIN(BenchAvex5)
#include "bench_avex5.moc"
