/*
 * Builds the ordered text lists and derived model texts from the constants declared in the header.
 * Each call makes a fresh QStringList from those Latin-1 views, so callers may change the result
 * freely.
 */
#include "model/catalogue.h"

namespace catalogue {

namespace unit {
QStringList temperatureLabels()
{
    return {Celsius, Fahrenheit};
}

QStringList pressureLabels()
{
    return {KPa, Psi, KgCm};
}

QStringList caloryLabels()
{
    return {KBtuH, KW};
}

QStringList fluxLabels()
{
    return {M3H, GalM};
}
} // namespace unit

QStringList familyTexts()
{
    using namespace family;
    // Moving or inserting an entry changes the position of every later text in the list.
    return {KestraTolbin,  KestraHP,    KestraHR, KestraS,       KestraM, KestraFenta, GHP,
            SinglePackage, SingleMulti, Calvor,   Refrigeration, Hybrid,  Chiller};
}

QStringList groupAndModelTexts()
{
    using namespace model;
    return {Kestra5,
            Kestra5HR,
            Kestra5Tolbin,
            Kestra5HRTolbin,
            Kestra5A,
            Kestra5H,
            Kestra5Zolt,
            KestraIV,
            KestraIVPlus,
            KestraIVHR,
            KestraIII,
            KestraIIIHR,
            KestraIIMM,
            KestraIIMS,
            KestraS,
            KestraSHPHR,
            KestraSHR,
            KestraSHP,
            KestraSTolbin,
            KestraSHRTolbin,
            KestraSHS,
            Residence,
            Pemo,
            KestraM,
            FentaV,
            FentaVHR,
            FentaIV,
            FentaIVHR,
            FentaIVA,
            FentaII,
            FentaIIHR,
            FentaSPemo,
            GHPAvexIII,
            GHPAvexIIIBeta,
            GHPAvexIIIHW,
            GHPAvexII,
            DOVOvidavUvedar,
            SinglePackageII,
            SinglePackageIIB,
            SinglePackageIIH1,
            SinglePackageIIH2,
            Pressure,
            Temp,
            RAC,
            SplitMonobloc,
            SystemBoiler2nd,
            HighTemp,
            CondensingUnit,
            CDU2,
            CDUR,
            AvexCombi,
            AvexCombiR,
            SlimCombi,
            Combi,
            AvexCDU,
            DOVAvexII,
            DOVFenta};
}

QStringList indoorKindTexts()
{
    using namespace kind;
    // RAC here has the same text as model::RAC, so the text alone cannot tell which list it came
    // from.
    return {Single, Multi,   Unknown, Universal, CST, DUCT,      CVT,     APAC,
            AWHP,   Console, SPAC,    RAC,       SPK, RACSingle, RACMulti};
}

QStringList guideTitles()
{
    return {guide::IndoorPcb, guide::OutdoorPcb, guide::WifiConnection};
}

QString singleModelText(const QString &baseModel, const QString &kind)
{
    // Example: base "Pressure" and kind "CST" give "Pressure (CST)".
    return QStringLiteral("%1 (%2)").arg(baseModel, kind);
}

bool hasHeatRecoveryUnits(const QString &productStr, const QString &petStr)
{
    // A match on the family alone is enough. Otherwise the product group is compared exactly, case
    // included, against six group texts, and any other group, including an empty one, gives false.
    if (productStr == family::KestraHR)
        return true;
    using namespace model;
    for (QLatin1String group : {FentaIIHR, FentaIVHR, KestraIVHR, KestraSHPHR, FentaVHR, Kestra5HR}) {
        if (petStr == group)
            return true;
    }
    return false;
}

} // namespace catalogue
