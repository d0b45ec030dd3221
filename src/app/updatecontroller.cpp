/*
 * Runs the update check as one chain. checkUpdate probes the server and requests the version file.
 * readUpdateFileFinished parses the file, compares versions, requires a digest, asks the user and
 * starts the installer download. onDownloadComplete closes the progress dialog when that download
 * ends. m_checking guards the check phase and m_downloadId the download phase, so checkUpdate
 * during either reports Busy; the unreachable branch and every exit of readUpdateFileFinished go
 * through endCheck.
 */
#include "app/updatecontroller.h"

#include "app/downloadserver.h"
#include "app/progressdlg.h"
#include "app/updateinfo.h"

#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include <utility>

UpdateController::UpdateController(QObject *parent)
    : QObject(parent), m_progressDlg(new ProgressDlg(nullptr, Qt::WindowModal))
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &UpdateController::readUpdateFileFinished);
    // Only this controller's own download ends its progress; other flows share the download controller.
    connect(FileDownloadController::instance(), &FileDownloadController::downloadComplete, this,
            [this](int id, FileDownloadController::Result result, const QString &) { onDownloadComplete(id, result); });
    connect(m_progressDlg, &ProgressDlg::closed, this, &UpdateController::onProgressClosed);
}

UpdateController::~UpdateController()
{
    // std::exchange clears the id before aborting, so a completion signal raised by the abort no
    // longer matches in onDownloadComplete and is ignored.
    if (m_downloadId != 0)
        FileDownloadController::instance()->abort(std::exchange(m_downloadId, 0));
    delete m_progressDlg;
}

UpdateController *UpdateController::instance()
{
    // Created on first use, without a parent.
    static UpdateController *s_instance = nullptr;
    if (!s_instance)
        s_instance = new UpdateController();
    return s_instance;
}

bool UpdateController::isNewerVersion(QString current, QString latest)
{
    // Part by part: 1.2 is newer than 1.1.3, and 1.1.3.0 is the same as 1.1.3.
    const QVersionNumber mine = UpdateInfo::parseVersion(current).normalized();
    const QVersionNumber theirs = UpdateInfo::parseVersion(latest).normalized();
    // A latest version that is not digits and dots never counts as newer.
    if (theirs.isNull())
        return false;
    return QVersionNumber::compare(mine, theirs) < 0;
}

QString UpdateController::updateFolder()
{
    return QStringLiteral("%1/Update").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void UpdateController::checkUpdate()
{
    // The probe and the offer run nested event loops; a second request meanwhile must not start a
    // second flow.
    if (m_checking || m_downloadId != 0) {
        emit checkFinished(Busy);
        return;
    }
    m_checking = true;
    // An unreachable server ends the check before any request is sent, and m_checking is cleared
    // again.
    if (!FileDownloadController::instance()->isServerReachable()) {
        endCheck(Unreachable);
        return;
    }
    QNetworkRequest request(DownloadServer::url(QString::fromLatin1(DownloadServer::VersionFile)));
    // Qt follows only redirects that keep the same or stronger security, so an https request is
    // not redirected to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_manager.get(request);
    // The reply is the connection's context, so the lambda goes away with it. Aborting past
    // MaxFileSize makes the reply finish with an error, which becomes ReadFailed.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > UpdateInfo::MaxFileSize)
            reply->abort();
    });
}

QString UpdateController::readUpdateFileFinished(QNetworkReply *reply)
{
    // deleteLater keeps the reply usable for the rest of this function.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without an HTTP status is judged only by its error. A status outside 200..299 fails
    // even when no network error is set.
    if (reply->error() != QNetworkReply::NoError ||
        (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))) {
        qDebug() << "read of " + reply->url().toString() + " failed: " + reply->errorString();
        endCheck(ReadFailed);
        return QString();
    }
    // Reads at most MaxFileSize bytes, even when more arrived.
    const QByteArray content = reply->read(UpdateInfo::MaxFileSize);
    const UpdateInfo info = UpdateInfo::parse(content);
    if (!info.hasValidVersion()) {
        qInfo() << "The version file names no version of digits and dots; no update offered";
        endCheck(Refused);
        return QString::fromUtf8(content);
    }
    if (!isNewerVersion(QString::fromLatin1(CurrentVersion), info.latestText())) {
        endCheck(UpToDate);
        return QString::fromUtf8(content);
    }
    // Without a digest the installer could not be checked, and an unchecked installer is never announced.
    if (info.sha256().isEmpty()) {
        qInfo() << "The version file carries no installer digest; no update offered";
        endCheck(Refused);
        return QString::fromUtf8(content);
    }
    if (!askToDownload(info.latestText())) {
        endCheck(Declined);
        return QString::fromUtf8(content);
    }
    m_progressDlg->startProgressAutoStep(tr("please wait..."), 1000);
    // The id is kept to recognise this download's completion among other flows; the digest is
    // passed with the request.
    m_downloadId = FileDownloadController::instance()->download(
        DownloadServer::url(QString::fromLatin1(DownloadServer::InstallerFile)), updateFolder(), info.sha256());
    // The check phase ends here while the download phase continues under m_downloadId.
    endCheck(DownloadStarted);
    return QString::fromUtf8(content);
}

bool UpdateController::askToDownload(const QString &latest)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Check for updates"));
    box.setStyleSheet(QStringLiteral("QLabel{min-width: 250px;}"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // Part of the text comes from the server: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("lang_new_update_is_available.") + QLatin1Char('\n') + tr("lang_current_version") +
                           QLatin1String(CurrentVersion) + QLatin1Char('\n') + tr("lang_latest_available_version") +
                           latest + QStringLiteral("\n\n") + tr("lang_download_guide_win"));
    // setTextFormat on the box covers the main text only. The informative text sits in a separate
    // label found by its Qt-internal object name, so that label is switched to plain text as well;
    // if the lookup finds nothing, the step is skipped.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}

void UpdateController::onDownloadComplete(int id, FileDownloadController::Result result)
{
    // A zero id or another flow's download leaves this controller's state untouched.
    if (id == 0 || id != m_downloadId)
        return;
    m_downloadId = 0;
    if (result == FileDownloadController::DigestMismatch)
        m_progressDlg->hideDlg(false, tr("Download failed.\n\nThe downloaded file is damaged and was deleted."), true);
    else
        downloadUpdateFileFinished(result == FileDownloadController::Saved);
    // Emitted for every result of this controller's download, DigestMismatch included.
    emit installerDownloadFinished(result);
}

void UpdateController::downloadUpdateFileFinished(bool successed)
{
    if (successed)
        m_progressDlg->hideDlg(true, tr("Download complete!\n\nDownload to :") + updateFolder(), true);
    else
        m_progressDlg->hideDlg(false, tr("Download failed.\n\nPlease check your Internet connection"), true);
}

void UpdateController::onProgressClosed()
{
    // The dialog gave up (its own time-out notice was acknowledged): the installer is no longer
    // awaited, so it must not land later unannounced.
    if (m_downloadId != 0)
        FileDownloadController::instance()->abort(std::exchange(m_downloadId, 0));
}

void UpdateController::onFinished()
{
    // sender() is null when the slot is called directly, and then nothing is deleted.
    if (QObject *source = sender())
        source->deleteLater();
}

void UpdateController::endCheck(CheckResult result)
{
    // m_checking is cleared before the signal, so a slot of checkFinished can start a new check at
    // once.
    m_checking = false;
    emit checkFinished(result);
}
