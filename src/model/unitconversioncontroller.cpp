/*
 * Keeps the user's unit choices in Settings and rewrites the shown text of stored property values
 * when those choices change. The controller is a singleton from instance(); its constructor loads
 * the persisted choices into Settings. doShowDialog runs the registered dialog runner, and a
 * confirmed choice goes to applyUnitSelection. That method updates Settings, converts every
 * PropertyDbHelper item from the previous units to the new ones, persists the choices and may flag
 * a unit change. onUnitConversion converts one item from m_source, which is set by setSourceUnits
 * or setUnitsFromText. Capacity conversion maps codes to kW through a table picked by protocol
 * type on each look-up.
 */
#include "model/unitconversioncontroller.h"

#include "model/catalogue.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"
#include "model/settingskeys.h"
#include "model/valuekind.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// A QPointer becomes null when the controller is destroyed, for example together with its parent,
// so instance() then builds a new one.
QPointer<UnitConversionController> s_instance;

UnitConversionController::DialogRunner &dialogRunner()
{
    // A function-local static exists from its first use, whatever the static initialisation order;
    // it stays empty until setDialogRunner is called.
    static UnitConversionController::DialogRunner runner;
    return runner;
}

// Capacity in kW by capacity code (nominal class in thousands of Btu/h). Codes not listed are 0; the last
// code is the end of the table.
struct CapacityEntry
{
    int code;
    double kw;
};

// The closing {160, 0} sizes the table, so every code from 161 up reads as 0.
const CapacityEntry kGeneralCapacities[] = {
    {4, 1.2},  {5, 1.6},   {7, 2},    {8, 2.3},  {9, 2.3},    {10, 2.9}, {11, 3.2},  {12, 3.2},  {14, 4},
    {15, 4},   {16, 4.9},  {17, 5.1}, {18, 5.2}, {20, 5.8},   {21, 6},   {22, 6},    {24, 7.2},  {28, 8.3},
    {30, 8.7}, {31, 9},    {36, 10},  {38, 11},  {42, 13},    {44, 13},  {48, 14.5}, {54, 15.8}, {60, 17.4},
    {75, 23},  {76, 25.2}, {96, 29},  {100, 30}, {152, 46.4}, {160, 0},
};

// This table ends with {240, 70}, so codes above 240 read as 70, where the other tables give 0.
const CapacityEntry kSingleSplitCapacities[] = {
    {4, 1.2}, {5, 1.5},  {7, 2},     {8, 2.3},   {9, 2.3},  {10, 3},    {12, 3.2}, {14, 4},  {15, 4.4},
    {17, 5},  {18, 5.2}, {20, 5.9},  {21, 6},    {24, 7.2}, {28, 8.3},  {30, 8.8}, {31, 9},  {36, 10.5},
    {38, 11}, {41, 12},  {42, 12.3}, {48, 14.1}, {54, 16},  {60, 17.6}, {75, 22},  {78, 23}, {90, 26},
    {96, 29}, {100, 30}, {120, 35},  {150, 44},  {180, 53}, {210, 62},  {240, 70},
};

// Codes between listed entries, such as 37 to 99, read as 0.
const CapacityEntry kCombinationCapacities[] = {
    {5, 1.5}, {10, 2.9}, {15, 4.4}, {20, 5.8}, {23, 7.3}, {30, 8.8}, {36, 10.5}, {100, 0},
};

const CapacityEntry kExportCapacities[] = {
    {4, 1.2},   {5, 1.7},  {6, 1.8},   {7, 2.2},    {8, 2.2},   {9, 2.8},   {10, 2.9},  {11, 3.2},
    {12, 3.6},  {13, 3.9}, {14, 4},    {15, 4.5},   {16, 4.9},  {17, 5.1},  {18, 5.6},  {20, 6},
    {21, 6.2},  {22, 6.2}, {23, 6.6},  {24, 7.1},   {25, 7.2},  {28, 8.2},  {30, 9},    {31, 9},
    {36, 10.6}, {38, 11},  {42, 12.3}, {44, 13},    {48, 14.1}, {54, 15.8}, {60, 17.4}, {75, 23},
    {76, 22.4}, {96, 28},  {100, 30},  {152, 46.4}, {160, 0},
};

// A dense table, index = code, built once from its entries.
template <std::size_t N> std::vector<double> denseTable(const CapacityEntry (&entries)[N])
{
    // The size comes from the last entry, so the largest code must come last: the general table
    // gets 161 slots, indices 0 to 160.
    std::vector<double> table(std::size_t(entries[N - 1].code) + 1, 0.0);
    for (const CapacityEntry &e : entries)
        table[std::size_t(e.code)] = e.kw;
    return table;
}

// The table in force for the connected product, decided at each look-up.
const std::vector<double> &capacityTable()
{
    // Each table is built once, on the first call, and then shared by all look-ups.
    static const std::vector<double> general = denseTable(kGeneralCapacities);
    static const std::vector<double> singleSplit = denseTable(kSingleSplitCapacities);
    static const std::vector<double> combination = denseTable(kCombinationCapacities);
    static const std::vector<double> exportIdu = denseTable(kExportCapacities);

    const Settings *settings = Settings::instance();
    // The protocol type is read on every call, so a change of connected product switches tables
    // without rebuilding any.
    switch (settings->protocolType()) {
    case 1017:
    case 1020:
    case 1023:
    case 1024:
    case 1026:
    case 1028:
        return singleSplit;
    case 1027:
        return combination;
    default:
        return settings->isExportIDU() ? exportIdu : general;
    }
}

// One row per unit pair that needs converting; any other pair leaves the text alone.
struct ConversionRule
{
    int kind;
    int from;
    int to;
    // Captureless lambdas convert to this pointer type, which is how the capacity rows fit into
    // the same table.
    double (*convert)(double);
    // Digits after the point in the 'f' format of the result.
    int decimals;
};

using U = UnitConversionController;

// Rules are matched on the exact (kind, from, to) triple; same-unit pairs have no row, so they are
// left alone. Readings converted to kPa get 0 decimals, while capacity converted to a code comes
// out as a whole number, and a kW value absent from the table becomes -1.
const ConversionRule kConversionRules[] = {
    {ValueKind::TEMP, 0, 1, &U::celsiusToFahrenheit, 2},
    {ValueKind::TEMP, 1, 0, &U::fahrenheitToCelsius, 2},
    {ValueKind::TEMP_DIFF, 0, 1, &U::celsiusDiffToFahrenheit, 2},
    {ValueKind::TEMP_DIFF, 1, 0, &U::fahrenheitDiffToCelsius, 2},
    {ValueKind::WEIGHT, 0, 1, &U::kgToLb, 2},
    {ValueKind::WEIGHT, 1, 0, &U::lbToKg, 2},
    {ValueKind::PRESS, 0, 1, &U::kpaToPsi, 2},
    {ValueKind::PRESS, 0, 2, &U::kpaToKgcm, 2},
    {ValueKind::PRESS, 1, 0, &U::psiToKpa, 0},
    {ValueKind::PRESS, 1, 2, &U::psiToKgcm, 2},
    {ValueKind::PRESS, 2, 0, &U::kgcmToKpa, 0},
    {ValueKind::PRESS, 2, 1, &U::kgcmToPsi, 2},
    {ValueKind::FLUX, 0, 1, &U::cmhToGpm, 1},
    {ValueKind::FLUX, 1, 0, &U::gpmToCmh, 1},
    {ValueKind::CALORY, 0, 1, [](double code) { return U::capacityForCode(int(code)); }, 2},
    {ValueKind::CALORY, 1, 0, [](double kw) { return double(U::codeForCapacity(kw)); }, 0},
};

// The unit of each quantity, as used by the conversion rules (weights follow temperature).
int unitOf(int kind, const UnitConversionController::UnitSelection &units)
{
    // Any other kind gives -1, which matches no rule, so such values are never converted.
    switch (kind) {
    case ValueKind::TEMP:
    case ValueKind::TEMP_DIFF:
    case ValueKind::WEIGHT:
        return units.temperature;
    case ValueKind::PRESS:
        return units.pressure;
    case ValueKind::FLUX:
        return units.flux;
    case ValueKind::CALORY:
        return units.calory;
    default:
        return -1;
    }
}

// A stored choice outside its enumeration would label values with one unit and convert them with none.
int storedChoice(const char *key, int count)
{
    // The group acts as the application name, so the unit choices live in their own store under
    // the organisation.
    QSettings store(QLatin1String(settings::store::Organization), QLatin1String(settings::store::group::UnitData));
    bool ok = false;
    const int value = store.value(QLatin1String(key)).toInt(&ok);
    // A missing or non-numeric value, or one out of range such as a pressure of 5 with count 3,
    // falls back to 0.
    return ok && value >= 0 && value < count ? value : 0;
}

} // namespace

void UnitConversionController::setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

UnitConversionController *UnitConversionController::instance(QObject *parent)
{
    // The parent only counts on the first call; later calls return the existing object and ignore
    // it.
    if (!s_instance)
        s_instance = new UnitConversionController(parent);
    return s_instance;
}

UnitConversionController::UnitConversionController(QObject *parent) : QObject(parent)
{
    using namespace settings::store::key;
    Settings *settings = Settings::instance();
    // The counts, 2, 3, 2 and 2, bound each stored choice to the values its unit enumeration can
    // take.
    settings->setTemperatureUnit(settings::unit::Temperature(storedChoice(UnitOptionTemperature, 2)));
    settings->setPressureUnit(settings::unit::Pressure(storedChoice(UnitOptionPressure, 3)));
    settings->setCaloryUnit(settings::unit::Calory(storedChoice(UnitOptionCalory, 2)));
    settings->setFluxUnit(settings::unit::Flux(storedChoice(UnitOptionFlux, 2)));
}

// Records the units that incoming data is in; onUnitConversion converts from these to the user's
// choice.
void UnitConversionController::setSourceUnits(int temperature, int pressure, int flux, int calory)
{
    m_source.temperature = temperature;
    m_source.pressure = pressure;
    m_source.flux = flux;
    m_source.calory = calory;
}

UnitConversionController::UnitSelection UnitConversionController::chosenUnits()
{
    const Settings *settings = Settings::instance();
    UnitSelection units;
    units.temperature = settings->temperatureUnit();
    units.pressure = settings->pressureUnit();
    units.flux = settings->fluxUnit();
    units.calory = settings->caloryUnit();
    return units;
}

bool UnitConversionController::convertText(int kind, int from, int to, const QString &text, QString &result)
{
    // "-" is a placeholder for a missing reading and stays as it is.
    if (text == QLatin1String("-"))
        return false;
    const auto rule =
        std::find_if(std::begin(kConversionRules), std::end(kConversionRules),
                     [&](const ConversionRule &r) { return r.kind == kind && r.from == from && r.to == to; });
    if (rule == std::end(kConversionRules))
        return false;

    bool ok = false;
    double x = 0;
    // A capacity code is parsed as a base-10 integer, so "12.5" fails and the text is left
    // unchanged.
    if (kind == ValueKind::CALORY && from == 0)
        x = text.toInt(&ok, 10);
    else
        x = text.toDouble(&ok);
    // A word such as "Err" is what the plant reported; showing it as a converted 0 would be a false reading.
    if (!ok)
        return false;
    // Example: TEMP from 0 to 1 with "25" gives "77.00"; PRESS from 1 to 0 with "10" gives
    // 68.9473, shown as "69".
    result = QString::number(rule->convert(x), 'f', rule->decimals);
    return true;
}

void UnitConversionController::onUnitConversion(PropertyDbItem *pItem)
{
    if (!pItem)
        return;
    // The item's unit() holds the value kind that selects the conversion rules.
    const int kind = pItem->unit();
    const UnitSelection chosen = chosenUnits();
    QString converted;
    if (convertText(kind, unitOf(kind, m_source), unitOf(kind, chosen), pItem->data(), converted))
        pItem->setData(converted);
}

void UnitConversionController::doShowDialog()
{
    const DialogRunner &runner = dialogRunner();
    // Without a registered runner there is no dialog to show, so nothing changes.
    if (!runner) {
        qWarning() << "unit dialog is not available";
        return;
    }
    UnitSelection choice;
    // The runner fills the choice; it is applied only when the runner returns true.
    if (runner(parent(), choice))
        applyUnitSelection(choice.temperature, choice.pressure, choice.flux, choice.calory);
}

void UnitConversionController::applyUnitSelection(int temperature, int pressure, int flux, int calory)
{
    // Captured before the setters run, because the item texts below are still in these units.
    const UnitSelection before = chosenUnits();

    Settings *settings = Settings::instance();
    settings->setTemperatureUnit(settings::unit::Temperature(temperature));
    settings->setPressureUnit(settings::unit::Pressure(pressure));
    settings->setCaloryUnit(settings::unit::Calory(calory));
    settings->setFluxUnit(settings::unit::Flux(flux));

    // Every stored value is in the previous choice now; bring them all over so that tables, the cycle diagram
    // and recordings never show a number under the wrong label until its next update.
    const UnitSelection after = chosenUnits();
    // Iterates a copy of the map; the items it points at are rewritten in place.
    const PropertyDbHelper::ItemMap map = PropertyDbHelper::instance()->getMap();
    for (const PropertyDbHelper::IndexMap &inner : map) {
        for (PropertyDbItem *item : inner) {
            QString converted;
            const int kind = item->unit();
            if (convertText(kind, unitOf(kind, before), unitOf(kind, after), item->data(), converted))
                item->setData(converted);
        }
    }

    // Runs after the setters, so the summary text names the new units.
    settings->setUnit(userUnitText());

    {
        using namespace settings::store::key;
        // The inner scope destroys the QSettings object right after the explicit sync.
        QSettings store(QLatin1String(settings::store::Organization), QLatin1String(settings::store::group::UnitData));
        store.setValue(QLatin1String(UnitOptionTemperature), temperature);
        store.setValue(QLatin1String(UnitOptionPressure), pressure);
        store.setValue(QLatin1String(UnitOptionCalory), calory);
        store.setValue(QLatin1String(UnitOptionFlux), flux);
        store.sync();
    }

    // The parser base follows state 6 to start over after a unit change; a recording being prepared or written
    // keeps its state, or the recording controller would lose track of it.
    if (settings->monitoringType() == settings::monitoring::E_MONITORING_LIVE &&
        settings->saveDataStatus() == settings::savedata::E_SAVEDATA_IDLE)
        settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_UNIT_CHANGED);
}

void UnitConversionController::setUnitsFromText(const QString &text, bool flag)
{
    // Compiled once; it splits on runs of whitespace and commas, so "a, b c" gives three parts.
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i)
        qDebug() << "idx = " << i << " , " << parts.at(i);
    // All four units are needed; a shorter text changes nothing, not even Settings.
    if (parts.size() <= 3)
        return;

    using namespace catalogue::unit;
    UnitSelection units;
    // Each unrecognised name falls to the last choice: anything but Celsius counts as 1, and any
    // pressure other than kPa or psi counts as 2.
    units.temperature = parts.at(0) == Celsius ? 0 : 1;
    units.pressure = parts.at(1) == KPa ? 0 : (parts.at(1) == Psi ? 1 : 2);
    units.flux = parts.at(2) == M3H ? 0 : 1;
    units.calory = parts.at(3) == KBtuH ? 0 : 1;

    Settings *settings = Settings::instance();
    settings->setTemperatureUnit(settings::unit::Temperature(units.temperature));
    settings->setPressureUnit(settings::unit::Pressure(units.pressure));
    settings->setFluxUnit(settings::unit::Flux(units.flux));
    settings->setCaloryUnit(settings::unit::Calory(units.calory));

    // With flag false the source units reset to all zeros, whatever the text said.
    m_source = flag ? units : UnitSelection();
}

QString UnitConversionController::userUnitText()
{
    // The order (temperature, pressure, flux, calory) matches the order setUnitsFromText parses,
    // so this text can be read back by it.
    return temperatureUnitName() + QStringLiteral(", ") + pressureUnitName() + QStringLiteral(", ") + fluxUnitName() +
           QStringLiteral(", ") + caloryUnitName();
}

QString UnitConversionController::temperatureUnitName()
{
    using namespace catalogue::unit;
    // Any nonzero temperature unit is named Fahrenheit, while temperatureText converts only when
    // the unit is exactly 1.
    return Settings::instance()->temperatureUnit() != 0 ? QString(Fahrenheit) : QString(Celsius);
}

QString UnitConversionController::pressureUnitName()
{
    using namespace catalogue::unit;
    switch (int(Settings::instance()->pressureUnit())) {
    case 0:
        return KPa;
    case 1:
        return Psi;
    default:
        return KgCm;
    }
}

QString UnitConversionController::fluxUnitName()
{
    using namespace catalogue::unit;
    return Settings::instance()->fluxUnit() != 0 ? QString(GalM) : QString(M3H);
}

QString UnitConversionController::caloryUnitName()
{
    using namespace catalogue::unit;
    // Only unit 1 is kW; every other value is labelled with the code name.
    return Settings::instance()->caloryUnit() == 1 ? QString(KW) : QString(KBtuH);
}

QString UnitConversionController::temperatureText(double celsius)
{
    const bool fahrenheit = Settings::instance()->temperatureUnit() == 1;
    return QString::number(fahrenheit ? celsiusToFahrenheit(celsius) : celsius, 'f', 2);
}

QString UnitConversionController::temperatureDiffText(double celsius)
{
    const bool fahrenheit = Settings::instance()->temperatureUnit() == 1;
    return QString::number(fahrenheit ? celsiusDiffToFahrenheit(celsius) : celsius, 'f', 2);
}

// Unit 0 shows the kPa value as an integer without decimals.
QString UnitConversionController::pressureText(int kpa)
{
    switch (int(Settings::instance()->pressureUnit())) {
    case 1:
        return QString::number(kpaToPsi(kpa), 'f', 2);
    case 2:
        return QString::number(kpaToKgcm(kpa), 'f', 2);
    default:
        return QString::number(kpa);
    }
}

QString UnitConversionController::fluxText(double cmh)
{
    const bool gpm = Settings::instance()->fluxUnit() == 1;
    return QString::number(gpm ? cmhToGpm(cmh) : cmh, 'f', 2);
}

QString UnitConversionController::caloryText(int code)
{
    if (Settings::instance()->caloryUnit() == 1)
        return QString::number(capacityForCode(code), 'f', 2);
    // In unit 0 the capacity code itself is shown.
    return QString::number(code);
}

double UnitConversionController::capacityForCode(int code)
{
    // Example with the general table: code 12 gives 3.2, code 3 gives 0, and code 200 gives
    // table.back(), which is 0.
    const std::vector<double> &table = capacityTable();
    if (code < 0)
        return 0.0; // no product has a negative capacity class
    if (std::size_t(code) >= table.size())
        return table.back();
    return table[std::size_t(code)];
}

int UnitConversionController::codeForCapacity(double kw)
{
    const std::vector<double> &table = capacityTable();
    // Exact equality, and the lowest matching code wins: 2.3 appears for codes 8 and 9, so 2.3
    // gives 8 and code 9 does not round-trip.
    const auto it = std::find(table.begin(), table.end(), kw);
    return it == table.end() ? -1 : int(it - table.begin());
}

double UnitConversionController::celsiusToFahrenheit(double x)
{
    // Example: 25 gives 25 * 9 / 5 + 32 = 77.
    return x * 9 / 5 + 32;
}

double UnitConversionController::fahrenheitToCelsius(double x)
{
    return (x - 32) * 5 / 9;
}

double UnitConversionController::celsiusDiffToFahrenheit(double x)
{
    // A difference has no offset, so a 10 degree Celsius difference is 18 in Fahrenheit.
    return x * 9 / 5;
}

double UnitConversionController::fahrenheitDiffToCelsius(double x)
{
    return x * 5 / 9;
}

double UnitConversionController::kgToLb(double x)
{
    return x * 2.20462;
}

double UnitConversionController::lbToKg(double x)
{
    return x / 2.20462;
}

double UnitConversionController::kpaToPsi(double x)
{
    // Example: 100 kPa gives about 14.50 psi.
    return x / 6.89473;
}

double UnitConversionController::psiToKpa(double x)
{
    return x * 6.89473;
}

double UnitConversionController::kpaToKgcm(double x)
{
    // Example: 98.0665 kPa gives exactly 1 kg/cm2.
    return x / 98.0665;
}

double UnitConversionController::kgcmToKpa(double x)
{
    return x * 98.0665;
}

double UnitConversionController::psiToKgcm(double x)
{
    return x / 14.223;
}

double UnitConversionController::kgcmToPsi(double x)
{
    return x * 14.223;
}

double UnitConversionController::cmhToGpm(double x)
{
    // Example: 1 m3/h gives 4.4031 gpm.
    return x * 4.4031;
}

double UnitConversionController::gpmToCmh(double x)
{
    return x / 4.4031;
}
