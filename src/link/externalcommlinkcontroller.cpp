/*
 * Runs a TCP server for external programs. togglePort starts or stops listening, and
 * onNewConnection adds each accepted socket to m_clients. onReadyRead answers the sender with
 * getMap's text and relays its bytes to the other clients, and a disconnect removes the socket.
 * Each change to the client list is announced through updateClientIp. The listen-all choice and
 * the shown address are kept in QSettings, while the port lives only in memory.
 */
#include "link/externalcommlinkcontroller.h"

#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QSettings>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

const char kOrganization[] = "Ostrel";
const char kGroup[] = "Connection";
const char kServerAddressKey[] = "externalServerAddress";
const char kListenAllKey[] = "externalListenAllAddresses";
const char kDefaultServerAddress[] = "127.0.0.1";

} // namespace

ExternalCommLinkController *ExternalCommLinkController::instance()
{
    // Created on the first call without a parent, so nothing here ever deletes it.
    static ExternalCommLinkController *s_instance = nullptr;
    if (!s_instance)
        s_instance = new ExternalCommLinkController();
    return s_instance;
}

ExternalCommLinkController::ExternalCommLinkController(QObject *parent) : QObject(parent) {}

ExternalCommLinkController::~ExternalCommLinkController() = default;

QString ExternalCommLinkController::serverAddress() const
{
    // Only logs each non-loopback interface address, for a technician choosing what to give a
    // peer; the returned value comes from the setting alone.
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (!address.isNull() && !address.isLoopback())
                qDebug() << "interface address :" << iface.name() << address.toString();
        }
    }
    QSettings settings(QString::fromLatin1(kOrganization), QString::fromLatin1(kGroup));
    return settings.value(QLatin1String(kServerAddressKey), QLatin1String(kDefaultServerAddress)).toString();
}

int ExternalCommLinkController::port() const
{
    // -1 means never set, so port() gives 61000 until setPort runs; setPort stores any int and
    // togglePort validates it.
    return m_port == -1 ? kDefaultPort : m_port;
}

void ExternalCommLinkController::setPort(int port)
{
    m_port = port;
}

bool ExternalCommLinkController::listenOnAllAddresses() const
{
    QSettings settings(QString::fromLatin1(kOrganization), QString::fromLatin1(kGroup));
    return settings.value(QLatin1String(kListenAllKey), false).toBool();
}

void ExternalCommLinkController::setListenOnAllAddresses(bool enabled)
{
    QSettings settings(QString::fromLatin1(kOrganization), QString::fromLatin1(kGroup));
    // Takes effect only at the next start, since togglePort reads it just before calling listen.
    settings.setValue(QLatin1String(kListenAllKey), enabled);
}

void ExternalCommLinkController::togglePort()
{
    // Made on the first toggle and reused after, so newConnection is connected exactly once.
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &ExternalCommLinkController::onNewConnection);
    }

    QString failure;
    if (!m_server->isListening()) {
        const int wanted = port();
        // E.g. 0 or 70000 is refused here with a message instead of reaching listen, where 0 would
        // let the system pick a port.
        if (!isValidPort(wanted)) {
            failure = tr("Port must be a number from 1 to 65535.");
        } else {
            const QHostAddress address =
                listenOnAllAddresses() ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
            if (!m_server->listen(address, static_cast<quint16>(wanted))) {
                qDebug() << "external link listen failed :" << m_server->errorString();
                failure = tr("Cannot listen on port %1: %2").arg(wanted).arg(m_server->errorString());
            }
        }
    } else {
        // Connected clients stay connected; only new connections are refused.
        m_server->close();
    }

    // Sent on every toggle, success or failure, so the view always refreshes its client line.
    emit updateClientIp(clientAddressText());
    // After the client text, so a view showing both in one place keeps the error visible.
    if (!failure.isEmpty())
        emit listenFailed(failure);
}

bool ExternalCommLinkController::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 ExternalCommLinkController::listeningPort() const
{
    return isListening() ? m_server->serverPort() : 0;
}

QHostAddress ExternalCommLinkController::listeningAddress() const
{
    return isListening() ? m_server->serverAddress() : QHostAddress();
}

QString ExternalCommLinkController::peerText(const QTcpSocket *socket)
{
    // An IPv4 peer reached through a dual-stack listener shows in dotted form; a real IPv6
    // peer keeps its whole address.
    const QHostAddress peer = socket->peerAddress();
    bool isV4 = false;
    const quint32 v4 = peer.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).toString();
    return peer.toString();
}

QString ExternalCommLinkController::clientAddressText() const
{
    if (m_clients.isEmpty())
        return QStringLiteral("NONE");
    QStringList parts;
    for (const QTcpSocket *client : m_clients)
        parts << peerText(client);
    return parts.join(QStringLiteral(" / "));
}

QString ExternalCommLinkController::getMap() const
{
    const auto map = PropertyDbHelper::instance()->getMap();
    if (map.isEmpty())
        qDebug() << "[ERROR] getMap is null..";
    qDebug() << "getMap() : " << map.size();

    QStringList entries;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const auto &units = it.value();
        // Peers expect indexes 0..count-1; an index missing from that range is skipped.
        const int count = units.size();
        // E.g. items at 0, 1 and 5 give count 3: 0 and 1 are written, 2 is skipped as missing, and
        // 5 is never reached; null items are skipped too. Each entry reads key:index:raw value.
        for (int index = 0; index < count; ++index) {
            const auto found = units.constFind(index);
            if (found == units.cend() || !found.value())
                continue;
            entries << QStringLiteral("%1:%2:%3").arg(it.key()).arg(index).arg(found.value()->raw_data());
        }
    }
    if (entries.isEmpty()) {
        qDebug() << "[ERROR] getCurrentValues is null..";
        // An empty string rather than "[]", so the requesting client then gets nothing written to
        // it.
        return QString();
    }
    return QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
}

void ExternalCommLinkController::onNewConnection()
{
    // Drains every pending connection, since several can queue before one newConnection signal;
    // with no server the loop body never runs.
    while (QTcpSocket *client = m_server ? m_server->nextPendingConnection() : nullptr) {
        // Bounds what Qt buffers for one client; a read that fills it is over the message limit.
        client->setReadBufferSize(kMaxClientMessageSize + 1);
        connect(client, &QTcpSocket::readyRead, this, &ExternalCommLinkController::onReadyRead);
        connect(client, &QTcpSocket::disconnected, this, &ExternalCommLinkController::disConnectedFromServer);
        m_clients.append(client);
        emit updateClientIp(clientAddressText());
    }
}

void ExternalCommLinkController::onReadyRead()
{
    qDebug() << "onReadyRead clients :" << m_clients.size();
    auto *from = qobject_cast<QTcpSocket *>(sender());
    if (!from || !m_clients.contains(from))
        return;

    if (from->bytesAvailable() > kMaxClientMessageSize) {
        qDebug() << "external link: oversize message from" << peerText(from) << ", disconnecting";
        // Drained first so the oversize bytes are neither answered nor relayed; abort then drops
        // the connection without flushing pending writes.
        from->readAll();
        from->abort();
        return;
    }

    const QByteArray received = from->readAll();
    if (received.isEmpty())
        return;

    const QByteArray relay = from->peerAddress().toString().toUtf8() + ": " + received;
    // Copy: a write can fail and disconnect a client, which edits the list.
    const QList<QTcpSocket *> clients = m_clients;
    for (QTcpSocket *client : clients) {
        // Skips sockets still listed but no longer connected, e.g. one whose write failed earlier
        // in this loop.
        if (client->state() != QAbstractSocket::ConnectedState)
            continue;
        // Any message acts as a request: the sender gets the full value text instead of its own
        // bytes, and the address-prefixed copy goes to the rest.
        if (client == from)
            client->write(getMap().toUtf8());
        else
            client->write(relay);
    }
}

void ExternalCommLinkController::disConnectedFromServer()
{
    auto *client = qobject_cast<QTcpSocket *>(sender());
    if (!client)
        return;
    // removeAll does nothing for a socket already gone from the list; deleteLater waits for the
    // event loop because the socket is still emitting this signal.
    m_clients.removeAll(client);
    client->deleteLater();
    emit updateClientIp(clientAddressText());
}
