/*
 * Page-level tests of the connection wizard. Each test builds one page on its own, prepares the
 * Settings singleton, the stored DIP-switch key or the offered serial ports, and checks what the
 * page shows and what it writes back. init returns Settings and the link manager to one baseline:
 * serial link, 9600, the KestraHP family with its Kestra5 group, all counts zero and no stored
 * rate. cleanup drops offered ports. Data-driven slots hold the page rules as table rows (rates
 * per connection place, count limits per product group, ODU limits), so a changed rule shows up as
 * a failing row.
 */
#include "fixtures/testenv.h"
#include "wizardtesthelpers.h"

#include "connection/connectionsettingbaudrateview.h"
#include "connection/connectionsettingcheckstatusview.h"
#include "connection/connectionsettingcomportlistview.h"
#include "connection/connectionsettingcomportview.h"
#include "connection/connectionsettingconnectplaceview.h"
#include "connection/connectionsettinglistdelegateview.h"
#include "connection/connectionsettingmodeltypeview.h"
#include "connection/connectionsettingmodelview.h"
#include "connection/connectionsettingmoduleview.h"
#include "connection/connectionsettingoduview.h"
#include "connection/connectionsettingpetnameview.h"
#include "connection/connectionsettingrefrigerantview.h"
#include "connection/listitemselectmodelname.h"
#include "link/iodevicemanager.h"
#include "model/catalogue.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "model/settingskeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>

using namespace wizardtest;

namespace {

// Returns the texts of the named labels that would be visible once the page is shown, in
// labelNames order rather than layout order. A label counts only if both it and its parent are
// visible relative to the page, because pages hide whole rows through the row widget. Missing
// names are skipped.
QStringList visibleTexts(QWidget *page, const QStringList &labelNames)
{
    QStringList texts;
    for (const QString &name : labelNames) {
        auto *label = page->findChild<QLabel *>(name);
        if (label && label->isVisibleTo(page) && label->parentWidget()->isVisibleTo(page))
            texts << label->text();
    }
    return texts;
}

// IODeviceManager reads offered ports from this variable; comPortList reads them back through
// portNameList, so a path needs no device behind it.
void offerPorts(const QStringList &paths)
{
    qputenv("OSTREL_EXTRA_SERIAL_PORTS", paths.join(QLatin1Char(';')).toLocal8Bit());
}

// An invalid rate removes the key, which the COM port page treats differently from a stored -1: no
// key gives 9600, while -1 gives "None".
void setProfileRate(const QVariant &rate)
{
    QSettings profile(QLatin1String(settings::store::Organization), QLatin1String(settings::store::group::Connection));
    if (rate.isValid())
        profile.setValue(QLatin1String(settings::store::key::DipSwitch), rate);
    else
        profile.remove(QLatin1String(settings::store::key::DipSwitch));
}

QString title(QWidget *page)
{
    return child<QLabel>(page, "title")->text();
}

} // namespace

// Pages are built on the stack in each slot and share only the singletons, the stored profile and
// the environment, which init and cleanup reset.
class TestWizardPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void moduleViewStartKind_data();
    void moduleViewStartKind();
    void moduleViewRowsAndChoice();

    void checkStatusView_data();
    void checkStatusView();

    void comPortRateOnEntry_data();
    void comPortRateOnEntry();
    void comPortPlaceChange_data();
    void comPortPlaceChange();
    void comPortRowWithAndWithoutPorts();

    void comPortList_data();
    void comPortList();
    void comPortListClickOnCheckedRow();

    void baudrateRows_data();
    void baudrateRows();
    void baudrateChoice();

    void modelViewGroupLimits_data();
    void modelViewGroupLimits();
    void modelViewCountTyping_data();
    void modelViewCountTyping();
    void modelViewFirstDisplayAndClearedField();
    void modelViewUnknownFamilyAndOutOfRangeValues();
    void modelViewSiteTexts();

    void modelTypeAndNameLists();
    void modelNameChoice();

    void connectPlaceView();
    void refrigerantView();
    void oduViewLimits_data();
    void oduViewLimits();

    void listItemRow();
    void listDelegateSizesAndEditors();
    void listDelegatePainting();
};

void TestWizardPages::initTestCase()
{
    QVERIFY(installEnglish(this));
    Settings::instance();
}

void TestWizardPages::init()
{
    Settings *s = Settings::instance();
    s->setConnectPlace(0);
    // Kind 1 is the serial link; the manager gets the matching type so both agree when a link-kind
    // page is built.
    s->setCommunicationIODeviceType(1);
    s->setCommunicationComport(QString());
    s->setCommunicationBaudRate(9600);
    s->setCommunicationOnline(false);
    // modelTypeAndNameLists expects this baseline family to be the checked row.
    s->setProductStr(QString(catalogue::family::KestraHP));
    s->setPetStr(QString(catalogue::model::Kestra5));
    s->setOdu(0);
    s->setIdu(0);
    s->setHru(0);
    s->setRefrigerantType(0);
    IODeviceManager::instance()->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
    // With no stored DIP-switch key, the COM port page starts from 9600 unless a test stores a
    // value.
    setProfileRate(QVariant());
}

void TestWizardPages::cleanup()
{
    // Later tests, including any that need an empty port list, must not see ports offered here.
    qunsetenv("OSTREL_EXTRA_SERIAL_PORTS");
}

// --- Link-kind page --------------------------------------------------------------------------------------

void TestWizardPages::moduleViewStartKind_data()
{
    // Columns: link kind in Settings before the page is built, kind after construction, and
    // whether Settings signalled a change.
    QTest::addColumn<int>("startKind");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("kindSignal");

    // Only kinds 1 and 3 are offered. Any other start, including 2 and out-of-range values,
    // becomes 1 with one change signal; 1 and 3 are kept silently.
    QTest::newRow("unknown becomes serial") << 0 << 1 << true;
    QTest::newRow("out of range becomes serial") << 7 << 1 << true;
    QTest::newRow("bluetooth is not offered") << 2 << 1 << true;
    QTest::newRow("wi-fi stays") << 3 << 3 << false;
    QTest::newRow("serial stays") << 1 << 1 << false;
}

void TestWizardPages::moduleViewStartKind()
{
    QFETCH(int, startKind);
    QFETCH(int, kind);
    QFETCH(bool, kindSignal);

    Settings *s = Settings::instance();
    s->setCommunicationIODeviceType(startKind);
    // The manager already holds the kind the page will settle on (3 for Wi-Fi, 1 otherwise), so
    // the page has nothing to pass to it.
    IODeviceManager::instance()->setIoDeviceType(IODeviceManager::IODeviceType(startKind == 3 ? 3 : 1));
    QSignalSpy changes(s, &Settings::communicationIODeviceTypeChanged);
    QSignalSpy managerChanges(IODeviceManager::instance(), &IODeviceManager::ioDeviceTypeChanged);

    ConnectionSettingModuleView page;
    QCOMPARE(s->communicationIODeviceType(), kind);
    QCOMPARE(changes.count(), kindSignal ? 1 : 0);
    QCOMPARE(int(IODeviceManager::instance()->ioDeviceType()), kind);
    QCOMPARE(managerChanges.count(), 0); // the manager already had the kind
    QCOMPARE(child<QLabel>(&page, "label_4")->isVisibleTo(&page), kind == 1);
    QCOMPARE(child<QLabel>(&page, "label_8")->isVisibleTo(&page), kind == 3);
}

void TestWizardPages::moduleViewRowsAndChoice()
{
    ConnectionSettingModuleView page;
    QCOMPARE(title(&page), QStringLiteral("Connection Method"));
    // Of the four row labels, only the serial and Wi-Fi ones show; of the three separators, only
    // line_3.
    QCOMPARE(visibleTexts(&page, {"label_2", "label_3", "label_5", "label_7"}),
             (QStringList{QStringLiteral("Serial Port"), QStringLiteral("Wi-Fi")}));
    QVERIFY(!child<QFrame>(&page, "line")->isVisibleTo(&page));
    QVERIFY(!child<QFrame>(&page, "line_2")->isVisibleTo(&page));
    QVERIFY(child<QFrame>(&page, "line_3")->isVisibleTo(&page));

    Settings *s = Settings::instance();
    QSignalSpy changes(s, &Settings::communicationIODeviceTypeChanged);
    // One press writes kind 3 to both Settings and the manager.
    press(child<QWidget>(&page, "widget_wifi_socket"));
    QCOMPARE(s->communicationIODeviceType(), 3);
    QCOMPARE(int(IODeviceManager::instance()->ioDeviceType()), 3);
    QVERIFY(child<QLabel>(&page, "label_8")->isVisibleTo(&page));
    QVERIFY(!child<QLabel>(&page, "label_4")->isVisibleTo(&page));

    // The chosen row again: nothing changes.
    press(child<QWidget>(&page, "widget_wifi_socket"));
    // Only one signal in total: pressing the already chosen row emits nothing.
    QCOMPARE(changes.count(), 1);

    // Keys go no further than the page.
    QTest::keyClick(&page, Qt::Key_Escape);
    QCOMPARE(s->communicationIODeviceType(), 3);
}

// --- Check-status page -----------------------------------------------------------------------------------

void TestWizardPages::checkStatusView_data()
{
    // Columns: link kind, online flag, expected link text, and the lamp image expected in the lamp
    // widget's style sheet.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QString>("lamp");

    QTest::newRow("serial, online") << 1 << true << QStringLiteral("Serial Port") << QStringLiteral("icon_led_g.png");
    QTest::newRow("serial, offline") << 1 << false << QStringLiteral("Serial Port") << QStringLiteral("icon_led_r.png");
    QTest::newRow("wi-fi") << 3 << true << QStringLiteral("Wi-Fi") << QStringLiteral("icon_led_g.png");
    // Kind 0 is no known link: the page keeps the serial form with "Serial Port" and an empty port
    // field, and the lamp still follows the online flag.
    QTest::newRow("unknown kind keeps the form")
        << 0 << true << QStringLiteral("Serial Port") << QStringLiteral("icon_led_g.png");
}

void TestWizardPages::checkStatusView()
{
    QFETCH(int, kind);
    QFETCH(bool, online);
    QFETCH(QString, linkText);
    QFETCH(QString, lamp);

    Settings *s = Settings::instance();
    s->setCommunicationIODeviceType(kind);
    s->setCommunicationComport(QStringLiteral("/dev/ttyUSB7"));
    s->setCommunicationOnline(online);

    ConnectionSettingCheckStatusView page;
    QCOMPARE(title(&page), QStringLiteral("Communication status"));
    QCOMPARE(child<QLabel>(&page, "label")->text(), linkText);
    // The port field is asserted only for serial (the stored port) and kind 0 (empty); for Wi-Fi
    // it is left unchecked.
    if (kind == 1)
        QCOMPARE(child<QLabel>(&page, "label_2")->text(), QStringLiteral("/dev/ttyUSB7"));
    else if (kind == 0)
        QVERIFY(child<QLabel>(&page, "label_2")->text().isEmpty());
    QVERIFY(child<QWidget>(&page, "widget_5")->styleSheet().contains(lamp));

    // Without the development build the debug row is an empty band that does nothing.
    QSignalSpy debug(&page, &ConnectionSettingCheckStatusView::showDebuggingView);
    QVERIFY(!child<QLabel>(&page, "label_3")->isVisibleTo(&page));
    // Pressing the debug row must emit nothing in this build.
    press(child<QWidget>(&page, "widget_comm_status_debug_menu"));
    QCOMPARE(debug.count(), 0);
}

// --- COM port page ---------------------------------------------------------------------------------------

void TestWizardPages::comPortRateOnEntry_data()
{
    // Columns: stored DIP-switch value (invalid means no key), connection place (0 shows "ODU", 1
    // "IDU"), the rate the page writes to Settings, and the rate text shown.
    QTest::addColumn<QVariant>("stored"); // invalid: no key
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("text");

    // Rules: no key, or stored text that is not a number, gives 9600. 1200 survives only at IDU
    // and 2400 only at ODU; the other place clears them to -1, "None". 19200 is kept at both
    // places, reading "Modbus" at ODU and "Not supported" at IDU. A rate with no text, such as
    // 57600, is kept and reads "Not defined".
    QTest::newRow("no key, outdoor") << QVariant() << 0 << 9600 << QStringLiteral("ALL OFF");
    QTest::newRow("no key, indoor") << QVariant() << 1 << 9600 << QStringLiteral("6 ON + ALL OFF");
    QTest::newRow("none") << QVariant(-1) << 0 << -1 << QStringLiteral("None");
    QTest::newRow("1200 at outdoor is cleared") << QVariant(1200) << 0 << -1 << QStringLiteral("None");
    QTest::newRow("1200 at indoor") << QVariant(1200) << 1 << 1200 << QStringLiteral("3 and 6 ON + ALL OFF");
    QTest::newRow("2400 at indoor is cleared") << QVariant(2400) << 1 << -1 << QStringLiteral("None");
    QTest::newRow("2400 at outdoor") << QVariant(2400) << 0 << 2400 << QStringLiteral("4 ON + ALL OFF");
    QTest::newRow("19200 outdoor") << QVariant(19200) << 0 << 19200 << QStringLiteral("Modbus");
    QTest::newRow("19200 indoor") << QVariant(19200) << 1 << 19200 << QStringLiteral("Not supported");
    QTest::newRow("57600 is not defined") << QVariant(57600) << 0 << 57600 << QStringLiteral("Not defined");
    QTest::newRow("text in the store") << QVariant(QStringLiteral("fast")) << 0 << 9600 << QStringLiteral("ALL OFF");
}

void TestWizardPages::comPortRateOnEntry()
{
    QFETCH(QVariant, stored);
    QFETCH(int, place);
    QFETCH(int, rate);
    QFETCH(QString, text);

    setProfileRate(stored);
    Settings::instance()->setConnectPlace(place);
    Settings::instance()->setCommunicationBaudRate(4800); // an abandoned choice of an earlier visit
    // Building the page reads the stored key and overwrites the Settings rate, so the 4800 set
    // above never survives; with no key the result is 9600.
    ConnectionSettingComPortView page;
    QCOMPARE(Settings::instance()->communicationBaudRate(), rate);
    QCOMPARE(child<QLabel>(&page, "label_4")->text(), text);
    QCOMPARE(child<QLabel>(&page, "label_conn_place_value")->text(),
             place ? QStringLiteral("IDU") : QStringLiteral("ODU"));
}

void TestWizardPages::comPortPlaceChange_data()
{
    // Columns: stored rate, starting place, rate after the place flips, and the rate text before
    // and after.
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("newRate");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // A place flip while the page is up applies the entry rules. 2400 moving to IDU and 1200
    // moving to ODU are cleared to -1. 9600 and 19200 keep their value but change text. 4800 reads
    // "Not defined" at either place.
    QTest::newRow("2400 to indoor") << 2400 << 0 << -1 << QStringLiteral("4 ON + ALL OFF") << QStringLiteral("None");
    QTest::newRow("9600 to indoor") << 9600 << 0 << 9600 << QStringLiteral("ALL OFF")
                                    << QStringLiteral("6 ON + ALL OFF");
    QTest::newRow("19200 to indoor") << 19200 << 0 << 19200 << QStringLiteral("Modbus")
                                     << QStringLiteral("Not supported");
    QTest::newRow("1200 to outdoor") << 1200 << 1 << -1 << QStringLiteral("3 and 6 ON + ALL OFF")
                                     << QStringLiteral("None");
    QTest::newRow("4800 stays") << 4800 << 0 << 4800 << QStringLiteral("Not defined") << QStringLiteral("Not defined");
}

void TestWizardPages::comPortPlaceChange()
{
    QFETCH(int, rate);
    QFETCH(int, from);
    QFETCH(int, newRate);
    QFETCH(QString, before);
    QFETCH(QString, after);

    setProfileRate(rate);
    Settings *s = Settings::instance();
    s->setConnectPlace(from);
    ConnectionSettingComPortView page;
    QCOMPARE(child<QLabel>(&page, "label_4")->text(), before);
    // 1 - from flips between the two places; the page follows connectPlaceChanged without being
    // rebuilt.
    s->setConnectPlace(1 - from);
    QCOMPARE(s->communicationBaudRate(), newRate);
    QCOMPARE(child<QLabel>(&page, "label_4")->text(), after);
    QCOMPARE(child<QLabel>(&page, "label_conn_place_value")->text(),
             from ? QStringLiteral("ODU") : QStringLiteral("IDU"));
}

void TestWizardPages::comPortRowWithAndWithoutPorts()
{
    // This port is not in any list, yet the page shows it as stored.
    Settings::instance()->setCommunicationComport(QStringLiteral("/dev/w6-gone"));
    ConnectionSettingComPortView page;
    QCOMPARE(title(&page), QStringLiteral("Serial Port Settings"));
    QCOMPARE(child<QLabel>(&page, "label")->text(), QStringLiteral("COM Port"));
    QCOMPARE(child<QLabel>(&page, "label_3")->text(), QStringLiteral("DIP switch setup"));
    QCOMPARE(child<QLabel>(&page, "label_conn_place_title")->text(), QStringLiteral("Connected place"));
    QVERIFY(
        child<QLabel>(&page, "label_dipswitch_info")->text().startsWith(QStringLiteral("※ Connection Method\n\n1.")));
    QCOMPARE(child<QLabel>(&page, "label_7")->text(), QStringLiteral("/dev/w6-gone"));

    QSignalSpy list(&page, &ConnectionSettingComPortView::showComPortListView);
    QLabel *arrow = child<QLabel>(&page, "label_6");
    // The machine's own ports may fill the list, so the empty case is checked only when the list
    // really is empty. Then the row does not open the list and the arrow stays hidden.
    if (IODeviceManager::instance()->portNameList().isEmpty()) {
        press(child<QWidget>(&page, "widget_2"));
        QCOMPARE(list.count(), 0);
        QVERIFY(!arrow->isVisibleTo(&page));
    }
    // The page reads the port list at press time, so ports offered after construction are seen by
    // the next press, which opens the list and shows the arrow.
    offerPorts({QStringLiteral("/dev/w6-a")});
    press(child<QWidget>(&page, "widget_2"));
    QCOMPARE(list.count(), 1);
    QVERIFY(arrow->isVisibleTo(&page));

    // The port name follows Settings while the page is up.
    Settings::instance()->setCommunicationComport(QStringLiteral("/dev/w6-a"));
    QCOMPARE(child<QLabel>(&page, "label_7")->text(), QStringLiteral("/dev/w6-a"));
}

// --- Port list page --------------------------------------------------------------------------------------

void TestWizardPages::comPortList_data()
{
    // Columns: ports offered, port stored in Settings, port the page should mark (empty means the
    // first listed), and whether Settings signals a change.
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current"); // empty: the first listed port
    QTest::addColumn<bool>("changes");

    const QString com1 = QStringLiteral("/dev/w6/COM1");
    const QString com3 = QStringLiteral("/dev/w6/COM3");
    // A stored port that is listed stays chosen without a signal. A missing or empty stored port
    // is replaced by the first listed port, with one change signal.
    QTest::newRow("stored port listed") << QStringList{com1, com3} << com3 << com3 << false;
    QTest::newRow("stored port missing") << QStringList{com1, com3} << QStringLiteral("/dev/w6/COM9") << QString()
                                         << true;
    QTest::newRow("nothing stored, one port") << QStringList{com1} << QString() << QString() << true;
}

void TestWizardPages::comPortList()
{
    QFETCH(QStringList, offered);
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(bool, changes);

    offerPorts(offered);
    // Expectations follow the manager's list order, not the order offered.
    const QStringList ports = IODeviceManager::instance()->portNameList();
    if (current.isEmpty())
        current = ports.first();
    Settings *s = Settings::instance();
    s->setCommunicationComport(stored);
    QSignalSpy spy(s, &Settings::communicationComportChanged);

    ConnectionSettingComPortListView page;
    QCOMPARE(title(&page), QStringLiteral("Com Port List"));
    QCOMPARE(s->communicationComport(), current);
    QCOMPARE(spy.count(), changes ? 1 : 0);

    // One row per port and one separator between neighbours, so n ports give n - 1 lines. Only the
    // row matching the chosen port shows its check widget.
    const auto rows = page.findChildren<QWidget *>(QStringLiteral("baseWidget"));
    QCOMPARE(rows.size(), ports.size());
    QCOMPARE(page.findChildren<QFrame *>(QStringLiteral("line")).size(), ports.size() - 1);
    for (QWidget *row : rows) {
        const QString name = row->findChild<QLabel *>(QStringLiteral("name"))->text();
        QCOMPARE(row->findChild<QWidget *>(QStringLiteral("checkWidget"))->isVisibleTo(&page), name == current);
    }

    // Choosing another port moves the mark before the page leaves.
    QSignalSpy left(&page, &ConnectionSettingComPortListView::titleLeftClicked);
    // Pressing the last row stores its name, moves the check to it and emits titleLeftClicked
    // once. In the wizard that signal returns to the COM port page, as choosePortAndAutomaticRate
    // shows.
    QWidget *last = rows.last();
    press(last);
    QCOMPARE(s->communicationComport(), last->findChild<QLabel *>(QStringLiteral("name"))->text());
    QVERIFY(last->findChild<QWidget *>(QStringLiteral("checkWidget"))->isVisibleTo(&page));
    QCOMPARE(left.count(), 1);
}

void TestWizardPages::comPortListClickOnCheckedRow()
{
    // Two ports with the same name: the mark stays on the first.
    qputenv("OSTREL_EXTRA_SERIAL_PORTS", "/dev/w6/COM1;/dev/w6/COM1");
    Settings::instance()->setCommunicationComport(QStringLiteral("/dev/w6/COM1"));
    ConnectionSettingComPortListView page;
    const auto rows = page.findChildren<QWidget *>(QStringLiteral("baseWidget"));
    QWidget *row = nullptr;
    // The loop keeps the last matching row, so with the duplicated name the second row is pressed;
    // its name equals the stored port.
    for (QWidget *r : rows) {
        if (r->findChild<QLabel *>(QStringLiteral("name"))->text() == QLatin1String("/dev/w6/COM1"))
            row = r;
    }
    QVERIFY(row);
    QSignalSpy changes(Settings::instance(), &Settings::communicationComportChanged);
    QSignalSpy left(&page, &ConnectionSettingComPortListView::titleLeftClicked);
    press(row);
    // Pressing a row whose name is already stored emits no change but still leaves the page.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(left.count(), 1);
}

// --- Baud-rate page --------------------------------------------------------------------------------------

void TestWizardPages::baudrateRows_data()
{
    // Columns: connection place, rate in Settings, visible row texts in label order, and the
    // object name of the single visible check.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("checked"); // object name of the visible check; empty: none

    // ODU offers None, 2400 ("4 ON + ALL OFF") and 9600 ("ALL OFF"). IDU offers None, 1200 ("3 and
    // 6 ON + ALL OFF") and 9600 ("6 ON + ALL OFF"), the same texts the COM port page shows. A rate
    // with no row at the place, here 19200 at ODU, leaves every check hidden.
    QTest::newRow("outdoor, 9600") << 0 << 9600 << QStringList{"None", "4 ON + ALL OFF", "ALL OFF"}
                                   << "widget_check_baudrate_9600";
    QTest::newRow("outdoor, none") << 0 << -1 << QStringList{"None", "4 ON + ALL OFF", "ALL OFF"}
                                   << "widget_check_baudrate_none";
    QTest::newRow("indoor, 1200") << 1 << 1200 << QStringList{"None", "3 and 6 ON + ALL OFF", "6 ON + ALL OFF"}
                                  << "widget_check_baudrate_1200";
    QTest::newRow("stored 19200 has no row")
        << 0 << 19200 << QStringList{"None", "4 ON + ALL OFF", "ALL OFF"} << QString();
}

void TestWizardPages::baudrateRows()
{
    QFETCH(int, place);
    QFETCH(int, rate);
    QFETCH(QStringList, rows);
    QFETCH(QString, checked);

    Settings::instance()->setConnectPlace(place);
    Settings::instance()->setCommunicationBaudRate(rate);
    ConnectionSettingBaudrateView page;
    QCOMPARE(title(&page), QStringLiteral("DIP switch setup"));
    // The list names the row labels of both places; visibleTexts keeps only those shown at this
    // place.
    QCOMPARE(visibleTexts(&page, {"label", "label_5", "label_11", "label_13", "label_baudrate_9600", "label_17",
                                  "label_19", "label_21", "label_23"}),
             rows);
    QStringList visibleChecks;
    // Checks are found by their shared name prefix. One counts only if it and its row are both
    // visible, because a hidden row can hold a check that is visible to its own parent.
    for (QWidget *w : page.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^widget_check_baudrate_")))) {
        if (w->isVisibleTo(&page) && w->parentWidget()->isVisibleTo(&page))
            visibleChecks << w->objectName();
    }
    QCOMPARE(visibleChecks, checked.isEmpty() ? QStringList() : QStringList{checked});
}

void TestWizardPages::baudrateChoice()
{
    Settings *s = Settings::instance();
    s->setCommunicationBaudRate(9600);
    ConnectionSettingBaudrateView page;
    QSignalSpy changes(s, &Settings::communicationBaudRateChanged);
    QSignalSpy left(&page, &ConnectionSettingBaudrateView::titleLeftClicked);

    // Pressing the chosen row emits no change but still leaves the page; "None" then stores -1 and
    // moves the check.
    press(child<QWidget>(&page, "widget_baudrate_9600")); // already chosen
    QCOMPARE(changes.count(), 0);
    QCOMPARE(left.count(), 1);

    press(child<QWidget>(&page, "widget_baudrate_none"));
    QCOMPARE(s->communicationBaudRate(), -1);
    QCOMPARE(left.count(), 2);
    QVERIFY(child<QWidget>(&page, "widget_check_baudrate_none")->isVisibleTo(&page));
    QVERIFY(!child<QWidget>(&page, "widget_check_baudrate_9600")->isVisibleTo(&page));
}

// --- Model page ------------------------------------------------------------------------------------------

void TestWizardPages::modelViewGroupLimits_data()
{
    QTest::addColumn<QString>("family"); // the model type chosen while the page is up
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("odu");
    QTest::addColumn<int>("preOdu");
    QTest::addColumn<QString>("iduText");
    QTest::addColumn<bool>("hruEnabled");
    QTest::addColumn<int>("hru");

    using namespace catalogue;
    // Each row starts from KestraHR with Kestra5HR, 2 ODU, 30 IDU and 5 HRU, then picks a family.
    // KestraS takes group KestraS, ODU 0 with preOdu keeping 2, IDU 12, and HRU disabled at 0. The
    // heat-recovery family keeps every value and its HRU field. SinglePackage clamps IDU to 1. GHP
    // keeps ODU 2 and IDU 30 but disables HRU and sets it to 0.
    QTest::newRow("Kestra S: one ODU, 12 IDU, no HRU")
        << QString(family::KestraS) << QString(model::KestraS) << 0 << 2 << "12" << false << 0;
    QTest::newRow("heat-recovery family keeps HRU")
        << QString(family::KestraHR) << QString(model::Kestra5HR) << 2 << 0 << "30" << true << 5;
    QTest::newRow("single package: one unit of each")
        << QString(family::SinglePackage) << QString(model::SinglePackageII) << 0 << 2 << "1" << false << 0;
    QTest::newRow("GHP: three ODU") << QString(family::GHP) << QString(model::GHPAvexIII) << 2 << 0 << "30" << false
                                    << 0;
}

void TestWizardPages::modelViewGroupLimits()
{
    QFETCH(QString, family);
    QFETCH(QString, group);
    QFETCH(int, odu);
    QFETCH(int, preOdu);
    QFETCH(QString, iduText);
    QFETCH(bool, hruEnabled);
    QFETCH(int, hru);

    Settings *s = Settings::instance();
    s->setProductStr(QString(catalogue::family::KestraHR));
    s->setPetStr(QString(catalogue::model::Kestra5HR));
    s->setOdu(2);
    s->setIdu(30);
    s->setHru(5);
    ConnectionSettingModelView page;
    QCOMPARE(title(&page), QStringLiteral("Model Selection"));
    QCOMPARE(child<QLabel>(&page, "label")->text(), QStringLiteral("Model Group"));
    // The unit label reads odu + 1, so the stored 2 shows "3Unit".
    QCOMPARE(child<QLabel>(&page, "label_8")->text(), QStringLiteral("3Unit"));
    QCOMPARE(child<QLineEdit>(&page, "lineEdit")->text(), QStringLiteral("30"));

    // A family change while the page is up makes the page pick the family's first group and clamp
    // the counts to that group's limits.
    s->setProductStr(family);
    QCOMPARE(s->petStr(), group);
    QCOMPARE(child<QLabel>(&page, "label_3")->text(), family);
    QCOMPARE(child<QLabel>(&page, "label_5")->text(), group);
    QCOMPARE(s->odu(), odu);
    // preOdu is compared only for rows whose ODU count moved away from the starting 2.
    if (odu != 2)
        QCOMPARE(s->preOdu(), preOdu);
    QCOMPARE(child<QLabel>(&page, "label_8")->text(), QStringLiteral("%1Unit").arg(odu + 1));
    QCOMPARE(child<QLineEdit>(&page, "lineEdit")->text(), iduText);
    QCOMPARE(s->idu(), iduText.toInt());
    QCOMPARE(child<QWidget>(&page, "widget_6")->isEnabled(), hruEnabled);
    QCOMPARE(s->hru(), hru);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_2")->text(), QString::number(hru));
}

void TestWizardPages::modelViewCountTyping_data()
{
    // Columns: count field (lineEdit for IDU, lineEdit_2 for HRU), text before typing, keys typed,
    // and the resulting text and stored count.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    // Typing rules. After a leading 0 no digit is taken ("05" stays "0"), and a lone "+" leaves
    // "0". "-" and letters are refused while later digits are kept. A digit that would pass the
    // limit is refused: "12" plus "5" stays 12 under Kestra S, and "17" stops at "1" because the
    // HRU count is at most 16.
    QTest::newRow("leading zero") << "lineEdit"
                                  << ""
                                  << "05"
                                  << "0" << 0;
    QTest::newRow("plus sign") << "lineEdit"
                               << ""
                               << "+"
                               << "0" << 0;
    QTest::newRow("zero alone") << "lineEdit"
                                << ""
                                << "0"
                                << "0" << 0;
    QTest::newRow("minus refused") << "lineEdit"
                                   << ""
                                   << "-3"
                                   << "3" << 3;
    QTest::newRow("letter refused") << "lineEdit"
                                    << ""
                                    << "a7"
                                    << "7" << 7;
    QTest::newRow("third digit above the group's 12") << "lineEdit"
                                                      << "12"
                                                      << "5"
                                                      << "12" << 12;
    QTest::newRow("HRU at most 16") << "lineEdit_2"
                                    << ""
                                    << "17"
                                    << "1" << 1;
    QTest::newRow("HRU 16") << "lineEdit_2"
                            << ""
                            << "16"
                            << "16" << 16;
}

void TestWizardPages::modelViewCountTyping()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, count);

    Settings *s = Settings::instance();
    // A heat-recovery group keeps the HRU field enabled for the HRU rows.
    s->setProductStr(QString(catalogue::family::KestraHR));
    s->setPetStr(QString(catalogue::model::KestraIVHR));
    ConnectionSettingModelView page;
    // IDU rows run under Kestra S (12 indoor units); HRU rows stay under a heat-recovery group, whose HRU
    // field is open.
    if (field == QLatin1String("lineEdit"))
        s->setProductStr(QString(catalogue::family::KestraS));
    auto *edit = child<QLineEdit>(&page, field.toLatin1().constData());
    edit->setText(start);
    edit->setFocus();
    // With the cursor at the end, typed keys append to the start text, and each key is checked
    // against the text so far.
    edit->end(false);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), text);
    QCOMPARE(field == QLatin1String("lineEdit") ? s->idu() : s->hru(), count);
}

void TestWizardPages::modelViewFirstDisplayAndClearedField()
{
    Settings *s = Settings::instance();
    s->setProductStr(QString(catalogue::family::KestraS));
    s->setPetStr(QString(catalogue::model::KestraS));
    s->setIdu(30);
    ConnectionSettingModelView page;
    auto *idu = child<QLineEdit>(&page, "lineEdit");
    // The stored count shows unchanged; the group's limit applies from the first product change.
    QCOMPARE(idu->text(), QStringLiteral("30"));
    QCOMPARE(s->idu(), 30);
    idu->setFocus();
    idu->end(false);
    // Two backspaces remove "30". "64" is then accepted despite the Kestra S limit of 12, because
    // no product change has happened on this page.
    QTest::keyClick(idu, Qt::Key_Backspace);
    QTest::keyClick(idu, Qt::Key_Backspace);
    QTest::keyClicks(idu, QStringLiteral("64"));
    QCOMPARE(idu->text(), QStringLiteral("64"));

    // An empty field stores 0; the group change that follows brings both the field and Settings to
    // 1.
    idu->clear();
    QCOMPARE(s->idu(), 0);
    s->setPetStr(QString(catalogue::model::Residence));
    QCOMPARE(idu->text(), QStringLiteral("1"));
    QCOMPARE(s->idu(), 1);
}

void TestWizardPages::modelViewUnknownFamilyAndOutOfRangeValues()
{
    Settings *s = Settings::instance();
    // ODU and IDU values past any group's limit, and refrigerant type 2, which the page names
    // "R32".
    s->setOdu(3);
    s->setIdu(40);
    s->setRefrigerantType(2);
    ConnectionSettingModelView page;
    QCOMPARE(child<QLabel>(&page, "label_18")->text(), QStringLiteral("R32"));

    // A family the catalogue does not know: the group stays, and without a group nothing is clamped.
    s->setPetStr(QStringLiteral("No such group"));
    s->setProductStr(QStringLiteral("No such family"));
    // An unknown group shows "petStr not found" in the label, while Settings keeps the group, ODU
    // 3 and IDU 40 unchanged.
    QCOMPARE(child<QLabel>(&page, "label_5")->text(), QStringLiteral("petStr not found"));
    QCOMPARE(s->petStr(), QStringLiteral("No such group"));
    QCOMPARE(s->odu(), 3);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit")->text(), QStringLiteral("40"));

    // Values outside the name lists show nothing instead of reading past them.
    s->setOdu(9);
    s->setRefrigerantType(-1);
    QCOMPARE(child<QLabel>(&page, "label_8")->text(), QString());
    QCOMPARE(child<QLabel>(&page, "label_18")->text(), QString());
}

void TestWizardPages::modelViewSiteTexts()
{
    Settings *s = Settings::instance();
    s->setDistributor(QStringLiteral("North"));
    s->setInstalledPlace(QString());
    ConnectionSettingModelView page;
    QCOMPARE(page.distributorText(), QStringLiteral("North"));
    QSignalSpy distributor(s, &Settings::distributorChanged);
    QSignalSpy site(s, &Settings::installedPlaceChanged);
    auto *siteEdit = child<QLineEdit>(&page, "lineEdit_6");
    // Each key emits its own change, three for "Pl ", and the text is stored as typed, trailing
    // space included.
    QTest::keyClicks(siteEdit, QStringLiteral("Pl "));
    QCOMPARE(site.count(), 3);
    QCOMPARE(s->installedPlace(), QStringLiteral("Pl ")); // stored untrimmed
    QCOMPARE(page.siteNameText(), QStringLiteral("Pl "));
    // Setting the distributor field to the stored value emits no change signal.
    child<QLineEdit>(&page, "lineEdit_3")->setText(QStringLiteral("North"));
    QCOMPARE(distributor.count(), 0);
}

// --- Model type and model name pages ---------------------------------------------------------------------

void TestWizardPages::modelTypeAndNameLists()
{
    Settings *s = Settings::instance();
    // The family list is the same at both places: all of ModelUtil's family names in its order,
    // with only the stored family checked.
    for (int place : {0, 1}) {
        s->setConnectPlace(place);
        ConnectionSettingModelTypeView page;
        QCOMPARE(title(&page), QStringLiteral("Model Group"));
        auto *list = child<QListWidget>(&page, "listWidget_model");
        QStringList names;
        QStringList checked;
        for (int i = 0; i < list->count(); ++i) {
            auto *row = qobject_cast<listItemSelectModelName *>(list->itemWidget(list->item(i)));
            names << row->text();
            if (row->isChecked())
                checked << row->text();
        }
        QCOMPARE(names, ModelUtil::instance()->familyNames());
        QCOMPARE(checked, QStringList{QString(catalogue::family::KestraHP)});
    }
    s->setConnectPlace(0);

    // A value that differs only in letter case matches no row.
    s->setPetStr(QStringLiteral("KESTRA 5"));
    ConnectionSettingPetNameView names;
    QCOMPARE(title(&names), QStringLiteral("Model Name"));
    auto *list = child<QListWidget>(&names, "listWidget_model");
    // The name page lists the current family's groups and compares names exactly, unlike the ODU
    // page, whose group lookup ignores case; so no row is checked here.
    QCOMPARE(list->count(), ModelUtil::instance()->productGroupNames(s->productStr()).size());
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(!qobject_cast<listItemSelectModelName *>(list->itemWidget(list->item(i)))->isChecked());
}

void TestWizardPages::modelNameChoice()
{
    Settings *s = Settings::instance();
    // A new model type: the model page sets the first group, and the name page then shows it checked.
    ConnectionSettingModelView model;
    {
        // The type page lives only in this block and is gone before the name page is built. The
        // model page outside it must still exist, since it writes the first group to Settings when
        // the family changes.
        ConnectionSettingModelTypeView types;
        auto *list = child<QListWidget>(&types, "listWidget_model");
        QSignalSpy left(&types, &ConnectionSettingModelTypeView::titleLeftClicked);
        // Row indices follow ModelUtil's family order, which is the order the list shows.
        const int row = ModelUtil::instance()->familyNames().indexOf(QString(catalogue::family::KestraFenta));
        press(list->itemWidget(list->item(row)));
        QCOMPARE(left.count(), 1);
        QCOMPARE(s->productStr(), QString(catalogue::family::KestraFenta));
        QCOMPARE(s->petStr(), QString(catalogue::model::FentaV));
    }
    ConnectionSettingPetNameView names;
    auto *list = child<QListWidget>(&names, "listWidget_model");
    auto rowAt = [list](int i) { return qobject_cast<listItemSelectModelName *>(list->itemWidget(list->item(i))); };
    // FentaV is KestraFenta's first group, so the first row is checked.
    QVERIFY(rowAt(0)->isChecked());

    // The checked row again: no change signal, still back to the model page.
    QSignalSpy changes(s, &Settings::petStrChanged);
    QSignalSpy left(&names, &ConnectionSettingPetNameView::titleLeftClicked);
    press(rowAt(0));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(left.count(), 1);

    // Another row through its check box: only that row stays checked.
    QTest::mouseClick(rowAt(2)->findChild<QCheckBox *>(QStringLiteral("checkBox")), Qt::LeftButton);
    QCOMPARE(s->petStr(), rowAt(2)->text());
    QVERIFY(!rowAt(0)->isChecked());
    QVERIFY(rowAt(2)->isChecked());
    QCOMPARE(left.count(), 2);

    // An item without a row widget is ignored.
    auto *bare = new QListWidgetItem(QStringLiteral("bare"), list);
    // Calling the slot with an item that has no row widget must neither change Settings nor leave
    // the page.
    names.selectedItemChanged(bare);
    QCOMPARE(left.count(), 2);
}

// --- Single-choice pages ---------------------------------------------------------------------------------

void TestWizardPages::connectPlaceView()
{
    Settings *s = Settings::instance();
    // At place 1 only the ODU row's label shows and its icon is hidden. Pressing that row stores
    // 0, signals once and leaves.
    s->setConnectPlace(1);
    ConnectionSettingConnectPlaceView page;
    QCOMPARE(title(&page), QStringLiteral("Connection Spot"));
    QCOMPARE(visibleTexts(&page, {"label_2", "label_3"}), QStringList{QStringLiteral("ODU")});
    QVERIFY(!child<QWidget>(&page, "widget_conn_spot_odu_icon")->isVisibleTo(&page));

    QSignalSpy changes(s, &Settings::connectPlaceChanged);
    QSignalSpy left(&page, &ConnectionSettingConnectPlaceView::titleLeftClicked);
    press(child<QWidget>(&page, "widget_conn_spot_odu"));
    QCOMPARE(s->connectPlace(), 0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(left.count(), 1);
    QVERIFY(child<QWidget>(&page, "widget_conn_spot_odu_icon")->isVisibleTo(&page));
}

void TestWizardPages::refrigerantView()
{
    Settings *s = Settings::instance();
    // Type 4 matches none of the four rows, so every icon starts hidden. widget_4 stands for type
    // 2 and shows the icon widget_8.
    s->setRefrigerantType(4);
    ConnectionSettingRefrigerantView page;
    QCOMPARE(title(&page), QStringLiteral("Refrigerant Type"));
    const QStringList icons{"widget_6", "widget_7", "widget_8", "widget_9"};
    for (const QString &icon : icons)
        QVERIFY(!page.findChild<QWidget *>(icon)->isVisibleTo(&page));

    QSignalSpy changes(s, &Settings::refrigerantTypeChanged);
    QSignalSpy left(&page, &ConnectionSettingRefrigerantView::titleLeftClicked);
    press(child<QWidget>(&page, "widget_4"));
    QCOMPARE(s->refrigerantType(), 2);
    QVERIFY(child<QWidget>(&page, "widget_8")->isVisibleTo(&page));
    press(child<QWidget>(&page, "widget_4")); // the chosen one: leaves without a change
    QCOMPARE(changes.count(), 1);
    QCOMPARE(left.count(), 2);
}

void TestWizardPages::oduViewLimits_data()
{
    // Columns: group in Settings, and how many of the four ODU rows are enabled.
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("enabledRows");

    using namespace catalogue;
    // Limits: KestraS allows 1 row, AvexCombi 2, GHPAvexIII 3 and Kestra5 all 4. An empty or
    // unknown group allows all 4. The lookup ignores case, so "kestra s" gets KestraS's limit of
    // 1.
    QTest::newRow("limit 1") << QString(model::KestraS) << 1;
    QTest::newRow("limit 2") << QString(model::AvexCombi) << 2;
    QTest::newRow("limit 3") << QString(model::GHPAvexIII) << 3;
    QTest::newRow("limit 4") << QString(model::Kestra5) << 4;
    QTest::newRow("empty name") << QString() << 4;
    QTest::newRow("unknown group") << QStringLiteral("No such group") << 4;
    QTest::newRow("case-insensitive match") << QStringLiteral("kestra s") << 1;
}

void TestWizardPages::oduViewLimits()
{
    QFETCH(QString, group);
    QFETCH(int, enabledRows);

    Settings *s = Settings::instance();
    s->setPetStr(group);
    s->setOdu(0);
    ConnectionSettingODUView page;
    QCOMPARE(title(&page), QStringLiteral("ODU"));
    const QStringList rows{"widget_2", "widget_3", "widget_4", "widget_5"};
    for (int i = 0; i < rows.size(); ++i) {
        QWidget *row = page.findChild<QWidget *>(rows.at(i));
        // Rows past the limit are disabled and greyed with #f8f8f8 in their style sheet.
        QCOMPARE(row->isEnabled(), i < enabledRows);
        QCOMPARE(row->styleSheet().contains(QLatin1String("#f8f8f8")), i >= enabledRows);
    }

    QSignalSpy changes(s, &Settings::oduChanged);
    QSignalSpy left(&page, &ConnectionSettingODUView::titleLeftClicked);
    // The last row is the fourth. Only when it is enabled does the press store 3 and leave; a
    // disabled widget gets no mouse press, so smaller limits change nothing here.
    press(page.findChild<QWidget *>(rows.last()));
    QCOMPARE(s->odu(), enabledRows == 4 ? 3 : 0);
    QCOMPARE(left.count(), enabledRows == 4 ? 1 : 0);
    press(page.findChild<QWidget *>(rows.first())); // the chosen count still signals
    // With all rows enabled the count goes 0 to 3 to 0, two signals. Otherwise the first-row press
    // signals once although the count was already 0.
    QCOMPARE(changes.count(), enabledRows == 4 ? 2 : 1);
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("widget_6"))->isVisibleTo(&page));
}

// --- List row and list delegate --------------------------------------------------------------------------

void TestWizardPages::listItemRow()
{
    listItemSelectModelName row;
    // The row has a fixed size of 321 by 42.
    QCOMPARE(row.size(), QSize(321, 42));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.setText(QStringLiteral("Fenta V"));
    QCOMPARE(row.text(), QStringLiteral("Fenta V"));
    QVERIFY(!row.isChecked());
    QSignalSpy clicked(&row, &listItemSelectModelName::clicked);
    // Pressing the row outside its box emits clicked without checking; clicking the box emits
    // clicked and checks it.
    press(&row);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!row.isChecked());
    QTest::mouseClick(row.findChild<QCheckBox *>(QStringLiteral("checkBox")), Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(row.isChecked());
    row.setChecked(false);
    QVERIFY(!row.isChecked());
}

namespace {
// Builds one delegate row. The kind is always set; value and check state are set only when given,
// so an absent role stays unset rather than holding an invalid value.
QStandardItem *rowItem(const QString &title, int kind, const QVariant &value = {}, const QVariant &check = {})
{
    auto *item = new QStandardItem(title);
    item->setData(kind, ConnectionSettingListDelegateView::RowKindRole);
    if (value.isValid())
        item->setData(value, ConnectionSettingListDelegateView::RowValueRole);
    if (check.isValid())
        item->setData(check, Qt::CheckStateRole);
    return item;
}
} // namespace

void TestWizardPages::listDelegateSizesAndEditors()
{
    using D = ConnectionSettingListDelegateView;
    QStandardItemModel model;
    model.appendRow(rowItem(QStringLiteral("Port"), D::EditRow, QStringLiteral("COM3")));
    model.appendRow(rowItem(QStringLiteral("gap"), D::GapRow));
    model.appendRow(rowItem(QStringLiteral("Rate"), D::LinkRow, -1));
    model.appendRow(rowItem(QStringLiteral("odd"), 7));
    D delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 52);

    // An invalid index has no size. Edit rows and rows of an unknown kind such as 7 take the
    // option's full 52; a gap row takes half, 26. Widths follow the option.
    QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(-1, -1));
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(300, 52));
    QCOMPARE(delegate.sizeHint(option, model.index(1, 0)), QSize(300, 26));
    QCOMPARE(delegate.sizeHint(option, model.index(3, 0)), QSize(300, 52));

    QWidget parent;
    // Only edit rows get an editor; link and gap rows get none.
    QVERIFY(!delegate.createEditor(&parent, option, model.index(2, 0)));
    QVERIFY(!delegate.createEditor(&parent, option, model.index(1, 0)));
    auto *editor = qobject_cast<QLineEdit *>(delegate.createEditor(&parent, option, model.index(0, 0)));
    QVERIFY(editor);
    delegate.setEditorData(editor, model.index(0, 0));
    QCOMPARE(editor->text(), QStringLiteral("COM3"));
    // For the rect (0, 52, 300, 52) the editor is 100 wide and ends 10 px before the right edge.
    // It is inset 1 px top and bottom, giving (190, 53, 100, 50).
    option.rect = QRect(0, 52, 300, 52);
    delegate.updateEditorGeometry(editor, option, model.index(0, 0));
    QCOMPARE(editor->geometry(), QRect(190, 53, 100, 50));
    editor->setText(QStringLiteral("COM9"));
    // The edited text goes to the value role; the title in the edit role stays "Port".
    delegate.setModelData(editor, &model, model.index(0, 0));
    QCOMPARE(model.index(0, 0).data(D::RowValueRole).toString(), QStringLiteral("COM9"));
    QCOMPARE(model.index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("Port"));
}

void TestWizardPages::listDelegatePainting()
{
    using D = ConnectionSettingListDelegateView;
    QStandardItemModel model;
    model.appendRow(rowItem(QStringLiteral("A"), D::CheckRow, {}, int(Qt::PartiallyChecked)));
    model.appendRow(rowItem(QStringLiteral("B"), D::CheckRow, {}, int(Qt::Unchecked)));
    model.appendRow(rowItem(QString(), D::GapRow));
    model.appendRow(rowItem(QStringLiteral("C"), D::StatusRow, {}, true));
    D delegate;

    // Each paint goes onto a fresh 300 by 52 image filled with a dark colour, so any pixel the
    // delegate leaves untouched keeps that colour.
    auto paintRow = [&](int row, bool selected) {
        QImage image(300, 52, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30));
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 52);
        if (selected)
            option.state |= QStyle::State_Selected | QStyle::State_MouseOver;
        delegate.paint(&painter, option, model.index(row, 0));
        return image;
    };

    // Separator under a row followed by a normal row, none under the row before a gap or under the last row.
    // The antialiased 1-pixel line lies across two pixel rows, so it shows as a light grey, not white.
    const QColor separator = paintRow(0, false).pixelColor(150, 50);
    QVERIFY(separator != QColor(255, 255, 255));
    QVERIFY(separator.red() >= 241 && separator.red() == separator.green() && separator.green() == separator.blue());
    // Row 1 is followed by a gap and row 3 is the last row, so y 50 stays white in both.
    QCOMPARE(paintRow(1, false).pixelColor(150, 50), QColor(255, 255, 255));
    QCOMPARE(paintRow(3, false).pixelColor(150, 50), QColor(255, 255, 255));
    // A gap lets the background through.
    QCOMPARE(paintRow(2, false).pixelColor(150, 20), QColor(10, 20, 30));
    // Partially checked shows the icon at the right edge, unchecked leaves it white.
    QImage checked = paintRow(0, false);
    bool iconPainted = false;
    // The icon area is the rightmost 51 columns, x 249 to 299; any non-white pixel there counts as
    // painted.
    for (int x = 249; x < 300 && !iconPainted; ++x)
        for (int y = 0; y < 52 && !iconPainted; ++y)
            iconPainted = checked.pixelColor(x, y) != QColor(255, 255, 255);
    QVERIFY(iconPainted);
    QImage unchecked = paintRow(1, false);
    for (int x = 249; x < 300; ++x)
        QCOMPARE(unchecked.pixelColor(x, 26), QColor(255, 255, 255));
    // Selection and hover do not change the look.
    QCOMPARE(paintRow(0, true), paintRow(0, false));
    // An invalid index leaves the painter's target untouched.
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    delegate.paint(&painter, QStyleOptionViewItem(), QModelIndex());
    painter.end();
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
}

OSTREL_GUI_TEST_MAIN(TestWizardPages)
#include "tst_wizardpages.moc"
