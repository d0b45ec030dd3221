/*
 * Checks the Settings object the application shares as a singleton: how instance() owns and
 * replaces it, the values a new object starts with, and the save directory taken from QSettings. A
 * reflective walk over every property holds each setter to storing a new value and signalling
 * once, while the odu, idu and hru counts signal on every call. Further tests pin signal order,
 * connections by signature text, queued enumeration arguments across threads, monitoring-type
 * history, the back action with its popup and event-loop exit, and the bottom-bar tab choice. Most
 * tests use a stack FreshSettings, so no state leaks through the singleton.
 */
#include "fixtures/testenv.h"
#include "model/bottombarhook.h"
#include "model/settings.h"

#include <QDir>
#include <QEventLoop>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {

// A private Settings per test, so no test sees another's state through the singleton.
class FreshSettings : public Settings
{
public:
    // Passes no parent, so the object lives exactly as long as its scope and is separate from the
    // one instance() hands out.
    FreshSettings() : Settings(nullptr) {}
};

// Receives the selectTab calls Settings makes and appends each tab index in call order, so a test
// can compare the whole sequence.
class RecordingBottomBar : public BottomBarHook
{
public:
    void selectTab(int tab) override { tabs << tab; }
    QList<int> tabs;
};

// A value of the property's type that differs from the current one.
QVariant otherValue(const QMetaProperty &prop, const QVariant &current)
{
    // Picks the change by type: ints gain 7, bools flip, doubles gain 1.5, strings gain an x, time
    // and date types get fixed valid values. Anything else, such as an enumeration, is the current
    // value as int plus one converted to the property's type; if that conversion fails the result
    // is invalid and the caller's isValid check reports the property by name.
    switch (prop.userType()) {
    case QMetaType::Int:
        return current.toInt() + 7;
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::Double:
        return current.toDouble() + 1.5;
    case QMetaType::QString:
        return current.toString() + QStringLiteral("x");
    case QMetaType::QTime:
        return QTime(1, 2, 3, 4);
    case QMetaType::QDate:
        return QDate(2026, 2, 3);
    case QMetaType::QDateTime:
        return QDateTime(QDate(2026, 2, 3), QTime(9, 5, 7));
    default: {
        QVariant v(current.toInt() + 1);
        if (!v.convert(prop.userType()))
            return QVariant();
        return v;
    }
    }
}

// The three unit-count setters that emit even when the value is unchanged; the property walk
// expects a second signal only for these.
bool signalsOnEveryCall(const QByteArray &name)
{
    return name == "odu" || name == "idu" || name == "hru";
}

} // namespace

// Slot target for the cross-thread test: records each argument as int and the thread the slot ran
// on, which a queued call must make the receiver's thread.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<int> received;
    QThread *deliveredOn = nullptr;
public slots:
    void onRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE type)
    {
        received << int(type);
        deliveredOn = QThread::currentThread();
    }
};

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Runs the back action inside the application's event loop and reports whether it asked the
    // loop to end and with which code.
    static bool runBackAction(Settings &s, bool *exited, int *exitCode)
    {
        bool result = false;
        QTimer::singleShot(0, [&] {
            // The zero-delay timer makes this run inside QCoreApplication::exec, where an exit
            // request can take effect; the result leaves through the captured reference.
            result = s.onToFirstScreen();
            // A nested loop refuses to start once the application was told to exit.
            QEventLoop probe;
            QTimer::singleShot(0, &probe, [&probe] { probe.exit(7); });
            // A normally run probe returns 7, meaning nothing asked the application to exit, so
            // the test ends the outer loop with 42; that code therefore means no exit, and any
            // other code is the one the back action passed.
            if (probe.exec() != -1)
                QCoreApplication::exit(42);
        });
        const int rc = QCoreApplication::exec();
        *exited = rc != 42;
        *exitCode = rc;
        return result;
    }

private slots:
    // The first instance(owner) call creates the object under that parent; later calls return the
    // same pointer whatever parent they pass and keep the first parent.
    void instanceIsOneObject()
    {
        auto *owner = new QObject;
        Settings *first = Settings::instance(owner);
        QCOMPARE(first->parent(), owner);
        QObject other;
        QCOMPARE(Settings::instance(&other), first);
        QCOMPARE(Settings::instance(), first);
        QCOMPARE(first->parent(), owner);

        // Destroyed with its owner, the object must not be handed out again.
        first->setStatus(QStringLiteral("state of the destroyed object"));
        // Deleting the owner deletes the singleton as its child; instance() must then build a new
        // object with no parent and default state instead of returning the freed pointer.
        delete owner;
        Settings *again = Settings::instance();
        QVERIFY(again);
        QCOMPARE(again->status(), QString());
        QCOMPARE(again->parent(), nullptr);
    }

    void startingValues_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("modelType") << QByteArray("modelType") << QVariant(QStringLiteral("Kestra 5 Tolbin"));
        QTest::newRow("communicationIODeviceType") << QByteArray("communicationIODeviceType") << QVariant(1);
        QTest::newRow("communicationBaudRate") << QByteArray("communicationBaudRate") << QVariant(9600);
        QTest::newRow("optionSavingPeriod") << QByteArray("optionSavingPeriod") << QVariant(2);
        QTest::newRow("serialAutoSaveEnabled") << QByteArray("serialAutoSaveEnabled") << QVariant(true);
        QTest::newRow("currentLoadIndex") << QByteArray("currentLoadIndex") << QVariant(-1);
        QTest::newRow("requestTxType idle") << QByteArray("requestTxType") << QVariant(2);
        QTest::newRow("saveDataStatus") << QByteArray("saveDataStatus") << QVariant(0);
        QTest::newRow("monitoringType") << QByteArray("monitoringType") << QVariant(0);
        QTest::newRow("preMonitoringType") << QByteArray("preMonitoringType") << QVariant(0);
        QTest::newRow("validateCount") << QByteArray("validateCount") << QVariant(0);
        QTest::newRow("saveSingleDarirEersion") << QByteArray("saveSingleDarirEersion") << QVariant(0);
        QTest::newRow("isExistNewHRU") << QByteArray("isExistNewHRU") << QVariant(false);
        QTest::newRow("masterODUCondensationTemp") << QByteArray("masterODUCondensationTemp") << QVariant(0.0);
        QTest::newRow("status empty") << QByteArray("status") << QVariant(QString());
        QTest::newRow("currentLoadTime invalid") << QByteArray("currentLoadTime") << QVariant(QTime());
        QTest::newRow("loadStartDate null") << QByteArray("loadStartDate") << QVariant(QDate());
        QTest::newRow("currentSaveStartTime null") << QByteArray("currentSaveStartTime") << QVariant(QDateTime());
    }

    void startingValues()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, expected);
        FreshSettings s;
        const QVariant actual = s.property(name.constData());
        QVERIFY2(actual.isValid(), name.constData());
        // Enumeration properties read back as their own enum type, so the QVariant types differ
        // from the table's int and the check falls back to ints.
        if (actual.userType() == expected.userType())
            QCOMPARE(actual, expected);
        else
            QCOMPARE(actual.toInt(), expected.toInt()); // enumerations
    }

    void dataFilePathComesFromTheStore()
    {
        {
            FreshSettings s;
            // With no saveDirectory key the path is the current directory; once the key is written
            // and synced a new object reports it, and removing it afterwards keeps later runs from
            // inheriting it.
            QCOMPARE(s.dataFilePath(), QDir::currentPath());
        }
        QSettings store(QStringLiteral("Ostrel"), QStringLiteral("SaveData"));
        store.setValue(QStringLiteral("saveDirectory"), QStringLiteral("/tmp/ostrel-recordings"));
        store.sync();
        {
            FreshSettings s;
            QCOMPARE(s.dataFilePath(), QStringLiteral("/tmp/ostrel-recordings"));
        }
        store.remove(QStringLiteral("saveDirectory"));
    }

    // Walks every property: a new value is stored and signalled once, the same value again is not,
    // except for the unit counts, which signal on every call.
    void everySetterSignalsOnlyOnChange()
    {
        FreshSettings s;
        const QMetaObject *mo = s.metaObject();
        // Settings declares exactly 79 properties of its own (the offset skips QObject's); adding
        // or removing one fails here until the count is updated.
        QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 79);
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty prop = mo->property(i);
            const QByteArray name = prop.name();
            QVERIFY2(prop.hasNotifySignal(), name.constData());
            // The spy below follows the notify signal, so each property needs one named after it
            // plus Changed.
            QCOMPARE(prop.notifySignal().name(), name + "Changed");

            const QVariant value = otherValue(prop, prop.read(&s));
            QVERIFY2(value.isValid(), name.constData());
            QSignalSpy spy(&s, prop.notifySignal());
            QVERIFY2(prop.write(&s, value), name.constData());
            QCOMPARE(spy.count(), 1);
            QCOMPARE(prop.read(&s), value);
            if (prop.notifySignal().parameterCount() == 1)
                QCOMPARE(spy.at(0).at(0), value);

            // A separate QVariant with equal content must leave the count at 1; only odu, idu and
            // hru raise it to 2.
            QVERIFY(prop.write(&s, QVariant(value))); // equal content, separate copy
            QCOMPARE(spy.count(), signalsOnEveryCall(name) ? 2 : 1);
        }
    }

    // NaN compares unequal to itself, so a setter that signals when old and new differ sees a
    // change on every NaN write: two writes, two signals, and the stored value stays NaN.
    void nanCondensationTempSignalsEveryTime()
    {
        FreshSettings s;
        QSignalSpy spy(&s, &Settings::masterODUCondensationTempChanged);
        s.setMasterODUCondensationTemp(std::nan(""));
        s.setMasterODUCondensationTemp(std::nan(""));
        QCOMPARE(spy.count(), 2);
        QVERIFY(std::isnan(s.masterODUCondensationTemp()));
    }

    // Each signature is connected by its text, as SIGNAL() users do; the connection only succeeds
    // if the declared parameter types are spelled exactly so, enumerations included with their
    // full namespace.
    void signatureTextConnections_data()
    {
        QTest::addColumn<QByteArray>("signature");
        const char *signatures[] = {
            "requestTxTypeChanged(settings::requestTx::ENUM_REQUEST_TX_TYPE)",
            "temperatureUnitChanged(settings::unit::Temperature)",
            "pressureUnitChanged(settings::unit::Pressure)",
            "caloryUnitChanged(settings::unit::Calory)",
            "fluxUnitChanged(settings::unit::Flux)",
            "unitChanged(QString)",
            "masterOduOperModeChanged(int)",
            "currentLoadTimeChanged(QTime)",
            "loadStartDateChanged(QDate)",
            "currentSaveStartTimeChanged(QDateTime)",
            "currentLoadRunningChanged(bool)",
            "masterODUCondensationTempChanged(double)",
            "saveDataStatusChanged()",
            "monitoringTypeChanged()",
            "preMonitoringTypeChanged()",
            "validateCountChanged()",
            "doShowMessagePopup(QString,QString)",
            "update()",
        };
        for (const char *sig : signatures)
            QTest::newRow(sig) << QByteArray(sig);
    }

    void signatureTextConnections()
    {
        QFETCH(QByteArray, signature);
        FreshSettings s;
        QObject target;
        // QSIGNAL_CODE is the prefix SIGNAL() puts before a signature, so this builds the string
        // the macro would.
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + signature;
        // deleteLater takes no arguments, and a slot may take fewer arguments than its signal, so
        // every listed signature can connect to it.
        QVERIFY(QObject::connect(&s, signal.constData(), &target, SLOT(deleteLater())));
    }

    // The recording loader writes Settings from a pool thread; enumeration arguments must survive
    // queued delivery to a receiver connected by signature text.
    void enumSignalCrossesThreads()
    {
        FreshSettings s;
        Receiver receiver;
        // With the default connection type and the emission coming from another thread, Qt queues
        // the call, so the enumeration argument must be known to the meta-type system to arrive.
        QVERIFY(QObject::connect(&s, SIGNAL(requestTxTypeChanged(settings::requestTx::ENUM_REQUEST_TX_TYPE)), &receiver,
                                 SLOT(onRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE))));
        QThread *worker = QThread::create([&s] { s.setRequestTxType(settings::requestTx::E_REQUEST_TX_AI_FDD_LAST); });
        worker->start();
        // The worker gets ten seconds to finish; QTRY_COMPARE then spins the test thread's event
        // loop until the queued slot has run with the enumerator's int value.
        QVERIFY(worker->wait(10000));
        delete worker;
        QTRY_COMPARE(receiver.received, QList<int>{39});
        QCOMPARE(receiver.deliveredOn, QThread::currentThread());
    }

    // Lists the signals Settings itself declares in declaration order, doShowMessagePopup and
    // update included; adding, removing or moving any signal changes this list and fails the test.
    void signalOrder()
    {
        const QStringList expected =
            QStringLiteral(
                "masterOduOperModeChanged unitChanged temperatureUnitChanged pressureUnitChanged caloryUnitChanged "
                "fluxUnitChanged operationErrorChanged modelTypeChanged externalChanged invChanged fanChanged "
                "statusChanged isDisplayRawDataChanged protocolTypeChanged productStrChanged petStrChanged oduChanged "
                "iduChanged hruChanged preOduChanged preIduChanged preHruChanged refrigerantTypeChanged "
                "connectPlaceChanged mainVersionChanged eepVersionChanged distributorChanged installerChanged "
                "productModelNameChanged installedPlaceChanged btNameChanged communicationIODeviceTypeChanged "
                "communicationComportChanged communicationBaudRateChanged communicationOnlineChanged "
                "currentBaudRateChanged newProtocolFromSingleChanged singleProductTypeChanged requestTxTypeChanged "
                "monitoringTypeChanged preMonitoringTypeChanged saveDataStatusChanged loadFileNameChanged "
                "saveFileNameChanged currentLoadTimeChanged currentLoadStartTimeChanged loadStartDateChanged "
                "currentSaveStartTimeChanged currentLoadSpeedChanged currentLoadTotalDataSizeChanged "
                "currentLoadIndexChanged currentLoadRunningChanged isSaveFileDlgRunChanged currentLoadDurationChanged "
                "currentLoadVersionChanged currentSaveIndexChanged optionSavingTimeChanged optionSavingPeriodChanged "
                "optionIsAutoChanged serialAutoSaveEnabledChanged isQtDataSaveTypeChanged validateCountChanged "
                "saveSingleDarirEersionChanged doShowMessagePopup update reportDataFileNameChanged "
                "siduAwhpOldVerInfoChanged siduDxcOldVerInfoChanged siduFauOldVerInfoChanged siduGhuOldVerInfoChanged "
                "siduWhuOldVerInfoChanged siduCascadeOldVerInfoChanged siduShowcaseOldVerInfoChanged "
                "isExistNewHRUChanged isExportIDUChanged isNewIDUProtocolChanged isLegacyMobileChanged "
                "isSupport2SetIduProtocolChanged isInitBreltSerialDataChanged masterODUCondensationTempChanged "
                "dataFilePathChanged")
                .split(QLatin1Char(' '));
        QStringList actual;
        const QMetaObject &mo = Settings::staticMetaObject;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            if (mo.method(i).methodType() == QMetaMethod::Signal)
                actual << QString::fromLatin1(mo.method(i).name());
        }
        QCOMPARE(actual, expected);
    }

    void unitCountsSignalEveryCall_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::newRow("odu") << QByteArray("odu");
        QTest::newRow("idu") << QByteArray("idu");
        QTest::newRow("hru") << QByteArray("hru");
    }

    void unitCountsSignalEveryCall()
    {
        QFETCH(QByteArray, count);
        // Builds the previous-value property name: odu gives preOdu, idu preIdu, hru preHru.
        const QByteArray pre = "pre" + count.left(1).toUpper() + count.mid(1);
        FreshSettings s;
        QSignalSpy countSpy(&s, QByteArray(QByteArray::number(QSIGNAL_CODE) + count + "Changed(int)").constData());
        QSignalSpy preSpy(&s, QByteArray(QByteArray::number(QSIGNAL_CODE) + pre + "Changed(int)").constData());

        s.setProperty(count.constData(), 3); // previous value 0 equals preX already: no pre signal
        QCOMPARE(s.property(pre.constData()).toInt(), 0);
        QCOMPARE(preSpy.count(), 0);
        s.setProperty(count.constData(), 3); // previous value is now 3
        QCOMPARE(s.property(pre.constData()).toInt(), 3);
        QCOMPARE(preSpy.count(), 1);
        s.setProperty(count.constData(), 3);
        QCOMPARE(preSpy.count(), 1);
        // The count signal fired on all three calls though the value stayed 3, while the previous
        // value changed, and signalled, only once.
        QCOMPARE(countSpy.count(), 3);
        QCOMPARE(countSpy.last().at(0).toInt(), 3);
    }

    // A new monitoring type first moves the old one into preMonitoringType and then stores the new
    // one, so pre signals before type. The first change from the starting 0 emits only type
    // because pre already holds 0, and repeating a type emits nothing.
    void monitoringTypeKeepsWhereItCameFrom()
    {
        FreshSettings s;
        QStringList order;
        connect(&s, &Settings::preMonitoringTypeChanged, this, [&] { order << QStringLiteral("pre"); });
        connect(&s, &Settings::monitoringTypeChanged, this, [&] { order << QStringLiteral("type"); });

        s.setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
        QCOMPARE(order, QStringList{"type"});
        s.setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
        QCOMPARE(order, QStringList{"type"});

        order.clear();
        s.setMonitoringType(settings::monitoring::E_MONITORING_HOME);
        QCOMPARE(order, (QStringList{"pre", "type"}));
        QCOMPARE(s.preMonitoringType(), settings::monitoring::E_MONITORING_LIVE);
        QCOMPARE(s.monitoringType(), settings::monitoring::E_MONITORING_HOME);

        order.clear();
        s.setMonitoringType(settings::monitoring::E_MONITORING_PLAYBACK);
        QCOMPARE(order, (QStringList{"pre", "type"}));
        QCOMPARE(s.preMonitoringType(), settings::monitoring::E_MONITORING_HOME);
    }

    // Each row gives the starting screen, monitoring type, save status and save-dialog flag, the
    // popup answer, then the expected return value, whether the popup was shown, whether the loop
    // was told to exit, and the status and monitoring type afterwards.
    void backAction_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("monitoring");
        QTest::addColumn<int>("saveStatus");
        QTest::addColumn<bool>("dialogRunning");
        QTest::addColumn<int>("answer"); // -1: nobody connected
        QTest::addColumn<bool>("expectedResult");
        QTest::addColumn<bool>("expectedAsked");
        QTest::addColumn<bool>("expectedExit");
        QTest::addColumn<int>("expectedSaveStatus");
        QTest::addColumn<int>("expectedMonitoring");

        const int ok = Settings::PopupOk;
        const int cancel = Settings::PopupCancel;
        // An open save dialog refuses at once and changes nothing; on screen 0 the loop ends with
        // code 0, a status of 4 first becoming 5.
        QTest::newRow("save dialog open refuses") << 1 << 1 << 4 << true << ok << false << false << false << 4 << 1;
        QTest::newRow("home screen ends the loop") << 0 << 0 << 0 << false << ok << true << false << true << 0 << 0;
        QTest::newRow("home screen stops a recording first")
            << 0 << 0 << 4 << false << ok << true << false << true << 5 << 0;
        // On screen 1 with status 4 the popup decides: Ok sets status 5 and monitoring 0, Cancel
        // returns false and keeps both. With status 0 and no receiver the call returns true and
        // monitoring drops to 0.
        QTest::newRow("live recording, Ok") << 1 << 1 << 4 << false << ok << true << true << false << 5 << 0;
        QTest::newRow("live recording, Cancel") << 1 << 1 << 4 << false << cancel << false << true << false << 4 << 1;
        QTest::newRow("live, nobody to ask") << 1 << 1 << 0 << false << -1 << true << false << false << 0 << 0;
        // Under monitoring 2, status 1 becomes 2 and monitoring stays; only with status 2 already
        // does monitoring return to 0.
        QTest::newRow("playback only ends playback") << 1 << 2 << 1 << false << ok << true << false << false << 2 << 2;
        QTest::newRow("ended playback leaves to home")
            << 1 << 2 << 2 << false << ok << true << false << false << 2 << 0;
    }

    void backAction()
    {
        QFETCH(int, screen);
        QFETCH(int, monitoring);
        QFETCH(int, saveStatus);
        QFETCH(bool, dialogRunning);
        QFETCH(int, answer);
        QFETCH(bool, expectedResult);
        QFETCH(bool, expectedAsked);
        QFETCH(bool, expectedExit);
        QFETCH(int, expectedSaveStatus);
        QFETCH(int, expectedMonitoring);

        FreshSettings s;
        s.onToScreenIdx(screen);
        s.setMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE(monitoring));
        s.setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS(saveStatus));
        s.setIsSaveFileDlgRun(dialogRunning);

        int asked = 0;
        QStringList question;
        if (answer >= 0) {
            // A signal's return value reaches the emitter only through a direct connection, so the
            // lambda's answer becomes the popup result; the title and text it got are kept for the
            // check below.
            connect(
                &s, &Settings::doShowMessagePopup, this,
                [&](const QString &title, const QString &text) {
                    ++asked;
                    question = QStringList{title, text};
                    return answer;
                },
                Qt::DirectConnection);
        }
        QSignalSpy statusSpy(&s, &Settings::saveDataStatusChanged);
        QSignalSpy typeSpy(&s, &Settings::monitoringTypeChanged);

        bool exited = false;
        int exitCode = -1;
        QCOMPARE(runBackAction(s, &exited, &exitCode), expectedResult);
        QCOMPARE(asked > 0, expectedAsked);
        if (expectedAsked)
            QCOMPARE(question, (QStringList{"Warning", "Connection will be closed."}));
        QCOMPARE(exited, expectedExit);
        if (expectedExit)
            QCOMPARE(exitCode, 0);
        QCOMPARE(int(s.saveDataStatus()), expectedSaveStatus);
        // Each spy expects one signal when its value changed and none when it kept the starting
        // value.
        QCOMPARE(statusSpy.count(), expectedSaveStatus != saveStatus ? 1 : 0);
        QCOMPARE(int(s.monitoringType()), expectedMonitoring);
        QCOMPARE(typeSpy.count(), expectedMonitoring != monitoring ? 1 : 0);
    }

    void popupWithoutReceiverAnswersZero()
    {
        FreshSettings s;
        // With no slot connected, emitting a signal that returns int yields a value-initialised 0.
        QCOMPARE(emit s.doShowMessagePopup(QStringLiteral("t"), QStringLiteral("x")), 0);
    }

    // Moving to screen 0 asks the bar for tab 0 even when already there; moving to screen 1
    // selects nothing.
    void screenIndexSelectsDataTab_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("tabs");
        QTest::newRow("home again") << 0 << 0 << QList<int>{0};
        QTest::newRow("back to home") << 1 << 0 << QList<int>{0};
        QTest::newRow("monitoring page") << 0 << 1 << QList<int>{};
    }

    void screenIndexSelectsDataTab()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, tabs);
        FreshSettings s;
        s.onToScreenIdx(from);
        RecordingBottomBar bar;
        s.setBottomBarHook(&bar);
        s.onToScreenIdx(to);
        QCOMPARE(bar.tabs, tabs);
        QCOMPARE(s.screenIndex(), to);
        s.setBottomBarHook(nullptr);
        s.onToScreenIdx(0); // no bar registered: nothing to select, nothing breaks
        QCOMPARE(s.screenIndex(), 0);
    }

    // Indexes 0 to 3 map to fixed names; any index outside that range, on either side, gives an
    // empty string.
    void refrigerantName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "R410A";
        QTest::newRow("1") << 1 << "R22";
        QTest::newRow("2") << 2 << "R32";
        QTest::newRow("3") << 3 << "R134a";
        QTest::newRow("past the list") << 4 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void refrigerantName()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        FreshSettings s;
        s.setRefrigerantType(type);
        QCOMPARE(s.refrigerantTypeName(), name);
    }

    void fixedNameLists()
    {
        FreshSettings s;
        QCOMPARE(s.oduCountNames(), (QStringList{"1Unit", "2Unit", "3Unit", "4Unit"}));
        QCOMPARE(s.connectPlaceNames(), (QStringList{"ODU", "IDU"}));
    }
};

OSTREL_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
