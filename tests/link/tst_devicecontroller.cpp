/*
 * Tests the device controller singleton: its desktop defaults, two parsers that pull the connected
 * Wi-Fi name out of netsh and nmcli text, and the live query that runs system tools as child
 * processes. FakeTools replaces PATH with a temporary folder of shell scripts for one test row and
 * restores it when destroyed, so the query finds only the tools that row adds. Each data row gives
 * the expected network name, empty when none is connected.
 */
#include "fixtures/testenv.h"
#include "link/controller.h"

#include <QFile>
#include <QTemporaryDir>

using Trivak::device::Controller;

namespace {

// Puts executable shell scripts named after the system tools into a folder that replaces PATH, so the
// query runs real child processes under the test's control.
class FakeTools
{
public:
    // The folder becomes the whole PATH, so a tool the row did not add is absent rather than found
    // elsewhere on the machine.
    FakeTools() : m_oldPath(qgetenv("PATH")) { qputenv("PATH", m_dir.path().toLocal8Bit()); }
    ~FakeTools() { qputenv("PATH", m_oldPath); }

    void add(const QString &name, const QByteArray &body)
    {
        QFile file(m_dir.filePath(name));
        // On failure QVERIFY returns from add and marks the test failed; the script is then
        // missing and the row's expected name will not match.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The interpreter line is needed because the file is run directly as a program.
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        // Without the owner execute bit the child process could not be started, and the tool would
        // behave as absent.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    // Declared first, so it exists before the constructor body reads its path; it removes the
    // folder and scripts on destruction, after the destructor has restored PATH.
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace

class TestDeviceController : public QObject
{
    Q_OBJECT

private slots:
    void desktopDefaults()
    {
        Controller *controller = Controller::instance();
        QCOMPARE(Controller::instance(), controller);
        QVERIFY(controller->isDesktop());
        // A phone-sized 375x667 screen still gives 1.0 on the desktop.
        QCOMPARE(controller->scaleFactor(375, 667), 1.0);
        QCOMPARE(controller->platformSdkVersion(), 0);
        QCOMPARE(controller->applyScreenScale(1024, 768), 1.0);
        // After applyScreenScale the environment holds QT_SCALE_FACTOR set to 1.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
    }

    // The rows fix the parse rules: only the upper-case SSID label counts, the text after its
    // first colon is trimmed and kept whole, the last SSID line wins, BSSID lines are not taken
    // for it, and parsing ends at a NUL.
    void netshOutput_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("ssid");
        QTest::newRow("ssid then bssid") << QByteArray("There is 1 interface on the system:\r\n\r\n"
                                                       "    Name                   : Wi-Fi\r\n"
                                                       "    State                  : connected\r\n"
                                                       "    SSID                   : PlantNet\r\n"
                                                       "    BSSID                  : 3c:84:6a:12:34:56\r\n"
                                                       "    Signal                 : 90%\r\n")
                                         << "PlantNet";
        // The BSSID lines also contain the letters SSID, yet neither address replaces a name.
        QTest::newRow("two interfaces, the second wins")
            << QByteArray("    SSID                   : First\r\n    BSSID  : aa:bb:cc:dd:ee:ff\r\n\r\n"
                          "    SSID                   : Second\r\n    BSSID  : 11:22:33:44:55:66\r\n")
            << "Second";
        QTest::newRow("name with a colon is kept whole")
            << QByteArray("    SSID                   : Net:5G\r\n") << "Net:5G";
        QTest::newRow("name with inner blanks") << QByteArray("    SSID : Site Office 2 \r\n") << "Site Office 2";
        QTest::newRow("not connected") << QByteArray("There is 1 interface on the system:\r\n"
                                                     "    State                  : disconnected\r\n")
                                       << "";
        QTest::newRow("no colon on the line") << QByteArray("    SSID\r\n") << "";
        // The explicit length keeps the embedded NUL and the junk line after it in the array, so
        // the row shows the parser stops at that NUL.
        QTest::newRow("stops at NUL") << QByteArray("    SSID : Real\r\n\0    SSID : Junk\r\n", 36) << "Real";
        QTest::newRow("lower-case label is not it") << QByteArray("    ssid : Nope\r\n") << "";
        QTest::newRow("line feeds only") << QByteArray("    SSID : Unix\n    BSSID : aa:bb\n") << "Unix";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void netshOutput()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, ssid);
        QCOMPARE(Controller::ssidFromNetshOutput(output), ssid);
    }

    // Lines are active flag and name separated by a colon; only a line starting with yes gives the
    // name.
    void nmcliOutput_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("ssid");
        QTest::newRow("active among others") << QByteArray("no:Neighbour\nyes:PlantNet\nno:Cafe\n") << "PlantNet";
        // The input bytes are yes:Net\:5G\\x; undoing the escapes turns the escaped colon into a
        // colon and the doubled backslash into one, giving Net:5G\x.
        QTest::newRow("escaped colon and backslash") << QByteArray("yes:Net\\:5G\\\\x\n") << "Net:5G\\x";
        QTest::newRow("none active") << QByteArray("no:Neighbour\nno:Cafe\n") << "";
        QTest::newRow("hidden network has an empty name") << QByteArray("yes:\n") << "";
        QTest::newRow("malformed line") << QByteArray("yes\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void nmcliOutput()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, ssid);
        QCOMPARE(Controller::ssidFromNmcliOutput(output), ssid);
    }

    // The real query: child processes found on PATH, each bounded by the one 3 s budget.
    void querySystemTools_data()
    {
        QTest::addColumn<QByteArray>("nmcli");   // script body, empty: tool absent
        QTest::addColumn<QByteArray>("iwgetid"); // likewise
        QTest::addColumn<QString>("ssid");
        // Both tools answer, and Wrong is not chosen, so the nmcli answer is used before iwgetid
        // is asked.
        QTest::newRow("network manager") << QByteArray("printf 'no:Other\\nyes:PlantNet\\n'")
                                         << QByteArray("echo Wrong") << "PlantNet";
        // The script prints only when its arguments, joined by blanks, are exactly these five
        // words.
        QTest::newRow("arguments are passed as a list")
            << QByteArray("[ \"$*\" = '-t -f active,ssid dev wifi' ] && echo 'yes:Args'") << QByteArray() << "Args";
        QTest::newRow("no network manager")
            << QByteArray() << QByteArray("[ \"$1\" = -r ] && echo 'Site AP'") << "Site AP";
        // An exit code with no output yields an empty name.
        QTest::newRow("not connected anywhere") << QByteArray("echo 'no:Other'") << QByteArray("exit 255") << "";
        QTest::newRow("no tools at all") << QByteArray() << QByteArray() << "";
        // exec makes the sleep the script's own process; the empty result shows the iwgetid answer
        // is not used once the hanging tool has used up the time.
        QTest::newRow("a tool that hangs is abandoned")
            << QByteArray("exec /bin/sleep 30") << QByteArray("echo TooLate") << "";
    }
    void querySystemTools()
    {
        QFETCH(QByteArray, nmcli);
        QFETCH(QByteArray, iwgetid);
        QFETCH(QString, ssid);
        // Lives to the end of the function, so PATH comes back after the query even if a check
        // fails.
        FakeTools tools;
        if (!nmcli.isEmpty())
            tools.add(QStringLiteral("nmcli"), nmcli);
        if (!iwgetid.isEmpty())
            tools.add(QStringLiteral("iwgetid"), iwgetid);
        QCOMPARE(Controller::instance()->currentWiFiSsid(), ssid);
    }
};

OSTREL_TEST_MAIN(TestDeviceController)
#include "tst_devicecontroller.moc"
