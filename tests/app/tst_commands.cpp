/*
 * Exercises the commands of the central Ostrel widget inside one MainWindow that is built in
 * initTestCase and kept for the whole run, along with the singleton views, Settings and report
 * helpers those commands touch. Many commands open modal windows whose nested event loop blocks
 * the caller, so onWindow polls the top-level widgets from a timer and acts on the window from
 * inside that loop. drainPostedSteps waits until zero-delay steps already posted have run, and
 * runningTimeout reads the single-shot time-out a progress dialog is running. initTestCase
 * requires that no first-run flag is stored before the window is built, because construction reads
 * it to decide whether to post the first-start terms. Singletons outlive each test, so tests hide,
 * stop or reset what they open, and init puts the request type and file answer back before every
 * test.
 */
#include "fixtures/testenv.h"

#include "app/externalcommlink.h"
#include "app/mainwindow.h"
#include "app/menuconfig.h"
#include "app/ostrel.h"
#include "app/progressdlg.h"
#include "control/autodefrostcontrolview.h"
#include "control/autotestrunview.h"
#include "control/iducontrol.h"
#include "control/idueevcontrolview.h"
#include "control/oducontrolsingleview.h"
#include "control/oducontrolview.h"
#include "control/singlecontrolview.h"
#include "control/twosetcontrolview.h"
#include "model/reportdatadbhelper.h"
#include "model/settings.h"
#include "monitoring/debuggingviewer.h"
#include "monitoring/monitoringviewer.h"
#include "protocol/vrf/aicontrollerprotocolparser.h"
#include "savedata/blackboxviewer.h"
#include "savedata/filetreeview.h"
#include "savedata/filetreewidgetitem.h"
#include "savedata/reportdatacontroller.h"
#include "savedata/saveddatacontroller.h"
#include "sysconfig/sceneinfodialogview.h"
#include "sysconfig/systemconfigurationbase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>

using settings::monitoring::ENUM_MONITORING_TYPE;
using settings::requestTx::ENUM_REQUEST_TX_TYPE;
using settings::savedata::ENUMS_SAVEDATA_STATUS;

namespace {

// Key of the first-run flag; both helpers below use the same settings location that the window is
// checked against.
const QString kFirstRunKey = QStringLiteral("firstRun");

QVariant storedFirstRun()
{
    // Yields an invalid QVariant when the key is absent, which initTestCase and the "missing" data
    // row depend on.
    return QSettings(QStringLiteral("Ostrel"), QStringLiteral("FristRun")).value(kFirstRunKey);
}

void storeFirstRun(const QVariant &value)
{
    QSettings store(QStringLiteral("Ostrel"), QStringLiteral("FristRun"));
    // An invalid value stands for "nothing stored": removing the key lets a data row recreate a
    // first start.
    if (value.isValid())
        store.setValue(kFirstRunKey, value);
    else
        store.remove(kFirstRunKey);
}

// Acts on the first visible window of type T from inside the nested loop that shows it (a modal run
// blocks its caller, so the test cannot wait for the window and then act). Sets *done afterwards; gives
// up after five seconds. Delete the returned timer to cancel.
template <typename T> QTimer *onWindow(std::function<void(T *)> act, bool *done)
{
    *done = false;
    // Has no parent: it deletes itself once it has acted or given up, and the caller may delete it
    // sooner through the returned pointer.
    auto *timer = new QTimer;
    // 10 ms per tick times the 500 attempts counted below gives the five-second limit.
    timer->setInterval(10);
    // Shared so every copy of the lambda increments one counter; a captured plain int would be a
    // read-only copy.
    auto attempts = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, done, attempts] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<T *>(widget); window && window->isVisible()) {
                // Stopped before act runs, so a nested loop entered by act cannot fire the timer
                // again on the same window.
                timer->stop();
                timer->deleteLater();
                // act runs before *done is set, so a caller waiting on done sees the checks inside
                // act already made.
                act(window);
                *done = true;
                return;
            }
        }
        // Gives up after 500 ticks without setting done, so the caller's wait on done fails with
        // its own time-out.
        if (++*attempts > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return timer;
}

// Counts only visible top-level widgets of type T; hidden ones that are still alive are not
// counted.
template <typename T> int visibleCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<T *>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

// Runs the event loop until every zero-delay step posted so far has run: a marker posted now runs after them.
void drainPostedSteps()
{
    bool done = false;
    // Zero-delay timers fire in the order they were posted, so this marker runs after every step
    // posted before it.
    QTimer::singleShot(0, [&done] { done = true; });
    QTRY_VERIFY(done);
}

// The running single-shot time-out of a progress dialog, 0 when none runs.
int runningTimeout(ProgressDlg *dialog)
{
    // Only an active single-shot timer counts; the first one found is returned and repeating
    // timers are ignored.
    for (QTimer *timer : dialog->findChildren<QTimer *>()) {
        if (timer->isActive() && timer->isSingleShot())
            return timer->interval();
    }
    return 0;
}

} // namespace

// Test slots share one window and the singletons; slot order matters where a test relies on the
// state left before it.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Runs first: the main window's construction shows the terms of a first start.
    void firstStartShowsTermsOnce();
    void firstRunTest_data();
    void firstRunTest();
    void infoDialogs_data();
    void infoDialogs();

    void oduControlWindowByProduct_data();
    void oduControlWindowByProduct();
    void autoDefrostShowsOduWindowToo();
    void onDemandDialogsAreKeptUntilReset();
    void resetControlWindows();
    void toggles();
    void noticeNotShownOnDesktop();
    void autoTestRunEndsWhenDialogHides();

    void startDataSaveStopsRecordingLater();
    void progressTimeouts_data();
    void progressTimeouts();
    void runningProgressKeepsTextAndTimeout();
    void staleTimeoutDoesNotResetLaterRequest();
    void pendingTimeoutStillEndsUnansweredRequest();
    void blackboxViewer();
    void itrConfirmPopup_data();
    void itrConfirmPopup();
    void savedFileManagerListsFourFolders();
    void systemConfigurationTwoSteps();
    void aiFunction_data();
    void aiFunction();
    void aiFunctionCancelled();
    void aiDialogCloseReenablesMenus_data();
    void aiDialogCloseReenablesMenus();

private:
    // Created in initTestCase and deleted in cleanupTestCase; every test works on this one window.
    MainWindow *mWindow = nullptr;
    // The main window's central widget; the command slots under test are called on it directly.
    Ostrel *mOstrel = nullptr;
    // Found among mOstrel's children; tests count its madeReports and use setFileAnswer to decide
    // whether its file dialog counts as cancelled.
    ReportDataController *mReports = nullptr;
};

void TestCommands::initTestCase()
{
    // Must be absent before construction, because construction reads it to decide whether to post
    // the first-start terms.
    QVERIFY(!storedFirstRun().isValid());
    mWindow = new MainWindow;
    mOstrel = qobject_cast<Ostrel *>(mWindow->centralWidget());
    QVERIFY(mOstrel);
    mReports = mOstrel->findChild<ReportDataController *>();
    QVERIFY(mReports);
    // A 30 ms hold lets aiDialogCloseReenablesMenus get past it with a 200 ms wait.
    mOstrel->setAiMenuHoldMs(30);
}

void TestCommands::init()
{
    Settings *settings = Settings::instance();
    // Type 2 is the value that a finished or cancelled request goes back to (see
    // pendingTimeoutStillEndsUnansweredRequest and aiFunctionCancelled), so each test starts from
    // it.
    settings->setRequestTxType(ENUM_REQUEST_TX_TYPE(2));
    // Each test starts with the file dialog answered as cancelled; blackboxViewer switches it on
    // for one save.
    mReports->setFileAnswer(false);
}

void TestCommands::cleanupTestCase()
{
    delete mWindow;
}

void TestCommands::firstStartShowsTermsOnce()
{
    // The construction posted the terms; they open on the next pass of the event loop.
    QPointer<sceneInfoDialogView> guard;
    bool done = false;
    // The terms are modal, so the checks must run inside their nested loop.
    onWindow<sceneInfoDialogView>(
        [&](sceneInfoDialogView *terms) {
            guard = terms;
            QCOMPARE(terms->type(), int(sceneInfoDialogView::ServiceTerms));
            QVERIFY(terms->isFirstRunMode());
            QVERIFY(terms->isModal());
            QVERIFY(!(terms->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(terms->okButton()->isVisible());
            QVERIFY(!terms->text().isEmpty());
            // Recorded while the terms are still on screen.
            QCOMPARE(storedFirstRun(), QVariant(false));
            // Escape does not get past the first-run terms; only OK does.
            QTest::keyClick(terms, Qt::Key_Escape);
            // Escape rejects an ordinary dialog; in first-run mode the terms stay on screen.
            QVERIFY(terms->isVisible());
            terms->okButton()->click();
        },
        &done);
    QTRY_VERIFY(done);
    // Accepting ends the nested loop and destroys the dialog on a later pass, which nulls the
    // guard.
    QTRY_VERIFY(!guard);

    bool again = false;
    // The flag is now stored, so a second call must open nothing; the watcher rejects any wrong
    // opening so the test cannot hang.
    QPointer<QTimer> watch = onWindow<sceneInfoDialogView>([](sceneInfoDialogView *d) { d->reject(); }, &again);
    mOstrel->showAccessTurmFirstRun();
    // An opening posted by the call would have run by now.
    drainPostedSteps();
    // Stops a watcher that is still polling; the QPointer is null if it already deleted itself.
    delete watch;
    QVERIFY(!again);
}

void TestCommands::firstRunTest_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("shown");
    // Only a missing value counts as a first start; both stored booleans keep the terms hidden.
    QTest::newRow("missing") << QVariant() << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("true") << QVariant(true) << false;
}

void TestCommands::firstRunTest()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, shown);
    storeFirstRun(stored);

    bool wasShown = false;
    bool firstRunMode = false;
    QPointer<QTimer> watch = onWindow<sceneInfoDialogView>(
        [&](sceneInfoDialogView *terms) {
            firstRunMode = terms->isFirstRunMode();
            // done(Accepted) closes the dialog whether or not its OK button is visible.
            terms->done(QDialog::Accepted);
        },
        &wasShown);
    mOstrel->showAccessTurmFirstRun();
    // When nothing should open there is no event to wait for, so draining the posted steps gives
    // the deferred opening its chance to run.
    if (shown)
        QTRY_VERIFY(wasShown);
    else
        drainPostedSteps();
    delete watch;
    QCOMPARE(wasShown, shown);
    QCOMPARE(firstRunMode, shown);
    // The closed dialog may disappear on a later pass of the event loop, hence the retrying
    // compare.
    QTRY_COMPARE(visibleCount<sceneInfoDialogView>(), 0);
    // A value that was there stays as it was; a missing one is now false.
    QCOMPARE(storedFirstRun(), stored.isValid() ? stored : QVariant(false));
}

void TestCommands::infoDialogs_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("type");
    // Each row names a slot of mOstrel that is invoked by name, together with the dialog type it
    // must open.
    QTest::newRow("glossary") << "doShowGlossary" << int(sceneInfoDialogView::Glossary);
    QTest::newRow("terms") << "doShowServiceTerms" << int(sceneInfoDialogView::ServiceTerms);
    QTest::newRow("licences") << "doShowOpenSourceLicense" << int(sceneInfoDialogView::OpenSourceLicense);
}

void TestCommands::infoDialogs()
{
    QFETCH(QString, slot);
    QFETCH(int, type);
    // A stored flag keeps these commands from showing the first-run terms instead.
    storeFirstRun(false);

    QPointer<sceneInfoDialogView> guard;
    bool done = false;
    onWindow<sceneInfoDialogView>(
        [&](sceneInfoDialogView *dialog) {
            guard = dialog;
            QCOMPARE(dialog->type(), type);
            QVERIFY(!dialog->isFirstRunMode());
            QVERIFY(!dialog->okButton()->isVisible());
            QVERIFY2(!dialog->text().trimmed().isEmpty(), "the compiled-in text is missing");
            // Parented to the main window, unlike AutoTestRunView, which is parented to mOstrel.
            QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(mWindow));
            dialog->reject();
        },
        &done);
    // invokeMethod returns false for an unknown slot name, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(mOstrel, slot.toLatin1().constData()));
    // Deferred: the dialog opens on the next pass of the event loop, not inside the call.
    QCOMPARE(visibleCount<sceneInfoDialogView>(), 0);
    QTRY_VERIFY(done);
    // The run ends with the dialog and destroys it.
    QTRY_VERIFY(!guard);
}

void TestCommands::oduControlWindowByProduct_data()
{
    QTest::addColumn<int>("protocolType");
    QTest::addColumn<bool>("single");
    // 130 expects the general ODU window and the seven listed types expect the single view.
    QTest::newRow("generation-5 VRF") << 130 << false;
    for (int type : {1017, 1020, 1023, 1024, 1025, 1028, 1029})
        QTest::newRow(qPrintable(QString::number(type))) << type << true;
    // 1018 lies between 1017 and 1020 yet expects the general window, so a range check on the type
    // would fail this row.
    QTest::newRow("next to the single family") << 1018 << false;
}

void TestCommands::oduControlWindowByProduct()
{
    QFETCH(int, protocolType);
    QFETCH(bool, single);
    ODUControlView *odu = ODUControlView::instance();
    ODUControlSingleView *singleView = ODUControlSingleView::instance();
    // Both start hidden, so their visibility after the call shows which window the command chose.
    odu->hide();
    singleView->hide();
    Settings::instance()->setProtocolType(protocolType);

    mOstrel->onShowODUControlView();
    QCOMPARE(singleView->isVisible(), single);
    QCOMPARE(odu->isVisible(), !single);
    odu->hide();
    singleView->hide();
}

void TestCommands::autoDefrostShowsOduWindowToo()
{
    // 1020 is one of the single-view types, so the auto-defrost command is expected to open the
    // single ODU view alongside its own.
    Settings::instance()->setProtocolType(1020);
    mOstrel->onShowAutoDefrostControlView();
    QVERIFY(AutoDefrostControlView::instance()->isVisible());
    QVERIFY(ODUControlSingleView::instance()->isVisible());
    AutoDefrostControlView::instance()->hide();
    ODUControlSingleView::instance()->hide();
}

void TestCommands::onDemandDialogsAreKeptUntilReset()
{
    mOstrel->onShowIDUEEVControlView();
    mOstrel->onShowSingleControlView();
    QPointer<IDUEEVControlView> eev(mOstrel->findChild<IDUEEVControlView *>());
    QPointer<SingleControlView> single(mOstrel->findChild<SingleControlView *>());
    QVERIFY(eev && eev->isVisible());
    QVERIFY(single && single->isVisible());

    // Repeated calls reuse the existing dialogs: there is still one child of each type, and the
    // same object.
    mOstrel->onShowIDUEEVControlView();
    mOstrel->onShowSingleControlView();
    QCOMPARE(mOstrel->findChildren<IDUEEVControlView *>().size(), 1);
    QCOMPARE(mOstrel->findChildren<SingleControlView *>().size(), 1);
    QCOMPARE(mOstrel->findChild<IDUEEVControlView *>(), eev.data());

    // The reset destroys these on-demand dialogs, which nulls both QPointers; the next call builds
    // a new one.
    mOstrel->resetControlWindows();
    QVERIFY(!eev);
    QVERIFY(!single);
    mOstrel->onShowIDUEEVControlView();
    QVERIFY(mOstrel->findChild<IDUEEVControlView *>());
    QVERIFY(mOstrel->findChild<IDUEEVControlView *>()->isVisible());
    // Leaves no on-demand dialog behind for later tests.
    mOstrel->resetControlWindows();
}

void TestCommands::resetControlWindows()
{
    Settings *settings = Settings::instance();
    IDUControl *idu = IDUControl::instance();
    idu->show();
    // Showing the IDU window builds its tables and sets initialised; the reset must clear this
    // flag.
    QVERIFY(idu->initialised);
    idu->selectTab(1);
    TwoSetControlView *twoSet = TwoSetControlView::instance();
    twoSet->initTable();
    twoSet->show();
    QList<QWidget *> windows{ODUControlView::instance(), ODUControlSingleView::instance(),
                             AutoDefrostControlView::instance()};
    for (QWidget *window : windows)
        window->show();
    // Marks the serial numbers as read, so the next call opens the configuration dialog at once
    // and the reset has it to destroy.
    settings->setIsInitBreltSerialData(true);
    mOstrel->doShowSystemConfiguration();
    QPointer<SystemConfigurationBase> config(SystemConfigurationBase::instance());
    // Baseline for the single monitoring clear the reset must add.
    const int clears = MonitoringViewer::instance()->clearCount();

    // One reset must undo all the state set up above.
    mOstrel->resetControlWindows();

    QVERIFY(!config);
    QVERIFY(!settings->isInitBreltSerialData());
    QCOMPARE(MonitoringViewer::instance()->clearCount(), clears + 1);
    QVERIFY(!twoSet->isTableInitialised());
    QVERIFY(!twoSet->isVisible());
    QCOMPARE(idu->currentTab(), 0);
    QVERIFY(!idu->initialised);
    QVERIFY(!idu->isVisible());
    for (QWidget *window : windows)
        QVERIFY(!window->isVisible());
    // The IDU window builds its tables again when it is next shown.
    idu->show();
    QVERIFY(idu->initialised);
    idu->hide();
}

void TestCommands::toggles()
{
    DebuggingViewer *debugging = DebuggingViewer::instance();
    debugging->hide();
    // Each call flips the debugging window's visibility.
    mOstrel->onShowDebuggingView();
    QVERIFY(debugging->isVisible());
    mOstrel->onShowDebuggingView();
    QVERIFY(!debugging->isVisible());

    ExternalCommLink *link = ExternalCommLink::instance(mOstrel);
    link->hide();
    // The link window toggles the same way.
    mOstrel->onShowExternalCommLinkView();
    QVERIFY(link->isVisible());
    mOstrel->onShowExternalCommLinkView();
    QVERIFY(!link->isVisible());
}

void TestCommands::noticeNotShownOnDesktop()
{
    const int before = QApplication::topLevelWidgets().size();
    // Even after its posted steps have run, the notice command leaves the number of top-level
    // widgets unchanged.
    mOstrel->onShowNoticeMsg();
    drainPostedSteps();
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestCommands::autoTestRunEndsWhenDialogHides()
{
    // Closing the window ends the run and destroys the dialog.
    QPointer<AutoTestRunView> dialog;
    bool done = false;
    // First case: closing the dialog ends the run and destroys it.
    onWindow<AutoTestRunView>(
        [&](AutoTestRunView *view) {
            dialog = view;
            QCOMPARE(view->parentWidget(), static_cast<QWidget *>(mOstrel));
            view->close();
        },
        &done);
    mOstrel->onShowAutoTestRunView();
    QTRY_VERIFY(done);
    QTRY_VERIFY(!dialog);

    // Once the test run has started the dialog hides itself without finishing: the run must still end,
    // or its nested loop would stay on the stack for good.
    int finished = 0;
    onWindow<AutoTestRunView>(
        [&](AutoTestRunView *view) {
            dialog = view;
            // Counts finished signals; the hidden dialog must end its run without emitting one.
            connect(view, &QDialog::finished, [&finished] { ++finished; });
            view->hide();
        },
        &done);
    mOstrel->onShowAutoTestRunView();
    QTRY_VERIFY(done);
    QTRY_VERIFY(!dialog);
    // The run ended through the hide, not through finished.
    QCOMPARE(finished, 0);
}

void TestCommands::startDataSaveStopsRecordingLater()
{
    Settings *settings = Settings::instance();
    // Status 4 must still be there when the call returns and become 5 only once the event loop
    // runs.
    settings->setSaveDataStatus(ENUMS_SAVEDATA_STATUS(4));
    mOstrel->onStartDataSave();
    // Deferred until the menu that triggered it has closed.
    QCOMPARE(int(settings->saveDataStatus()), 4);
    QTRY_COMPARE(int(settings->saveDataStatus()), 5);
    settings->setSaveDataStatus(ENUMS_SAVEDATA_STATUS(0));
}

void TestCommands::progressTimeouts_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<int>("idu");
    QTest::addColumn<int>("hru");
    QTest::addColumn<int>("timeout"); // 0: not shown
    // Blackbox reads get 120000 ms whatever the unit counts.
    QTest::newRow("blackbox") << 0 << 64 << 16 << 120000;
    // Test runs depend on idu plus hru: 20 + 10 = 30 units gets 60000 ms, while 21 + 10 = 31 units
    // (next row) gets 120000 ms.
    QTest::newRow("test run, 30 units") << 1 << 20 << 10 << 60000;
    QTest::newRow("test run, 31 units") << 1 << 21 << 10 << 120000;
    QTest::newRow("serial numbers, no units") << 2 << 0 << 0 << 60000;
    // Kinds outside the listed ones, including negative ones, show no dialog and start no
    // time-out.
    QTest::newRow("unknown kind") << 3 << 0 << 0 << 0;
    QTest::newRow("negative kind") << -1 << 0 << 0 << 0;
}

void TestCommands::progressTimeouts()
{
    QFETCH(int, reportType);
    QFETCH(int, idu);
    QFETCH(int, hru);
    QFETCH(int, timeout);
    Settings *settings = Settings::instance();
    settings->setIdu(idu);
    settings->setHru(hru);
    ProgressDlg *progress = mOstrel->progressDialog();
    QVERIFY(!progress->isVisible());

    mOstrel->onShowProgressDlg(QStringLiteral("Reading"), reportType);
    QCOMPARE(progress->isVisible(), timeout != 0);
    QCOMPARE(runningTimeout(progress), timeout);
    if (timeout)
        QCOMPARE(progress->text(), QStringLiteral("Reading"));
    // Stopped so no time-out runs on into the next row.
    progress->stopTimer();
}

void TestCommands::runningProgressKeepsTextAndTimeout()
{
    Settings::instance()->setIdu(1);
    Settings::instance()->setHru(0);
    ProgressDlg *progress = mOstrel->progressDialog();
    mOstrel->onShowProgressDlg(QStringLiteral("First"), 1);
    QCOMPARE(runningTimeout(progress), 60000);
    // While a request runs, a second call keeps the first text and does not restart the time-out.
    mOstrel->onShowProgressDlg(QStringLiteral("Second"), 0);
    QCOMPARE(progress->text(), QStringLiteral("First"));
    QCOMPARE(runningTimeout(progress), 60000);
    progress->stopTimer();
}

void TestCommands::staleTimeoutDoesNotResetLaterRequest()
{
    Settings *settings = Settings::instance();
    ProgressDlg *progress = mOstrel->progressDialog();
    mOstrel->onShowProgressDlg(QStringLiteral("Reading"), 0);
    // A short time-out stands in for the two minutes of a real read.
    progress->showDlg(QStringLiteral("Reading"), 40);
    settings->setRequestTxType(ENUM_REQUEST_TX_TYPE(5));
    // The read ends without a notice; the dialog hides and its time-out is left running.
    progress->hideDlg(false, QString(), false);
    QVERIFY(!progress->isVisible());

    // A later request starts before the old time-out would have run out.
    settings->setRequestTxType(ENUM_REQUEST_TX_TYPE(7));
    // Setting the later request type must already have stopped the old time-out.
    QCOMPARE(runningTimeout(progress), 0);
    const int reportsBefore = mReports->madeReports().size();
    // A timer started now with a longer interval fires after the stale one would have.
    bool passed = false;
    // 200 ms is well past the 40 ms the stale time-out would have taken.
    QTimer::singleShot(200, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    QCOMPARE(int(settings->requestTxType()), 7);
    // The stale time-out neither reset the request type nor wrote a report.
    QCOMPARE(mReports->madeReports().size(), reportsBefore);
}

void TestCommands::pendingTimeoutStillEndsUnansweredRequest()
{
    // Without a later request, a hidden dialog's time-out still returns the plant to normal monitoring.
    Settings *settings = Settings::instance();
    ProgressDlg *progress = mOstrel->progressDialog();
    mOstrel->onShowProgressDlg(QStringLiteral("Reading"), 0);
    progress->showDlg(QStringLiteral("Reading"), 40);
    settings->setRequestTxType(ENUM_REQUEST_TX_TYPE(8));
    progress->hideDlg(false, QString(), false);
    // With no later request, the 40 ms time-out runs out and sets the request type back to 2.
    QTRY_COMPARE(int(settings->requestTxType()), 2);
}

void TestCommands::blackboxViewer()
{
    // The viewer is created by the first command only; before it there is no instance.
    QVERIFY(!BlackboxViewer::existingInstance());
    mOstrel->onShowBlackboxViewer();
    BlackboxViewer *viewer = BlackboxViewer::existingInstance();
    QVERIFY(viewer && viewer->isVisible());
    mOstrel->onShowBlackboxViewer();
    QCOMPARE(BlackboxViewer::existingInstance(), viewer);

    QSignalSpy guide(MonitoringViewer::instance(), &MonitoringViewer::troubleShootingGuideRequested);
    // The viewer's trouble-shooting signal is forwarded, code unchanged, to MonitoringViewer.
    emit viewer->troubleShootingBtnClicked(213);
    QCOMPARE(guide.count(), 1);
    QCOMPARE(guide.at(0).at(0).toInt(), 213);

    // A cancelled file dialog writes nothing; a chosen file gets the complete blackbox CSV.
    const int before = mReports->madeReports().size();
    emit viewer->saveBBFile();
    QCOMPARE(mReports->madeReports().size(), before);
    mReports->setFileAnswer(true);
    emit viewer->saveBBFile();
    QCOMPARE(mReports->madeReports().size(), before + 1);
    // Kind 0 matches the blackbox row of progressTimeouts.
    QCOMPARE(mReports->madeReports().last(), qMakePair(0, true));

    ProgressDlg *progress = mOstrel->progressDialog();
    emit viewer->doShowProgressDlg();
    QVERIFY(progress->isVisible());
    QVERIFY(progress->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(progress->text(), QStringLiteral("Receiving blackbox data..."));
    // 120000 ms, the same time-out as the blackbox kind in progressTimeouts.
    QCOMPARE(runningTimeout(progress), 120000);
    progress->stopTimer();
    viewer->hide();
}

void TestCommands::itrConfirmPopup_data()
{
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList() << QString();
    // Each warning is followed by a blank line, then a fixed closing sentence; with no warnings
    // the box still opens, with empty text.
    QTest::newRow("two") << QStringList{QStringLiteral("IDU 3 missing"), QStringLiteral("HRU 1 missing")}
                         << QStringLiteral("IDU 3 missing\n\nHRU 1 missing\n\n"
                                           "Please reconnect after checking the number of units.");
}

void TestCommands::itrConfirmPopup()
{
    QFETCH(QStringList, warnings);
    QFETCH(QString, text);
    ReportDataDbHelper *reports = ReportDataDbHelper::instance();
    reports->clearReportData();
    for (const QString &warning : warnings)
        reports->addItrWarning(warning);

    QString shown;
    QString title;
    bool done = false;
    onWindow<QMessageBox>(
        [&](QMessageBox *box) {
            shown = box->text();
            title = box->windowTitle();
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            box->button(QMessageBox::Ok)->click();
        },
        &done);
    mOstrel->onShowItrConfirmPopup();
    // No retry is needed: the box runs modally inside the call, so act has run by the time the
    // call returns.
    QVERIFY(done);
    QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(shown, text);
    reports->clearReportData();
}

void TestCommands::savedFileManagerListsFourFolders()
{
    QPointer<FileTreeView> guard;
    QStringList paths;
    QStringList texts;
    QList<int> kinds;
    bool done = false;
    onWindow<FileTreeView>(
        [&](FileTreeView *view) {
            guard = view;
            QCOMPARE(view->windowModality(), Qt::WindowModal);
            for (FileTreeWidgetItem *item : view->items()) {
                paths << item->folderPath();
                texts << item->displayText();
                kinds << item->kind();
            }
            view->reject();
        },
        &done);
    mOstrel->onShowShareDataFileDialog();
    QTRY_VERIFY(done);
    QTRY_VERIFY(!guard);

    const QString base = QDir::currentPath();
    // Four folders under the current directory, in this fixed order.
    QCOMPARE(paths, (QStringList{base + "/Data", base + "/BlackBoxData", base + "/ITRData", base + "/SerialInfo"}));
    QCOMPARE(texts, (QStringList{"Data", "Black box", "Test run report", "Serial number info"}));
    // The Data folder has a different kind from the other three folders.
    QCOMPARE(kinds, (QList<int>{1024, 2, 2, 2}));
}

void TestCommands::systemConfigurationTwoSteps()
{
    Settings *settings = Settings::instance();
    // Starts with no serial data read.
    mOstrel->resetControlWindows();
    QVERIFY(!settings->isInitBreltSerialData());

    // First the serial numbers; nothing opens yet.
    mOstrel->doShowSystemConfiguration();
    // The first call only sends the serial-number request (type 7) and marks the data as read.
    QCOMPARE(int(settings->requestTxType()), 7);
    QVERIFY(settings->isInitBreltSerialData());
    QCOMPARE(visibleCount<SystemConfigurationBase>(), 0);

    // The parser reports the serial numbers and the handler calls the command again.
    settings->setRequestTxType(ENUM_REQUEST_TX_TYPE(2));
    mOstrel->doShowSystemConfiguration();
    QPointer<SystemConfigurationBase> dialog(SystemConfigurationBase::instance());
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(int(settings->requestTxType()), 2);

    dialog->hide();
    mOstrel->doShowSystemConfiguration();
    // A hidden dialog is shown again instead of being rebuilt.
    QCOMPARE(SystemConfigurationBase::instance(), dialog.data());
    QVERIFY(dialog->isVisible());

    mOstrel->resetControlWindows();
    QVERIFY(!dialog);
}

void TestCommands::aiFunction_data()
{
    QTest::addColumn<int>("txType");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("timeout");
    // Most functions ask for USB and run for 120000 ms; the FDD report (37) gets 180000 ms, and
    // type 36 falls back to the title "Ostrel".
    QTest::newRow("black box") << 32 << "Please insert USB."
                               << "Black Box Save (Large Capacity)" << 120000;
    QTest::newRow("black box event") << 33 << "Please insert USB."
                                     << "Black Box Save(Event)" << 120000;
    QTest::newRow("software update") << 34 << "Please insert USB."
                                     << "Software Update" << 120000;
    QTest::newRow("memory reset") << 35 << "AI Engine memory is initialized. Would you like to proceed?"
                                  << "Memory Reset" << 120000;
    QTest::newRow("unnamed") << 36 << "Please insert USB."
                             << "Ostrel" << 120000;
    QTest::newRow("fdd report") << 37 << "Print AI FDD Report. Would you like to proceed?"
                                << "Print AI FDD Report" << 180000;
}

void TestCommands::aiFunction()
{
    QFETCH(int, txType);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(int, timeout);

    bool done = false;
    onWindow<QMessageBox>(
        [&](QMessageBox *box) {
            QCOMPARE(box->text(), question);
            QCOMPARE(box->windowTitle(), QStringLiteral("Warning"));
            box->button(QMessageBox::Ok)->click();
        },
        &done);
    // The confirmation box runs modally inside this call; the watcher answers it with OK.
    mOstrel->onStartAIControllerFunction(ENUM_REQUEST_TX_TYPE(txType));
    QTRY_VERIFY(done);

    // The progress dialog appears after the box closes, so the check retries.
    QTRY_VERIFY(mOstrel->aiEventProgressDialog() && mOstrel->aiEventProgressDialog()->isVisible());
    ProgressDlg *dialog = mOstrel->aiEventProgressDialog();
    QCOMPARE(int(Settings::instance()->requestTxType()), txType);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QCOMPARE(runningTimeout(dialog), timeout);

    // The engine drives the dialog.
    emit AIControllerProtocolParser::instance()->progressDlgNextStep(QStringLiteral("step"));
    QCOMPARE(dialog->text(), QStringLiteral("step"));
    emit AIControllerProtocolParser::instance()->closeProgressDlg(false, QString(), false);
    QVERIFY(!dialog->isVisible());
}

void TestCommands::aiFunctionCancelled()
{
    ProgressDlg *dialog = mOstrel->aiEventProgressDialog();
    bool done = false;
    onWindow<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); }, &done);
    mOstrel->onStartAIControllerFunction(ENUM_REQUEST_TX_TYPE(35));
    QTRY_VERIFY(done);
    // Lets any step posted after the cancel run before the checks.
    drainPostedSteps();
    QCOMPARE(int(Settings::instance()->requestTxType()), 2);
    // The dialog exists only if an earlier test started an AI function.
    if (dialog)
        QVERIFY(!dialog->isVisible());
}

void TestCommands::aiDialogCloseReenablesMenus_data()
{
    QTest::addColumn<bool>("staysLive");
    QTest::newRow("still live") << true;
    QTest::newRow("home before the hold ends") << false;
}

void TestCommands::aiDialogCloseReenablesMenus()
{
    QFETCH(bool, staysLive);
    Settings *settings = Settings::instance();
    MenuConfig *menus = MenuConfig::instance();
    QVERIFY(menus);
    // Monitoring type 1 is kept through the hold in the "still live" row and changed to 0 in the
    // other.
    settings->setMonitoringType(ENUM_MONITORING_TYPE(1));

    bool done = false;
    onWindow<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); }, &done);
    mOstrel->onStartAIControllerFunction(ENUM_REQUEST_TX_TYPE(32));
    QTRY_VERIFY(done);
    QTRY_VERIFY(mOstrel->aiEventProgressDialog()->isVisible());
    // The engine switches these off while its request runs.
    menus->setSaveBlackBoxEnabled(false);
    menus->enableReleaseItrReport(false);
    menus->enableSerialNumberInfo(false);
    menus->setAIFunctionEnabled(false);
    // Lets any menu changes posted so far take effect before the close.
    drainPostedSteps();

    emit AIControllerProtocolParser::instance()->closeProgressDlg(false, QString(), false);
    // Closing re-enables these three menus at once, while blackBoxAction stays disabled until the
    // hold ends.
    QVERIFY(menus->saveBlackBoxAction->isEnabled());
    QVERIFY(menus->isReleaseItrReportEnabled());
    QVERIFY(menus->isSerialNumberInfoEnabled());
    QVERIFY(!menus->blackBoxAction->isEnabled());

    if (!staysLive)
        settings->setMonitoringType(ENUM_MONITORING_TYPE(0));
    // Past the (shortened) hold.
    bool passed = false;
    QTimer::singleShot(200, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    for (QAction *action :
         {menus->blackBoxAction, menus->blackBoxEventAction, menus->swUpdateAction, menus->memoryResetAction})
        QCOMPARE(action->isEnabled(), staysLive);
    // Restores monitoring type 0 for later tests.
    settings->setMonitoringType(ENUM_MONITORING_TYPE(0));
}

OSTREL_GUI_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
