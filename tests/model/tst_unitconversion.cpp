/*
 * Tests UnitConversionController with PropertyDbHelper and Settings, all process-wide singletons.
 * A value enters through PropertyDbHelper::setItem, which emits doUnitConversion; the controller
 * converts it from its source units, those readings arrive in, to the units chosen in Settings,
 * leaving raw data, words and other kinds alone. Static helpers cover factors, capacity-code
 * tables chosen by protocol type and export flag, and unit names. applyUnitSelection,
 * setUnitsFromText and the dialog runner change the choice, reconvert stored values, persist it
 * and mark the save status, so cleanup resets all of that.
 */
#include "fixtures/testenv.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "model/settingskeys.h"
#include "model/unitconversioncontroller.h"
#include "model/valuekind.h"

#include <QSettings>
#include <QSignalSpy>

using UC = UnitConversionController;
using Selection = UnitConversionController::UnitSelection;

// Registers Selection with the meta-type system so it can serve as a QTest column and be read with
// QFETCH.
Q_DECLARE_METATYPE(Selection)

namespace {

// Writes all four fields into Settings, where the controller and the text helpers read the chosen
// units.
void choose(const Selection &units)
{
    Settings *s = Settings::instance();
    s->setTemperatureUnit(settings::unit::Temperature(units.temperature));
    s->setPressureUnit(settings::unit::Pressure(units.pressure));
    s->setFluxUnit(settings::unit::Flux(units.flux));
    s->setCaloryUnit(settings::unit::Calory(units.calory));
}

// Sets only the field that governs the kind: pressure, flux, or calory for both capacity kinds;
// every other kind, temperature differences and weights included, goes to temperature, which is
// why a Fahrenheit choice also turns kilograms into pounds.
Selection only(int kind, int unit)
{
    Selection units;
    switch (kind) {
    case ValueKind::PRESS:
        units.pressure = unit;
        break;
    case ValueKind::FLUX:
        units.flux = unit;
        break;
    case ValueKind::CALORY:
    case ValueKind::CALORY_EX:
        units.calory = unit;
        break;
    default:
        units.temperature = unit;
        break;
    }
    return units;
}

// Opens the QSettings location where applyUnitSelection persists the choice and where a new
// controller reads it back.
QSettings unitStore()
{
    return QSettings(QLatin1String(settings::store::Organization), QLatin1String(settings::store::group::UnitData));
}

} // namespace

class TestUnitConversion : public QObject
{
    Q_OBJECT

private:
    UC *controller() { return UC::instance(); }
    PropertyDbHelper *store() { return PropertyDbHelper::instance(); }
    Settings *settings() { return Settings::instance(); }

private slots:
    // Connected once for the run; choicesAreReadAtStart deletes the controller, dropping the
    // connection, and makes it again for the new one.
    void initTestCase()
    {
        // Wired as the main widget wires them: the conversion runs inside setItem.
        connect(store(), &PropertyDbHelper::doUnitConversion, controller(), &UC::onUnitConversion);
    }

    // Resets every singleton field the tests set; the dialog runner must be cleared because
    // dialogHook's first runner captures a local by reference that is gone once that test ends.
    void cleanup()
    {
        store()->clear();
        choose(Selection());
        controller()->setSourceUnits(0, 0, 0, 0);
        settings()->setProtocolType(0);
        settings()->setIsExportIDU(false);
        settings()->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
        settings()->setSaveDataStatus(settings::savedata::E_SAVEDATA_IDLE);
        UC::setDialogRunner(nullptr);
    }

    // QCOMPARE on doubles is fuzzy, so these pin the factors: 9/5 and 32 for temperature, 2.20462
    // lb per kg, 6.89473 kPa per psi, 98.0665 kPa and 14.223 psi per kgf/cm2, 4.4031 gal/m per
    // m3/h.
    void converters()
    {
        QCOMPARE(UC::celsiusToFahrenheit(100), 212.0);
        QCOMPARE(UC::celsiusToFahrenheit(-40), -40.0);
        QCOMPARE(UC::fahrenheitToCelsius(212), 100.0);
        QCOMPARE(UC::celsiusDiffToFahrenheit(5), 9.0);
        QCOMPARE(UC::fahrenheitDiffToCelsius(9), 5.0);
        QCOMPARE(UC::kgToLb(10), 22.0462);
        QCOMPARE(UC::kpaToPsi(6.89473), 1.0);
        QCOMPARE(UC::psiToKpa(1), 6.89473);
        QCOMPARE(UC::kpaToKgcm(98.0665), 1.0);
        QCOMPARE(UC::kgcmToKpa(1), 98.0665);
        QCOMPARE(UC::psiToKgcm(14.223), 1.0);
        QCOMPARE(UC::kgcmToPsi(1), 14.223);
        QCOMPARE(UC::cmhToGpm(1), 4.4031);
        QCOMPARE(UC::gpmToCmh(4.4031), 1.0);
        QVERIFY(qFuzzyCompare(UC::lbToKg(UC::kgToLb(12.5)), 12.5));
    }

    // Unit indices per quantity: temperature 0 C, 1 F (weight 0 kg, 1 lb), pressure 0 kPa, 1 psi,
    // 2 kgf/cm2, flux 0 m3/h, 1 gal/m, capacity 0 code, 1 kW. Through setItem kPa is a whole
    // number rounded to nearest (100 psi is 689.473, giving 689; 10 kgf/cm2 is 980.665, giving
    // 981), flux takes one decimal, the rest two.
    void storedValueShowsInChosenUnit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("protocolType");
        QTest::addColumn<bool>("exportIdu");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        const int T = ValueKind::TEMP, D = ValueKind::TEMP_DIFF, W = ValueKind::WEIGHT, P = ValueKind::PRESS,
                  F = ValueKind::FLUX, C = ValueKind::CALORY;
        QTest::newRow("C to F") << T << 0 << 1 << 0 << false << "25"
                                << "77.00";
        QTest::newRow("F to C") << T << 1 << 0 << 0 << false << "77"
                                << "25.00";
        QTest::newRow("diff C to F") << D << 0 << 1 << 0 << false << "5"
                                     << "9.00";
        QTest::newRow("diff F to C") << D << 1 << 0 << 0 << false << "9"
                                     << "5.00";
        QTest::newRow("kg to lb") << W << 0 << 1 << 0 << false << "10"
                                  << "22.05";
        QTest::newRow("lb to kg") << W << 1 << 0 << 0 << false << "22.0462"
                                  << "10.00";
        QTest::newRow("kPa to psi") << P << 0 << 1 << 0 << false << "1000"
                                    << "145.04";
        QTest::newRow("kPa to kgcm") << P << 0 << 2 << 0 << false << "1000"
                                     << "10.20";
        QTest::newRow("psi to kPa") << P << 1 << 0 << 0 << false << "100"
                                    << "689";
        QTest::newRow("psi to kgcm") << P << 1 << 2 << 0 << false << "142.23"
                                     << "10.00";
        QTest::newRow("kgcm to kPa") << P << 2 << 0 << 0 << false << "10"
                                     << "981";
        QTest::newRow("kgcm to psi") << P << 2 << 1 << 0 << false << "10"
                                     << "142.23";
        QTest::newRow("m3/h to gal/m") << F << 0 << 1 << 0 << false << "10"
                                       << "44.0";
        QTest::newRow("gal/m to m3/h") << F << 1 << 0 << 0 << false << "44.031"
                                       << "10.0";
        // Codes go through a table picked by protocol type and export flag: 18 is 5.20 kW in the
        // general table, 5.60 for export, and 5.20 under protocol 1017 despite the flag. A code
        // with no entry or past the end gives 0.00, except that protocol 1028 gives 70.00 past the
        // end.
        QTest::newRow("code 18 general") << C << 0 << 1 << 0 << false << "18"
                                         << "5.20";
        QTest::newRow("code 19 unlisted") << C << 0 << 1 << 0 << false << "19"
                                          << "0.00";
        QTest::newRow("code past end general") << C << 0 << 1 << 0 << false << "500"
                                               << "0.00";
        QTest::newRow("code 18 export") << C << 0 << 1 << 0 << true << "18"
                                        << "5.60";
        QTest::newRow("code 18 single split") << C << 0 << 1 << 1017 << true << "18"
                                              << "5.20";
        QTest::newRow("code past end single split") << C << 0 << 1 << 1028 << false << "500"
                                                    << "70.00";
        QTest::newRow("code 23 combination") << C << 0 << 1 << 1027 << false << "23"
                                             << "7.30";
        // kW to code searches the table in reverse: 5.20 finds 18, 2.3 belongs to two codes and
        // gives 8, and a value in no entry gives -1.
        QTest::newRow("kW 5.20 general") << C << 1 << 0 << 0 << false << "5.20"
                                         << "18";
        QTest::newRow("kW shared by two codes") << C << 1 << 0 << 0 << false << "2.3"
                                                << "8";
        QTest::newRow("kW 7.30 combination") << C << 1 << 0 << 1027 << false << "7.30"
                                             << "23";
        QTest::newRow("kW in no entry") << C << 1 << 0 << 0 << false << "5.25"
                                        << "-1";
        // When source and chosen unit match, the input passes as given, not reformatted to two
        // decimals.
        QTest::newRow("same unit") << T << 1 << 1 << 0 << false << "25"
                                   << "25";
        QTest::newRow("no value") << T << 0 << 1 << 0 << false << "-"
                                  << "-";
        // A word from the plant stays a word: "Err" must not turn into 32.00 F.
        QTest::newRow("error word temp") << T << 0 << 1 << 0 << false << "Err"
                                         << "Err";
        QTest::newRow("error word press") << P << 0 << 2 << 0 << false << "Err"
                                          << "Err";
        // A fractional code is not looked up and passes unchanged, as do capacity-ex, power and
        // unknown kinds.
        QTest::newRow("fractional code") << C << 0 << 1 << 0 << false << "18.5"
                                         << "18.5";
        QTest::newRow("capacity ex untouched") << int(ValueKind::CALORY_EX) << 0 << 1 << 0 << false << "18"
                                               << "18";
        QTest::newRow("power untouched") << int(ValueKind::POWER) << 0 << 1 << 0 << false << "3.5"
                                         << "3.5";
        QTest::newRow("unknown untouched") << int(ValueKind::UNKNOWN) << 0 << 1 << 0 << false << "25"
                                           << "25";
    }

    // Only the tested quantity gets its source and chosen unit; the rest keep cleanup's values.
    // The raw data "1f" is kept, and a second identical reading shows the same text, so each
    // conversion starts from the input, not the shown value.
    void storedValueShowsInChosenUnit()
    {
        QFETCH(int, kind);
        QFETCH(int, source);
        QFETCH(int, chosen);
        QFETCH(int, protocolType);
        QFETCH(bool, exportIdu);
        QFETCH(QString, input);
        QFETCH(QString, expected);

        settings()->setProtocolType(protocolType);
        settings()->setIsExportIDU(exportIdu);
        const Selection src = only(kind, source);
        controller()->setSourceUnits(src.temperature, src.pressure, src.flux, src.calory);
        choose(only(kind, chosen));

        // The very first reading is shown in the chosen unit, and so is every update.
        store()->setItem("value", 0, "1f", input, kind, DataType::FLOAT);
        QCOMPARE(store()->value("value", 0), expected);
        QCOMPARE(store()->item("value", 0)->raw_data(), QString("1f"));
        store()->setItem("value", 0, "1f", input, kind, DataType::FLOAT);
        QCOMPARE(store()->value("value", 0), expected);
    }

    // Chosen units are F and psi with source units at their reset values: 25 C shows 77.00, 10 kg
    // shows 22.05 lb because weight follows temperature, and flux, its choice matching its source,
    // keeps the text 10.
    void onlyItsOwnQuantityDecides()
    {
        // Pressure chosen as psi does not touch temperatures, and a Fahrenheit choice moves weights along.
        choose({1, 1, 0, 0});
        store()->setItem("t", 0, "-", "25", ValueKind::TEMP, DataType::FLOAT);
        store()->setItem("w", 0, "-", "10", ValueKind::WEIGHT, DataType::FLOAT);
        store()->setItem("f", 0, "-", "10", ValueKind::FLUX, DataType::FLOAT);
        QCOMPARE(store()->value("t", 0), QString("77.00"));
        QCOMPARE(store()->value("w", 0), QString("22.05"));
        QCOMPARE(store()->value("f", 0), QString("10"));
    }

    // The tables depend on Settings at call time: general first (152 gives 46.4, 160 and -5 give
    // 0.0, 4.0 kW gives 14), then export (76 gives 22.4), then protocols 1027 and 1024 with the
    // export flag still set.
    void capacityLookups()
    {
        QCOMPARE(UC::capacityForCode(0), 0.0);
        QCOMPARE(UC::capacityForCode(152), 46.4);
        QCOMPARE(UC::capacityForCode(160), 0.0);
        QCOMPARE(UC::capacityForCode(-5), 0.0);
        QCOMPARE(UC::codeForCapacity(4.0), 14);
        settings()->setIsExportIDU(true);
        QCOMPARE(UC::capacityForCode(76), 22.4);
        QCOMPARE(UC::codeForCapacity(6.2), 21);
        settings()->setProtocolType(1027);
        QCOMPARE(UC::capacityForCode(36), 10.5);
        QCOMPARE(UC::capacityForCode(101), 0.0);
        settings()->setProtocolType(1024);
        QCOMPARE(UC::capacityForCode(150), 44.0);
        QCOMPARE(UC::codeForCapacity(53), 180);
    }

    // Names come in the order temperature, pressure, flux, capacity, joined by a comma and a
    // space.
    void unitNames_data()
    {
        QTest::addColumn<Selection>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("base") << Selection{0, 0, 0, 0} << "C, kPa, m3/h, kBtu/h";
        QTest::newRow("second units") << Selection{1, 2, 1, 1} << "F, kgcm, gal/m, kW";
        QTest::newRow("psi") << Selection{0, 1, 0, 0} << "C, psi, m3/h, kBtu/h";
    }

    void unitNames()
    {
        QFETCH(Selection, units);
        QFETCH(QString, text);
        choose(units);
        QCOMPARE(UC::userUnitText(), text);
    }

    // The helpers read the chosen units: in base units temperature and flux keep two decimals, kPa
    // a whole number and capacity the code; with F, kgf/cm2, gal/m and kW they convert, so 1000
    // kPa gives 10.20 and code 18 gives 5.20.
    void valueTexts()
    {
        QCOMPARE(UC::temperatureText(25), QString("25.00"));
        QCOMPARE(UC::pressureText(1000), QString("1000"));
        QCOMPARE(UC::fluxText(10), QString("10.00"));
        QCOMPARE(UC::caloryText(18), QString("18"));
        choose({1, 2, 1, 1});
        QCOMPARE(UC::temperatureText(25), QString("77.00"));
        QCOMPARE(UC::temperatureDiffText(5), QString("9.00"));
        QCOMPARE(UC::pressureText(1000), QString("10.20"));
        QCOMPARE(UC::fluxText(10), QString("44.03"));
        QCOMPARE(UC::caloryText(18), QString("5.20"));
        choose({0, 1, 0, 0});
        QCOMPARE(UC::pressureText(1000), QString("145.04"));
    }

    // With the flag set the parsed units become both choice and source units; without it only the
    // choice is set and the source units return to the default. Names may be split by commas or
    // spaces and extra tokens are ignored; unknown names give 1, 2, 1, 1, and fewer than four
    // names leave both unchanged.
    void unitsFromRecording_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<Selection>("chosen");
        QTest::addColumn<Selection>("source");
        QTest::newRow("current format") << "F, psi, gal/m, kW" << true << Selection{1, 1, 1, 1}
                                        << Selection{1, 1, 1, 1};
        QTest::newRow("older format") << "F, psi, gal/m, kW" << false << Selection{1, 1, 1, 1} << Selection{};
        QTest::newRow("base units") << "C,kPa,m3/h,kBtu/h" << true << Selection{} << Selection{};
        QTest::newRow("unknown names") << "X  bar  lpm  BTU extra" << true << Selection{1, 2, 1, 1}
                                       << Selection{1, 2, 1, 1};
        QTest::newRow("too short") << "F, psi" << true << Selection{0, 1, 0, 0} << Selection{0, 2, 0, 0};
        QTest::newRow("empty") << "" << true << Selection{0, 1, 0, 0} << Selection{0, 2, 0, 0};
    }

    void unitsFromRecording()
    {
        QFETCH(QString, text);
        QFETCH(bool, flag);
        QFETCH(Selection, chosen);
        QFETCH(Selection, source);

        // A state that a too-short text must leave alone.
        choose({0, 1, 0, 0});
        controller()->setSourceUnits(0, 2, 0, 0);
        controller()->setUnitsFromText(text, flag);

        QCOMPARE(int(settings()->temperatureUnit()), chosen.temperature);
        QCOMPARE(int(settings()->pressureUnit()), chosen.pressure);
        QCOMPARE(int(settings()->fluxUnit()), chosen.flux);
        QCOMPARE(int(settings()->caloryUnit()), chosen.calory);
        const Selection actual = controller()->sourceUnits();
        QCOMPARE(actual.temperature, source.temperature);
        QCOMPARE(actual.pressure, source.pressure);
        QCOMPARE(actual.flux, source.flux);
        QCOMPARE(actual.calory, source.calory);
    }

    // The flag makes F and psi both source and choice, so readings in them pass unchanged;
    // choosing kPa afterwards keeps psi as source, and 100 psi shows as 689.
    void recordedValuesStayAsRecorded()
    {
        // Playback of a current-format recording written in F and psi, the user's choice now the same.
        controller()->setUnitsFromText("F, psi, m3/h, kBtu/h", true);
        store()->setItem("t", 0, "-", "77.00", ValueKind::TEMP, DataType::FLOAT);
        store()->setItem("p", 0, "-", "145.04", ValueKind::PRESS, DataType::FLOAT);
        QCOMPARE(store()->value("t", 0), QString("77.00"));
        QCOMPARE(store()->value("p", 0), QString("145.04"));
        // Switching to kPa while it plays converts from the recording's unit.
        controller()->applyUnitSelection(1, 0, 0, 0);
        store()->setItem("p", 0, "-", "100", ValueKind::PRESS, DataType::FLOAT);
        QCOMPARE(store()->value("p", 0), QString("689"));
    }

    // applyUnitSelection reconverts stored values: 25 C becomes 77.00 F and 1000 kPa 10.20
    // kgf/cm2, while "-", "Err" and the Hz value keep their text and raw data stays; unitChanged
    // fires once with the joined unit text.
    void choosingUnitsConvertsStoredValues()
    {
        store()->setItem("t", 0, "fa", "25", ValueKind::TEMP, DataType::FLOAT);
        store()->setItem("t", 1, "fb", "-", ValueKind::TEMP, DataType::FLOAT);
        store()->setItem("t", 2, "fc", "Err", ValueKind::TEMP, DataType::FLOAT);
        store()->setItem("p", 0, "-", "1000", ValueKind::PRESS, DataType::FLOAT);
        store()->setItem("hz", 0, "-", "60", ValueKind::HZ, DataType::INT);

        QSignalSpy unitText(settings(), &Settings::unitChanged);
        controller()->applyUnitSelection(1, 2, 0, 0);
        QCOMPARE(store()->value("t", 0), QString("77.00"));
        QCOMPARE(store()->value("t", 1), QString("-"));
        QCOMPARE(store()->value("t", 2), QString("Err"));
        QCOMPARE(store()->value("p", 0), QString("10.20"));
        QCOMPARE(store()->value("hz", 0), QString("60"));
        QCOMPARE(store()->item("t", 0)->raw_data(), QString("fa"));
        QCOMPARE(unitText.count(), 1);
        QCOMPARE(settings()->unit(), QString("F, kgcm, m3/h, kBtu/h"));

        // The next reading arrives in base units and is converted from them.
        store()->setItem("t", 0, "fa", "30", ValueKind::TEMP, DataType::FLOAT);
        QCOMPARE(store()->value("t", 0), QString("86.00"));

        // And back again.
        controller()->applyUnitSelection(0, 0, 0, 0);
        QCOMPARE(store()->value("t", 0), QString("30.00"));
        QCOMPARE(store()->value("p", 0), QString("1000"));
    }

    // Each chosen unit is stored as an int under its own unitOption key.
    void choicesArePersisted()
    {
        controller()->applyUnitSelection(1, 2, 1, 1);
        QSettings stored = unitStore();
        QCOMPARE(stored.value("unitOptionTemperature").toInt(), 1);
        QCOMPARE(stored.value("unitOptionPressure").toInt(), 2);
        QCOMPARE(stored.value("unitOptionFlux").toInt(), 1);
        QCOMPARE(stored.value("unitOptionCalory").toInt(), 1);
    }

    void choicesAreReadAtStart_data()
    {
        // This column order (temperature, pressure, calory, flux) differs from Selection's, which
        // puts flux before calory.
        QTest::addColumn<QVariantList>("stored"); // temperature, pressure, calory, flux; invalid = absent
        QTest::addColumn<Selection>("expected");
        QTest::newRow("all set") << QVariantList{1, 2, 1, 1} << Selection{1, 2, 1, 1};
        QTest::newRow("absent") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant()} << Selection{};
        // A word, 7 for pressure, -1 and even the text kW all fall back to the default, so mixed
        // keeps only pressure 1 and flux 1.
        QTest::newRow("garbage") << QVariantList{"hot", 7, -1, "x"} << Selection{};
        QTest::newRow("mixed") << QVariantList{QVariant(), 1, "kW", 1} << Selection{0, 1, 1, 0};
    }

    void choicesAreReadAtStart()
    {
        QFETCH(QVariantList, stored);
        QFETCH(Selection, expected);
        {
            QSettings store = unitStore();
            store.clear();
            const char *keys[] = {"unitOptionTemperature", "unitOptionPressure", "unitOptionCalory", "unitOptionFlux"};
            for (int i = 0; i < 4; ++i) {
                if (stored.at(i).isValid())
                    store.setValue(keys[i], stored.at(i));
            }
        }
        // The choice is set away from the expected values first, so only the new controller
        // reading the store can produce them; the store is cleared at the end so later tests start
        // without keys.
        choose({1, 1, 1, 1});
        delete controller(); // the next call builds it again, as at start-up
        // The old connection died with the deleted controller, so the rebuilt one must be
        // connected again.
        connect(store(), &PropertyDbHelper::doUnitConversion, controller(), &UC::onUnitConversion);

        QCOMPARE(int(settings()->temperatureUnit()), expected.temperature);
        QCOMPARE(int(settings()->pressureUnit()), expected.pressure);
        QCOMPARE(int(settings()->caloryUnit()), expected.calory);
        QCOMPARE(int(settings()->fluxUnit()), expected.flux);
        const Selection source = controller()->sourceUnits();
        QCOMPARE(source.temperature + source.pressure + source.flux + source.calory, 0);
        unitStore().clear();
    }

    void recordingStateAfterAChoice_data()
    {
        QTest::addColumn<int>("monitoring");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // In live monitoring (1) a choice moves status 0 or 6 to 6 and keeps 3, 4 and 5; under
        // home (0) or playback (2) the status is untouched.
        QTest::newRow("live idle") << 1 << 0 << 6;
        QTest::newRow("live already changed") << 1 << 6 << 6;
        QTest::newRow("live recording prepared") << 1 << 3 << 3;
        QTest::newRow("live recording") << 1 << 4 << 4;
        QTest::newRow("live recording stopped") << 1 << 5 << 5;
        QTest::newRow("home") << 0 << 0 << 0;
        QTest::newRow("playback") << 2 << 1 << 1;
    }

    void recordingStateAfterAChoice()
    {
        QFETCH(int, monitoring);
        QFETCH(int, before);
        QFETCH(int, after);
        settings()->setMonitoringType(settings::monitoring::ENUM_MONITORING_TYPE(monitoring));
        settings()->setSaveDataStatus(settings::savedata::ENUMS_SAVEDATA_STATUS(before));
        QSignalSpy status(settings(), &Settings::saveDataStatusChanged);

        controller()->applyUnitSelection(0, 0, 0, 0); // nothing recorded, nothing changed: still a choice
        QCOMPARE(int(settings()->saveDataStatus()), after);
        QCOMPARE(status.count(), before == after ? 0 : 1);
    }

    // The runner gets the controller's parent and a Selection to fill; only when it returns true
    // is the choice applied, setting units, persisting them and, in live monitoring, status 6.
    void dialogHook()
    {
        settings()->setMonitoringType(settings::monitoring::E_MONITORING_LIVE);

        // Without a registered dialog nothing happens.
        controller()->doShowDialog();
        QCOMPARE(int(settings()->saveDataStatus()), 0);

        // Starts as a non-null marker so the check below proves the runner wrote the parent even
        // if that parent is null.
        QObject *seenParent = reinterpret_cast<QObject *>(1);
        UC::setDialogRunner([&](QObject *parent, Selection &choice) {
            seenParent = parent;
            choice = {1, 1, 1, 1};
            return false; // cancelled
        });
        controller()->doShowDialog();
        QCOMPARE(seenParent, controller()->parent());
        QCOMPARE(int(settings()->temperatureUnit()), 0);
        QCOMPARE(int(settings()->saveDataStatus()), 0);

        UC::setDialogRunner([](QObject *, Selection &choice) {
            choice = {1, 0, 1, 0};
            return true;
        });
        controller()->doShowDialog();
        QCOMPARE(int(settings()->temperatureUnit()), 1);
        QCOMPARE(int(settings()->fluxUnit()), 1);
        QCOMPARE(int(settings()->saveDataStatus()), 6);
        QCOMPARE(unitStore().value("unitOptionFlux").toInt(), 1);
    }
};

OSTREL_TEST_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
