#include "app/filedownloadcontroller.h"

#include "app/downloadserver.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace {

constexpr int kMaxRedirects = 5;

bool isSuccessStatus(const QVariant &status)
{
    // A reply without a status (not HTTP) is judged by its error alone.
    if (!status.isValid())
        return true;
    const int code = status.toInt();
    return code >= 200 && code < 300;
}

} // namespace

struct FileDownloadController::Download
{
    int id = 0;
    QString folder;
    QString fileName;
    QByteArray expectedSha256;
    std::unique_ptr<QSaveFile> file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 received = 0;
    // Set when the download was stopped on purpose; the reply's own error then says "canceled".
    bool failed = false;
    Result failure = NetworkFailed;
};

FileDownloadController::FileDownloadController(QObject *parent) : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &FileDownloadController::downloadFinished);
}

FileDownloadController::~FileDownloadController()
{
    // Replies still running are children of the manager and go with it; nothing may reach this
    // half-destroyed object meanwhile.
    m_manager.disconnect(this);
    for (QNetworkReply *reply : qAsConst(m_pending))
        reply->disconnect(this);
    qDeleteAll(m_downloads);
    m_downloads.clear();
}

FileDownloadController *FileDownloadController::instance()
{
    static FileDownloadController *s_instance = nullptr;
    if (!s_instance)
        s_instance = new FileDownloadController();
    return s_instance;
}

QString FileDownloadController::saveFileName(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyDecoded);
    QString name = QFileInfo(path).fileName();
    if (path.endsWith(QLatin1Char('/')) || name.isEmpty())
        return QStringLiteral("download");
    // A decoded "%2F" or "%5C" would otherwise take the file out of its folder, ":" would name a
    // drive or a stream on Windows.
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return QString();
    for (const QChar c : qAsConst(name)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    }
    return name;
}

int FileDownloadController::download(const QUrl &url, const QString &saveFolder, const QByteArray &expectedSha256)
{
    const int id = m_nextId++;
    // The name comes from what was asked for, never from a redirect target or a header.
    const QString fileName = saveFileName(url);
    if (fileName.isEmpty()) {
        qDebug() << "Download of" << url.toString() << "refused: no usable file name";
        // Reported on the next pass so a caller can connect after download() returns.
        QTimer::singleShot(0, this, [this, id] { report(id, NameRefused, QString()); });
        return id;
    }

    QNetworkRequest request(url);
    // Only redirects that keep the scheme as safe (https stays https) are followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply *reply = m_manager.get(request);
    reply->setProperty("savefolder", saveFolder);

    auto *state = new Download;
    state->id = id;
    state->folder = saveFolder;
    state->fileName = fileName;
    state->expectedSha256 = expectedSha256;
    m_downloads.insert(reply, state);
    m_pending.append(reply);

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { onMetaDataChanged(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onReadyRead(reply); });
    return id;
}

void FileDownloadController::abort(int id)
{
    for (auto it = m_downloads.cbegin(); it != m_downloads.cend(); ++it) {
        if (it.value()->id == id) {
            fail(it.key(), Aborted);
            return;
        }
    }
}

void FileDownloadController::fail(QNetworkReply *reply, Result result)
{
    Download *state = m_downloads.value(reply);
    if (!state || state->failed)
        return;
    state->failed = true;
    state->failure = result;
    // abort() emits finished at once; downloadFinished reports and cleans up.
    reply->abort();
}

void FileDownloadController::onMetaDataChanged(QNetworkReply *reply)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxSize &&
        isSuccessStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)))
        fail(reply, TooLarge);
}

bool FileDownloadController::openTarget(Download *state)
{
    const QString path = QStringLiteral("%1/%2").arg(state->folder, state->fileName);
    QDir folder(state->folder);
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
    state->file = std::make_unique<QSaveFile>(path);
    if (!state->file->open(QIODevice::WriteOnly)) {
        qDebug("Could not open %s for writing: %s\n", qPrintable(path), qPrintable(state->file->errorString()));
        state->file.reset();
        return false;
    }
    return true;
}

FileDownloadController::Result FileDownloadController::append(Download *state, const QByteArray &chunk)
{
    state->received += chunk.size();
    if (state->received > m_maxSize)
        return TooLarge;
    if (!state->file && !openTarget(state))
        return WriteFailed;
    state->hash.addData(chunk);
    if (state->file->write(chunk) != chunk.size())
        return WriteFailed;
    return Saved;
}

void FileDownloadController::onReadyRead(QNetworkReply *reply)
{
    Download *state = m_downloads.value(reply);
    if (!state || state->failed)
        return;
    // An error page's body is never written to the target.
    if (reply->error() != QNetworkReply::NoError ||
        !isSuccessStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        reply->readAll();
        return;
    }
    const Result result = append(state, reply->readAll());
    if (result != Saved)
        fail(reply, result);
}

void FileDownloadController::downloadFinished(QNetworkReply *reply)
{
    std::unique_ptr<Download> state(m_downloads.take(reply));
    m_pending.removeOne(reply);
    reply->deleteLater();
    if (!state)
        return;

    const QString path = QStringLiteral("%1/%2").arg(state->folder, state->fileName);
    Result result = Saved;
    if (state->failed) {
        result = state->failure;
    } else if (reply->error() != QNetworkReply::NoError ||
               !isSuccessStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        qDebug() << "Download of " + reply->url().toString() + " failed: " + reply->errorString();
        result = NetworkFailed;
    } else {
        // Whatever arrived with the end of the reply; an empty body still makes a file.
        result = append(state.get(), reply->readAll());
        if (result == Saved && !state->expectedSha256.isEmpty() && state->hash.result() != state->expectedSha256) {
            qDebug() << "Download of" << reply->url().toString() << "does not match its SHA-256; discarded";
            result = DigestMismatch;
        }
        if (result == Saved && !state->file->commit()) {
            qDebug("Could not open %s for writing: %s\n", qPrintable(path), qPrintable(state->file->errorString()));
            result = WriteFailed;
        }
        if (result == Saved)
            qDebug() << "Download of" + reply->url().toString() + "  succeeded (saved to " + path;
    }
    // Without commit the temporary file goes and an earlier file of that name stays as it was.
    if (result != Saved && state->file)
        state->file->cancelWriting();
    state->file.reset();
    report(state->id, result, result == Saved ? path : QString());
}

void FileDownloadController::report(int id, Result result, const QString &path)
{
    emit downloadComplete(id, result, path);
    emit SaveFinished(result == Saved);
}

bool FileDownloadController::isServerReachable()
{
    QNetworkAccessManager manager;
    QNetworkRequest request(DownloadServer::url(QString::fromLatin1(DownloadServer::HelpFolder)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(ProbeTimeoutMs);
    if (!reply->isFinished())
        loop.exec();
    return reply->bytesAvailable() != 0;
}
