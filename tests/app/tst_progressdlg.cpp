/*
 * Tests ProgressDlg on its own: its form, how hideDlg, showSuccessDlg and showFailDlg end in a
 * single notice box the user must acknowledge, what the time-out started by showDlg does for each
 * request type, the auto-stepping bar and that the user cannot close it. Each dialog is built on
 * the stack under one shown owner widget, while a type-0 parser made in initTestCase serves as the
 * global parser whose serial-number save mode the time-out rows vary. cleanup restores request
 * type 2 and turns that mode off, because Settings and the parser are shared by every test.
 */
#include "app/progressdlg.h"
#include "fixtures/testenv.h"
#include "model/settings.h"
#include "protocol/abstractprotocolparser.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using TxType = settings::requestTx::ENUM_REQUEST_TX_TYPE;

void setTxType(int type)
{
    Settings::instance()->setRequestTxType(TxType(type));
}

// The notice box's informative text is the pending notice; empty means none is pending, and
// acknowledging clears it.
QString pendingNotice(const ProgressDlg &dlg)
{
    return dlg.noticeBox()->informativeText();
}

// Clicking Ok is what lets a dialog waiting behind its notice hide and emit closed.
void acknowledge(ProgressDlg &dlg)
{
    dlg.noticeBox()->button(QMessageBox::Ok)->click();
}

} // namespace

class TestProgressDlg : public QObject
{
    Q_OBJECT

    QWidget m_owner;
    // Parent of the global type-0 parser; it lives as long as the test object, so the parser stays
    // valid for every test.
    QObject m_parserParent;

private slots:
    void initTestCase()
    {
        m_owner.resize(400, 300);
        // Shown so that dialogs parented to it can become visible.
        m_owner.show();
        // The auto-detecting parser stands in as the current parser.
        QVERIFY(AbstractProtocolParser::instance(0, &m_parserParent));
    }

    void cleanup()
    {
        setTxType(2);
        AbstractProtocolParser::getInstance()->setSaveSerialNumberMode(false);
    }

    void form()
    {
        ProgressDlg dlg(&m_owner, Qt::WindowModal);
        QCOMPARE(dlg.objectName(), QStringLiteral("ProgressDlg"));
        QCOMPARE(dlg.size(), QSize(292, 82));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Ostrel"));
        QCOMPARE(dlg.windowModality(), Qt::WindowModal);
        auto *bar = dlg.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QVERIFY(bar);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(dlg.noticeBox()->windowTitle(), QStringLiteral("Ostrel"));
        QCOMPARE(dlg.noticeBox()->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));

        // A second dialog shows that the modality passed in is used rather than a fixed one.
        ProgressDlg aiDlg(&m_owner, Qt::NonModal);
        QCOMPARE(aiDlg.windowModality(), Qt::NonModal);
    }

    void hideDlg_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showcompleteDlg");
        QTest::addColumn<QString>("notice"); // empty: no notice
        QTest::addColumn<bool>("barFull");

        // With no text the notice defaults to "Save success!" or "Fail"; given text replaces it;
        // showcompleteDlg false raises no notice at all.
        QTest::newRow("success") << true << QString() << true << "Save success!" << true;
        QTest::newRow("success with text") << true << "Report written" << true << "Report written" << true;
        QTest::newRow("failure") << false << QString() << true << "Fail" << false;
        QTest::newRow("failure with text") << false << "No answer" << true << "No answer" << false;
        QTest::newRow("complete without notice") << true << QString() << false << QString() << true;
        QTest::newRow("incomplete without notice") << false << QString() << false << QString() << false;
    }

    void hideDlg()
    {
        QFETCH(bool, complete);
        QFETCH(QString, text);
        QFETCH(bool, showcompleteDlg);
        QFETCH(QString, notice);
        QFETCH(bool, barFull);

        ProgressDlg dlg(&m_owner);
        QSignalSpy closed(&dlg, &ProgressDlg::closed);
        // A one-minute time-out, so the timer does not fire while the test runs.
        dlg.showDlg(QStringLiteral("Reading"), 60000);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.text(), QStringLiteral("Reading"));
        dlg.nextStep();
        dlg.nextStep();
        QCOMPARE(dlg.value(), 2);

        dlg.hideDlg(complete, text, showcompleteDlg);
        if (!notice.isEmpty()) {
            QTRY_VERIFY(dlg.noticeBox()->isVisible());
            QCOMPARE(pendingNotice(dlg), notice);
            // A complete hide runs the bar to 100 before the notice appears; a failed one leaves
            // it at the two steps taken.
            QCOMPARE(dlg.value(), barFull ? 100 : 2);
            // The dialog waits behind its notice until the user acknowledges it.
            QVERIFY(dlg.isVisible());
            QCOMPARE(closed.count(), 0);
            acknowledge(dlg);
            QVERIFY(pendingNotice(dlg).isEmpty());
        } else if (complete) {
            // Hides once the bar has run up to 100.
            QVERIFY(dlg.isVisible());
            QTRY_VERIFY(!dlg.isVisible());
            QCOMPARE(dlg.value(), 100);
        }
        // In every row, including the incomplete one that hides at once, the dialog ends hidden
        // with closed emitted exactly once.
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.noticeBox()->isVisible());
        QCOMPARE(closed.count(), 1);
    }

    // A dialog never shown ignores hide calls and text changes: no notice, the label keeps its
    // form text "TextLabel" and closed is not emitted.
    void hiddenDialogIgnoresHideAndText()
    {
        ProgressDlg dlg(&m_owner);
        QSignalSpy closed(&dlg, &ProgressDlg::closed);
        dlg.hideDlg(true);
        dlg.hideDlg(false);
        dlg.setDialogText(QStringLiteral("late"));
        QCoreApplication::processEvents();
        QVERIFY(pendingNotice(dlg).isEmpty());
        QVERIFY(!dlg.noticeBox()->isVisible());
        QCOMPARE(dlg.text(), QStringLiteral("TextLabel"));
        QCOMPARE(closed.count(), 0);
    }

    void secondNoticeIsDropped_data()
    {
        QTest::addColumn<bool>("firstIsSuccess");
        QTest::newRow("two failures") << false;
        QTest::newRow("failure during the success bar") << true;
    }

    void secondNoticeIsDropped()
    {
        QFETCH(bool, firstIsSuccess);
        ProgressDlg dlg(&m_owner);
        dlg.showDlg(QStringLiteral("Reading"), 60000);
        // The first notice wins and the later two are dropped while it is pending, whether the
        // first came from a failure or from the success bar.
        if (firstIsSuccess)
            dlg.showSuccessDlg(QStringLiteral("first"));
        else
            dlg.showFailDlg(QStringLiteral("first"));
        dlg.showFailDlg(QStringLiteral("second"));
        dlg.showSuccessDlg(QStringLiteral("third"));
        QTRY_VERIFY(dlg.noticeBox()->isVisible());
        QCOMPARE(pendingNotice(dlg), QStringLiteral("first"));
        acknowledge(dlg);

        // Once acknowledged, the next notice shows again.
        dlg.showDlg(QStringLiteral("Reading"), 60000);
        dlg.showFailDlg(QStringLiteral("next"));
        QTRY_VERIFY(dlg.noticeBox()->isVisible());
        QCOMPARE(pendingNotice(dlg), QStringLiteral("next"));
        acknowledge(dlg);
    }

    void showDlgTimeout_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<int>("txType");
        QTest::addColumn<bool>("serialSaveMode");
        QTest::addColumn<bool>("failNotice");
        QTest::addColumn<bool>("reportResult");
        QTest::addColumn<bool>("serialTimeout");

        // Types 4 and 5 both report and show Fail, 2 only shows Fail, and the serial reads 7 and 8
        // show nothing but emit the serial time-out only in save mode.
        QTest::newRow("test-run request") << 50 << 5 << false << true << true << false;
        QTest::newRow("blackbox request") << 50 << 4 << false << true << true << false;
        QTest::newRow("normal monitoring") << 50 << 2 << false << true << false << false;
        QTest::newRow("serial read for recording") << 50 << 7 << true << false << false << true;
        QTest::newRow("serial read for a report") << 50 << 8 << false << false << false << false;
        QTest::newRow("serial read 8 for recording") << 50 << 8 << true << false << false << true;
        // A negative time-out must still give up instead of leaving a dialog nobody can close.
        QTest::newRow("negative time-out") << -5 << 5 << false << true << true << false;
        // A zero time-out behaves like normal monitoring: a Fail notice and no report.
        QTest::newRow("zero time-out") << 0 << 2 << false << true << false << false;
    }

    void showDlgTimeout()
    {
        QFETCH(int, timeoutMs);
        QFETCH(int, txType);
        QFETCH(bool, serialSaveMode);
        QFETCH(bool, failNotice);
        QFETCH(bool, reportResult);
        QFETCH(bool, serialTimeout);

        AbstractProtocolParser::getInstance()->setSaveSerialNumberMode(serialSaveMode);
        setTxType(txType);
        ProgressDlg dlg(&m_owner);
        QSignalSpy report(&dlg, &ProgressDlg::doReportDataParsingResult);
        QSignalSpy serial(&dlg, &ProgressDlg::saveMenuGetSerialTimeOut);
        QSignalSpy txChanged(Settings::instance(), &Settings::requestTxTypeChanged);

        dlg.showDlg(QStringLiteral("Waiting for the plant"), timeoutMs);
        // Waits until the dialog has either hidden or raised a notice, whichever the row leads to.
        QTRY_VERIFY(!dlg.isVisible() || !pendingNotice(dlg).isEmpty());

        QCOMPARE(pendingNotice(dlg), failNotice ? QStringLiteral("Fail") : QString());
        QCOMPARE(dlg.isVisible(), failNotice);
        QCOMPARE(report.count(), reportResult ? 1 : 0);
        if (reportResult)
            QCOMPARE(report.first(), QVariantList({1, false}));
        QCOMPARE(serial.count(), serialTimeout ? 1 : 0);
        // Every row ends with request type 2, and requestTxTypeChanged fires once unless the type
        // was 2 already.
        QCOMPARE(int(Settings::instance()->requestTxType()), 2);
        QCOMPARE(txChanged.count(), txType == 2 ? 0 : 1);
        if (failNotice) {
            QTRY_VERIFY(dlg.noticeBox()->isVisible());
            acknowledge(dlg);
        }
    }

    // Hiding does not stop the 50 ms time-out: it still fires, resets the type set afterwards to 2
    // and reports once, but raises no notice because the dialog is hidden.
    void timeoutAfterHideStillResetsRequest()
    {
        ProgressDlg dlg(&m_owner);
        QSignalSpy report(&dlg, &ProgressDlg::doReportDataParsingResult);
        dlg.showDlg(QStringLiteral("Reading"), 50);
        dlg.hideDlg(false, QString(), false);
        QVERIFY(!dlg.isVisible());
        setTxType(5);

        QTRY_COMPARE(int(Settings::instance()->requestTxType()), 2);
        QCOMPARE(report.count(), 1);
        QVERIFY(pendingNotice(dlg).isEmpty());
        QVERIFY(!dlg.noticeBox()->isVisible());
    }

    void autoStep_data()
    {
        QTest::addColumn<int>("stepMs");
        QTest::newRow("20 ms steps") << 20;
        // A zero step must neither spin the event loop nor hang: it runs at 1 ms and gives up.
        QTest::newRow("zero step") << 0;
        // Expected to behave exactly like the zero step.
        QTest::newRow("negative step") << -10;
    }

    void autoStep()
    {
        QFETCH(int, stepMs);
        ProgressDlg dlg(&m_owner);
        dlg.startProgressAutoStep(QStringLiteral("please wait..."), stepMs);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.text(), QStringLiteral("please wait..."));
        QCOMPARE(dlg.value(), 0);
        // At least five steps show that the step timer is running.
        QTRY_VERIFY(dlg.value() >= 5);

        // Up to 20 s for the auto-step to give up with a Fail notice, while the bar never passes
        // its maximum of 100.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.noticeBox()->isVisible(), 20000);
        QCOMPARE(pendingNotice(dlg), QStringLiteral("Fail"));
        QVERIFY(dlg.value() <= 100);
        // The give-up stops the bar.
        for (QTimer *timer : dlg.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY(!timer->isActive());
        acknowledge(dlg);
        // Acknowledging the Fail notice is what hides the dialog.
        QVERIFY(!dlg.isVisible());
    }

    void nextStepAndText()
    {
        ProgressDlg dlg(&m_owner);
        dlg.nextStep(QStringLiteral("hidden"));
        QCOMPARE(dlg.value(), 1); // the bar counts while hidden, the text does not change
        QCOMPARE(dlg.text(), QStringLiteral("TextLabel"));

        dlg.showDlg(QStringLiteral("Reading"), 60000);
        dlg.nextStep(QStringLiteral("Page 2"));
        QCOMPARE(dlg.text(), QStringLiteral("Page 2"));
        dlg.nextStep();
        QCOMPARE(dlg.text(), QStringLiteral("Page 2"));
        QCOMPARE(dlg.value(), 2);
        dlg.setDialogText(QStringLiteral("Almost"));
        QCOMPARE(dlg.text(), QStringLiteral("Almost"));

        // 150 steps would pass the maximum, yet the value stays at 100.
        for (int i = 0; i < 150; ++i)
            dlg.nextStep();
        QCOMPARE(dlg.value(), 100);
        // stopTimer hides the dialog (see userCannotCloseIt), so it is not left shown when it goes
        // out of scope.
        dlg.stopTimer();
    }

    void userCannotCloseIt()
    {
        ProgressDlg dlg(&m_owner);
        QSignalSpy closed(&dlg, &ProgressDlg::closed);
        dlg.showDlg(QStringLiteral("Reading"), 60000);
        // Neither Escape nor close() hides it; only stopTimer does, and that emits closed once.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.close());
        QVERIFY(dlg.isVisible());
        QCOMPARE(closed.count(), 0);

        dlg.stopTimer();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(closed.count(), 1);
    }
};

OSTREL_GUI_TEST_MAIN(TestProgressDlg)
#include "tst_progressdlg.moc"
