/*
 * Tests that the connection wizard restores its profile into the Settings singleton when a
 * ConnectionSettingScene is constructed, and writes that profile when the model page is confirmed.
 * The profile is a QSettings group that the tests open on their own, next to the scene. Before
 * each test, init empties the profile and puts Settings on a fixed product, a serial link and 9600
 * baud; cleanup closes the link and puts Settings and IODeviceManager back on the same link kind.
 * Scenes are built directly as dialogs and walked to the model page with the check answered at
 * once. The tests cover how restored unit counts are clamped, how an unknown product group is
 * handled, how a full confirm round-trips, and how blank site texts make the wizard refuse.
 */
#include "fixtures/testenv.h"
#include "wizardtesthelpers.h"

#include "connection/connectionsettingcheckstatusview.h"
#include "connection/connectionsettingmodelview.h"
#include "connection/connectionsettingmoduleview.h"
#include "link/iodevicemanager.h"
#include "model/catalogue.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "model/settingskeys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

using namespace wizardtest;
namespace store = settings::store;

namespace {

// Returns a new QSettings that the caller owns; callers hold it in a unique_ptr so it is destroyed
// at scope end, and QSettings writes pending changes then.
QSettings *newProfile()
{
    return new QSettings(QLatin1String(store::Organization), QLatin1String(store::group::Connection));
}

void clearProfile()
{
    std::unique_ptr<QSettings> profile(newProfile());
    profile->clear();
    // Syncing pushes the emptied group to storage before a scene opens its own QSettings on the
    // same group.
    profile->sync();
}

// Walks a fresh wizard over the Wi-Fi link to the model page; the check answers at once.
ConnectionSettingModelView *walkToModelPage(ConnectionSettingScene *scene)
{
    answerChecksAtOnce(scene);
    // Link kind 3 must be in Settings before the scene shows, because the module page's first
    // press acts on it.
    Settings::instance()->setCommunicationIODeviceType(3);
    scene->show();
    pressTitleButton(currentPage<ConnectionSettingModuleView>(scene), true);
    // Waits up to 10 s for the slide to finish on the check page. On a timeout it returns null, so
    // the caller's QVERIFY fails instead of pressing buttons on the wrong page.
    if (!QTest::qWaitFor([scene] { return settled(scene) && currentPage<ConnectionSettingCheckStatusView>(scene); },
                         10000))
        return nullptr;
    pressTitleButton(scene->pageStack()->currentWidget(), true);
    if (!QTest::qWaitFor([scene] { return settled(scene) && currentPage<ConnectionSettingModelView>(scene); }, 10000))
        return nullptr;
    return currentPage<ConnectionSettingModelView>(scene);
}

void typeSiteTexts(ConnectionSettingModelView *page, const QStringList &texts)
{
    const char *fields[] = {"lineEdit_3", "lineEdit_4", "lineEdit_5", "lineEdit_6"};
    // QStringList::value gives an empty string past the end, so a short list leaves the later
    // fields blank.
    for (int i = 0; i < 4; ++i)
        child<QLineEdit>(page, fields[i])->setText(texts.value(i));
}

} // namespace

class TestConnectionProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restoreWithoutProfile();
    void restoreStoredProfile_data();
    void restoreStoredProfile();
    void unknownStoredGroup();
    void confirmWritesProfileAndNextStartRestoresIt();
    void confirmRefusedWithoutSiteTexts_data();
    void confirmRefusedWithoutSiteTexts();
};

void TestConnectionProfile::initTestCase()
{
    // The message box text and labels compared below are English strings, so the English
    // translation must be installed first.
    QVERIFY(installEnglish(this));
    Settings::instance();
}

void TestConnectionProfile::init()
{
    // Every test starts from an empty profile and the same Settings baseline. The confirm test
    // depends on this: it later stores baud -1 and reads it back as dipSwitch -1.
    clearProfile();
    Settings *s = Settings::instance();
    s->setConnectPlace(0);
    s->setCommunicationIODeviceType(1);
    s->setProductStr(QString(catalogue::family::KestraHP));
    s->setPetStr(QString(catalogue::model::Kestra5));
    s->setRefrigerantType(0);
    s->setCommunicationBaudRate(9600);
}

void TestConnectionProfile::cleanup()
{
    IODeviceManager::instance()->closeIODevice();
    // The link-kind page tells the manager only of changes; a fresh wizard must find the two in step.
    Settings::instance()->setCommunicationIODeviceType(1);
    IODeviceManager::instance()->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
}

void TestConnectionProfile::restoreWithoutProfile()
{
    Settings *s = Settings::instance();
    s->setCommunicationComport(QStringLiteral("/dev/old"));
    s->setOdu(2);
    s->setIdu(9);
    s->setDistributor(QStringLiteral("old"));
    // With no stored profile, building a scene blanks the site texts and zeroes the counts. preOdu
    // keeps the earlier odu value of 2.
    ConnectionSettingScene scene(nullptr, Qt::Dialog);
    QCOMPARE(s->communicationComport(), QString());
    QCOMPARE(s->odu(), 0);
    QCOMPARE(s->preOdu(), 2);
    QCOMPARE(s->idu(), 0);
    QCOMPARE(s->hru(), 0);
    QCOMPARE(s->distributor(), QString());
    QCOMPARE(s->installer(), QString());
    QCOMPARE(s->productModelName(), QString());
    QCOMPARE(s->installedPlace(), QString());
    QVERIFY(!scene.isVisible());
    // A fresh scene is hidden, holds only its first page and shows no loading view.
    QCOMPARE(scene.pageStack()->count(), 1);
    QVERIFY(!scene.isLoadingViewVisible());
}

void TestConnectionProfile::restoreStoredProfile_data()
{
    QTest::addColumn<QVariant>("oducount");
    QTest::addColumn<QVariant>("iducount");
    QTest::addColumn<QVariant>("hrucount");
    QTest::addColumn<int>("odu");
    QTest::addColumn<int>("idu");
    QTest::addColumn<int>("hru");

    QTest::newRow("in range") << QVariant(2) << QVariant(40) << QVariant(8) << 2 << 40 << 8;
    QTest::newRow("upper ends") << QVariant(3) << QVariant(64) << QVariant(16) << 3 << 64 << 16;
    // Stored counts above the lists clamp to their upper ends, so oducount 7 becomes odu 3 and
    // iducount 500 becomes idu 64.
    QTest::newRow("above the lists") << QVariant(7) << QVariant(500) << QVariant(99) << 3 << 64 << 16;
    QTest::newRow("negative") << QVariant(-2) << QVariant(-1) << QVariant(-30) << 0 << 0 << 0;
    // Negative and non-integer values, including the double 1.5, all restore as 0 rather than
    // being truncated.
    QTest::newRow("not numbers") << QVariant(QStringLiteral("three")) << QVariant(QStringLiteral("")) << QVariant(1.5)
                                 << 0 << 0 << 0;
}

void TestConnectionProfile::restoreStoredProfile()
{
    QFETCH(QVariant, oducount);
    QFETCH(QVariant, iducount);
    QFETCH(QVariant, hrucount);
    QFETCH(int, odu);
    QFETCH(int, idu);
    QFETCH(int, hru);

    {
        std::unique_ptr<QSettings> profile(newProfile());
        profile->setValue(QLatin1String(store::key::OduCount), oducount);
        profile->setValue(QLatin1String(store::key::IduCount), iducount);
        profile->setValue(QLatin1String(store::key::HruCount), hrucount);
        profile->setValue(QLatin1String(store::key::Comport), QStringLiteral("/dev/ttyUSB1"));
        profile->setValue(QLatin1String(store::key::Distributor), QStringLiteral("Dist"));
        profile->setValue(QLatin1String(store::key::Installer), QStringLiteral("Inst"));
        profile->setValue(QLatin1String(store::key::Model), QStringLiteral("Mod"));
        profile->setValue(QLatin1String(store::key::SiteName), QStringLiteral("Site"));
    }
    Settings *s = Settings::instance();
    QSignalSpy oduChanges(s, &Settings::oduChanged);
    ConnectionSettingScene scene(nullptr, Qt::Dialog);
    QCOMPARE(s->odu(), odu);
    QCOMPARE(s->idu(), idu);
    QCOMPARE(s->hru(), hru);
    QCOMPARE(oduChanges.count(), 1); // the count setter always signals
    QCOMPARE(s->communicationComport(), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(s->distributor(), QStringLiteral("Dist"));
    QCOMPARE(s->installer(), QStringLiteral("Inst"));
    QCOMPARE(s->productModelName(), QStringLiteral("Mod"));
    QCOMPARE(s->installedPlace(), QStringLiteral("Site"));

    // The model page built from the restored counts names them from its lists.
    s->setPetStr(QString(catalogue::model::Kestra5));
    ConnectionSettingModelView page;
    // odu holds an index, so the label shows one more than it. In the "in range" row, odu 2 reads
    // "3Unit".
    QCOMPARE(child<QLabel>(&page, "label_8")->text(), QStringLiteral("%1Unit").arg(odu + 1));
}

void TestConnectionProfile::unknownStoredGroup()
{
    // A detected type the catalogue does not know takes the product texts from the profile; a group there
    // that the catalogue does not know either must leave the wizard usable, with nothing clamped.
    {
        std::unique_ptr<QSettings> profile(newProfile());
        profile->setValue(QLatin1String(store::key::OduProductGroup), QStringLiteral("Retired family"));
        profile->setValue(QLatin1String(store::key::OduModelName), QStringLiteral("Retired group"));
        profile->setValue(QLatin1String(store::key::OduCount), 3);
        profile->setValue(QLatin1String(store::key::IduCount), 50);
    }
    ConnectionSettingScene scene(nullptr, Qt::Dialog);
    // The type 99999 is unknown to the catalogue, so the call fails and the product family is
    // taken from the profile's group text.
    QVERIFY(!ModelUtil::instance()->setProductAndPet(99999));
    Settings *s = Settings::instance();
    QCOMPARE(s->productStr(), QStringLiteral("Retired family"));

    ConnectionSettingModelView page;
    QCOMPARE(child<QLabel>(&page, "label_3")->text(), QStringLiteral("Retired family"));
    QCOMPARE(child<QLabel>(&page, "label_5")->text(), QStringLiteral("Retired group"));
    // The group is unknown, so there is no list to clamp against: odu stays 3 and the idu field
    // shows 50 as stored.
    QCOMPARE(s->odu(), 3);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit")->text(), QStringLiteral("50"));
    QVERIFY(!child<QWidget>(&page, "widget_6")->isEnabled());
    // The unknown family and model pair maps to the default protocol type.
    QCOMPARE(ModelUtil::instance()->protocolTypeOf(s->productStr(), s->petStr()), ModelUtil::kDefaultProtocolType);
}

void TestConnectionProfile::confirmWritesProfileAndNextStartRestoresIt()
{
    Settings *s = Settings::instance();
    s->setCommunicationComport(QStringLiteral("/dev/ttyUSB3"));
    ConnectionSettingScene scene(nullptr, Qt::Dialog);
    QSignalSpy done(&scene, &ConnectionSettingScene::connectionDone);
    ConnectionSettingModelView *page = walkToModelPage(&scene);
    QVERIFY(page);

    // These values are set only after the walk, so the confirm stores them as they are here.
    s->setProductStr(QString(catalogue::family::KestraFenta));
    s->setPetStr(QString(catalogue::model::FentaVHR));
    s->setOdu(2);
    child<QLineEdit>(page, "lineEdit")->setText(QStringLiteral("33"));
    child<QLineEdit>(page, "lineEdit_2")->setText(QStringLiteral("4"));
    // A baud rate of -1 is what confirm writes as dipSwitch -1.
    s->setCommunicationBaudRate(-1);
    s->setCommunicationComport(QStringLiteral("/dev/ttyUSB3"));
    typeSiteTexts(page,
                  {QStringLiteral("Dist"), QStringLiteral("Inst"), QStringLiteral("Mod"), QStringLiteral("Site")});

    pressTitleButton(page, true);
    // connectionDone is emitted by the press itself, so it is counted without waiting.
    QCOMPARE(done.count(), 1);
    QVERIFY(!scene.isVisible());

    std::unique_ptr<QSettings> profile(newProfile());
    const QStringList keys{"oducount", "iducount", "hrucount",        "comport",      "distributor", "installer",
                           "model",    "sitename", "oduProductGroup", "oduModelName", "dipSwitch"};
    // allKeys order is not relied on; both lists are sorted so the check is that exactly these
    // eleven keys were written.
    QStringList stored = profile->allKeys();
    stored.sort();
    QStringList expected = keys;
    expected.sort();
    QCOMPARE(stored, expected);
    QCOMPARE(profile->value("oducount").toInt(), 2);
    QCOMPARE(profile->value("iducount").toInt(), 33);
    QCOMPARE(profile->value("hrucount").toInt(), 4);
    QCOMPARE(profile->value("comport").toString(), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(profile->value("distributor").toString(), QStringLiteral("Dist"));
    QCOMPARE(profile->value("installer").toString(), QStringLiteral("Inst"));
    QCOMPARE(profile->value("model").toString(), QStringLiteral("Mod"));
    QCOMPARE(profile->value("sitename").toString(), QStringLiteral("Site"));
    QCOMPARE(profile->value("oduProductGroup").toString(), QString(catalogue::family::KestraFenta));
    QCOMPARE(profile->value("oduModelName").toString(), QString(catalogue::model::FentaVHR));
    QCOMPARE(profile->value("dipSwitch").toInt(), -1);

    // The next start brings the profile back into Settings.
    s->setOdu(0);
    s->setIdu(0);
    s->setHru(0);
    s->setCommunicationComport(QString());
    s->setInstalledPlace(QString());
    ConnectionSettingScene next(nullptr, Qt::Dialog);
    QCOMPARE(s->odu(), 2);
    QCOMPARE(s->idu(), 33);
    QCOMPARE(s->hru(), 4);
    QCOMPARE(s->communicationComport(), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(s->installedPlace(), QStringLiteral("Site"));

    // The hidden wizard went back to its first page and dropped the others.
    QTRY_VERIFY_WITH_TIMEOUT(scene.pageStack()->count() == 1 && !scene.pageStack()->isSliding(), 5000);
    QVERIFY(currentPage<ConnectionSettingModuleView>(&scene));
}

void TestConnectionProfile::confirmRefusedWithoutSiteTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("iduText");

    QTest::newRow("no distributor") << QStringList{"", "Inst", "Mod", "Site"} << "5";
    // A site text of only spaces counts as missing, the same as an empty one.
    QTest::newRow("site of spaces") << QStringList{"Dist", "Inst", "Mod", "   "} << "5";
    QTest::newRow("model of a tab") << QStringList{"Dist", "Inst", "\t", "Site"} << "";
}

void TestConnectionProfile::confirmRefusedWithoutSiteTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, iduText);

    ConnectionSettingScene scene(nullptr, Qt::Dialog);
    QSignalSpy done(&scene, &ConnectionSettingScene::connectionDone);
    ConnectionSettingModelView *page = walkToModelPage(&scene);
    QVERIFY(page);
    typeSiteTexts(page, texts);
    child<QLineEdit>(page, "lineEdit")->setText(QStringLiteral("7"));
    // Typing 7 first makes the final text a real edit in every row, including the one with an
    // empty iduText.
    child<QLineEdit>(page, "lineEdit")->setText(iduText);

    // The catcher is created just before the press, so it records only the box that the press
    // opens.
    MessageBoxCatcher boxes;
    pressTitleButton(page, true);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Please enter all site information.")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Ostrel")});
    QCOMPARE(done.count(), 0);
    QVERIFY(scene.isVisible());
    QCOMPARE(currentPage<ConnectionSettingModelView>(&scene), page);
    // The refusal does not undo the typed idu: Settings holds the field's value, or 0 when the
    // field is empty.
    QCOMPARE(Settings::instance()->idu(), iduText.isEmpty() ? 0 : iduText.toInt());
    std::unique_ptr<QSettings> profile(newProfile());
    // A refused confirm writes no key at all to the profile.
    QVERIFY(profile->allKeys().isEmpty());
}

OSTREL_GUI_TEST_MAIN(TestConnectionProfile)
#include "tst_connectionprofile.moc"
