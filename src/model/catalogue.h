#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The fixed texts that name every product the program serves. They are keys: Settings, recordings,
// the error-page maps and the parsers compare them exactly, so each text is written here once.
// constexpr Latin-1 views need no run-time initialisation and may be read from any thread.
namespace catalogue {

// Product families: the first level of the model trees and the value of Settings::productStr.
namespace family {
constexpr QLatin1String KestraTolbin{"Kestra Tolbin"};
constexpr QLatin1String KestraHP{"Kestra H/P"};
constexpr QLatin1String KestraHR{"Kestra H/R"};
constexpr QLatin1String KestraS{"Kestra S"};
constexpr QLatin1String KestraM{"Kestra M"};
constexpr QLatin1String KestraFenta{"Kestra Fenta"};
constexpr QLatin1String GHP{"GHP"};
constexpr QLatin1String SinglePackage{"Single Package"};
constexpr QLatin1String SingleMulti{"Single&Multi"};
constexpr QLatin1String Calvor{"Calvor"};
constexpr QLatin1String Refrigeration{"Refrigeration"};
constexpr QLatin1String Hybrid{"Hybrid"};
constexpr QLatin1String Chiller{"Chiller"};
} // namespace family

// Product groups (Settings::petStr) and models (Settings::modelType). Many texts are both.
namespace model {
constexpr QLatin1String Kestra5{"Kestra 5"};
constexpr QLatin1String Kestra5HR{"Kestra 5 HR"};
constexpr QLatin1String Kestra5Tolbin{"Kestra 5 Tolbin"};
constexpr QLatin1String Kestra5HRTolbin{"Kestra 5 HR Tolbin"};
constexpr QLatin1String Kestra5A{"Kestra 5 A"};
constexpr QLatin1String Kestra5H{"Kestra 5 H"};
constexpr QLatin1String Kestra5Zolt{"Kestra 5 Zolt"};
constexpr QLatin1String KestraIV{"Kestra IV"};
constexpr QLatin1String KestraIVPlus{"Kestra IV Plus"};
constexpr QLatin1String KestraIVHR{"Kestra IV HR"};
constexpr QLatin1String KestraIII{"Kestra III"};
constexpr QLatin1String KestraIIIHR{"Kestra III HR"};
constexpr QLatin1String KestraIIMM{"Kestra II m+m"};
constexpr QLatin1String KestraIIMS{"Kestra II m+s"};
constexpr QLatin1String KestraS{"Kestra S"};
constexpr QLatin1String KestraSHPHR{"Kestra S HP/HR"}; // a product group only
constexpr QLatin1String KestraSHR{"Kestra S HR"};
constexpr QLatin1String KestraSHP{"Kestra S HP"};
constexpr QLatin1String KestraSTolbin{"Kestra S Tolbin"};
constexpr QLatin1String KestraSHRTolbin{"Kestra S HR Tolbin"};
constexpr QLatin1String KestraSHS{"Kestra S HS"};
constexpr QLatin1String Residence{"Residence"};
constexpr QLatin1String Pemo{"Pemo"};
constexpr QLatin1String KestraM{"Kestra M"};
constexpr QLatin1String FentaV{"Fenta V"};
constexpr QLatin1String FentaVHR{"Fenta V HR"};
constexpr QLatin1String FentaIV{"Fenta IV"};
constexpr QLatin1String FentaIVHR{"Fenta IV HR"};
constexpr QLatin1String FentaIVA{"Fenta IV A"};
constexpr QLatin1String FentaII{"Fenta II"};
constexpr QLatin1String FentaIIHR{"Fenta II HR"};
constexpr QLatin1String FentaSPemo{"Fenta S (Pemo)"};
constexpr QLatin1String GHPAvexIII{"GHP Avex III"};
constexpr QLatin1String GHPAvexIIIBeta{"GHP Avex III Beta"};
constexpr QLatin1String GHPAvexIIIHW{"GHP Avex III HW"};
constexpr QLatin1String GHPAvexII{"GHP Avex& II"};
constexpr QLatin1String DOVOvidavUvedar{"DOV Ovidav Uvedar"};
constexpr QLatin1String SinglePackageII{"Single Package II"};
constexpr QLatin1String SinglePackageIIB{"Single Package II B"};
constexpr QLatin1String SinglePackageIIH1{"Single Package II H1"};
constexpr QLatin1String SinglePackageIIH2{"Single Package II H2"};
constexpr QLatin1String Pressure{"Pressure"};
constexpr QLatin1String Temp{"Temp"};
constexpr QLatin1String RAC{"RAC"};
constexpr QLatin1String SplitMonobloc{"Split&Monobloc"};
constexpr QLatin1String SystemBoiler2nd{"SystemBoiler 2nd"};
constexpr QLatin1String HighTemp{"High Temp"};
constexpr QLatin1String CondensingUnit{"Condensing Unit"};
constexpr QLatin1String CDU2{"CDU2"};
constexpr QLatin1String CDUR{"CDU R"};
constexpr QLatin1String AvexCombi{"Avex Combi"};
constexpr QLatin1String AvexCombiR{"Avex Combi R"};
constexpr QLatin1String SlimCombi{"Slim Combi"};
constexpr QLatin1String Combi{"Combi"};
constexpr QLatin1String AvexCDU{"Avex CDU"};
constexpr QLatin1String DOVAvexII{"DOV Avex II"};
constexpr QLatin1String DOVFenta{"DOV Fenta"};

// Models that no tree carries; only their own parsers name them.
constexpr QLatin1String ZezeraVuzez{"Zezera Vuzez"};
constexpr QLatin1String VarevAvuvuraZOV2{"Varev Avuvura ZOV2"};
constexpr QLatin1String GHPAvexM{"GHP Avex M"};

// Settings::modelType when a parser's protocol type has no model in the current tree.
constexpr QLatin1String None{""};
} // namespace model

// Indoor-unit kinds: the part in brackets of a single-split model text, "Pressure (CST)".
namespace kind {
constexpr QLatin1String Single{"Single"};
constexpr QLatin1String Multi{"Multi"};
constexpr QLatin1String Unknown{"Unknown"};
constexpr QLatin1String Universal{"Universal"};
constexpr QLatin1String CST{"CST"};
constexpr QLatin1String DUCT{"DUCT"};
constexpr QLatin1String CVT{"CVT"};
constexpr QLatin1String APAC{"APAC"};
constexpr QLatin1String AWHP{"AWHP"};
constexpr QLatin1String Console{"Console"};
constexpr QLatin1String SPAC{"SPAC"};
constexpr QLatin1String RAC{"RAC"}; // same text as model::RAC
constexpr QLatin1String SPK{"SPK"};
constexpr QLatin1String RACSingle{"RAC-Single"};
constexpr QLatin1String RACMulti{"RAC-Multi"};
} // namespace kind

// Service guides that belong to no model.
namespace guide {
constexpr QLatin1String IndoorPcb{"Indoor PCB for Kestra"};
constexpr QLatin1String OutdoorPcb{"Outdoor PCB for Kestra"};
constexpr QLatin1String WifiConnection{"Wi-Fi Connection Guide (Android)"};
} // namespace guide

// Display texts of the user's units. Each list is indexed by the value of its settings::unit
// enumeration; capacity runs the other way round from the others (value 0 is kBtu/h).
namespace unit {
constexpr QLatin1String Celsius{"C"};
constexpr QLatin1String Fahrenheit{"F"};
constexpr QLatin1String KPa{"kPa"};
constexpr QLatin1String Psi{"psi"};
constexpr QLatin1String KgCm{"kgcm"};
constexpr QLatin1String KW{"kW"};
constexpr QLatin1String KBtuH{"kBtu/h"};
constexpr QLatin1String M3H{"m3/h"};
constexpr QLatin1String GalM{"gal/m"};

QStringList temperatureLabels();
QStringList pressureLabels();
QStringList caloryLabels();
QStringList fluxLabels();
} // namespace unit

// Kind word of the AI fault-diagnosis report in report file names.
constexpr QLatin1String AiFddReport{"AI_FDD_Report"};

// The text lists, in the order the catalogue gives them.
QStringList familyTexts();
QStringList groupAndModelTexts();
QStringList indoorKindTexts();
QStringList guideTitles();

// "%1 (%2)": the model text of a single-split product from its base model and indoor-unit kind.
QString singleModelText(const QString &baseModel, const QString &kind);

// Whether the product chosen in the connection wizard has heat-recovery units.
bool hasHeatRecoveryUnits(const QString &productStr, const QString &petStr);

} // namespace catalogue
