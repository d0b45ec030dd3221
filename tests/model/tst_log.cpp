/*
 * Tests formatLogLine and messageHandler. Format rows build a QMessageLogContext from optional
 * file and function text and compare the whole line against a fixed time: date, time with
 * milliseconds, " - ", a right-aligned level tag, then [file:line(function)] and the text. To see
 * what really reaches stderr and how the process ends, runChild restarts this executable with
 * --log-child and a kind. main checks for those arguments first and runs runLogChild. The parent
 * then checks exit status and captured stderr: info is printed, debug, warning and critical are
 * not, and fatal is printed before the process ends abnormally.
 */
#include "fixtures/testenv.h"
#include "model/logging.h"

#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

namespace {

// A fixed moment lets format rows compare whole strings; its 4 milliseconds print as 004, which
// shows the three-digit padding.
const QDateTime kWhen(QDate(2026, 2, 3), QTime(9, 5, 7, 4));

// Child mode: the test re-runs its own executable with "--log-child <kind>" to watch what the
// handler really writes to standard error, and that a fatal message ends the process.
int runLogChild(const char *kind)
{
    // Routes qInfo and the other macros through messageHandler, so the macro path is tested as
    // well as direct calls.
    qInstallMessageHandler(messageHandler);
    const QMessageLogContext context("src/child/child.cpp", 12, "void child()", "default");
    if (std::strcmp(kind, "info") == 0) {
        qInfo("child info message");
    } else if (std::strcmp(kind, "quiet") == 0) {
        // Each level is sent both straight to the handler and through the macros; the parent
        // expects nothing on stderr from either path.
        messageHandler(QtDebugMsg, context, QStringLiteral("child debug"));
        messageHandler(QtWarningMsg, context, QStringLiteral("child warning"));
        messageHandler(QtCriticalMsg, context, QStringLiteral("child critical"));
        qDebug("child debug");
        qWarning("child warning");
        qCritical("child critical");
    } else if (std::strcmp(kind, "fatal") == 0) {
        messageHandler(QtFatalMsg, context, QStringLiteral("child fatal message"));
        // Reached only if the handler returns from a fatal message; the parent checks that this
        // text is absent.
        std::fputs("still running\n", stderr);
    } else if (std::strcmp(kind, "qfatal") == 0) {
        qFatal("child qFatal message");
    }
    return 0;
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private:
    // Outcome of one child run: how it ended, its exit code and both captured streams.
    struct ChildResult
    {
        QProcess::ExitStatus status;
        int code;
        QByteArray err;
        QByteArray out;
    };

    static ChildResult runChild(const QString &kind)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--log-child"), kind});
        // A child still running after 60 s is reported as a crash with code -1 and the text
        // timeout in err, so the test fails with that text instead of blocking.
        if (!child.waitForFinished(60000))
            return {QProcess::CrashExit, -1, "timeout", {}};
        return {child.exitStatus(), child.exitCode(), child.readAllStandardError(), child.readAllStandardOutput()};
    }

private slots:
    void format_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("expected");

        // A null array becomes a nullptr file or function in the context, the case of a message
        // logged without context.
        const QByteArray none;
        // The file keeps only what follows its last separator: a/b shows as b, and a context with
        // no file gives [:0()].
        QTest::newRow("info with context") << int(QtInfoMsg) << QByteArray("a/b") << 42 << QByteArray("f")
                                           << "03-02-26 09:05:07:004 - [    Info] [b:42(f)]text";
        QTest::newRow("no context") << int(QtInfoMsg) << none << 0 << none
                                    << "03-02-26 09:05:07:004 - [    Info] [:0()]text";
        QTest::newRow("backslashes only") << int(QtInfoMsg) << QByteArray("C:\\src\\model\\x.cpp") << 7
                                          << QByteArray("g") << "03-02-26 09:05:07:004 - [    Info] [x.cpp:7(g)]text";
        // Backslashes split the path only when there is no forward slash: here the part after the
        // last slash, c\d.cpp, is kept whole.
        QTest::newRow("slash wins over later backslash")
            << int(QtInfoMsg) << QByteArray("a\\b/c\\d.cpp") << 1 << QByteArray("h")
            << "03-02-26 09:05:07:004 - [    Info] [c\\d.cpp:1(h)]text";
        QTest::newRow("bare name") << int(QtInfoMsg) << QByteArray("main.cpp") << 3 << none
                                   << "03-02-26 09:05:07:004 - [    Info] [main.cpp:3()]text";
        QTest::newRow("debug tag") << int(QtDebugMsg) << none << 0 << none
                                   << "03-02-26 09:05:07:004 - [   Debug] [:0()]text";
        QTest::newRow("warning tag") << int(QtWarningMsg) << none << 0 << none
                                     << "03-02-26 09:05:07:004 - [ Warning] [:0()]text";
        QTest::newRow("critical tag") << int(QtCriticalMsg) << none << 0 << none
                                      << "03-02-26 09:05:07:004 - [Critical] [:0()]text";
        // A type outside the tag table must not read past it.
        QTest::newRow("unknown type") << 7 << none << 0 << none << "03-02-26 09:05:07:004 -  [:0()]text";
        QTest::newRow("fatal tag") << int(QtFatalMsg) << none << 0 << none
                                   << "03-02-26 09:05:07:004 - [   Fatal] [:0()]text";
    }

    void format()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QByteArray, function);
        QFETCH(QString, expected);
        const QMessageLogContext context(file.isNull() ? nullptr : file.constData(), line,
                                         function.isNull() ? nullptr : function.constData(), nullptr);
        QCOMPARE(formatLogLine(QtMsgType(type), context, QStringLiteral("text"), kWhen), expected);
    }

    void formatUsesTheCurrentTime()
    {
        const QDateTime before = QDateTime::currentDateTime();
        // Without a time argument the formatter stamps the line with the current time, which must
        // fall between the two readings.
        const QString line = formatLogLine(QtInfoMsg, QMessageLogContext(), QStringLiteral("now"));
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(line.endsWith(QStringLiteral(" - [    Info] [:0()]now")));
        if (before.date() != after.date())
            QSKIP("the clock passed midnight while logging");
        QCOMPARE(line.left(8), after.toString(QStringLiteral("dd-MM-yy")));
        // The line starts with 8 date characters and a space, so the 12-character time
        // HH:mm:ss:zzz begins at index 9.
        const QTime stamp = QTime::fromString(line.mid(9, 12), QStringLiteral("HH:mm:ss:zzz"));
        QVERIFY2(stamp.isValid(), qPrintable(line));
        QVERIFY(stamp >= before.time() && stamp <= after.time());
    }

    void infoIsWrittenToStderr()
    {
        const ChildResult r = runChild(QStringLiteral("info"));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        // Anchored at both ends, the pattern requires stderr to hold exactly this one line with
        // its newline.
        const QRegularExpression line(QStringLiteral(
            R"(^\d\d-\d\d-\d\d \d\d:\d\d:\d\d:\d\d\d - \[    Info\] \[[^\n]*:\d+\([^\n]*\)\]child info message\n$)"));
        QVERIFY2(line.match(QString::fromLocal8Bit(r.err)).hasMatch(), r.err.constData());
    }

    void debugWarningCriticalStaySilent()
    {
        const ChildResult r = runChild(QStringLiteral("quiet"));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        // The handler writes nothing at these three levels.
        QCOMPARE(r.err, QByteArray());
    }

    void fatalIsWrittenThenAborts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // A direct call carries the given context, so the tag, shortened file, line and function
        // all appear; for qFatal only the message tail is checked.
        QTest::newRow("handler called directly") << "fatal"
                                                 << "[   Fatal] [child.cpp:12(void child())]child fatal message";
        QTest::newRow("qFatal") << "qfatal"
                                << "child qFatal message";
    }

    void fatalIsWrittenThenAborts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const ChildResult r = runChild(kind);
        // The handler does not return from a fatal message: the child ends abnormally instead of
        // exiting with code 0.
        QCOMPARE(r.status, QProcess::CrashExit);
        const QString err = QString::fromLocal8Bit(r.err);
        QVERIFY2(err.contains(QStringLiteral(" - [   Fatal] [")), r.err.constData());
        QVERIFY2(err.endsWith(message + QLatin1Char('\n')), r.err.constData());
        // Shows that nothing ran after the fatal call.
        QVERIFY(!err.contains(QStringLiteral("still running")));
    }
};

int main(int argc, char *argv[])
{
    // Child mode is checked before the test environment and QCoreApplication exist, so the child
    // only installs the handler and logs.
    if (argc == 3 && std::strcmp(argv[1], "--log-child") == 0)
        return runLogChild(argv[2]);
    ostrel::test::IsolatedEnvironment ostrelTestEnv;
    QCoreApplication app(argc, argv);
    TestLog tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_log.moc"
