/*
 * Tests the external link controller singleton, a TCP server that answers each client message with
 * the property store as text and relays the message, prefixed by the sender's address, to the
 * other clients. Tests fill the store, start the server on a free port with startListening and
 * open clients with connectClient, which waits until the server has counted each one. Because the
 * singleton outlives each test, init and cleanup reset the store and the listen-all flag, abort
 * every client, stop listening and wait until the client list reads NONE.
 */
#include "fixtures/testenv.h"
#include "link/externalcommlinkcontroller.h"
#include "model/propertydbhelper.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace {

// One store entry as a data-table row: key, unit index and raw text.
struct StoredValue
{
    QString key;
    int index;
    QString raw;
};

} // namespace

// Needed so a list of these can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<StoredValue>)

class TestExternalCommLink : public QObject
{
    Q_OBJECT

private:
    ExternalCommLinkController *link() { return ExternalCommLinkController::instance(); }
    void startListening();
    QTcpSocket *connectClient(const QHostAddress &address = QHostAddress::LocalHost);
    void fillStore(const QList<StoredValue> &values);

    // Each socket lives on the heap, so the pointers returned by connectClient stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;

private slots:
    void init();
    void cleanup();

    void defaultsListenOnLoopbackOnly();
    void replyCarriesTheStore_data();
    void replyCarriesTheStore();
    void emptyStoreSendsNothing();
    void messageIsRelayedToOtherClients();
    void oversizeMessageDisconnectsOnlyItsSender();
    void refusesInvalidPorts_data();
    void refusesInvalidPorts();
    void bindFailureOnTakenPortIsReported();
    void toggleStopsListeningButKeepsClients();
    void clientAddressTextFollowsConnections();
    void listenOnAllAddressesShowsPeersReadably();
};

void TestExternalCommLink::init()
{
    PropertyDbHelper::instance()->clear();
    // A test that listens on all addresses would otherwise leave the next test listening there
    // too.
    link()->setListenOnAllAddresses(false);
}

void TestExternalCommLink::cleanup()
{
    // abort drops the connection at once, without waiting for buffered data.
    for (auto &socket : m_sockets)
        socket->abort();
    m_sockets.clear();
    // togglePort flips the state, so it is called only while listening; calling it otherwise would
    // start the server.
    if (link()->isListening())
        link()->togglePort();
    // The server drops its clients as their disconnects arrive.
    QTRY_COMPARE(link()->clientAddressText(), QStringLiteral("NONE"));
    PropertyDbHelper::instance()->clear();
}

void TestExternalCommLink::startListening()
{
    // A port the system just handed out and took back is free for the server.
    QTcpServer probe;
    // Port 0 lets the system choose an unused port.
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();
    link()->setPort(port);
    link()->togglePort();
    QVERIFY(link()->isListening());
    // listeningPort returns a 16-bit value, hence the cast before comparing.
    QCOMPARE(int(link()->listeningPort()), port);
}

QTcpSocket *TestExternalCommLink::connectClient(const QHostAddress &address)
{
    const int before = link()->clientAddressText() == QLatin1String("NONE")
                           ? 0
                           : link()->clientAddressText().split(QStringLiteral(" / ")).size();
    m_sockets.push_back(std::make_unique<QTcpSocket>());
    QTcpSocket *socket = m_sockets.back().get();
    socket->connectToHost(address, link()->listeningPort());
    // Wait for the server's side too, so the client list order is the connection order.
    [&] {
        QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
        QTRY_COMPARE(link()->clientAddressText().split(QStringLiteral(" / ")).size(), before + 1);
    }();
    return socket;
}

void TestExternalCommLink::fillStore(const QList<StoredValue> &values)
{
    for (const StoredValue &v : values)
        PropertyDbHelper::instance()->setItem(v.key, v.index, v.raw, v.raw, 0, 2);
}

void TestExternalCommLink::defaultsListenOnLoopbackOnly()
{
    // Out of the box: port 61000 on the IPv4 loopback, not all addresses.
    QCOMPARE(link()->port(), 61000);
    QCOMPARE(link()->serverAddress(), QStringLiteral("127.0.0.1"));
    QVERIFY(!link()->listenOnAllAddresses());
    startListening();
    QCOMPARE(link()->listeningAddress(), QHostAddress(QHostAddress::LocalHost));
}

void TestExternalCommLink::replyCarriesTheStore_data()
{
    QTest::addColumn<QList<StoredValue>>("values");
    QTest::addColumn<QByteArray>("reply");

    // The reply is the entries as key:index:raw, joined by commas inside square brackets.
    QTest::newRow("two units of one key") << QList<StoredValue>{{"comp_step", 0, "1a"}, {"comp_step", 1, "1b"}}
                                          << QByteArray("[comp_step:0:1a,comp_step:1:1b]");
    // Indexes run 0..count-1, so with units 0 and 2 stored only unit 0 is listed.
    QTest::newRow("gap in unit indexes") << QList<StoredValue>{{"odu_hp", 2, "ff"}, {"odu_hp", 0, "12"}}
                                         << QByteArray("[odu_hp:0:12]");
    // Keys by UTF-16 code units: capitals before lower case; units ascend within a key.
    QTest::newRow("key and unit order") << QList<StoredValue>{{"b", 1, "4"},
                                                              {"b", 0, "3"},
                                                              {"a", 0, "2"},
                                                              {"Z", 0, "1"}}
                                        << QByteArray("[Z:0:1,a:0:2,b:0:3,b:1:4]");
    // A raw dash is sent unchanged.
    QTest::newRow("computed value") << QList<StoredValue>{{"sc", 0, "-"}} << QByteArray("[sc:0:-]");
}

void TestExternalCommLink::replyCarriesTheStore()
{
    QFETCH(QList<StoredValue>, values);
    QFETCH(QByteArray, reply);

    fillStore(values);
    startListening();
    QTcpSocket *client = connectClient();
    // The message has no syntax: any bytes are a request.
    client->write("\x01?");
    QByteArray got;
    // Each retry adds what has arrived, since the reply may come in several pieces.
    QTRY_VERIFY((got += client->readAll()).size() >= reply.size());
    QCOMPARE(got, reply);
    // getMap yields the same text the client received.
    QCOMPARE(link()->getMap().toUtf8(), reply);
}

void TestExternalCommLink::emptyStoreSendsNothing()
{
    startListening();
    QTcpSocket *asker = connectClient();
    QTcpSocket *observer = connectClient();

    asker->write("first");
    QByteArray relayed;
    // A relay is the sender's address, a colon, a blank and the raw bytes; its arrival also shows
    // the first request was handled before the store was filled.
    QTRY_COMPARE(relayed += observer->readAll(), QByteArray("127.0.0.1: first"));

    // Whatever the asker holds now came after the store was filled: the first answer was empty.
    fillStore({{"comp_step", 0, "7"}});
    asker->write("second");
    QByteArray got;
    QTRY_COMPARE(got += asker->readAll(), QByteArray("[comp_step:0:7]"));
}

void TestExternalCommLink::messageIsRelayedToOtherClients()
{
    fillStore({{"comp_step", 0, "1a"}});
    startListening();
    QTcpSocket *first = connectClient();
    QTcpSocket *second = connectClient();
    QTcpSocket *third = connectClient();

    // The explicit length keeps the leading NUL; the relay must carry all four bytes, line break
    // included, unchanged.
    const QByteArray binary("\x00\xff\r\n", 4);
    first->write(binary);
    QByteArray toFirst, toSecond, toThird;
    // The sender gets the store, not an echo of its own message.
    QTRY_COMPARE(toFirst += first->readAll(), QByteArray("[comp_step:0:1a]"));
    QTRY_COMPARE(toSecond += second->readAll(), QByteArray("127.0.0.1: ") + binary);
    QTRY_COMPARE(toThird += third->readAll(), QByteArray("127.0.0.1: ") + binary);

    toFirst.clear();
    toSecond.clear();
    toThird.clear();
    third->write("hi");
    QTRY_COMPARE(toThird += third->readAll(), QByteArray("[comp_step:0:1a]"));
    QTRY_COMPARE(toFirst += first->readAll(), QByteArray("127.0.0.1: hi"));
    QTRY_COMPARE(toSecond += second->readAll(), QByteArray("127.0.0.1: hi"));
}

void TestExternalCommLink::oversizeMessageDisconnectsOnlyItsSender()
{
    fillStore({{"comp_step", 0, "1a"}});
    startListening();
    QTcpSocket *flooder = connectClient();
    QTcpSocket *observer = connectClient();

    // One mebibyte sent at once; the server drops this sender.
    flooder->write(QByteArray(1024 * 1024, 'x'));
    flooder->flush();
    QTRY_COMPARE(flooder->state(), QAbstractSocket::UnconnectedState);
    // Only the observer is still listed after the sender is dropped.
    QTRY_COMPARE(link()->clientAddressText(), QStringLiteral("127.0.0.1"));

    // The server goes on serving; the observer got nothing of the flood.
    QTcpSocket *asker = connectClient();
    asker->write("ping");
    QByteArray got, relayed;
    QTRY_COMPARE(got += asker->readAll(), QByteArray("[comp_step:0:1a]"));
    // An exact match shows none of the flood's bytes were relayed to the observer.
    QTRY_COMPARE(relayed += observer->readAll(), QByteArray("127.0.0.1: ping"));
}

void TestExternalCommLink::refusesInvalidPorts_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
    // 65536 + 61000 is 126536; cut to 16 bits it would be 61000, the default port, so a refusal
    // shows the value is checked rather than truncated.
    QTest::newRow("above 16 bits") << 65536 + 61000;
}

void TestExternalCommLink::refusesInvalidPorts()
{
    QFETCH(int, port);
    // One listenFailed per refused toggle is expected.
    QSignalSpy failed(link(), &ExternalCommLinkController::listenFailed);
    link()->setPort(port);
    link()->togglePort();
    QVERIFY(!link()->isListening());
    QCOMPARE(failed.count(), 1);
}

void TestExternalCommLink::bindFailureOnTakenPortIsReported()
{
    QTcpServer holder;
    // The holder keeps the port taken for the whole test.
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    QSignalSpy failed(link(), &ExternalCommLinkController::listenFailed);
    QSignalSpy clients(link(), &ExternalCommLinkController::updateClientIp);

    link()->setPort(holder.serverPort());
    link()->togglePort();
    QVERIFY(!link()->isListening());
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QString::number(holder.serverPort())));
    // A failed start also reports the client list once.
    QCOMPARE(clients.count(), 1);

    // A free port works on the next press.
    startListening();
}

void TestExternalCommLink::toggleStopsListeningButKeepsClients()
{
    fillStore({{"comp_step", 0, "1a"}});
    startListening();
    QTcpSocket *client = connectClient();

    // Toggling off stops accepting, yet the connected client is still answered.
    link()->togglePort();
    QVERIFY(!link()->isListening());
    client->write("still there?");
    QByteArray got;
    QTRY_COMPARE(got += client->readAll(), QByteArray("[comp_step:0:1a]"));

    link()->togglePort();
    QVERIFY(link()->isListening());
}

void TestExternalCommLink::clientAddressTextFollowsConnections()
{
    startListening();
    QSignalSpy texts(link(), &ExternalCommLinkController::updateClientIp);
    QCOMPARE(link()->clientAddressText(), QStringLiteral("NONE"));

    QTcpSocket *first = connectClient();
    connectClient();
    // No retry needed: connectClient already waited for the server to count both clients.
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("127.0.0.1 / 127.0.0.1"));

    first->disconnectFromHost();
    QTRY_COMPARE(texts.last().at(0).toString(), QStringLiteral("127.0.0.1"));
}

void TestExternalCommLink::listenOnAllAddressesShowsPeersReadably()
{
    link()->setListenOnAllAddresses(true);
    startListening();
    QCOMPARE(link()->listeningAddress(), QHostAddress(QHostAddress::Any));

    // An IPv4 peer of the dual-stack listener shows in dotted form.
    connectClient(QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(link()->clientAddressText(), QStringLiteral("127.0.0.1"));

    // The IPv6 part needs ::1 among the machine's addresses; without it the rest is skipped.
    bool hasIpv6Loopback = false;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        hasIpv6Loopback = hasIpv6Loopback || address == QHostAddress(QHostAddress::LocalHostIPv6);
    if (!hasIpv6Loopback)
        QSKIP("no IPv6 loopback on this machine");
    // A real IPv6 peer keeps its whole address rather than the text after its last colon.
    connectClient(QHostAddress(QHostAddress::LocalHostIPv6));
    // Entries appear in connection order, IPv6 address written in full.
    QCOMPARE(link()->clientAddressText(), QStringLiteral("127.0.0.1 / ::1"));
}

OSTREL_TEST_MAIN(TestExternalCommLink)
#include "tst_externalcommlink.moc"
