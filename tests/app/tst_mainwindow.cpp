/*
 * Exercises one MainWindow, built once in initTestCase and shared by every test, together with the
 * main widget it holds as central widget. The tests check the application font, the title and
 * object ownership, and the two page stacks. They also check the translator in force, window
 * centring, close handling and page switching with bad indices. Two tests cover how the serial
 * link's rate reaches the debugging viewer and that raw bytes sent from that viewer never reach
 * the link. Because the window persists, state left by one test carries into the next, such as the
 * window being shown.
 */
#include "fixtures/testenv.h"

#include "app/applicationfont.h"
#include "app/homeview.h"
#include "app/mainwindow.h"
#include "app/ostrel.h"
#include "app/slidingstackedwidget.h"
#include "link/iodevicemanager.h"
#include "model/headerdbhelper.h"
#include "model/propertydbhelper.h"
#include "model/settings.h"
#include "monitoring/debuggingviewer.h"
#include "protocol/packetcheck.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QSettings>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void applicationFont();
    void windowAndTitle();
    void homeViewFirstAndNoParser();
    void centredInAvailableArea();
    void translatorOfTheLocale();
    void closeNeedsTheBackKey();
    void outOfRangePageIsIgnored_data();
    void outOfRangePageIsIgnored();
    void serialRateShownInDebuggingViewer_data();
    void serialRateShownInDebuggingViewer();
    void typedRawBytesDoNotReachThePlant();

private:
    // Font returned by the install call, compared against what Qt registers for the bundled file.
    QFont mFont;
    // Shared by all tests; deleted in cleanupTestCase.
    MainWindow *mWindow = nullptr;
    // The window's central widget, looked up once; the window owns it.
    Ostrel *mOstrel = nullptr;
};

void TestMainWindow::initTestCase()
{
    // Written before MainWindow is constructed, so the stored value is already present when the
    // window is built.
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("FristRun")).setValue(QStringLiteral("firstRun"), false);
#ifdef OSTREL_TEST_KOREAN
    // In the Korean build the default locale changes before anything loads, which
    // translatorOfTheLocale relies on.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
#endif
    mFont = applicationfont::install();
    mWindow = new MainWindow;
    mOstrel = qobject_cast<Ostrel *>(mWindow->centralWidget());
    QVERIFY(mOstrel);
}

void TestMainWindow::cleanupTestCase()
{
    // Deleting the window also deletes the main widget and, as its QObject children, the settings
    // and store singletons checked in windowAndTitle.
    delete mWindow;
}

void TestMainWindow::applicationFont()
{
    // The family is the one registered from the bundled regular cut, at 13 pixels.
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(applicationfont::kRegularPath));
    QVERIFY(id >= 0);
    // Registering the bundled file here only serves to learn the family name Qt gives it, which
    // the install call must have used.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY(!families.isEmpty());
    QCOMPARE(mFont.family(), families.first());
    QCOMPARE(mFont.pixelSize(), 13);
    QCOMPARE(QApplication::font().family(), families.first());
    QCOMPARE(QApplication::font().pixelSize(), 13);

    // Every widget without a font of its own uses it.
    QLabel label;
    QCOMPARE(label.font().family(), families.first());
    QCOMPARE(label.font().pixelSize(), 13);
}

void TestMainWindow::windowAndTitle()
{
    QCOMPARE(mWindow->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(mWindow->windowTitle(), QStringLiteral("Ostrel"));
    QCOMPARE(mOstrel->parentWidget(), mWindow);
    // The first callers own the settings and the stores: they go with the main widget.
    QCOMPARE(Settings::instance()->parent(), mOstrel);
    QCOMPARE(HeaderDbHelper::instance()->parent(), mOstrel);
    QCOMPARE(PropertyDbHelper::instance()->parent(), mOstrel);
}

void TestMainWindow::homeViewFirstAndNoParser()
{
    auto *mainStack = mOstrel->findChild<SlidingStackedWidget *>(QStringLiteral("main_stack_"));
    QVERIFY(mainStack);
    QCOMPARE(mainStack->count(), 2);
    QCOMPARE(mainStack->currentIndex(), 0);
    QCOMPARE(mainStack->currentWidget(), static_cast<QWidget *>(HomeView::instance()));
    auto *monitoringStack = mOstrel->findChild<SlidingStackedWidget *>(QStringLiteral("monitoring_stack_"));
    QVERIFY(monitoringStack);
    QCOMPARE(monitoringStack->count(), 3);
    // A freshly built main widget has neither a parser nor a running protocol check.
    QVERIFY(!mOstrel->protocolParser());
    QVERIFY(!mOstrel->isProtocolCheckRunning());
}

void TestMainWindow::centredInAvailableArea()
{
    mWindow->show();
    // QTRY_COMPARE is needed because the window system may move a shown top-level window after the
    // call returns.
    Ostrel::centerOnScreen(mWindow);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint expected(area.center().x() - mWindow->width() / 2, area.center().y() - mWindow->height() / 2);
    QTRY_COMPARE(mWindow->pos(), expected);

    // Odd sizes: the halves are truncated, never rounded up.
    QWidget odd;
    odd.resize(301, 201);
    Ostrel::centerOnScreen(&odd);
    // Integer division gives 301 / 2 = 150 and 201 / 2 = 100, matching the offsets expected here.
    QCOMPARE(odd.pos(), QPoint(area.center().x() - 150, area.center().y() - 100));
}

void TestMainWindow::translatorOfTheLocale()
{
    // Korean for a Korean locale, English for any other; the English file replaces source keys.
#ifdef OSTREL_TEST_KOREAN
    const QString expected = QStringLiteral("현재 연결이 끊어집니다. 계속하시겠습니까?");
#else
    const QString expected = QStringLiteral("Current connection will be lost. Continue?");
#endif
    QCOMPARE(QCoreApplication::translate("Ostrel", "It will be lost current connection.\nIs it Ok?"), expected);
    // The program's name is the same in both languages.
    QCOMPARE(mWindow->windowTitle(), QStringLiteral("Ostrel"));
}

void TestMainWindow::closeNeedsTheBackKey()
{
    // The main widget refuses a plain close; only the back-key path allows it.
    QCloseEvent close;
    // A new QCloseEvent starts out accepted, so finding it ignored after sending shows the
    // widget's handler refused it.
    QCoreApplication::sendEvent(mOstrel, &close);
    QVERIFY(!close.isAccepted());
}

void TestMainWindow::outOfRangePageIsIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    // The stack holds two pages, so 2 is the first index past the end.
    QTest::newRow("past the last page") << 2;
    QTest::newRow("far out") << 1000;
}

void TestMainWindow::outOfRangePageIsIgnored()
{
    QFETCH(int, index);
    auto *mainStack = mOstrel->findChild<SlidingStackedWidget *>(QStringLiteral("main_stack_"));
    QVERIFY(mainStack);
    const int before = mainStack->currentIndex();
    mOstrel->onSelectedView(index);
    // Processing events gives any slide animation a chance to start before isSliding is read.
    QCoreApplication::processEvents();
    QCOMPARE(mainStack->currentIndex(), before);
    QVERIFY(!mainStack->isSliding());
}

void TestMainWindow::serialRateShownInDebuggingViewer_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("index");
    // The index column is each rate's position in the viewer's list; 300 is not in that list, so
    // it maps to 0.
    QTest::newRow("1200") << 1200 << 1;
    QTest::newRow("4800") << 4800 << 3;
    QTest::newRow("9600") << 9600 << 4;
    QTest::newRow("115200") << 115200 << 8;
    QTest::newRow("300 is not in the list") << 300 << 0;
}

void TestMainWindow::serialRateShownInDebuggingViewer()
{
    QFETCH(int, rate);
    QFETCH(int, index);
    IODeviceManager *link = IODeviceManager::instance();
    link->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    // A different rate is set first, so that the second call is a real change. No row uses 2400,
    // so it serves as that first rate unless the row's own rate is 2400.
    link->setBaudRate(rate == 2400 ? 1200 : 2400);
    link->setBaudRate(rate);
    QCOMPARE(DebuggingViewer::instance()->baudRateIndex(), index);
}

void TestMainWindow::typedRawBytesDoNotReachThePlant()
{
    // The debugging viewer's send path is a development function and stays unconnected.
    QVERIFY(!PacketCheck::isDevelopmentMode());
    // The spy counts link writes while three bytes are emitted through the viewer's signal; none
    // may occur.
    QSignalSpy written(IODeviceManager::instance(), &IODeviceManager::txDataWritten);
    emit DebuggingViewer::instance()->txData(QByteArray("\x02\x10\x03", 3));
    QCOMPARE(written.count(), 0);
}

OSTREL_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
