/*
 * Tests the home screen in both layouts through HomeView's common signals. instance() hands out
 * one shared landscape view, while the other tests build each layout directly so that every row
 * gets a fresh widget. The tests find buttons and labels by object name, click them and count the
 * three HomeView signals, check fixed captions and the hidden update entry, check the landscape
 * layout's minimum size and centring, and build both forms under a Korean translator.
 */
#include "app/homeview.h"
#include "app/homeviewlandscape.h"
#include "app/homeviewportrait.h"
#include "fixtures/testenv.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

namespace {

// Looks up a named child of type T; a miss is logged with the name and returns null, so the
// failing test shows which object was not found.
template <typename T> T *child(QWidget *view, const char *name)
{
    T *w = view->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning() << "missing" << name;
    return w;
}

// Which signal a click on `button` must raise, as its index in the signal list below.
enum Role
{
    Monitoring,
    DataLoading,
    Guide
};

} // namespace

// Each slot builds its own view, except instanceIsOneViewWhateverTheParent, which uses the shared
// one.
class TestHomeView : public QObject
{
    Q_OBJECT

private slots:
    void instanceIsOneViewWhateverTheParent();
    void eachButtonRaisesOnlyItsSignal_data();
    void eachButtonRaisesOnlyItsSignal();
    void textsAndHiddenUpdateEntry_data();
    void textsAndHiddenUpdateEntry();
    void landscapeKeepsItsMinimumSizeAndCentredButtons();
    void captionsFollowTheLanguage();
};

// instance() creates the view on the first call with the given parent; later calls return the same
// view and leave the first parent in place.
void TestHomeView::instanceIsOneViewWhateverTheParent()
{
    QWidget owner;
    HomeView *view = HomeView::instance(&owner);
    QVERIFY(qobject_cast<HomeViewLandscape *>(view));
    QCOMPARE(view->parentWidget(), &owner);

    QWidget other;
    QCOMPARE(HomeView::instance(&other), view);
    QCOMPARE(view->parentWidget(), &owner);
    // The shared view has a translucent background.
    QVERIFY(view->testAttribute(Qt::WA_TranslucentBackground));
}

void TestHomeView::eachButtonRaisesOnlyItsSignal_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("role");
    // The landscape form's names do not follow the roles: btn_trouble loads, btn_setting opens the guide.
    QTest::newRow("landscape monitoring") << false << "btn_monitoring" << int(Monitoring);
    // The row names keep the landscape object names so a failure points at the widget; the role
    // column holds the signal each one must raise.
    QTest::newRow("landscape btn_trouble") << false << "btn_trouble" << int(DataLoading);
    QTest::newRow("landscape btn_setting") << false << "btn_setting" << int(Guide);
    QTest::newRow("portrait monitoring") << true << "btn_monitoring" << int(Monitoring);
    QTest::newRow("portrait loading") << true << "btn_data_loading" << int(DataLoading);
    QTest::newRow("portrait guide") << true << "btn_troubleshooting" << int(Guide);
}

void TestHomeView::eachButtonRaisesOnlyItsSignal()
{
    QFETCH(bool, portrait);
    QFETCH(QString, button);
    QFETCH(int, role);

    // Built directly instead of through instance(), so each row has its own view, freed when the
    // row ends.
    std::unique_ptr<HomeView> view(portrait ? static_cast<HomeView *>(new HomeViewPortrait)
                                            : static_cast<HomeView *>(new HomeViewLandscape));
    // Shown first: a click on a widget that isn't visible does nothing, and isVisible() below
    // requires a shown parent.
    view->show();
    QSignalSpy monitoring(view.get(), &HomeView::clickedMonitoring);
    QSignalSpy loading(view.get(), &HomeView::onClickDataLoading);
    QSignalSpy guide(view.get(), &HomeView::onClickTroubleShooting);

    auto *b = child<QPushButton>(view.get(), button.toLatin1().constData());
    QVERIFY(b);
    QVERIFY(b->isVisible());
    // The button has no text of its own; its caption is a separate label, checked in
    // textsAndHiddenUpdateEntry.
    QVERIFY(b->text().isEmpty());
    QTest::mouseClick(b, Qt::LeftButton);

    // Exactly one signal fires, once, and the other two stay silent.
    QCOMPARE(monitoring.count(), role == Monitoring ? 1 : 0);
    QCOMPARE(loading.count(), role == DataLoading ? 1 : 0);
    QCOMPARE(guide.count(), role == Guide ? 1 : 0);
}

void TestHomeView::textsAndHiddenUpdateEntry_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("updateButton");
    QTest::addColumn<QStringList>("captions"); // object name, text, in pairs
    QTest::newRow("landscape") << false << "btn_app_update"
                               << QStringList{"label",        "Data monitoring", "label_2",
                                              "Data loading", "label_3",         "Trouble shooting guide"};
    // The portrait form swaps label_2 and label_3 relative to landscape and spells the guide
    // caption as one word.
    QTest::newRow("portrait") << true << "pushButton"
                              << QStringList{"label",        "Data monitoring", "label_3",
                                             "Data loading", "label_2",         "Troubleshooting guide"};
}

void TestHomeView::textsAndHiddenUpdateEntry()
{
    QFETCH(bool, portrait);
    QFETCH(QString, updateButton);
    QFETCH(QStringList, captions);

    std::unique_ptr<HomeView> view(portrait ? static_cast<HomeView *>(new HomeViewPortrait)
                                            : static_cast<HomeView *>(new HomeViewLandscape));
    view->show();
    // Version and date labels carry fixed text in both forms.
    QCOMPARE(child<QLabel>(view.get(), "app_version")->text(), QStringLiteral("1.1.3"));
    QCOMPARE(child<QLabel>(view.get(), "label_update_date")->text(), QStringLiteral("22.01.04"));
    // Walks the list in name/text pairs; the i + 1 bound stops a trailing name with no text from
    // being read.
    for (int i = 0; i + 1 < captions.size(); i += 2)
        QCOMPARE(child<QLabel>(view.get(), captions[i].toLatin1().constData())->text(), captions[i + 1]);
    QVERIFY(!child<QLabel>(view.get(), "label_copy_right")->text().isEmpty());

    // The update entry stays out of reach: hidden, and a click on a hidden button does nothing.
    auto *update = child<QPushButton>(view.get(), updateButton.toLatin1().constData());
    // Hidden in both forms, together with its label_4 caption.
    QVERIFY(!update->isVisible());
    QVERIFY(!child<QLabel>(view.get(), "label_4")->isVisible());
    QSignalSpy monitoring(view.get(), &HomeView::clickedMonitoring);
    QSignalSpy loading(view.get(), &HomeView::onClickDataLoading);
    QSignalSpy guide(view.get(), &HomeView::onClickTroubleShooting);
    QTest::mouseClick(update, Qt::LeftButton);
    // A click on the hidden update button raises none of the three signals.
    QCOMPARE(monitoring.count() + loading.count() + guide.count(), 0);
}

void TestHomeView::landscapeKeepsItsMinimumSizeAndCentredButtons()
{
    HomeViewLandscape view;
    // Asks for less than the minimum; the view must hold itself at least at 1200 by 680.
    view.resize(800, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.minimumSize(), QSize(1200, 680));
    QVERIFY(view.width() >= 1200 && view.height() >= 680);

    for (int width : {1200, 1600}) {
        view.resize(width, 728);
        // Lets the resize reach the layout before geometries are read.
        QCoreApplication::processEvents();
        const QRect first = child<QPushButton>(&view, "btn_monitoring")->geometry();
        const QRect last = child<QPushButton>(&view, "btn_setting")->geometry();
        QCOMPARE(first.size(), QSize(200, 200));
        // The outer spacers carry the stretch, so the visible row sits in the middle (within the width of
        // the hidden column's gap).
        const int left = first.left();
        // QRect::right() is inclusive, hence the - 1: at width 1200 with last.right() 1099 the
        // right margin is 100.
        const int right = view.width() - last.right() - 1;
        // The side margins may differ by at most 40 px, the gap left by the hidden update column.
        QVERIFY2(qAbs(left - right) <= 40, qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
        // Monitoring sits to the left of the guide button.
        QVERIFY(first.right() < last.left());
    }
}

void TestHomeView::captionsFollowTheLanguage()
{
    // The forms translate in their own context; both layouts must find their captions.
    QTranslator korean;
    QVERIFY(korean.load(QStringLiteral(":/resource/localization/ostrel_ko.qm")));
    // The translator must be installed before the forms are built; removing it afterwards leaves
    // the captions they already set.
    QCoreApplication::installTranslator(&korean);
    HomeViewLandscape landscape;
    HomeViewPortrait portrait;
    QCoreApplication::removeTranslator(&korean);
    QCOMPARE(child<QLabel>(&landscape, "label")->text(), QStringLiteral("데이터 모니터링"));
    QCOMPARE(child<QLabel>(&landscape, "label_3")->text(), QStringLiteral("문제 해결 가이드"));
    QCOMPARE(child<QLabel>(&portrait, "label_2")->text(), QStringLiteral("문제 해결 가이드"));
    // The version label is not translated.
    QCOMPARE(child<QLabel>(&landscape, "app_version")->text(), QStringLiteral("1.1.3"));
}

OSTREL_GUI_TEST_MAIN(TestHomeView)
#include "tst_homeview.moc"
