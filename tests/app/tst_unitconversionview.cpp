/*
 * Checks the unit conversion dialog: its size, title and radio button texts in English and Korean,
 * that it opens with the units held in Settings, and that running it through
 * UnitConversionController writes the chosen units only when Ok is pressed. The controller shows
 * the dialog inside its own local loop, so the tests arrange their clicks beforehand with
 * whenDialogShows, which polls the top-level widgets every 10 ms and acts on the first visible
 * dialog. cleanup resets the four units, the monitoring type and the save status in the shared
 * Settings singleton, so each test starts from the same state.
 */
#include "app/unitconversionview.h"
#include "fixtures/testenv.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// Raw enum values for the four unit settings, which choose casts to the settings enums.
struct Choice
{
    int temperature, pressure, calory, flux;
};

// Writes into the shared Settings singleton, so the values last beyond the test until cleanup
// resets them.
void choose(const Choice &c)
{
    Settings *s = Settings::instance();
    s->setTemperatureUnit(settings::unit::Temperature(c.temperature));
    s->setPressureUnit(settings::unit::Pressure(c.pressure));
    s->setCaloryUnit(settings::unit::Calory(c.calory));
    s->setFluxUnit(settings::unit::Flux(c.flux));
}

QRadioButton *radio(QWidget *dialog, const char *name)
{
    return dialog->findChild<QRadioButton *>(QLatin1String(name));
}

// Acts on the unit dialog once the controller's local loop shows it.
void whenDialogShows(std::function<void(unitConversionView *)> act)
{
    // The timer has no parent and deletes itself through deleteLater once it has acted.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<unitConversionView *>(w);
            // The poll is stopped and scheduled for deletion before acting, so a click in act that
            // ends the dialog's loop cannot lead to a second call on a later tick.
            if (dialog && dialog->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    poll->start(10);
}

} // namespace

// Registers Choice so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Choice)

class TestUnitConversionView : public QObject
{
    Q_OBJECT

    QWidget m_mainWidget;

private slots:
    void initTestCase()
    {
        // As in the main widget: the controller is its child, and the dialog is registered by the GUI.
        UnitConversionController::instance(&m_mainWidget);
        // The order mirrors the GUI: the controller is created as a child of m_mainWidget, then
        // the dialog runner is registered. Later calls to doShowDialog use both.
        unitConversionView::installDialogRunner();
    }

    void cleanup()
    {
        // All zeros puts every unit back to enum value 0.
        choose({0, 0, 0, 0});
        Settings::instance()->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
        Settings::instance()->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
    }

    void layout()
    {
        unitConversionView dialog;
        QCOMPARE(dialog.windowTitle(), QString("Unit Conversion"));
        // The dialog has a fixed 251×394 size and is not modal.
        QCOMPARE(dialog.size(), QSize(251, 394));
        QVERIFY(!dialog.isModal());

        const QList<QPair<const char *, const char *>> buttons = {{"radioButtonTempUnitC", "C"},
                                                                  {"radioButtonTempUnitF", "F"},
                                                                  {"radioButtonPressureUnitKPa", "kPa"},
                                                                  {"radioButtonPressureUnitPsi", "psi"},
                                                                  {"radioButtonPressureUnitKgfcm2", "kgf/cm2"},
                                                                  {"radioButtonCaloryUnitKBtuh", "kBtu/h"},
                                                                  {"radioButtonCaloryUnitKW", "kW"},
                                                                  {"radioButtonFluxUnitM3h", "m3/h"},
                                                                  {"radioButtonFluxUnitGalm", "gal/m"}};
        for (const auto &b : buttons) {
            QRadioButton *button = radio(&dialog, b.first);
            QVERIFY2(button, b.first);
            QCOMPARE(button->text(), QString(b.second));
        }
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QString("Ok"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));

        // The buttons of one group exclude each other, across groups they do not.
        radio(&dialog, "radioButtonPressureUnitPsi")->click();
        radio(&dialog, "radioButtonTempUnitF")->click();
        QVERIFY(radio(&dialog, "radioButtonPressureUnitPsi")->isChecked());
        QVERIFY(!radio(&dialog, "radioButtonPressureUnitKPa")->isChecked());
        QVERIFY(!radio(&dialog, "radioButtonTempUnitC")->isChecked());
    }

    void koreanTexts()
    {
        QTranslator korean;
        QVERIFY(korean.load(":/resource/localization/ostrel_ko.qm"));
        // The translator is installed only while the dialog is constructed, and the checks run
        // after it is removed, so they see the texts set during construction.
        QCoreApplication::installTranslator(&korean);
        unitConversionView dialog;
        QCoreApplication::removeTranslator(&korean);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("단위 변환"));
        QCOMPARE(dialog.findChild<QLabel *>("labelPressure")->text(), QString::fromUtf8("압력"));
        QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(),
                 QString::fromUtf8("확인"));
        // Unit symbols such as kgf/cm2 stay the same under the Korean translation.
        QCOMPARE(radio(&dialog, "radioButtonPressureUnitKgfcm2")->text(), QString("kgf/cm2"));
    }

    void opensWithCurrentChoice_data()
    {
        QTest::addColumn<Choice>("current");
        QTest::newRow("base") << Choice{0, 0, 0, 0};
        QTest::newRow("second units") << Choice{1, 1, 1, 1};
        // A mixed row: pressure 2 selects kgf/cm2 and calory 1 selects kW, while the other units
        // stay at 0.
        QTest::newRow("kgf/cm2") << Choice{0, 2, 1, 0};
    }

    void opensWithCurrentChoice()
    {
        QFETCH(Choice, current);
        choose(current);
        unitConversionView dialog;
        QCOMPARE(dialog.temperatureUnit(), current.temperature);
        QCOMPARE(dialog.pressureUnit(), current.pressure);
        QCOMPARE(dialog.caloryUnit(), current.calory);
        QCOMPARE(dialog.fluxUnit(), current.flux);
        // The radio states must follow the stored values: kW is checked only for calory 1, and
        // kgf/cm2 only for pressure 2.
        QCOMPARE(radio(&dialog, "radioButtonCaloryUnitKW")->isChecked(), current.calory == 1);
        QCOMPARE(radio(&dialog, "radioButtonPressureUnitKgfcm2")->isChecked(), current.pressure == 2);
    }

    void confirmedChoiceIsApplied()
    {
        // Live monitoring is set before the dialog runs; cleanup puts it back to home.
        Settings::instance()->setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
        QWidget *parentSeen = nullptr;
        whenDialogShows([&](unitConversionView *dialog) {
            parentSeen = dialog->parentWidget();
            radio(dialog, "radioButtonPressureUnitKgfcm2")->click();
            radio(dialog, "radioButtonCaloryUnitKW")->click();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        // Blocks until the dialog closes; the clicks come from the poll set up above.
        UnitConversionController::instance()->doShowDialog();

        QCOMPARE(parentSeen, &m_mainWidget);
        // After Ok with kgf/cm2 and kW, pressure reads 2, calory 1 and temperature still 0. The
        // summary string becomes "C, kgcm, m3/h, kW" and the save status becomes 6.
        QCOMPARE(int(Settings::instance()->pressureUnit()), 2);
        QCOMPARE(int(Settings::instance()->caloryUnit()), 1);
        QCOMPARE(int(Settings::instance()->temperatureUnit()), 0);
        QCOMPARE(Settings::instance()->unit(), QString("C, kgcm, m3/h, kW"));
        QCOMPARE(int(Settings::instance()->saveDataStatus()), 6);
        // The dialog is gone once the call returns.
        QTRY_VERIFY(m_mainWidget.findChildren<unitConversionView *>().isEmpty());
    }

    void cancelledOrClosedChangesNothing_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("cancel") << false;
        QTest::newRow("close") << true;
    }

    void cancelledOrClosedChangesNothing()
    {
        QFETCH(bool, closeWindow);
        Settings::instance()->setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
        // Temperature is switched to F and then discarded; both Cancel and closing the window must
        // leave temperature and save status at 0.
        whenDialogShows([closeWindow](unitConversionView *dialog) {
            radio(dialog, "radioButtonTempUnitF")->click();
            if (closeWindow)
                dialog->close();
            else
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        UnitConversionController::instance()->doShowDialog();
        QCOMPARE(int(Settings::instance()->temperatureUnit()), 0);
        QCOMPARE(int(Settings::instance()->saveDataStatus()), 0);
    }
};

OSTREL_GUI_TEST_MAIN(TestUnitConversionView)
#include "tst_unitconversionview.moc"
