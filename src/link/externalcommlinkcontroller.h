#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// Small TCP server that lets another program read the current decoded values: every message a
// client sends is answered with the whole value store as one text, and relayed to the other clients.
class ExternalCommLinkController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 61000;
    // A client message is whatever one read delivers; more than this at once is treated as abuse
    // and the client is disconnected, so one peer cannot make the server buffer without bound.
    static constexpr qint64 kMaxClientMessageSize = 16 * 1024;

    static ExternalCommLinkController *instance();
    ~ExternalCommLinkController() override;

    // The address the dialog shows; a persisted setting, only shown and logged.
    QString serverAddress() const;
    int port() const;
    void setPort(int port);
    // Off unless the technician turns it on: the server then accepts peers from the network,
    // otherwise it listens on the loopback interface only. Persisted; applies on the next start.
    bool listenOnAllAddresses() const;
    void setListenOnAllAddresses(bool enabled);

    void togglePort();
    bool isListening() const;
    // Port the server actually listens on (differs from port() only when the system chose it).
    quint16 listeningPort() const;
    QHostAddress listeningAddress() const;
    QString clientAddressText() const;
    QString getMap() const;

    static bool isValidPort(int port) { return port >= 1 && port <= 65535; }

signals:
    void updateClientIp(QString text);
    // Listening could not start; the text says why (shown in the dialog).
    void listenFailed(QString errorText);

public slots:
    void onNewConnection();
    void onReadyRead();
    void disConnectedFromServer();

private:
    explicit ExternalCommLinkController(QObject *parent = nullptr);
    static QString peerText(const QTcpSocket *socket);

    QTcpServer *m_server = nullptr;
    QList<QTcpSocket *> m_clients;
    int m_port = -1;
};
