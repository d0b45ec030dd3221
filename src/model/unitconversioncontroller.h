#pragma once

#include <QObject>
#include <QString>

#include <functional>

class PropertyDbItem;

// Keeps the user's unit choices (temperature, pressure, flow, capacity), rewrites the shown text of stored values
// into them, and offers the converters and unit labels that views, reports and parsers use.
class UnitConversionController : public QObject
{
    Q_OBJECT

public:
    // Values of settings::unit::Temperature, Pressure, Flux and Calory.
    struct UnitSelection
    {
        int temperature = 0;
        int pressure = 0;
        int flux = 0;
        int calory = 0;
    };

    // How the unit dialog is run; the GUI registers it (the core has no widgets). It shows the dialog as a child
    // of parent when that is a widget, pre-checked with the current Settings choices, waits until it is finished
    // and returns true with the choice when the user confirmed it.
    using DialogRunner = std::function<bool(QObject *parent, UnitSelection &choice)>;
    static void setDialogRunner(DialogRunner runner);

    static UnitConversionController *instance(QObject *parent = nullptr);

    void setSourceUnits(int temperature, int pressure, int flux, int calory);
    UnitSelection sourceUnits() const { return m_source; }

    void applyUnitSelection(int temperature, int pressure, int flux, int calory);
    void setUnitsFromText(const QString &text, bool flag);

    static QString userUnitText();
    static QString temperatureUnitName();
    static QString pressureUnitName();
    static QString fluxUnitName();
    static QString caloryUnitName();

    static QString temperatureText(double celsius);
    static QString temperatureDiffText(double celsius);
    static QString pressureText(int kpa);
    static QString fluxText(double cmh);
    static QString caloryText(int code);

    static double capacityForCode(int code);
    static int codeForCapacity(double kw);

    static double celsiusToFahrenheit(double x);
    static double fahrenheitToCelsius(double x);
    static double celsiusDiffToFahrenheit(double x);
    static double fahrenheitDiffToCelsius(double x);
    static double kgToLb(double x);
    static double lbToKg(double x);
    static double kpaToPsi(double x);
    static double psiToKpa(double x);
    static double kpaToKgcm(double x);
    static double kgcmToKpa(double x);
    static double psiToKgcm(double x);
    static double kgcmToPsi(double x);
    static double cmhToGpm(double x);
    static double gpmToCmh(double x);

public slots:
    void onUnitConversion(PropertyDbItem *pItem);
    void doShowDialog();

signals:
    void onStartUnitConversion();
    void onFinishUnitConversion();

private:
    explicit UnitConversionController(QObject *parent);
    // Rewrites text of the given kind from one unit to another; false when the pair needs nothing or the text
    // is not a number.
    static bool convertText(int kind, int from, int to, const QString &text, QString &result);
    static UnitSelection chosenUnits();

    UnitSelection m_source;
};
