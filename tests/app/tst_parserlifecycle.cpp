/*
 * Drives the main window through Qt Test to check how the central Ostrel widget creates, keeps,
 * replaces and disconnects its protocol parser as the monitoring mode moves between home (0), live
 * (1) and playback (2). initTestCase builds one MainWindow for the whole run and finds the sliding
 * stack, progress dialog and report controller that the checks read; init resets the shared
 * Settings before each test, and most tests end by setting mode 0 again. The slots run in
 * declaration order and share the singleton Settings, parser and link, so
 * disconnectNoticeWithoutParser has to run while no parser exists yet. A ModalBoxAnswerer answers
 * the message boxes the widget raises, and a change in its answered() count shows that a box
 * appeared.
 */
#include "fixtures/ptypair.h"
#include "fixtures/testenv.h"
#include "modalboxanswerer.h"

#include "app/homeview.h"
#include "app/mainwindow.h"
#include "app/ostrel.h"
#include "app/progressdlg.h"
#include "app/slidingstackedwidget.h"
#include "connection/connectionsettingscene.h"
#include "control/iducontrol.h"
#include "control/oducontrolview.h"
#include "link/iodevicemanager.h"
#include "model/headerdbhelper.h"
#include "model/modelutil.h"
#include "model/propertydbhelper.h"
#include "model/settings.h"
#include "protocol/protocolparserfactory.h"
#include "savedata/blackboxviewer.h"
#include "savedata/reportdatacontroller.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>

using settings::monitoring::ENUM_MONITORING_TYPE;
using settings::savedata::ENUMS_SAVEDATA_STATUS;

class TestParserLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Runs first: no parser exists yet.
    void disconnectNoticeWithoutParser();
    void modeSwitch_data();
    void modeSwitch();
    void sameTypeKeepsParserAndOneCopyOfEachRow();
    void replacedParserIsUnwired();
    void disconnectNoticeWithProductParser_data();
    void disconnectNoticeWithProductParser();
    void playbackEndedGoesHomeAndHidesControlWindows();
    void reportResults();
    void blackboxTimeoutWritesNoTestRunReport();
    void monitoringButtonShowsWizardWithLinksClosed();
    void wizardConfirmationStartsLiveOnce();

private:
    void fillStores();
    bool storesEmpty() const;
    void setMode(int type);
    // Family and group of the first product of the catalogue, with its protocol type.
    void chooseFirstProduct(int *protocolType);

    // Owned by the test and deleted in cleanupTestCase; the four pointers after it point at
    // children found inside it, so they are only valid while the window exists.
    MainWindow *mWindow = nullptr;
    Ostrel *mOstrel = nullptr;
    SlidingStackedWidget *mMainStack = nullptr;
    ProgressDlg *mProgress = nullptr;
    ReportDataController *mReports = nullptr;
    // Parented to the test object, so it lives for the whole run and every test can read or change
    // its answer.
    ostrel::test::ModalBoxAnswerer *mBoxes = nullptr;
};

void TestParserLifecycle::initTestCase()
{
    // Registering the enum lets parsingError travel through queued connections and be recorded by
    // QSignalSpy.
    qRegisterMetaType<AbstractProtocolParser::ParsingError>("AbstractProtocolParser::ParsingError");
    // Marks the first run as done before MainWindow is built, so its construction does not stop on
    // a first-run dialog.
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("FristRun")).setValue(QStringLiteral("firstRun"), false);
    mWindow = new MainWindow;
    // Every later check needs the central widget to be an Ostrel; any other widget fails the run
    // here.
    mOstrel = qobject_cast<Ostrel *>(mWindow->centralWidget());
    QVERIFY(mOstrel);
    mMainStack = mOstrel->findChild<SlidingStackedWidget *>(QStringLiteral("main_stack_"));
    QVERIFY(mMainStack);
    // Only direct children of the widget are searched, so a ProgressDlg nested deeper in the tree
    // is never the one picked.
    mProgress = mOstrel->findChild<ProgressDlg *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(mProgress);
    mReports = mOstrel->findChild<ReportDataController *>();
    QVERIFY(mReports);
    mBoxes = new ostrel::test::ModalBoxAnswerer(this);
}

void TestParserLifecycle::init()
{
    // Queued results of the previous test (a report's closeProgressDlg) land before this one starts.
    QCoreApplication::processEvents();
    // A dialog left shown by an earlier test would carry its bar value into checks such as the
    // one-step progress check.
    mProgress->hide();
    // Ok by default; disconnectNoticeWithProductParser sets its own answer per row.
    mBoxes->setAnswer(QMessageBox::Ok);
    Settings *settings = Settings::instance();
    settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    // A port path that the tests never create, so a check or mode switch cannot open a real device
    // unless a test sets its own port.
    settings->setCommunicationComport(QStringLiteral("/dev/ostrel-no-such-port"));
    // Type 2 is what the progress dialog falls back to after a time-out (see
    // blackboxTimeoutWritesNoTestRunReport), so each test starts from that state.
    settings->setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE(2));
    // existingInstance creates no viewer, so a test that never opened one builds none here; an
    // open viewer would stop report results from writing reports (see reportResults).
    if (BlackboxViewer *viewer = BlackboxViewer::existingInstance())
        viewer->hide();
}

void TestParserLifecycle::cleanupTestCase()
{
    // Destroys the window together with the Ostrel widget and the children the other pointers
    // refer to.
    delete mWindow;
}

// Puts one property row, one header under id 5001 and a validate count of 5 into the shared
// stores, so a later mode switch can be seen to empty all three.
void TestParserLifecycle::fillStores()
{
    PropertyDbHelper::instance()->setItem(QStringLiteral("lifecycle_probe"), 0, QStringLiteral("1"),
                                          QStringLiteral("1"), 0, 0);
    HeaderDbHelper::instance()->addHeader(QStringLiteral("lifecycle_probe"), 5001);
    Settings::instance()->setValidateCount(5);
}

// True only when both the property map and the header list for id 5001 are empty; the validate
// count is not looked at here and modeSwitch checks it separately.
bool TestParserLifecycle::storesEmpty() const
{
    return PropertyDbHelper::instance()->getMap().isEmpty() && HeaderDbHelper::instance()->headers(5001).isEmpty();
}

void TestParserLifecycle::setMode(int type)
{
    Settings::instance()->setMonitoringType(ENUM_MONITORING_TYPE(type));
}

void TestParserLifecycle::chooseFirstProduct(int *protocolType)
{
    ModelUtil *models = ModelUtil::instance();
    const QString family = models->familyNames().value(0);
    const QString group = models->productGroupNames(family).value(0);
    // QVERIFY returns from this helper only; the calling test goes on, so an empty catalogue shows
    // up as this failure followed by later mismatches.
    QVERIFY(!family.isEmpty() && !group.isEmpty());
    Settings::instance()->setProductStr(family);
    Settings::instance()->setPetStr(group);
    *protocolType = models->protocolTypeOf(family, group);
    // Type 0 belongs to the auto-detecting parser, so the chosen product must map to a non-zero
    // type to exercise a product parser.
    QVERIFY(*protocolType != 0);
}

void TestParserLifecycle::disconnectNoticeWithoutParser()
{
    QVERIFY(!mOstrel->protocolParser());
    // Box count taken before the call; an unchanged count afterwards shows that no question was
    // asked.
    const int boxes = mBoxes->answered();
    QVERIFY(mOstrel->doCheckAndNoticeDisconnect());
    QVERIFY(mOstrel->protocolParser());
    QCOMPARE(mOstrel->protocolParser()->protocolType(), 0);
    QCOMPARE(mBoxes->answered(), boxes);
}

void TestParserLifecycle::modeSwitch_data()
{
    // Every row has home on one side, so each switch either leaves or enters mode 0.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("home to live") << 0 << 1;
    QTest::newRow("live to home") << 1 << 0;
    QTest::newRow("home to playback") << 0 << 2;
    QTest::newRow("playback to home") << 2 << 0;
}

void TestParserLifecycle::modeSwitch()
{
    QFETCH(int, from);
    QFETCH(int, to);

    int productType = 0;
    chooseFirstProduct(&productType);
    Settings *settings = Settings::instance();
    // A recording plays back with the protocol type it was made with.
    const int playbackType = productType;
    setMode(from);
    // Only playback gets its protocol type from Settings in advance; for live the test expects the
    // widget to derive it from the chosen product.
    if (to == 2)
        settings->setProtocolType(playbackType);
    // A non-zero connect place, so the switch home can be seen to reset it to 0.
    settings->setConnectPlace(1);
    // Filled after the starting mode is set, so only the switch to the target mode can empty the
    // stores.
    fillStores();

    QSignalSpy modeChanges(settings, &Settings::monitoringTypeChanged);
    setMode(to);
    // Exactly one change signal per switch, and preMonitoringType must hold the mode that was
    // left.
    QCOMPARE(modeChanges.count(), 1);
    QCOMPARE(int(settings->preMonitoringType()), from);

    // Every switch starts from empty stores and no valid cycle.
    QVERIFY(storesEmpty());
    QCOMPARE(settings->validateCount(), 0);

    AbstractProtocolParser *parser = mOstrel->protocolParser();
    QVERIFY(parser);
    // The widget's parser is also the process-wide instance, so code reaching the parser through
    // getInstance sees the same object.
    QCOMPARE(parser, AbstractProtocolParser::getInstance());
    // Home expects type 0; live and playback both expect the product's type, because playbackType
    // was taken from productType above.
    const int expectedType = to == 0 ? 0 : (to == 1 ? productType : playbackType);
    // When no parser class is built for the expected type the widget falls back to a
    // DefaultProtocolParser of type 0; when one is built, the parser must report a non-zero type
    // and carry that class's name.
    QCOMPARE(parser->protocolType() == 0, !ProtocolParserFactory::isParserClassBuilt(expectedType));
    if (to != 0)
        QCOMPARE(settings->protocolType(), expectedType);
    const QString expectedClass = ProtocolParserFactory::isParserClassBuilt(expectedType)
                                      ? ProtocolParserFactory::parserClassName(expectedType)
                                      : QStringLiteral("DefaultProtocolParser");
    QCOMPARE(QString::fromLatin1(parser->metaObject()->className()), expectedClass);

    // Home clears the connect place, stops loading and shows page 0; playback starts loading and
    // shows page 1; live's page is checked in wizardConfirmationStartsLiveOnce.
    if (to == 0) {
        QCOMPARE(settings->connectPlace(), 0);
        QVERIFY(!settings->currentLoadRunning());
        // Polled, because the page change need not be finished when setMode returns.
        QTRY_COMPARE(mMainStack->currentIndex(), 0);
    } else if (to == 2) {
        QVERIFY(settings->currentLoadRunning());
        QTRY_COMPARE(mMainStack->currentIndex(), 1);
    }
    // Back home so the next row starts from mode 0 with a fresh switch.
    setMode(0);
}

void TestParserLifecycle::sameTypeKeepsParserAndOneCopyOfEachRow()
{
    setMode(0);
    // Calling onInitProtocolParser again with the current type must keep the same object, and the
    // counts below show each parser signal is still handled once rather than once per call.
    mOstrel->onInitProtocolParser(0);
    AbstractProtocolParser *parser = mOstrel->protocolParser();
    mOstrel->onInitProtocolParser(0);
    mOstrel->onInitProtocolParser(0);
    QCOMPARE(mOstrel->protocolParser(), parser);

    // A frame to send reaches the link once.
    QSignalSpy written(IODeviceManager::instance(), &IODeviceManager::txDataWritten);
    emit parser->txData(QByteArray("\x02\x03", 2));
    QCOMPARE(written.count(), 1);

    // One progress step moves the bar by one.
    const int value = mProgress->value();
    emit parser->progressDlgNextStep(QString());
    // qMax covers a reset QProgressBar, whose value is -1: from -1 the expected value is 1, from 3
    // it is 4.
    QCOMPARE(mProgress->value(), qMax(value, 0) + 1);

    // One report result writes one report.
    const int reports = mReports->madeReports().size();
    emit parser->reportDataParsingResult(0, true, false);
    QCOMPARE(mReports->madeReports().size(), reports + 1);

    // One search failure moves the check on by one rate, it does not end it.
    Settings *settings = Settings::instance();
    // A serial link with a stored rate of -1 makes the check search rates, so a failure moves it
    // on to the next rate.
    settings->setCommunicationIODeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    settings->setCommunicationBaudRate(-1);
    QSignalSpy results(mOstrel, &Ostrel::protocolCheckFinished);
    mOstrel->onCheckedProtocol();
    emit parser->parsingError(AbstractProtocolParser::E_CRC_ERROR);
    QCoreApplication::processEvents();
    QCOMPARE(results.count(), 0);
    QVERIFY(mOstrel->isProtocolCheckRunning());
    // The search tries 9600 first, so one CRC failure moves it to 2400 without ending the check.
    QCOMPARE(settings->currentBaudRate(), 2400);
    emit parser->parsingError(AbstractProtocolParser::E_CRC_ERROR);
    // The second failure leaves no rate to try, so the check ends once with result 2; polled
    // because the verdict is handled after the emit returns.
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.first().value(0).toInt(), 2);
}

void TestParserLifecycle::replacedParserIsUnwired()
{
    // Two products of different protocol types: going live with the second one replaces the parser.
    ModelUtil *models = ModelUtil::instance();
    QList<QPair<QString, QString>> products;
    QList<int> types;
    // Keeps the first product of each distinct non-zero protocol type; two are needed so that
    // going live with the second forces a new parser.
    for (const QString &family : models->familyNames()) {
        for (const QString &group : models->productGroupNames(family)) {
            const int type = models->protocolTypeOf(family, group);
            if (type != 0 && !types.contains(type)) {
                types << type;
                products << qMakePair(family, group);
            }
        }
    }
    QVERIFY(products.size() >= 2);

    Settings *settings = Settings::instance();
    settings->setProductStr(products[0].first);
    settings->setPetStr(products[0].second);
    setMode(1);
    // QPointer turns null once the old parser is deleted, which the QTRY_VERIFY at the end waits
    // for.
    QPointer<AbstractProtocolParser> first = mOstrel->protocolParser();
    setMode(0);
    settings->setProductStr(products[1].first);
    settings->setPetStr(products[1].second);
    setMode(1);
    // Still alive right after the switch: the old parser is deleted later from the event loop, not
    // during the switch.
    QVERIFY(first);
    AbstractProtocolParser *second = mOstrel->protocolParser();
    QVERIFY(second != first);
    QCOMPARE(settings->protocolType(), types[1]);

    // Until the event loop deletes it, the old parser may still emit: nothing of it reaches the link.
    QSignalSpy written(IODeviceManager::instance(), &IODeviceManager::txDataWritten);
    emit first->txData(QByteArray("\x02", 1));
    QCOMPARE(written.count(), 0);
    emit second->txData(QByteArray("\x02", 1));
    QCOMPARE(written.count(), 1);
    QTRY_VERIFY(!first);
    setMode(0);
}

void TestParserLifecycle::disconnectNoticeWithProductParser_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("modeAfter");

    // Cancel keeps live mode and the product parser; Ok drops the link, returns home and leaves a
    // type-0 parser.
    QTest::newRow("keep the connection") << int(QMessageBox::Cancel) << false << 1;
    QTest::newRow("drop the connection") << int(QMessageBox::Ok) << true << 0;
}

void TestParserLifecycle::disconnectNoticeWithProductParser()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(int, modeAfter);

    int productType = 0;
    chooseFirstProduct(&productType);
    setMode(1);
    // Stands in for a product parser: only its protocol type matters here.
    mOstrel->protocolParser()->setProtocolType(productType);

    mBoxes->setAnswer(QMessageBox::StandardButton(answer));
    const int boxes = mBoxes->answered();
    QCOMPARE(mOstrel->doCheckAndNoticeDisconnect(), result);
    // Exactly one box in each row: with a product parser the widget asks before dropping the link.
    QCOMPARE(mBoxes->answered(), boxes + 1);
    QCOMPARE(int(Settings::instance()->monitoringType()), modeAfter);
    QCOMPARE(mOstrel->protocolParser()->protocolType() == 0, result);
    // Resets the shared parser's type so the Cancel row does not leave a product type behind for
    // later tests.
    mOstrel->protocolParser()->setProtocolType(0);
    setMode(0);
}

void TestParserLifecycle::playbackEndedGoesHomeAndHidesControlWindows()
{
    Settings *settings = Settings::instance();
    int productType = 0;
    chooseFirstProduct(&productType);
    settings->setProtocolType(productType);
    // Starting playback through the save-data status switches to mode 2 on its own, using the
    // protocol type set just above.
    settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_PLAYBACK);
    QCOMPARE(int(settings->monitoringType()), 2);

    // A second start while playing changes nothing.
    QSignalSpy modeChanges(settings, &Settings::monitoringTypeChanged);
    // Going idle and back to playback while already in mode 2 must not emit a second mode change.
    settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_PLAYBACK);
    QCOMPARE(modeChanges.count(), 0);

    IDUControl *idu = IDUControl::instance();
    ODUControlView *odu = ODUControlView::instance();
    // Both control windows are shown first so that the end of playback can be seen to hide them.
    idu->show();
    odu->show();
    settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_PLAYBACK_END);
    QCOMPARE(int(settings->monitoringType()), 0);
    QCOMPARE(mOstrel->protocolParser()->protocolType(), 0);
    QVERIFY(!idu->isVisible());
    QVERIFY(!odu->isVisible());
}

void TestParserLifecycle::reportResults()
{
    setMode(0);
    AbstractProtocolParser *parser = mOstrel->protocolParser();
    QVERIFY(parser);

    const int reports = mReports->madeReports().size();
    // madeReports records the first two arguments, so (1, false, true) is expected to show up as
    // the pair (1, false).
    emit parser->reportDataParsingResult(1, false, true);
    QCOMPARE(mReports->madeReports().size(), reports + 1);
    QCOMPARE(mReports->madeReports().last(), qMakePair(1, false));

    // With the blackbox viewer open the result refreshes its tables instead of writing a file.
    BlackboxViewer *viewer = BlackboxViewer::instance(mOstrel);
    viewer->show();
    emit parser->reportDataParsingResult(0, true, false);
    // The count stays at reports + 1: with the viewer shown, the second result adds no report.
    QCOMPARE(mReports->madeReports().size(), reports + 1);
    viewer->hide();
}

// The progress dialog reports every timed-out plant report as a test-run report; a blackbox read that
// timed out must write (what there is of) the blackbox report, never a test-run report.

void TestParserLifecycle::blackboxTimeoutWritesNoTestRunReport()
{
    Settings *settings = Settings::instance();
    const int reports = mReports->madeReports().size();
    // Type 4 is the blackbox request; the dialog's 50 ms time-out must leave the pair (0, false),
    // whereas type 5 below leaves (1, false).
    settings->setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE(4));
    mProgress->showDlg(QStringLiteral("Saving blackbox data..."), 50);
    // The time-out resets the request type to 2, so polling for 2 waits until the time-out has
    // fired and its report is made.
    QTRY_COMPARE(int(settings->requestTxType()), 2);
    QCOMPARE(mReports->madeReports().size(), reports + 1);
    QCOMPARE(mReports->madeReports().last(), qMakePair(0, false));

    settings->setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE(5));
    mProgress->showDlg(QStringLiteral("Saving test run data..."), 50);
    QTRY_COMPARE(int(settings->requestTxType()), 2);
    QCOMPARE(mReports->madeReports().size(), reports + 2);
    QCOMPARE(mReports->madeReports().last(), qMakePair(1, false));
}

void TestParserLifecycle::monitoringButtonShowsWizardWithLinksClosed()
{
    setMode(0);
    auto *wizard = mOstrel->findChild<ConnectionSettingScene *>();
    QVERIFY(wizard);
    QVERIFY(!wizard->isVisible());

    // A link left open (a checked connection) goes when the wizard opens again.
    ostrel::test::PtyPair pty;
    QVERIFY(pty.isValid());
    // Makes the pty's slave side appear in portNameList, so openSerialport can find it by index.
    pty.offerAsSerialPort();
    IODeviceManager *link = IODeviceManager::instance();
    link->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    link->openSerialport(link->portNameList().indexOf(pty.slavePath()));
    // Status ON shows the link is open before the monitoring button is pressed.
    QCOMPARE(Settings::instance()->status(), QStringLiteral("ON"));

    emit HomeView::instance()->clickedMonitoring();
    QTRY_COMPARE(Settings::instance()->status(), QStringLiteral("OFF"));
    QCOMPARE(link->socketError(), 1);
    // Withdraws the offered pty so later tests do not find it among the ports.
    ostrel::test::PtyPair::withdrawSerialPorts();
    QVERIFY(wizard->isVisible());
    // The wizard opens as a top-level window, not as a page of the main stack.
    QVERIFY(wizard->isWindow());
    wizard->hide();
}

void TestParserLifecycle::wizardConfirmationStartsLiveOnce()
{
    setMode(0);
    int productType = 0;
    chooseFirstProduct(&productType);
    auto *wizard = mOstrel->findChild<ConnectionSettingScene *>();
    QVERIFY(wizard);
    Settings *settings = Settings::instance();
    QSignalSpy modeChanges(settings, &Settings::monitoringTypeChanged);

    // Confirming from home switches to live exactly once and takes the protocol type of the
    // product chosen above.
    emit wizard->connectionDone();
    QCOMPARE(modeChanges.count(), 1);
    QCOMPARE(int(settings->monitoringType()), 1);
    QCOMPARE(settings->protocolType(), productType);
    QTRY_COMPARE(mMainStack->currentIndex(), 1);

    // Confirming again while live closes the wizard and stays on the page, without a second switch.
    emit wizard->connectionDone();
    QCOMPARE(modeChanges.count(), 1);
    QVERIFY(!wizard->isVisible());
    // Back home, and waiting for page 0 keeps the next test from starting on the live page.
    setMode(0);
    QTRY_COMPARE(mMainStack->currentIndex(), 0);
}

OSTREL_GUI_TEST_MAIN(TestParserLifecycle)
#include "tst_parserlifecycle.moc"
