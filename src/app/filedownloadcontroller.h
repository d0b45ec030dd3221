#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Fetches files from the download server into a given folder and tells whether that server can be
// reached. One instance serves the whole process; several downloads can run at once.
//
// SaveFinished(bool) reports every download to every listener. A flow that has to know which of its
// downloads ended keeps the id download() returns and listens to downloadComplete().
class FileDownloadController : public QObject
{
    Q_OBJECT

public:
    enum Result
    {
        Saved,
        NetworkFailed,  // connection failure, HTTP error status, truncated body, redirect refused
        WriteFailed,    // the file could not be opened or committed
        NameRefused,    // the URL names no file that may be created in the folder
        TooLarge,       // larger than maxDownloadSize()
        DigestMismatch, // the SHA-256 of the body differs from the one the caller expected
        Aborted         // abort() was called
    };
    Q_ENUM(Result)

    static constexpr qint64 DefaultMaxDownloadSize = 1024LL * 1024 * 1024;
    static constexpr int ProbeTimeoutMs = 5000;

    explicit FileDownloadController(QObject *parent = nullptr);
    ~FileDownloadController() override;

    static FileDownloadController *instance();

    // Starts an HTTP GET of url; the file lands in saveFolder under the name the URL's path ends with.
    // With a non-empty expectedSha256 (32 raw bytes) the file is kept only when its digest matches.
    // Returns the download's id (never 0).
    int download(const QUrl &url, const QString &saveFolder, const QByteArray &expectedSha256 = QByteArray());
    // Stops a running download; its file is not written. Does nothing for an unknown id.
    void abort(int id);

    // Probes the help folder of the download server, waiting at most ProbeTimeoutMs in a nested event loop.
    bool isServerReachable();

    // The last component of the URL's decoded path, "download" when empty; an empty text when the
    // name could leave the folder or name a device (separators, "..", ":" or control characters).
    static QString saveFileName(const QUrl &url);

    qint64 maxDownloadSize() const { return m_maxSize; }
    void setMaxDownloadSize(qint64 bytes) { m_maxSize = bytes; }
    int pendingCount() const { return m_pending.size(); }

signals:
    void SaveFinished(bool successed);
    // The same result for the download with this id; filePath is where the file was stored (empty on failure).
    void downloadComplete(int id, FileDownloadController::Result result, const QString &filePath);
    bool checkPermission(QString type);

private slots:
    void downloadFinished(QNetworkReply *reply);

private:
    struct Download;

    void onReadyRead(QNetworkReply *reply);
    void onMetaDataChanged(QNetworkReply *reply);
    void fail(QNetworkReply *reply, Result result);
    // Writes a chunk of the body to the target and the digest; Saved when all is well so far.
    Result append(Download *state, const QByteArray &chunk);
    bool openTarget(Download *download);
    void report(int id, Result result, const QString &path);

    QNetworkAccessManager m_manager;
    QList<QNetworkReply *> m_pending;
    QHash<QNetworkReply *, Download *> m_downloads;
    qint64 m_maxSize = DefaultMaxDownloadSize;
    int m_nextId = 1;
};
