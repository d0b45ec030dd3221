/*
 * Drives the ExternalCommLink form against the ExternalCommLinkController singleton: a test types
 * a port into the field and clicks the one button, which starts listening when the controller is
 * idle and stops it when it is listening, then reads the button text and the status field. cleanup
 * stops any listening after each test so the next starts idle. Child widgets are looked up by
 * object name, and a missing one aborts the whole run.
 */
#include "app/externalcommlink.h"
#include "fixtures/testenv.h"
#include "link/externalcommlinkcontroller.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

class TestExternalCommLinkDialog : public QObject
{
    Q_OBJECT

private:
    ExternalCommLink *dialog() { return ExternalCommLink::instance(); }
    // qFatal ends the whole run, not just the current test, when a named child is absent.
    template <typename T> T *child(const char *name)
    {
        T *widget = dialog()->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("missing %s", name);
        return widget;
    }
    QString button() { return child<QPushButton>("pushButton")->text(); }
    QString status() { return child<QPlainTextEdit>("clientIpTextEdit")->toPlainText(); }
    // Writes the field first, because the click reads it when starting.
    void press(const QString &portText)
    {
        child<QPlainTextEdit>("portNumberEdit")->setPlainText(portText);
        child<QPushButton>("pushButton")->click();
    }
    // Port 0 lets the system choose a free port; the probe closes on return, so that port is free
    // for the test to use.
    static int freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

private slots:
    void cleanup();
    void formShowsControllerState();
    void rejectsPortFieldOutsideRange_data();
    void rejectsPortFieldOutsideRange();
    void pressingTwiceStartsAndStops();
    void bindFailureIsShown();
    void statusFollowsClients();
    void listenAllIsAnExplicitChoice();
};

void TestExternalCommLinkDialog::cleanup()
{
    // togglePort stops the controller when it is listening, so every test starts idle.
    if (ExternalCommLinkController::instance()->isListening())
        ExternalCommLinkController::instance()->togglePort();
}

void TestExternalCommLinkDialog::formShowsControllerState()
{
    QCOMPARE(dialog()->objectName(), QStringLiteral("ExternalCommLink"));
    QCOMPARE(dialog()->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(dialog()->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog()->size(), QSize(322, 298));
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Server IP"));
    QCOMPARE(child<QLabel>("label_2")->text(), QStringLiteral("Port"));
    QCOMPARE(child<QLabel>("label_3")->text(), QStringLiteral("Status"));
    QCOMPARE(child<QPlainTextEdit>("serverIpTextEdit")->toPlainText(), QStringLiteral("127.0.0.1"));
    QCOMPARE(child<QPlainTextEdit>("portNumberEdit")->toPlainText(), QStringLiteral("61000"));
    QCOMPARE(child<QPlainTextEdit>("portNumberEdit")->geometry(), QRect(100, 70, 151, 31));
    QCOMPARE(child<QPlainTextEdit>("clientIpTextEdit")->geometry(), QRect(40, 190, 211, 81));
    // The idle button text; a different text means the controller is listening.
    QCOMPARE(button(), QStringLiteral("Port 설정"));
    QVERIFY(!child<QCheckBox>("listenAllCheckBox")->isChecked());
    QCOMPARE(ExternalCommLink::instance(), dialog());
}

void TestExternalCommLinkDialog::rejectsPortFieldOutsideRange_data()
{
    QTest::addColumn<QString>("portText");
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
    QTest::newRow("above 65535") << "65536";
    // 126536 − 65536 = 61000, which is a valid port once cut to 16 bits; the field must still be
    // rejected.
    QTest::newRow("wraps to a valid 16-bit port") << "126536";
    // A number followed by letters is rejected, not read up to the letters.
    QTest::newRow("trailing letters") << "6100x";
}

void TestExternalCommLinkDialog::rejectsPortFieldOutsideRange()
{
    QFETCH(QString, portText);
    press(portText);
    QVERIFY(!ExternalCommLinkController::instance()->isListening());
    QCOMPARE(button(), QStringLiteral("Port 설정"));
    QCOMPARE(status(), QStringLiteral("Port must be a number from 1 to 65535."));
}

void TestExternalCommLinkDialog::pressingTwiceStartsAndStops()
{
    const int port = freePort();
    press(QString::number(port));
    QVERIFY(ExternalCommLinkController::instance()->isListening());
    QCOMPARE(int(ExternalCommLinkController::instance()->listeningPort()), port);
    QCOMPARE(button(), QStringLiteral("Port 해제"));
    // "NONE" is the status while no client is connected.
    QCOMPARE(status(), QStringLiteral("NONE"));

    // Stopping does not depend on what the field holds now.
    press(QStringLiteral("junk"));
    QVERIFY(!ExternalCommLinkController::instance()->isListening());
    QCOMPARE(button(), QStringLiteral("Port 설정"));
}

void TestExternalCommLinkDialog::bindFailureIsShown()
{
    QTcpServer holder;
    // The holder binds first, so the dialog's listen on the same port fails.
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    press(QString::number(holder.serverPort()));
    QVERIFY(!ExternalCommLinkController::instance()->isListening());
    QCOMPARE(button(), QStringLiteral("Port 설정"));
    QVERIFY2(status().startsWith(QStringLiteral("Cannot listen on port %1").arg(holder.serverPort())),
             qPrintable(status()));
}

void TestExternalCommLinkDialog::statusFollowsClients()
{
    press(QString::number(freePort()));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, ExternalCommLinkController::instance()->listeningPort());
    // The status shows the client's address once the connection is accepted; connecting is
    // asynchronous, hence the retry.
    QTRY_COMPARE(status(), QStringLiteral("127.0.0.1"));
    client.disconnectFromHost();
    QTRY_COMPARE(status(), QStringLiteral("NONE"));
}

void TestExternalCommLinkDialog::listenAllIsAnExplicitChoice()
{
    QCheckBox *box = child<QCheckBox>("listenAllCheckBox");
    box->setChecked(true);
    // The checkbox sets the controller's flag at once, before any press.
    QVERIFY(ExternalCommLinkController::instance()->listenOnAllAddresses());
    press(QString::number(freePort()));
    // With the box checked the controller listens on every address.
    QCOMPARE(ExternalCommLinkController::instance()->listeningAddress(), QHostAddress(QHostAddress::Any));
    // Stops listening; the empty field does not matter when stopping.
    press(QString());
    box->setChecked(false);
    QVERIFY(!ExternalCommLinkController::instance()->listenOnAllAddresses());
}

OSTREL_GUI_TEST_MAIN(TestExternalCommLinkDialog)
#include "tst_externalcommlinkdialog.moc"
