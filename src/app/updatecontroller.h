#pragma once

#include "app/filedownloadcontroller.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class ProgressDlg;
class QNetworkReply;

// Checks the download server for a newer version of the program and, when the user agrees,
// downloads the installer into the "Update" folder of the user's data location. It never runs the
// installer; the user does, after the digest from the version file has been checked.
class UpdateController : public QObject
{
    Q_OBJECT

public:
    // How a check ended; the user saw something only for Declined and DownloadStarted.
    enum CheckResult
    {
        Unreachable, // the server did not answer the probe
        ReadFailed,  // the version file could not be fetched
        UpToDate,    // the latest version is not newer than ours
        Refused,     // the version file is unusable: no digits-and-dots version, or no digest
        Declined,    // the user cancelled the offer
        DownloadStarted,
        Busy // a check or an installer download is already running
    };
    Q_ENUM(CheckResult)

    static constexpr char CurrentVersion[] = "1.1.3";

    explicit UpdateController(QObject *parent = nullptr);
    ~UpdateController() override;

    static UpdateController *instance();

    void checkUpdate();
    static bool isNewerVersion(QString current, QString latest);
    // "<user data location>/Update", where the installer goes.
    static QString updateFolder();

    ProgressDlg *progressDialog() const { return m_progressDlg; }
    bool isDownloading() const { return m_downloadId != 0; }

signals:
    void checkFinished(UpdateController::CheckResult result);
    // The installer download this controller started has ended.
    void installerDownloadFinished(FileDownloadController::Result result);

private slots:
    QString readUpdateFileFinished(QNetworkReply *reply);
    void downloadUpdateFileFinished(bool successed);
    void onFinished();

private:
    bool askToDownload(const QString &latest);
    void onDownloadComplete(int id, FileDownloadController::Result result);
    void onProgressClosed();
    void endCheck(CheckResult result);

    QNetworkAccessManager m_manager;
    ProgressDlg *m_progressDlg = nullptr;
    int m_downloadId = 0;
    bool m_checking = false;
};
