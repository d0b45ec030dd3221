/*
 * Drives UpdateController against a loopback HTTP server whose base URL reaches the controller
 * through DownloadServer's environment variable. init serves the installer and help paths, and
 * each test serves its own version file. runCheck calls checkUpdate and waits up to 10 s for
 * checkFinished, while an OfferAnswerer clicks through the "Check for updates" box so the modal
 * box never stalls the test. The cases cover which versions get offered, how versions compare, the
 * plain-text offer, an installer download checked by SHA-256 into the app data folder, failure
 * notices, silent failures, other downloads sharing FileDownloadController, giving up
 * mid-download, and UpdateInfo's parsing of the version file. init clears the update folder, and
 * cleanup drops the server and the variable.
 */
#include "app/downloadserver.h"
#include "app/filedownloadcontroller.h"
#include "app/progressdlg.h"
#include "app/updatecontroller.h"
#include "app/updateinfo.h"
#include "fixtures/httpserver.h"
#include "fixtures/testenv.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QTranslator>

using ostrel::test::LoopbackHttpServer;

namespace {

const QString kVersionPath = QStringLiteral("/Autoupdate/Ostrel/high_version/update_info.ini");
const QString kInstallerPath = QStringLiteral("/Autoupdate/Ostrel/high_version/Ostrel_Install_KOR.ext");
const QString kHelpPath = QStringLiteral("/Autoupdate/mobileOstrel/Help/");
// A 13-byte prefix followed by 70000 filler bytes; digestLine of this body is what the version
// files below advertise.
const QByteArray kInstaller = QByteArray("MZ installer ") + QByteArray(70000, '\x90');

QByteArray digestLine(const QByteArray &body)
{
    // Builds "sha256=", then 64 lowercase hex digits, then a newline: the second line of a version
    // file.
    return "sha256=" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n";
}

// Answers the offer box ("Check for updates") with the chosen button and remembers what it showed.
// Other boxes (the progress dialog's notice) are left to the test.
class OfferAnswerer : public QObject
{
public:
    // Every 20 ms it finds visible boxes titled "Check for updates", counts each one as an offer,
    // saves its informative text and label format, and clicks the chosen answer. Boxes with other
    // titles are left alone.
    explicit OfferAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible() || box->windowTitle() != QLatin1String("Check for updates"))
                    continue;
                ++offers;
                text = box->informativeText();
                // The label is found by QMessageBox's internal object name; if it is absent, the
                // format stays AutoText.
                auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
                informativeFormat = label ? label->textFormat() : Qt::AutoText;
                box->button(m_answer)->click();
            }
        });
        m_timer.start(20);
    }

    int offers = 0;
    QString text;
    Qt::TextFormat informativeFormat = Qt::AutoText;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// Binds to an OS-chosen loopback port and closes it again, giving a port where nothing listens,
// for the unreachable-server case.
quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class TestUpdateController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offersOnlyNewerVersions_data();
    void offersOnlyNewerVersions();
    void isNewerVersionComparesParts_data();
    void isNewerVersionComparesParts();
    void offerShowsVersionsAsPlainText();
    void downloadsVerifiedInstallerIntoDataLocation();
    void installerFailureIsShown_data();
    void installerFailureIsShown();
    void silentWhenServerOrFileMissing_data();
    void silentWhenServerOrFileMissing();
    void otherDownloadsDoNotEndTheUpdate();
    void givingUpStopsTheInstallerDownload();
    void readsVersionAndDigest_data();
    void readsVersionAndDigest();

private:
    void serveVersionFile(const QByteArray &content);
    UpdateController::CheckResult runCheck(UpdateController &ctl);

    std::unique_ptr<LoopbackHttpServer> m_server;
};

void TestUpdateController::initTestCase()
{
    // Registration lets QSignalSpy store these enum arguments and lets value<>() read them back.
    qRegisterMetaType<UpdateController::CheckResult>("UpdateController::CheckResult");
    qRegisterMetaType<FileDownloadController::Result>("FileDownloadController::Result");
}

void TestUpdateController::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->isListening());
    // Must be set before any UpdateController in the test asks for the server address.
    qputenv(DownloadServer::EnvironmentVariable, m_server->baseUrl().toEncoded());
    m_server->setResponse(kHelpPath, 200, "<html>help</html>");
    m_server->setResponse(kInstallerPath, 200, kInstaller);
    // Removing the folder keeps an installer saved by an earlier test from passing this test's
    // file checks.
    QDir(UpdateController::updateFolder()).removeRecursively();
}

void TestUpdateController::cleanup()
{
    m_server.reset();
    qunsetenv(DownloadServer::EnvironmentVariable);
}

void TestUpdateController::serveVersionFile(const QByteArray &content)
{
    m_server->setResponse(kVersionPath, 200, content);
}

UpdateController::CheckResult TestUpdateController::runCheck(UpdateController &ctl)
{
    QSignalSpy finished(&ctl, &UpdateController::checkFinished);
    ctl.checkUpdate();
    // checkFinished may already have fired during checkUpdate, so the spy is checked before
    // waiting. On a timeout the function returns CheckResult(-1) instead of a reported result.
    if (finished.isEmpty() && !finished.wait(10000))
        return UpdateController::CheckResult(-1);
    return finished.first().first().value<UpdateController::CheckResult>();
}

void TestUpdateController::offersOnlyNewerVersions_data()
{
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<int>("expected");

    // Every offered version ends as Declined, because this answerer presses Cancel.
    const int offered = UpdateController::Declined; // the answerer cancels every offer
    // With the running version 1.1.3, an equal, older or trailing-zero version is UpToDate; a
    // newer one is offered even with CR, without the key or with fewer parts; markup, a suffix or
    // an empty value is Refused.
    QTest::newRow("same version") << QByteArray("version=1.1.3") << int(UpdateController::UpToDate);
    QTest::newRow("newer, CRLF line end") << QByteArray("version=1.1.4\r") << offered;
    QTest::newRow("no key, newer") << QByteArray("1.2.0") << offered;
    QTest::newRow("shorter but newer") << QByteArray("version=1.2") << offered;
    QTest::newRow("two-digit part") << QByteArray("version=1.1.10") << offered;
    QTest::newRow("older") << QByteArray("version=1.0.9") << int(UpdateController::UpToDate);
    QTest::newRow("trailing zero part") << QByteArray("version=1.1.3.0") << int(UpdateController::UpToDate);
    QTest::newRow("markup") << QByteArray("version=<b>9.9</b>") << int(UpdateController::Refused);
    QTest::newRow("suffix") << QByteArray("version=2.0-beta") << int(UpdateController::Refused);
    QTest::newRow("empty") << QByteArray("version=") << int(UpdateController::Refused);
}

void TestUpdateController::offersOnlyNewerVersions()
{
    QFETCH(QByteArray, firstLine);
    QFETCH(int, expected);

    // A valid digest line is always present, so only the first line decides the outcome.
    serveVersionFile(firstLine + "\n" + digestLine(kInstaller));
    UpdateController ctl;
    OfferAnswerer answerer(QMessageBox::Cancel);

    QCOMPARE(int(runCheck(ctl)), expected);
    // An offer is shown exactly once for Declined and never otherwise, and no row may fetch the
    // installer.
    QCOMPARE(answerer.offers, expected == UpdateController::Declined ? 1 : 0);
    // A cancelled or missing offer downloads nothing and shows no progress.
    QCOMPARE(m_server->requestCount(kInstallerPath), 0);
    QVERIFY(!ctl.progressDialog()->isVisible());
}

void TestUpdateController::isNewerVersionComparesParts_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");

    // Parts compare as numbers, so 1.1.10 beats 1.1.9 because 10 > 9. 1.10.0 does not count as
    // newer than 1.10.
    QTest::newRow("2.0 over 1.2") << "1.2"
                                  << "2.0" << true;
    QTest::newRow("1.2 over 1.1.3") << "1.1.3"
                                    << "1.2" << true;
    QTest::newRow("1.1.10 over 1.1.9") << "1.1.9"
                                       << "1.1.10" << true;
    QTest::newRow("1.10 not over 1.10.0") << "1.10"
                                          << "1.10.0" << false;
    // Surrounding spaces and the CR are ignored, while a non-numeric version is never newer.
    QTest::newRow("white space around") << "1.1.3"
                                        << " 1.1.4\r" << true;
    QTest::newRow("not a version") << "1.1.3"
                                   << "abc" << false;
}

void TestUpdateController::isNewerVersionComparesParts()
{
    QFETCH(QString, current);
    QFETCH(QString, latest);
    QFETCH(bool, newer);
    QCOMPARE(UpdateController::isNewerVersion(current, latest), newer);
}

void TestUpdateController::offerShowsVersionsAsPlainText()
{
    QTranslator english;
    // Loads the English catalogue so the offer text can be compared with the English literal; it
    // is removed once the check has finished.
    QVERIFY(english.load(QStringLiteral(":/resource/localization/ostrel_en.qm")));
    QCoreApplication::installTranslator(&english);

    serveVersionFile("version=1.1.4\r\n" + digestLine(kInstaller));
    UpdateController ctl;
    OfferAnswerer answerer(QMessageBox::Cancel);
    QCOMPARE(runCheck(ctl), UpdateController::Declined);
    QCoreApplication::removeTranslator(&english);

    // The text names the current version 1.1.3 and the latest 1.1.4, separated by blank lines.
    QCOMPARE(answerer.text, QStringLiteral("New update is available.\n\nCurrent version : 1.1.3\n\n"
                                           "Latest available version : 1.1.4\n\ntemp"));
    // The informative label must use plain text, not auto-detected rich text.
    QCOMPARE(answerer.informativeFormat, Qt::PlainText);
}

void TestUpdateController::downloadsVerifiedInstallerIntoDataLocation()
{
    serveVersionFile("version=1.1.4\n" + digestLine(kInstaller));
    UpdateController ctl;
    QSignalSpy downloaded(&ctl, &UpdateController::installerDownloadFinished);
    OfferAnswerer answerer(QMessageBox::Ok);

    // Answering Ok starts the download, and the progress dialog is shown while it runs.
    QCOMPARE(runCheck(ctl), UpdateController::DownloadStarted);
    QVERIFY(ctl.progressDialog()->isVisible());
    QTRY_COMPARE(downloaded.size(), 1);
    QCOMPARE(downloaded.first().first().value<FileDownloadController::Result>(), FileDownloadController::Saved);

    const QString folder = UpdateController::updateFolder();
    // The folder must lie under AppDataLocation and not under the working directory.
    QVERIFY(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QVERIFY(!folder.startsWith(QDir::currentPath()));
    QFile installer(folder + QStringLiteral("/Ostrel_Install_KOR.ext"));
    QVERIFY(installer.open(QIODevice::ReadOnly));
    QCOMPARE(installer.readAll(), kInstaller);

    QMessageBox *notice = ctl.progressDialog()->noticeBox();
    QTRY_VERIFY(notice->isVisible());
    // The completion notice ends with the folder path the installer was saved to.
    QCOMPARE(notice->informativeText(), QStringLiteral("Download complete!\n\nDownload to :") + folder);
    notice->button(QMessageBox::Ok)->click();
    // Confirming the notice hides the progress dialog.
    QTRY_VERIFY(!ctl.progressDialog()->isVisible());
}

void TestUpdateController::installerFailureIsShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("notice");

    const QString network = QStringLiteral("Download failed.\n\nPlease check your Internet connection");
    // kind 0 advertises the digest of other bytes and gives DigestMismatch; kind 1 removes the
    // installer and kind 2 truncates its response, both giving NetworkFailed.
    QTest::newRow("digest differs") << 0 << int(FileDownloadController::DigestMismatch)
                                    << "Download failed.\n\nThe downloaded file is damaged and was deleted.";
    QTest::newRow("installer missing") << 1 << int(FileDownloadController::NetworkFailed) << network;
    QTest::newRow("truncated installer") << 2 << int(FileDownloadController::NetworkFailed) << network;
}

void TestUpdateController::installerFailureIsShown()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(QString, notice);

    serveVersionFile("version=1.1.4\n" + digestLine(kind == 0 ? QByteArray("another build") : kInstaller));
    if (kind == 1)
        m_server->remove(kInstallerPath);
    if (kind == 2)
        m_server->setTruncated(kInstallerPath);
    UpdateController ctl;
    QSignalSpy downloaded(&ctl, &UpdateController::installerDownloadFinished);
    OfferAnswerer answerer(QMessageBox::Ok);

    QCOMPARE(runCheck(ctl), UpdateController::DownloadStarted);
    QTRY_COMPARE(downloaded.size(), 1);
    QCOMPARE(int(downloaded.first().first().value<FileDownloadController::Result>()), result);
    QMessageBox *box = ctl.progressDialog()->noticeBox();
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->informativeText(), notice);
    // In every failure case no file, hidden ones included, may remain in the update folder.
    QVERIFY(QDir(UpdateController::updateFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    box->button(QMessageBox::Ok)->click();
}

void TestUpdateController::silentWhenServerOrFileMissing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");
    // kind 0 points at a dead port and expects Unreachable; kind 1 never serves the version file
    // and expects ReadFailed; kind 2 serves a newer version without a digest and expects Refused.
    // None of them may show an offer, request the installer or show progress.
    QTest::newRow("nothing listens") << 0 << int(UpdateController::Unreachable);
    QTest::newRow("version file missing") << 1 << int(UpdateController::ReadFailed);
    QTest::newRow("newer but no digest") << 2 << int(UpdateController::Refused);
}

void TestUpdateController::silentWhenServerOrFileMissing()
{
    QFETCH(int, kind);
    QFETCH(int, expected);

    if (kind == 0)
        qputenv(DownloadServer::EnvironmentVariable, QByteArray("http://127.0.0.1:") + QByteArray::number(deadPort()));
    if (kind == 2)
        serveVersionFile("version=9.0\n");
    UpdateController ctl;
    OfferAnswerer answerer(QMessageBox::Ok);

    QCOMPARE(int(runCheck(ctl)), expected);
    QCOMPARE(answerer.offers, 0);
    QCOMPARE(m_server->requestCount(kInstallerPath), 0);
    QVERIFY(!ctl.progressDialog()->isVisible());
}

void TestUpdateController::otherDownloadsDoNotEndTheUpdate()
{
    // A guide download failing while the installer is on its way must not end the update's progress.
    serveVersionFile("version=1.1.4\n" + digestLine(kInstaller));
    // A held response stays unanswered until release, and heldCount reaching 1 confirms the
    // installer request has arrived.
    m_server->setHeld(kInstallerPath);
    UpdateController ctl;
    QSignalSpy downloaded(&ctl, &UpdateController::installerDownloadFinished);
    OfferAnswerer answerer(QMessageBox::Ok);
    QCOMPARE(runCheck(ctl), UpdateController::DownloadStarted);
    QTRY_COMPARE(m_server->heldCount(kInstallerPath), 1);

    QTemporaryDir guides;
    FileDownloadController *downloads = FileDownloadController::instance();
    QSignalSpy results(downloads, &FileDownloadController::downloadComplete);
    // Help/missing.pdf is not served, so this download fails; its id must match the first argument
    // of downloadComplete.
    const int guide = downloads->download(m_server->url(QStringLiteral("Help/missing.pdf")), guides.path());
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toInt(), guide);
    QCOMPARE(results.first().at(1).value<FileDownloadController::Result>(), FileDownloadController::NetworkFailed);

    // The other download's failure must leave the progress dialog up, the notice empty and
    // installerDownloadFinished unsent.
    QVERIFY(ctl.progressDialog()->isVisible());
    QVERIFY(ctl.progressDialog()->noticeBox()->informativeText().isEmpty());
    QVERIFY(downloaded.isEmpty());
    // A second check while the installer is awaited starts nothing.
    QCOMPARE(runCheck(ctl), UpdateController::Busy);

    // Releasing the held reply lets the installer finish and the completion notice appear.
    m_server->release(kInstallerPath);
    QTRY_COMPARE(downloaded.size(), 1);
    QTRY_VERIFY(ctl.progressDialog()->noticeBox()->isVisible());
    QVERIFY(ctl.progressDialog()->noticeBox()->informativeText().startsWith(QStringLiteral("Download complete!")));
    ctl.progressDialog()->noticeBox()->button(QMessageBox::Ok)->click();
}

void TestUpdateController::givingUpStopsTheInstallerDownload()
{
    // Once the progress dialog has given up, the installer must not land later unannounced.
    serveVersionFile("version=1.1.4\n" + digestLine(kInstaller));
    m_server->setHeld(kInstallerPath);
    UpdateController ctl;
    QSignalSpy downloaded(&ctl, &UpdateController::installerDownloadFinished);
    OfferAnswerer answerer(QMessageBox::Ok);
    QCOMPARE(runCheck(ctl), UpdateController::DownloadStarted);
    QTRY_COMPARE(m_server->heldCount(kInstallerPath), 1);

    // With these arguments the progress dialog gives up. Afterwards the controller must no longer
    // be downloading and the shared controller must have no pending downloads.
    ctl.progressDialog()->hideDlg(false, QString(), false);
    QVERIFY(!ctl.isDownloading());
    QCOMPARE(FileDownloadController::instance()->pendingCount(), 0);
    m_server->release(kInstallerPath);

    // A later download through the shared controller ends after the released answer could have landed.
    QTemporaryDir guides;
    QSignalSpy results(FileDownloadController::instance(), &FileDownloadController::downloadComplete);
    // Help/ is served, so this request completes. Waiting for it gives the released installer
    // reply time to arrive; the empty spy and empty folder then show the installer was dropped.
    FileDownloadController::instance()->download(m_server->url(QStringLiteral("Help/")), guides.path());
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(downloaded.isEmpty());
    QVERIFY(QDir(UpdateController::updateFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestUpdateController::readsVersionAndDigest_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("digest");

    // The reference digest used by the rows below is the SHA-256 of "x".
    const QByteArray hex = QCryptographicHash::hash("x", QCryptographicHash::Sha256).toHex();
    QTest::newRow("version and digest") << "version=1.1.4\nsha256=" + hex + "\n"
                                        << "1.1.4" << true << true;
    // The key case, spaces around the equals sign and upper-case hex are all accepted.
    QTest::newRow("CRLF, upper case key and digit") << "version=1.1.4\r\nSHA256 = " + hex.toUpper() + "\r\n"
                                                    << "1.1.4" << true << true;
    // The version is the text after the last equals sign on the first line, so "a=b=1.2" gives 1.2
    // and no digest.
    QTest::newRow("text after the last equals sign") << QByteArray("a=b=1.2\n") << "1.2" << true << false;
    // A digest that is too short leaves sha256 empty while the version is still read.
    QTest::newRow("short digest") << QByteArray("version=1.1.4\nsha256=abcd\n") << "1.1.4" << true << false;
    // A digest on the first line is taken as the version text, which is then invalid, and no
    // digest is read.
    QTest::newRow("digest on the first line only") << "sha256=" + hex << QString::fromLatin1(hex) << false << false;
    // The explicit length keeps the embedded NUL. Reading stops there: the version before it is
    // found, the digest after it is not.
    QTest::newRow("NUL ends the file") << QByteArray("version=1.1.4\0\nsha256=", 23) + hex << "1.1.4" << true << false;
    // An empty first line gives an empty, invalid version; later lines are not searched for it.
    QTest::newRow("empty first line") << QByteArray("\nversion=1.1.4\n") << "" << false << false;
}

void TestUpdateController::readsVersionAndDigest()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, latest);
    QFETCH(bool, valid);
    QFETCH(bool, digest);

    const UpdateInfo info = UpdateInfo::parse(content);
    QCOMPARE(info.latestText(), latest);
    QCOMPARE(info.hasValidVersion(), valid);
    // A parsed digest is the 32 raw bytes, not hex; otherwise sha256 is empty.
    QCOMPARE(info.sha256().size(), digest ? 32 : 0);
    if (digest)
        QCOMPARE(info.sha256(), QCryptographicHash::hash("x", QCryptographicHash::Sha256));
}

OSTREL_GUI_TEST_MAIN(TestUpdateController)
#include "tst_updatecontroller.moc"
