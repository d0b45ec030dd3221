/*
 * Runs the download controller against a loopback HTTP fixture and checks what ends up on disk and
 * what its signals report. For each test, init() builds a fresh server, temporary folder,
 * controller and two signal spies, and cleanup() tears them down again. In between, the
 * environment variable read by DownloadServer points at the fixture. A test starts a download with
 * download(), which returns an id, waits on the downloadComplete spy for that id, then compares
 * the result code, the reported path, the folder contents and the single SaveFinished flag. The
 * fixture can hold, truncate, stall or redirect answers, which lets failures, completion order and
 * abort be forced.
 */
#include "app/downloadserver.h"
#include "app/filedownloadcontroller.h"
#include "fixtures/httpserver.h"
#include "fixtures/testenv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

using ostrel::test::LoopbackHttpServer;

namespace {

// One downloadComplete emission, unpacked: the result code and the path the file was saved to.
struct Outcome
{
    // Stays out of the enum's range when no result came.
    FileDownloadController::Result result = FileDownloadController::Result(-1);
    // Empty on every failure, as failedDownloadWritesNothing checks.
    QString path;
};

// Waits for the result of the download with this id.
Outcome waitFor(QSignalSpy &spy, int id)
{
    // If no emission for this id arrives within 10 seconds, qWaitFor gives up and this default
    // comes back, so the result comparison fails instead of hanging.
    Outcome outcome;
    (void)QTest::qWaitFor(
        [&] {
            // The whole spy is scanned on each poll because other downloads may have finished
            // first; the first emission with a matching id wins.
            for (const QList<QVariant> &args : qAsConst(spy)) {
                if (args.at(0).toInt() == id) {
                    // Arguments are positional: 0 is the id, 1 the Result, 2 the saved path.
                    outcome.result = args.at(1).value<FileDownloadController::Result>();
                    outcome.path = args.at(2).toString();
                    return true;
                }
            }
            return false;
        },
        10000);
    return outcome;
}

// An unreadable file yields a marker instead of an empty array, so a missing file can't pass as
// the expected empty body of the "empty body" row.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are listed too, so any leftover file the controller leaves beside the target
    // shows up in the comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A port on 127.0.0.1 where nothing listens: taken from a server that is closed again.
quint16 deadPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port, which is read back before the server closes it.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// Data-driven tests of FileDownloadController and DownloadServer; every test slot works on the
// per-test objects created in init().
class TestFileDownloadController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storesUnderRequestedName_data();
    void storesUnderRequestedName();
    void failedDownloadWritesNothing_data();
    void failedDownloadWritesNothing();
    void failedDownloadKeepsEarlierFile();
    void redirectIsFollowedButNameComesFromRequest();
    void refusesNamesThatLeaveTheFolder_data();
    void refusesNamesThatLeaveTheFolder();
    void checksExpectedDigest_data();
    void checksExpectedDigest();
    void reportsEachDownloadToItsId();
    void unwritableTargetFails();
    void abortStopsDownload();
    void serverReachable_data();
    void serverReachable();
    void probeGivesUpOnSilentServerAndKeepsEventsFlowing();
    void baseAddressComesFromSettingOrEnvironment();

private:
    // New for each test, so responses, held requests and request counts from one test never reach
    // the next.
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FileDownloadController> m_ctl;
    // Records downloadComplete as (id, result, path).
    std::unique_ptr<QSignalSpy> m_complete;
    // Records SaveFinished; its first argument is true for a saved file and false for any failure.
    std::unique_ptr<QSignalSpy> m_saved;
};

void TestFileDownloadController::initTestCase()
{
    // Registering the enum lets QSignalSpy store Result arguments in QVariant and lets waitFor
    // read them back with value<Result>().
    qRegisterMetaType<FileDownloadController::Result>("FileDownloadController::Result");
}

void TestFileDownloadController::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->isListening());
    // Points the server base at the fixture before the controller exists; serverReachable replaces
    // it afterwards to aim at a dead port.
    qputenv(DownloadServer::EnvironmentVariable, m_server->baseUrl().toEncoded());
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctl = std::make_unique<FileDownloadController>();
    // Both spies are attached before any download starts, so no emission can be missed.
    m_complete = std::make_unique<QSignalSpy>(m_ctl.get(), &FileDownloadController::downloadComplete);
    m_saved = std::make_unique<QSignalSpy>(m_ctl.get(), &FileDownloadController::SaveFinished);
}

void TestFileDownloadController::cleanup()
{
    // The spies go before the controller they watch, and the controller goes before the server and
    // the folder it may still be using.
    m_saved.reset();
    m_complete.reset();
    m_ctl.reset();
    m_server.reset();
    m_dir.reset();
    // Undone here so a later test starts from the default base unless its init() sets it again.
    qunsetenv(DownloadServer::EnvironmentVariable);
}

void TestFileDownloadController::storesUnderRequestedName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("subFolder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("body");

    // Each row gives the URL path, an optional sub-folder of the temporary dir, the file name
    // expected on disk and the body served.
    QTest::newRow("plain") << "Help/guide.pdf"
                           << ""
                           << "guide.pdf" << QByteArray("%PDF-1.4 guide");
    // A path ending in a slash has an empty last segment, so the file is saved as "download".
    QTest::newRow("path ends in slash") << "Help/"
                                        << ""
                                        << "download" << QByteArray("listing");
    // The name is percent-decoded: "a%20b.pdf" is stored as "a b.pdf".
    QTest::newRow("encoded space") << "Help/a%20b.pdf"
                                   << ""
                                   << "a b.pdf" << QByteArray("spaced");
    // The x/y/z folders do not exist yet, so the controller must create them.
    QTest::newRow("missing folders made") << "Help/deep.pdf"
                                          << "x/y/z"
                                          << "deep.pdf" << QByteArray("deep");
    QTest::newRow("empty body") << "Help/empty.txt"
                                << ""
                                << "empty.txt" << QByteArray();
    // Embedded NUL bytes and CR/LF check that the body is written byte for byte, with no text-mode
    // translation.
    QTest::newRow("binary body") << "Help/bin"
                                 << ""
                                 << "bin" << QByteArray("\x00\x01\xff\r\n\x00", 6);
}

void TestFileDownloadController::storesUnderRequestedName()
{
    QFETCH(QString, path);
    QFETCH(QString, subFolder);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, body);

    // With a sub-folder the target is a path that doesn't exist yet under the temporary dir.
    const QString folder = subFolder.isEmpty() ? m_dir->path() : m_dir->filePath(subFolder);
    // The fixture is keyed by the decoded path, so "Help/a%20b.pdf" is registered as "Help/a
    // b.pdf" while the request carries the encoded form.
    m_server->setResponse(QUrl::fromPercentEncoding(path.toLatin1()), 200, body);
    const int id = m_ctl->download(m_server->url(path), folder);
    const Outcome outcome = waitFor(*m_complete, id);

    QCOMPARE(outcome.result, FileDownloadController::Saved);
    // The reported path is the folder, a slash and the decoded name, e.g. the temp path plus "/a
    // b.pdf".
    QCOMPARE(outcome.path, folder + QLatin1Char('/') + fileName);
    QCOMPARE(readFile(outcome.path), body);
    // Exactly one entry, so no partial or side file survives a successful save.
    QCOMPARE(entriesOf(folder), QStringList{fileName});
    QCOMPARE(m_saved->size(), 1);
    QCOMPARE(m_saved->at(0).at(0).toBool(), true);
    // A finished download no longer counts as pending.
    QCOMPARE(m_ctl->pendingCount(), 0);
}

void TestFileDownloadController::failedDownloadWritesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");

    // A local enum whose values 0 to 4 are the case labels of the switch in
    // failedDownloadWritesNothing.
    enum
    {
        NotFound,
        ServerError,
        Truncated,
        TooLargeAnnounced,
        RedirectLoop
    };
    QTest::newRow("404") << int(NotFound) << int(FileDownloadController::NetworkFailed);
    QTest::newRow("500 with a body") << int(ServerError) << int(FileDownloadController::NetworkFailed);
    QTest::newRow("truncated body") << int(Truncated) << int(FileDownloadController::NetworkFailed);
    // Only this case maps to TooLarge; every other failure reports NetworkFailed.
    QTest::newRow("larger than the cap") << int(TooLargeAnnounced) << int(FileDownloadController::TooLarge);
    QTest::newRow("redirect loop") << int(RedirectLoop) << int(FileDownloadController::NetworkFailed);
}

void TestFileDownloadController::failedDownloadWritesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, expected);

    const QString path = QStringLiteral("/Help/file.pdf");
    // The cases follow the enum's order: 0 NotFound, 1 ServerError, 2 Truncated, 3
    // TooLargeAnnounced, 4 RedirectLoop.
    switch (kind) {
    case 0:
        break; // nothing set: the fixture answers 404 with a body
    case 1:
        // The error page has a body, so a non-2xx status must be refused even though data arrived.
        m_server->setResponse(path, 500, "<html>oops</html>");
        break;
    case 2:
        m_server->setResponse(path, 200, QByteArray(4096, 'x'));
        // The fixture announces 4096 bytes but sends fewer, so the controller sees a short body.
        m_server->setTruncated(path);
        break;
    case 3:
        // A cap of 1000 against a 1001-byte body: one byte over is enough to refuse.
        m_ctl->setMaxDownloadSize(1000);
        m_server->setResponse(path, 200, QByteArray(1001, 'x'));
        break;
    case 4:
        // The path redirects to itself; the controller must stop and report a failure instead of
        // following forever.
        m_server->setRedirect(path, m_server->url(path).toString());
        break;
    }
    const int id = m_ctl->download(m_server->url(path), m_dir->path());
    const Outcome outcome = waitFor(*m_complete, id);

    QCOMPARE(int(outcome.result), expected);
    QVERIFY(outcome.path.isEmpty());
    // Nothing at all is left in the folder: no target and no partial file.
    QCOMPARE(entriesOf(m_dir->path()), QStringList());
    QCOMPARE(m_saved->size(), 1);
    // Every failure still raises SaveFinished exactly once, with false.
    QCOMPARE(m_saved->at(0).at(0).toBool(), false);
}

void TestFileDownloadController::failedDownloadKeepsEarlierFile()
{
    // A file of the same name is replaced by a good download and left alone by a broken one.
    const QString target = m_dir->filePath(QStringLiteral("guide.pdf"));
    {
        // The scope closes the file, so "old" is on disk before the download runs.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    m_server->setResponse(QStringLiteral("/Help/guide.pdf"), 200, "new");
    // A good download overwrites the existing file in place under the same name.
    QCOMPARE(waitFor(*m_complete, m_ctl->download(m_server->url("Help/guide.pdf"), m_dir->path())).result,
             FileDownloadController::Saved);
    QCOMPARE(readFile(target), QByteArray("new"));

    m_server->setResponse(QStringLiteral("/Help/guide.pdf"), 200, QByteArray(2048, 'z'));
    // The second answer is cut short; the earlier "new" content must survive it, and no extra file
    // may appear.
    m_server->setTruncated(QStringLiteral("/Help/guide.pdf"));
    QCOMPARE(waitFor(*m_complete, m_ctl->download(m_server->url("Help/guide.pdf"), m_dir->path())).result,
             FileDownloadController::NetworkFailed);
    QCOMPARE(readFile(target), QByteArray("new"));
    QCOMPARE(entriesOf(m_dir->path()), QStringList{QStringLiteral("guide.pdf")});
}

void TestFileDownloadController::redirectIsFollowedButNameComesFromRequest()
{
    // The request path ends in latest.pdf, but the server sends it on to a file with another name
    // whose answer suggests a name that climbs out of the folder.
    m_server->setRedirect(QStringLiteral("/Help/latest.pdf"), QStringLiteral("/store/other-name.pdf"));
    m_server->setResponse(QStringLiteral("/store/other-name.pdf"), 200, "target body",
                          {{"Content-Disposition", "attachment; filename=\"../../evil.pdf\""}});
    const Outcome outcome = waitFor(*m_complete, m_ctl->download(m_server->url("Help/latest.pdf"), m_dir->path()));

    QCOMPARE(outcome.result, FileDownloadController::Saved);
    // The saved name comes from the requested URL's last segment; neither the redirect target nor
    // Content-Disposition is used.
    QCOMPARE(outcome.path, m_dir->filePath(QStringLiteral("latest.pdf")));
    QCOMPARE(readFile(outcome.path), QByteArray("target body"));
    QCOMPARE(entriesOf(m_dir->path()), QStringList{QStringLiteral("latest.pdf")});
    // Both hops reach the server in order, showing that the redirect was followed.
    QCOMPARE(m_server->requestedPaths(), (QStringList{"/Help/latest.pdf", "/store/other-name.pdf"}));
}

void TestFileDownloadController::refusesNamesThatLeaveTheFolder_data()
{
    QTest::addColumn<QString>("encodedPath");
    // Each row decodes to a last segment that is unusable as a file name: "..", backslashes, an
    // encoded slash, a drive colon or a line feed.
    QTest::newRow("dot-dot") << "Help/%2E%2E";
    QTest::newRow("backslash") << "Help/..%5C..%5Cevil.exe";
    QTest::newRow("encoded slash then dot-dot") << "Help/x%2F..";
    QTest::newRow("drive or stream") << "Help/C%3Aevil.exe";
    QTest::newRow("control character") << "Help/a%0Ab";
}

void TestFileDownloadController::refusesNamesThatLeaveTheFolder()
{
    QFETCH(QString, encodedPath);
    const QString folder = m_dir->filePath(QStringLiteral("inner"));
    // The URL is built directly from the raw encoded bytes, so the percent escapes reach the
    // controller exactly as given.
    const QUrl url = QUrl::fromEncoded(m_server->baseUrl().toEncoded() + encodedPath.toLatin1());
    // saveFileName is static and returns an empty name for a refused URL; download() gives the
    // same verdict.
    QVERIFY(FileDownloadController::saveFileName(url).isEmpty());

    const int id = m_ctl->download(url, folder);
    QCOMPARE(waitFor(*m_complete, id).result, FileDownloadController::NameRefused);
    // Refusal happens before any request is sent.
    QCOMPARE(m_server->requestCount(), 0);
    // Checking the parent shows that the "inner" folder was not even created.
    QCOMPARE(entriesOf(m_dir->path()), QStringList());
}

void TestFileDownloadController::checksExpectedDigest_data()
{
    QTest::addColumn<bool>("matching");
    QTest::addColumn<int>("expected");
    QTest::newRow("matching digest") << true << int(FileDownloadController::Saved);
    QTest::newRow("other digest") << false << int(FileDownloadController::DigestMismatch);
}

void TestFileDownloadController::checksExpectedDigest()
{
    QFETCH(bool, matching);
    QFETCH(int, expected);

    // A 300000-byte body, so the digest must cover the whole body and not only its start.
    const QByteArray body(300000, 'i');
    // The expected digest is SHA-256 of the real body, or of other bytes to force a mismatch.
    const QByteArray digest =
        QCryptographicHash::hash(matching ? body : QByteArray("something else"), QCryptographicHash::Sha256);
    m_server->setResponse(QStringLiteral("/setup.ext"), 200, body);
    const Outcome outcome = waitFor(*m_complete, m_ctl->download(m_server->url("setup.ext"), m_dir->path(), digest));

    QCOMPARE(int(outcome.result), expected);
    // On a mismatch the file is not kept, and no other entry is left in its place.
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral("setup.ext"))), matching);
    QCOMPARE(entriesOf(m_dir->path()).size(), matching ? 1 : 0);
}

void TestFileDownloadController::reportsEachDownloadToItsId()
{
    // Two downloads into one folder finishing in reverse order: each result carries its own id.
    m_server->setResponse(QStringLiteral("/a.pdf"), 200, "first");
    m_server->setResponse(QStringLiteral("/b.pdf"), 200, "second");
    // Held answers wait in the fixture until release(), so the test decides which download
    // finishes first.
    m_server->setHeld(QStringLiteral("/a.pdf"));
    m_server->setHeld(QStringLiteral("/b.pdf"));
    const int idA = m_ctl->download(m_server->url("a.pdf"), m_dir->path());
    const int idB = m_ctl->download(m_server->url("b.pdf"), m_dir->path());
    QVERIFY(idA != idB);
    // Both requests must reach the server before the order is forced; until then pendingCount
    // could still be lower.
    QTRY_COMPARE(m_server->heldCount(QStringLiteral("/a.pdf")) + m_server->heldCount(QStringLiteral("/b.pdf")), 2);
    QCOMPARE(m_ctl->pendingCount(), 2);

    m_server->release(QStringLiteral("/b.pdf"));
    // The first result has to arrive before /a.pdf is released; otherwise both could arrive
    // together and the order would prove nothing.
    QTRY_COMPARE(m_complete->size(), 1);
    m_server->release(QStringLiteral("/a.pdf"));
    QTRY_COMPARE(m_complete->size(), 2);

    // The spy keeps completion order, so index 0 is b.pdf: each id comes back with its own path,
    // not the path of the download that started first.
    QCOMPARE(m_complete->at(0).at(0).toInt(), idB);
    QCOMPARE(m_complete->at(0).at(2).toString(), m_dir->filePath(QStringLiteral("b.pdf")));
    QCOMPARE(m_complete->at(1).at(0).toInt(), idA);
    QCOMPARE(m_complete->at(1).at(2).toString(), m_dir->filePath(QStringLiteral("a.pdf")));
    QCOMPARE(m_saved->size(), 2);
    QVERIFY(m_saved->at(0).at(0).toBool() && m_saved->at(1).at(0).toBool());
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("a.pdf"))), QByteArray("first"));
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("b.pdf"))), QByteArray("second"));
}

void TestFileDownloadController::unwritableTargetFails()
{
    // The "folder" is a regular file, so nothing can be created in it, whoever runs the test.
    const QString notAFolder = m_dir->filePath(QStringLiteral("plain-file"));
    // Creates an empty regular file at the path later given as the target folder.
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_server->setResponse(QStringLiteral("/guide.pdf"), 200, "body");

    const Outcome outcome = waitFor(*m_complete, m_ctl->download(m_server->url("guide.pdf"), notAFolder));
    QCOMPARE(outcome.result, FileDownloadController::WriteFailed);
    // A write failure also reports false through SaveFinished.
    QCOMPARE(m_saved->at(0).at(0).toBool(), false);
}

void TestFileDownloadController::abortStopsDownload()
{
    m_server->setResponse(QStringLiteral("/setup.ext"), 200, "installer");
    // The answer is held, so the download is still in flight when abort() is called.
    m_server->setHeld(QStringLiteral("/setup.ext"));
    const int id = m_ctl->download(m_server->url("setup.ext"), m_dir->path());
    // Waiting until the request reaches the server makes sure the abort hits a live transfer and
    // not one still being set up.
    QTRY_COMPARE(m_server->heldCount(QStringLiteral("/setup.ext")), 1);

    m_ctl->abort(id);
    // The aborted download still reports completion for its id, with Aborted.
    QCOMPARE(waitFor(*m_complete, id).result, FileDownloadController::Aborted);
    m_server->release(QStringLiteral("/setup.ext"));
    // A later download through the same controller ends after the released answer could have arrived.
    m_server->setResponse(QStringLiteral("/other.pdf"), 200, "other");
    QCOMPARE(waitFor(*m_complete, m_ctl->download(m_server->url("other.pdf"), m_dir->path())).result,
             FileDownloadController::Saved);
    // Exactly two results: the released answer for the aborted id raised nothing more.
    QCOMPARE(m_complete->size(), 2);
    // The aborted download left no setup.ext behind.
    QCOMPARE(entriesOf(m_dir->path()), QStringList{QStringLiteral("other.pdf")});
}

void TestFileDownloadController::serverReachable_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("reachable");

    // The help folder counts as reachable whenever it answers with a body, even with status 404;
    // an empty 200 answer counts as unreachable.
    QTest::newRow("help folder answers") << 200 << QByteArray("<html>help</html>") << true << true;
    QTest::newRow("error page with a body") << 404 << QByteArray("Not Found") << true << true;
    QTest::newRow("empty answer") << 200 << QByteArray() << true << false;
    QTest::newRow("nothing listens") << 200 << QByteArray("x") << false << false;
}

void TestFileDownloadController::serverReachable()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, listening);
    QFETCH(bool, reachable);

    // The probe asks for DownloadServer::HelpFolder under the current base.
    m_server->setResponse(QString::fromLatin1(DownloadServer::HelpFolder), status, body);
    if (!listening)
        qputenv(DownloadServer::EnvironmentVariable, QByteArray("http://127.0.0.1:") + QByteArray::number(deadPort()));
    QCOMPARE(m_ctl->isServerReachable(), reachable);
    if (listening)
        QCOMPARE(m_server->requestedPaths(), QStringList{QStringLiteral("/Autoupdate/mobileOstrel/Help/")});
}

void TestFileDownloadController::probeGivesUpOnSilentServerAndKeepsEventsFlowing()
{
    // The probe waits in a nested loop: timers (and repaints) keep running meanwhile.
    m_server->setStalled(QString::fromLatin1(DownloadServer::HelpFolder));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // Ticks every 100 ms; more than five ticks means the probe waited over half a second while
    // still delivering timer events.
    ticker.start(100);
    QCOMPARE(m_ctl->isServerReachable(), false);
    QVERIFY(ticks > 5);
    // One request only: giving up does not retry.
    QCOMPARE(m_server->requestCount(), 1);
}

void TestFileDownloadController::baseAddressComesFromSettingOrEnvironment()
{
    // With no environment value and no setting, the built-in default applies.
    qunsetenv(DownloadServer::EnvironmentVariable);
    QCOMPARE(DownloadServer::baseUrl(), QUrl(QString::fromLatin1(DownloadServer::DefaultBaseUrl)));
    // Paths are resolved against the default base, which is https.
    QCOMPARE(DownloadServer::url(QString::fromLatin1(DownloadServer::VersionFile)).scheme(), QStringLiteral("https"));

    // A stored https setting replaces the default, and relative paths are appended below the
    // setting's own path.
    DownloadServer::setBaseUrl(QUrl(QStringLiteral("https://files.example.test/ostrel")));
    QCOMPARE(DownloadServer::url(QString::fromLatin1(DownloadServer::VersionFile)),
             QUrl(QStringLiteral("https://files.example.test/ostrel/Autoupdate/Ostrel/high_version/update_info.ini")));

    // Not an http(s) address: the default stays in force rather than a file or other scheme.
    DownloadServer::setBaseUrl(QUrl(QStringLiteral("file:///etc/")));
    // Rejecting the file URL also removes the https setting stored earlier, since the default
    // comes back instead of that setting.
    QCOMPARE(DownloadServer::baseUrl(), QUrl(QString::fromLatin1(DownloadServer::DefaultBaseUrl)));

    // With no valid setting in force, the environment value supplies the base.
    qputenv(DownloadServer::EnvironmentVariable, "http://127.0.0.1:8080");
    QCOMPARE(DownloadServer::url(QString::fromLatin1(DownloadServer::HelpFolder)),
             QUrl(QStringLiteral("http://127.0.0.1:8080/Autoupdate/mobileOstrel/Help/")));
    // An empty URL clears the stored setting so it doesn't carry into later tests.
    DownloadServer::setBaseUrl(QUrl());
}

OSTREL_TEST_MAIN(TestFileDownloadController)
#include "tst_filedownloadcontroller.moc"
