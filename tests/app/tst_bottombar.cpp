/*
 * Tests the bottom tab bar in its landscape and portrait forms through four checkable buttons
 * found by object name. It checks which tab setState and selectTab mark, which page signals clicks
 * and selectTab emit, and how the IDU-control button is gated by the shared Settings save status
 * and valid-data count. It also checks how the recording file name is shown and how
 * BottomBar::instance and the Settings hook follow the bar's lifetime. Settings is one shared
 * instance, so init resets it before each test.
 */
#include "app/bottombar.h"
#include "app/bottombarlandscape.h"
#include "app/bottombarportrait.h"
#include "fixtures/testenv.h"
#include "model/settings.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Object names of the tabs; their index here is the tab index that setState and selectTab use for
// 0 to 3.
const char *const kButtons[] = {"btn_show_data", "btn_show_chart", "btn_show_cycle", "btn_show_idu"};

QPushButton *button(QWidget *bar, int index)
{
    // Returns null if the bar has no button of that name.
    return bar->findChild<QPushButton *>(QLatin1String(kButtons[index]));
}

// The checked buttons as a string of 0/1 in the order data, chart, cycle, IDU control.
QString checkedState(QWidget *bar)
{
    // For example, a bar on the chart tab gives 0100.
    QString state;
    for (int i = 0; i < 4; ++i)
        state += button(bar, i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return state;
}

// Counts of showData, showChart, showCycle, showIDUControl and showSetting.
class TabSpy
{
public:
    // Each spy is held through a shared pointer because QSignalSpy cannot be copied, and the
    // initializer list copies its elements into the vector.
    explicit TabSpy(BottomBar *bar)
        : m_spies{std::make_shared<QSignalSpy>(bar, &BottomBar::showData),
                  std::make_shared<QSignalSpy>(bar, &BottomBar::showChart),
                  std::make_shared<QSignalSpy>(bar, &BottomBar::showCycle),
                  std::make_shared<QSignalSpy>(bar, &BottomBar::showIDUControl),
                  std::make_shared<QSignalSpy>(bar, &BottomBar::showSetting)}
    {
    }
    QString counts() const
    {
        QString s;
        for (const auto &spy : m_spies)
            s += QString::number(spy->count());
        return s;
    }

private:
    std::vector<std::shared_ptr<QSignalSpy>> m_spies;
};

// Returns to idle with no valid data and no file name, so no test sees the status, count or name
// that an earlier test left.
void resetSettings()
{
    Settings *s = Settings::instance();
    s->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    s->setValidateCount(0);
    s->setSaveFileName(QString());
}

} // namespace

class TestBottomBar : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetSettings(); }

    void newBarShowsTheDataTab_data();
    void newBarShowsTheDataTab();
    void setStateMarksOneTab_data();
    void setStateMarksOneTab();
    void selectTabSignalsOnlyKnownTabs_data();
    void selectTabSignalsOnlyKnownTabs();
    void tabClicksSignalTheirPage();
    void iduControlNeedsLiveValidData_data();
    void iduControlNeedsLiveValidData();
    void iduControlCanBeGreyedOut();
    void recordingFileName_data();
    void recordingFileName();
    void fileNameFollowsOnlyTheRecordingState();
    void settingsReachesTheBarAndForgetsItWhenDeleted();
};

void TestBottomBar::newBarShowsTheDataTab_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::newRow("landscape") << false;
    QTest::newRow("portrait") << true;
}

void TestBottomBar::newBarShowsTheDataTab()
{
    QFETCH(bool, portrait);
    std::unique_ptr<BottomBar> bar(portrait ? static_cast<BottomBar *>(new BottomBarPortrait)
                                            : static_cast<BottomBar *>(new BottomBarLandscape));
    // Both forms start on the data tab.
    QCOMPARE(checkedState(bar.get()), QStringLiteral("1000"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(button(bar.get(), i)->isCheckable());
        QCOMPARE(button(bar.get(), i)->size(), QSize(40, 40));
    }
    QCOMPARE(button(bar.get(), 1)->toolTip(), QStringLiteral("Graph"));
    // Only the landscape bar carries the file-name label.
    QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("lb_FileNm")) != nullptr, !portrait);
}

void TestBottomBar::setStateMarksOneTab_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("checked");
    QTest::newRow("chart") << 0 << 1 << "0100";
    QTest::newRow("cycle") << 1 << 2 << "0010";
    QTest::newRow("data") << 2 << 0 << "1000";
    // Tab 4 marks none of the four buttons.
    QTest::newRow("setting clears all") << 1 << 4 << "0000";
    // The launcher tab only unchecks itself; the page tab stays marked.
    QTest::newRow("idu keeps chart") << 1 << 3 << "0100";
    QTest::newRow("idu keeps cycle") << 2 << 3 << "0010";
    // Out-of-range tabs, the largest int among them, fall back to the data tab.
    QTest::newRow("out of range high") << 2 << 7 << "1000";
    QTest::newRow("out of range negative") << 1 << -1 << "1000";
    QTest::newRow("int max") << 1 << std::numeric_limits<int>::max() << "1000";
}

void TestBottomBar::setStateMarksOneTab()
{
    QFETCH(int, before);
    QFETCH(int, tab);
    QFETCH(QString, checked);
    BottomBarLandscape bar;
    bar.setState(before);
    // Checking the launcher first shows that setState unchecks it whatever tab it marks.
    button(&bar, 3)->setChecked(true); // as after a click on the launcher
    bar.setState(tab);
    // Only the page tabs are compared against the table; the launcher is checked on its own below.
    QCOMPARE(checkedState(&bar).left(3), checked.left(3));
    QCOMPARE(button(&bar, 3)->isChecked(), false);
}

void TestBottomBar::selectTabSignalsOnlyKnownTabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("emitted"); // counts of data, chart, cycle, IDU control, setting
    QTest::addColumn<QString>("checked");
    QTest::newRow("data") << 0 << "10000"
                          << "1000";
    QTest::newRow("chart") << 1 << "01000"
                           << "0100";
    QTest::newRow("cycle") << 2 << "00100"
                           << "0010";
    // selectTab(3) emits the IDU-control signal even though init left no valid data, which a click
    // on that button would need, and it leaves the cycle tab marked.
    QTest::newRow("idu control") << 3 << "00010"
                                 << "0010";
    QTest::newRow("setting") << 4 << "00001"
                             << "0000";
    // Unknown tabs emit nothing but still mark the data tab.
    QTest::newRow("5") << 5 << "00000"
                       << "1000";
    QTest::newRow("-1") << -1 << "00000"
                        << "1000";
    QTest::newRow("int min") << std::numeric_limits<int>::min() << "00000"
                             << "1000";
}

void TestBottomBar::selectTabSignalsOnlyKnownTabs()
{
    QFETCH(int, tab);
    QFETCH(QString, emitted);
    QFETCH(QString, checked);
    BottomBarLandscape bar;
    bar.setState(2);
    TabSpy spy(&bar);
    bar.selectTab(tab);
    QCOMPARE(spy.counts(), emitted);
    QCOMPARE(checkedState(&bar), checked);
}

void TestBottomBar::tabClicksSignalTheirPage()
{
    BottomBarLandscape bar;
    bar.show();
    TabSpy spy(&bar);
    QTest::mouseClick(button(&bar, 1), Qt::LeftButton);
    QCOMPARE(spy.counts(), QStringLiteral("01000"));
    QCOMPARE(checkedState(&bar), QStringLiteral("0100"));
    QTest::mouseClick(button(&bar, 2), Qt::LeftButton);
    QCOMPARE(spy.counts(), QStringLiteral("01100"));
    QCOMPARE(checkedState(&bar), QStringLiteral("0010"));
    // A second click on the current tab keeps it marked rather than toggling it off.
    QTest::mouseClick(button(&bar, 2), Qt::LeftButton);
    QCOMPARE(checkedState(&bar), QStringLiteral("0010"));
    QTest::mouseClick(button(&bar, 0), Qt::LeftButton);
    // The repeated click on the cycle tab emitted showCycle again, hence the 2.
    QCOMPARE(spy.counts(), QStringLiteral("11200"));
    QCOMPARE(checkedState(&bar), QStringLiteral("1000"));
}

void TestBottomBar::iduControlNeedsLiveValidData_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("validateCount");
    QTest::addColumn<bool>("opens");
    // The table puts the count threshold at 2: a count of 2 opens and 1 or 0 do not, while
    // statuses 1 and 2 refuse even with a high count.
    QTest::newRow("idle, valid") << 0 << 2 << true;
    QTest::newRow("recording, valid") << 4 << 5 << true;
    QTest::newRow("idle, count 1") << 0 << 1 << false;
    QTest::newRow("idle, count 0") << 0 << 0 << false;
    QTest::newRow("playback running") << 1 << 5 << false;
    QTest::newRow("playback ended") << 2 << 5 << false;
}

void TestBottomBar::iduControlNeedsLiveValidData()
{
    QFETCH(int, status);
    QFETCH(int, validateCount);
    QFETCH(bool, opens);
    Settings::instance()->setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS(status));
    Settings::instance()->setValidateCount(validateCount);

    BottomBarLandscape bar;
    bar.show();
    // Starts from the chart tab so the check below can see that the marks stay put.
    bar.setState(1);
    TabSpy spy(&bar);
    QTest::mouseClick(button(&bar, 3), Qt::LeftButton);
    QCOMPARE(spy.counts(), opens ? QStringLiteral("00010") : QStringLiteral("00000"));
    // The click does not move the page marks.
    QCOMPARE(checkedState(&bar).left(3), QStringLiteral("010"));
}

void TestBottomBar::iduControlCanBeGreyedOut()
{
    Settings::instance()->setValidateCount(3);
    BottomBarPortrait bar;
    bar.show();
    TabSpy spy(&bar);
    // Disabling the launcher leaves the other tabs working, as the chart click shows.
    bar.onIduControlStatusChanged(false);
    QVERIFY(!button(&bar, 3)->isEnabled());
    QTest::mouseClick(button(&bar, 3), Qt::LeftButton);
    QTest::mouseClick(button(&bar, 1), Qt::LeftButton);
    QCOMPARE(spy.counts(), QStringLiteral("01000"));
    // Re-enabling is enough to open it again, because the count of 3 set above passes the data
    // check and init left the status idle.
    bar.onIduControlStatusChanged(true);
    QTest::mouseClick(button(&bar, 3), Qt::LeftButton);
    QCOMPARE(spy.counts(), QStringLiteral("01010"));
}

void TestBottomBar::recordingFileName_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Names of 50, 51 and 80 characters test the limit; the 80-character name ends with the
    // 51-character one.
    const QString fifty = QString(40, QLatin1Char('a')) + QStringLiteral("0123456789");
    const QString fiftyOne = QLatin1Char('b') + fifty;
    const QString long80 = QString(29, QLatin1Char('x')) + fiftyOne;
    QTest::newRow("short") << 4 << "run1.csv"
                           << "run1.csv";
    QTest::newRow("50 whole") << 4 << fifty << fifty;
    // A name over 50 characters is shown as three dots followed by its last 51 characters, so a
    // 51-character name keeps every character.
    QTest::newRow("51 behind dots") << 4 << fiftyOne << QString(QStringLiteral("...") + fiftyOne);
    QTest::newRow("80 keeps the last 51") << 4 << long80 << QString(QStringLiteral("...") + fiftyOne);
    // Only the recording status, 4, shows the name; prepared, stopped and idle all clear it.
    QTest::newRow("prepared") << 3 << "run1.csv"
                              << "";
    QTest::newRow("stopped") << 5 << "run1.csv"
                             << "";
    QTest::newRow("idle") << 0 << "run1.csv"
                          << "";
}

void TestBottomBar::recordingFileName()
{
    QFETCH(int, status);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    BottomBarLandscape bar;
    auto *label = bar.findChild<QLabel *>(QStringLiteral("lb_FileNm"));
    // The stale text proves the label is rewritten even when the result is empty.
    label->setText(QStringLiteral("stale"));
    Settings::instance()->setSaveFileName(name);
    Settings::instance()->setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS(status));
    bar.onSaveStatusChanged();
    QCOMPARE(label->text(), shown);
}

void TestBottomBar::fileNameFollowsOnlyTheRecordingState()
{
    BottomBarLandscape bar;
    // The connection ends when the bar is destroyed at the end of the test, as Qt drops
    // connections to a deleted receiver.
    connect(Settings::instance(), &Settings::saveDataStatusChanged, &bar, &BottomBar::onSaveStatusChanged);
    auto *label = bar.findChild<QLabel *>(QStringLiteral("lb_FileNm"));
    Settings::instance()->setSaveFileName(QStringLiteral("first.csv"));
    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_RECORDING);
    QCOMPARE(label->text(), QStringLiteral("first.csv"));
    Settings::instance()->setSaveFileName(QStringLiteral("second.csv"));
    // A name change alone does not update the label; only a status change rereads it.
    QCOMPARE(label->text(), QStringLiteral("first.csv"));
    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_RECORD_STOP);
    QVERIFY(label->text().isEmpty());

    // The phone-sized bar has no label and takes the same calls.
    BottomBarPortrait portrait;
    Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_RECORDING);
    // Called directly because the portrait bar is not connected to Settings here.
    portrait.onSaveStatusChanged();
}

void TestBottomBar::settingsReachesTheBarAndForgetsItWhenDeleted()
{
    QWidget owner;
    BottomBar *bar = BottomBar::instance(&owner);
    // The instance is the landscape form, parented to the widget first passed; later calls return
    // it and ignore their argument.
    QVERIFY(qobject_cast<BottomBarLandscape *>(bar));
    QCOMPARE(BottomBar::instance(nullptr), bar);
    QCOMPARE(bar->parentWidget(), &owner);
    QCOMPARE(Settings::instance()->bottomBarHook(), static_cast<BottomBarHook *>(bar));

    bar->setState(2);
    TabSpy spy(bar);
    // Screen index 1 leaves the bar silent, while index 0 emits showData and marks the data tab.
    Settings::instance()->onToScreenIdx(1);
    QCOMPARE(spy.counts(), QStringLiteral("00000"));
    Settings::instance()->onToScreenIdx(0);
    QCOMPARE(spy.counts(), QStringLiteral("10000"));
    QCOMPARE(checkedState(bar), QStringLiteral("1000"));

    // Once the owner deletes the bar, Settings must not call into it and a later caller gets a new bar.
    delete bar;
    QCOMPARE(Settings::instance()->bottomBarHook(), nullptr);
    // With no hook, this call must reach no bar.
    Settings::instance()->onToScreenIdx(0);
    // The test owns this bar, so it is deleted at the end, which clears the hook again for later
    // tests.
    std::unique_ptr<BottomBar> next(BottomBar::instance(nullptr));
    QVERIFY(next.get() != nullptr);
    QCOMPARE(Settings::instance()->bottomBarHook(), static_cast<BottomBarHook *>(next.get()));
}

OSTREL_GUI_TEST_MAIN(TestBottomBar)
#include "tst_bottombar.moc"
