// Status, version, operation-mode and diagnostic texts, and the cycle guide.
#include "protocol/abstractprotocolparser.h"

#include "model/monitoringitemnames.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/settings.h"

#include <QDebug>

#include <optional>

namespace {
// This table id makes limitReasonText return the short two-letter codes.
constexpr int kElectricTable = 5007;

// Only marked for translation here; tr() is applied where it is used.
const char *const kGuideOk = QT_TRANSLATE_NOOP("AbstractProtocolParser", "lang_cycle_guide_text_ok");

// One row per limit reason code 1-18: the Korean product texts (1020), the residential single texts
// (1024, 1028), everybody else, and the short codes of the electric table.
struct LimitReason
{
    const char *splitMonobloc;
    const char *singleTemp;
    const char *other;
    // The short code used in the electric table for protocol types 1020, 1024 and 1028.
    const char *shortCode;
    const char *shortCodeOther; // short code for products outside 1020, 1024, 1028
};

// Row i-1 holds reason code i. The two short-code columns differ only for codes 13, 14 and 16.
const LimitReason kLimitReasons[] = {
    {"Tc 고압상승방지", "Tc Limit", "Tc Limit", "TC", "TC"},
    {"Te 저압하강방지", "Te Limit", "Te Limit", "TE", "TE"},
    {"Td 토출온도상승방지", "Td Limit", "Td Limit", "TD", "TD"},
    {"CT 상승방지", "CT Limit", "CT Limit", "CT", "CT"},
    {"HS 방열판과열방지", "HS Limit", "HS Limit", "HS", "HS"},
    {"To 실외온도제한", "To Limit", "실외온도제한", "TO", "TO"},
    {"Tsh 과열도상승방지", "Tsh Limit", "Tsh상승제한", "TS", "TS"},
    {"Vi 입력전압제한", "Vi Limit", "전압제한", "IV", "IV"},
    {"Tdew 이슬맺힘운전", "Tdew Limit", "이슬맺힘", "DT", "DT"},
    {"Sleep 취침운전제한", "Sleep Limit", "취침운전", "SL", "SL"},
    {"Hum 무제습제한", "Hum Limit", "실내기무제습제어", "HU", "HU"},
    {"capa 용량합제한", "capa Limit", "용량합제한", "CA", "CA"},
    {"Tsuc 흡입온도제한", "Tsuc Limit", "S-pipe제한", "TS", "SP"},
    {"NightQuiet Limit", "NightQuiet Limit", "QuiteMode", "NI", "QU"},
    {"OverallCT 총전류제한", "totalCT Limit", "-", "OC", "OC"},
    {"Ratio 압축비제한", "Ratio Limit", "SilentMode", "RA", "SL"},
    {"Twi 입수온도제한", "Twi Limit", "입수온도제한", "TW", "TW"},
    {"Two 출수온도제한", "Two Limit", "출수온도제한", "TW", "TW"},
};

// The text is trimmed first, so " 12.5 " reads as 12.5. A null item or non-numeric text gives no
// value.
std::optional<double> readNumber(const PropertyDbItem *item)
{
    if (!item)
        return std::nullopt;
    bool ok = false;
    const double value = item->data().trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Averages only the readable values at positions 0..units-1. For example, 10, "x" and 20 give 15
// from two units. With no readable value there is no result rather than 0.
std::optional<double> iduAverage(const PropertyDbHelper *store, const QString &key, int units)
{
    double sum = 0;
    int count = 0;
    for (int i = 1; i <= units; ++i) {
        if (const auto value = readNumber(store->item(key, i - 1))) {
            sum += *value;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

// Gives the mean of a-b over all indoor units except exceptIdu, counting only units where both
// values read. For example, differences 6, 8 and 12 with exceptIdu 3 give 7.
std::optional<double> iduAverageDifference(const PropertyDbHelper *store, const QString &keyA, const QString &keyB,
                                           int exceptIdu, int units)
{
    // With a single indoor unit configured, the result is 0 instead of an average.
    if (Settings::instance()->idu() == 1)
        return 0.0;
    double sum = 0;
    int count = 0;
    for (int i = 1; i <= units; ++i) {
        if (i == exceptIdu)
            continue;
        const auto a = readNumber(store->item(keyA, i - 1));
        const auto b = readNumber(store->item(keyB, i - 1));
        if (a && b) {
            sum += *a - *b;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}
} // namespace

// --- Versions ------------------------------------------------------------------------------------------------

void AbstractProtocolParser::updateInvVersionInfo()
{
    // Each unit contributes "inv1.inv2", with 0 for a missing item, joined by " / ". Two units
    // could give "1.2 / 0.3".
    QStringList parts;
    const int units = oduCount();
    for (int u = 0; u < units; ++u) {
        const PropertyDbItem *inv1 = mPropertyDb->item(mItemNames->key(MonitoringItemNames::inv1_sw_version), u);
        const PropertyDbItem *inv2 = mPropertyDb->item(mItemNames->key(MonitoringItemNames::inv2_sw_version), u);
        parts.append(QStringLiteral("%1.%2").arg(inv1 ? inv1->data() : QStringLiteral("0"),
                                                 inv2 ? inv2->data() : QStringLiteral("0")));
    }
    Settings::instance()->setInv(parts.join(QLatin1String(" / ")));
}

void AbstractProtocolParser::updateFanVersionInfo()
{
    QString text;
    const int units = oduCount();
    for (int u = 0; u < units; ++u) {
        // Every unit after the first keeps its place with the separator, even when it has no version.
        if (u > 0)
            text += QLatin1String(" / ");
        const PropertyDbItem *fan1 = mPropertyDb->item(mItemNames->key(MonitoringItemNames::fan1_sw_version), u);
        const PropertyDbItem *fan2 = mPropertyDb->item(mItemNames->key(MonitoringItemNames::fan2_sw_version), u);
        // A unit missing either fan version adds nothing. Three units with the middle one missing
        // give "1.2 /  / 1.4".
        if (fan1 && fan2)
            text += QStringLiteral("%1.%2").arg(fan1->data(), fan2->data());
    }
    Settings::instance()->setFan(text);
}

// A negative unit is ignored. An empty version leaves its stored item unchanged, so callers can
// update one version at a time.
void AbstractProtocolParser::setVersionItems(int unit, const QString &mainVersion, const QString &eepVersion,
                                             const QString &externalVersion)
{
    if (unit < 0)
        return;
    const QString dash = QStringLiteral("-");
    if (!mainVersion.isEmpty())
        mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::odu_micom_ver), unit, dash, mainVersion, 0, 0);
    if (!eepVersion.isEmpty())
        mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::odu_eep_ver), unit, dash, eepVersion, 0, 0);
    if (!externalVersion.isEmpty())
        mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::odu_external_ver), unit, dash, externalVersion, 0, 0);
}

// A missing item keeps its place as empty text between the separators.
QString AbstractProtocolParser::joinUnitValues(const QString &key) const
{
    QStringList parts;
    const int units = oduCount();
    for (int u = 0; u < units; ++u) {
        const PropertyDbItem *item = mPropertyDb->item(key, u);
        parts.append(item ? item->data() : QString());
    }
    return parts.join(QLatin1String(" / "));
}

// Each string reflects whatever setVersionItems has stored so far for every unit.
void AbstractProtocolParser::updateVersionSettings()
{
    Settings *settings = Settings::instance();
    settings->setMainVersion(joinUnitValues(mItemNames->key(MonitoringItemNames::odu_micom_ver)));
    settings->setExternal(joinUnitValues(mItemNames->key(MonitoringItemNames::odu_external_ver)));
    settings->setEepVersion(joinUnitValues(mItemNames->key(MonitoringItemNames::odu_eep_ver)));
}

// --- Operation state -----------------------------------------------------------------------------------------

void AbstractProtocolParser::updateOperationError(int unit, int errorNumber, int errorUnitNumber)
{
    // Any negative input drops the whole update. The first text is upper-case hex and the second
    // decimal: error 0xAB gives "AB" and "171".
    if (unit < 0 || errorNumber < 0 || errorUnitNumber < 0)
        return;
    mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::error_number), unit,
                         QString::number(errorNumber, 16).toUpper(), QString::number(errorNumber), 0, 2);
    mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::error_unit_number), unit,
                         QString::number(errorUnitNumber, 16).toUpper(), QString::number(errorUnitNumber), 0, 2);
    // Only unit 0 sets the global error text, e.g. "21-3". Error 0 clears it.
    if (unit == 0)
        Settings::instance()->setOperationError(
            errorNumber != 0 ? QStringLiteral("%1-%2").arg(errorNumber).arg(errorUnitNumber) : QString());
}

// Any mode other than 1 or 2 becomes 0 (OFF). For unit 0, Settings receives that normalised 0. The
// function always returns true.
bool AbstractProtocolParser::updateOperMode(int unit, int mode)
{
    QString text;
    if (mode == 1) {
        text = QStringLiteral("COOL");
    } else if (mode == 2) {
        text = QStringLiteral("HEAT");
    } else {
        text = QStringLiteral("OFF");
        mode = 0;
    }
    mPropertyDb->setItem(mItemNames->key(MonitoringItemNames::oper_mode), unit, QString::number(mode, 16), text, 0, 5);
    if (unit == 0)
        Settings::instance()->setMasterOduOperMode(mode);
    return true;
}

// --- Error, limit and test-run texts -------------------------------------------------------------------------

QString AbstractProtocolParser::parsingErrorString() const
{
    // Any value outside the five listed states gives UNKNOWN ERROR.
    switch (mParsingError) {
    case E_NO_ERROR:
        return QStringLiteral("NO ERROR");
    case E_BUFFER_OVERFLOW_ERROR:
        return QStringLiteral("BUFFER OVERFLOW ERROR");
    case E_CRC_ERROR:
        return QStringLiteral("CRC ERROR");
    case E_CHECKSUM_ERROR:
        return QStringLiteral("CHECKSUM ERROR");
    case E_CONNECT_ERROR:
        return QStringLiteral("CONNECT ERROR");
    default:
        return QStringLiteral("UNKNOWN ERROR");
    }
}

// Codes outside the table's range give "-". The electric table gets short codes, chosen by whether
// the protocol is 1020, 1024 or 1028. Other tables get the 1020 text, the 1024/1028 text, or the
// text for all other protocols. For example, code 14 in the electric table gives "NI" for 1024 and
// "QU" for other protocols.
QString AbstractProtocolParser::limitReasonText(int code, int table)
{
    // The range is computed from the table's size, so adding a row extends the accepted codes.
    constexpr int count = int(sizeof(kLimitReasons) / sizeof(kLimitReasons[0]));
    if (code < 1 || code > count)
        return QStringLiteral("-");
    const LimitReason &row = kLimitReasons[code - 1];
    const int protocolType = Settings::instance()->protocolType();
    const bool single = protocolType == 1020 || protocolType == 1024 || protocolType == 1028;
    if (table == kElectricTable)
        return QString::fromUtf8(single ? row.shortCode : row.shortCodeOther);
    if (protocolType == 1020)
        return QString::fromUtf8(row.splitMonobloc);
    if (protocolType == 1024 || protocolType == 1028)
        return QString::fromUtf8(row.singleTemp);
    return QString::fromUtf8(row.other);
}

// Codes 10-17 map in order to the eight modes, e.g. 15 gives TXT_FDD_ITR_COOL. Any other code
// gives the default text.
QString AbstractProtocolParser::fddModeText(int code)
{
    static const char *const modes[] = {
        QT_TR_NOOP("TXT_FDD_STANDBY"),           QT_TR_NOOP("TXT_FDD_AUTOCHARGE_COOL"),
        QT_TR_NOOP("TXT_FDD_AUTOCHARGE_HEAT"),   QT_TR_NOOP("TXT_FDD_REF_JUDGMENT_COOL"),
        QT_TR_NOOP("TXT_FDD_REF_JUDGMENT_HEAT"), QT_TR_NOOP("TXT_FDD_ITR_COOL"),
        QT_TR_NOOP("TXT_FDD_ITR_HEAT"),          QT_TR_NOOP("TXT_FDD_ITR_AUTO"),
    };
    if (code >= 10 && code <= 17)
        return tr(modes[code - 10]);
    return tr("TXT_FDD_DEFAULT");
}

// Codes 1-8 index the error list, so 3 gives TXT_FDD_E03. Codes 11 and 14-19, like other unlisted
// values, give "-".
QString AbstractProtocolParser::fddResultText(int code)
{
    static const char *const errors[] = {
        QT_TR_NOOP("TXT_FDD_E01"), QT_TR_NOOP("TXT_FDD_E02"), QT_TR_NOOP("TXT_FDD_E03"), QT_TR_NOOP("TXT_FDD_E04"),
        QT_TR_NOOP("TXT_FDD_E05"), QT_TR_NOOP("TXT_FDD_E06"), QT_TR_NOOP("TXT_FDD_E07"), QT_TR_NOOP("TXT_FDD_E08"),
    };
    switch (code) {
    case 0:
        return tr("TXT_FDD_NORMAL");
    case 9:
        return tr("TXT_FDD_WAIT");
    case 10:
        return tr("TXT_FDD_READY");
    case 12:
        return tr("TXT_FDD_E12");
    case 13:
        return tr("TXT_FDD_E13");
    case 20:
        return tr("TXT_FDD_COMPLETED");
    default:
        if (code >= 1 && code <= 8)
            return tr(errors[code - 1]);
        return QStringLiteral("-");
    }
}

// Disabled returns the default text. Result 1 and any other unlisted result give the disable
// message.
QString AbstractProtocolParser::refrigerantCheckMessage(bool enabled, int result)
{
    if (!enabled)
        return tr("TXT_FDD_DEFAULT");
    switch (result) {
    case 0:
        return tr("TXT_REPORT_MESSAGE4_NORMAL");
    case 2:
        return tr("TXT_REPORT_MESSAGE2_LESS");
    case 3:
        return tr("TXT_REPORT_MESSAGE1_MORE");
    case 4:
        return tr("TXT_REPORT_MESSAGE4_SIDU");
    default:
        return tr("TXT_REPORT_MESSAGE3_DISABLE");
    }
}

namespace {
// Result 1 gives C1, 0 gives CN, and any other value, negatives included, gives CF.
QString eevMessage(bool enabled, bool isEevCode, int result)
{
    if (!enabled || !isEevCode)
        return AbstractProtocolParser::tr("TXT_FDD_DEFAULT");
    if (result == 1)
        return AbstractProtocolParser::tr("TXT_REPORT_EEV_MESSAGE3_C1");
    if (result == 0)
        return AbstractProtocolParser::tr("TXT_REPORT_EEV_MESSAGE2_CN");
    return AbstractProtocolParser::tr("TXT_REPORT_EEV_MESSAGE1_CF");
}
} // namespace

// Under protocol 50, codes 1 and 2 count as EEV codes; otherwise 15 and 16 do.
QString AbstractProtocolParser::eevReportMessage(bool enabled, int code, int result)
{
    const bool sideDischarge = Settings::instance()->protocolType() == 50;
    const bool isEevCode = sideDischarge ? (code == 1 || code == 2) : (code == 15 || code == 16);
    return eevMessage(enabled, isEevCode, result);
}

// Only the second code of each pair counts here: 2 under protocol 50, 16 otherwise.
QString AbstractProtocolParser::eevCheckMessage(bool enabled, int code, int result)
{
    const bool sideDischarge = Settings::instance()->protocolType() == 50;
    return eevMessage(enabled, code == (sideDischarge ? 2 : 16), result);
}

// --- Cycle guide ---------------------------------------------------------------------------------------------

void AbstractProtocolParser::storeGuideVerdict(int itemPosition, const QString &verdict)
{
    // Verdicts are always stored at position 0 with data type 4.
    mPropertyDb->setItem(mItemNames->key(itemPosition), 0, QStringLiteral("-"), verdict, 0, 4);
}

void AbstractProtocolParser::storeDebugNumber(const QString &key, double value)
{
    // QLocale::FloatingPointShortest prints the shortest exact form, so 4.5 is stored as "4.5".
    mPropertyDb->setItem(key, 0, QStringLiteral("-"), QString::number(value, 'g', QLocale::FloatingPointShortest), 0,
                         3);
}

// On failure *value is left untouched, so the caller's default survives.
bool AbstractProtocolParser::unitValue(const QString &key, int unit, double *value) const
{
    const auto number = readNumber(mPropertyDb->item(key, unit));
    if (!number)
        return false;
    *value = *number;
    return true;
}

// Returns -1 when no indoor unit has a readable value.
double AbstractProtocolParser::averageIduValue(const QString &key) const
{
    return iduAverage(mPropertyDb, key, iduCount()).value_or(-1.0);
}

double AbstractProtocolParser::averageIduDifference(const QString &keyA, const QString &keyB, int exceptIdu) const
{
    return iduAverageDifference(mPropertyDb, keyA, keyB, exceptIdu, iduCount()).value_or(-1.0);
}

// Judges only unit 0. A value above 48 gives the warning, and exactly 48 passes. An unreadable
// value stores no verdict, so any earlier verdict stays.
void AbstractProtocolParser::checkOutdoorEnvironmentGuide(const QString &key)
{
    double value = 0;
    if (!unitValue(key, 0, &value))
        return;
    storeGuideVerdict(MonitoringItemNames::cycle_diagnosis_outdoor_environment,
                      value > 48 ? tr("lang_cycle_guide_text_outdoor_environment") : tr(kGuideOk));
}

void AbstractProtocolParser::checkHeatExchangerGuide(const QString &key, const QString &pipeOutKey,
                                                     const QString &airKey)
{
    double value = 0;
    if (!unitValue(key, 0, &value))
        return;
    // The value is narrowed to float before it is compared with 4036.
    const float highPressure = float(value);
    const auto pipeOut = iduAverage(mPropertyDb, pipeOutKey, iduCount());
    const auto air = iduAverage(mPropertyDb, airKey, iduCount());
    if (!pipeOut || !air) {
        qDebug() << "exception!: " << -1;
        return;
    }
    storeDebugNumber(QStringLiteral("debug_avgIduPipeOut"), *pipeOut);
    storeDebugNumber(QStringLiteral("debug_avgIduAir"), *air);
    // Warns when the value exceeds 4036 and the pipe-out average is less than 4 above the air
    // average. For example, 4100 with averages 30 and 27 (difference 3) warns.
    const bool fouled = highPressure > 4036 && *pipeOut - *air < 4;
    storeGuideVerdict(MonitoringItemNames::cycle_diagnosis_outdoor_heat_exchanger,
                      fouled ? tr("lang_cycle_guide_text_heat_exchanger") : tr(kGuideOk));
}

// Names only the first indoor unit below 5, e.g. values 7, 3 and 2 name unit 2. Any unreadable
// unit ends the check with no verdict stored.
void AbstractProtocolParser::checkIndoorHeatExchangerGuide(const QString &key)
{
    const int units = iduCount();
    int named = 0;
    for (int i = 1; i <= units; ++i) {
        double value = 0;
        if (!unitValue(key, i - 1, &value))
            return;
        if (named == 0 && value < 5)
            named = i;
    }
    storeGuideVerdict(MonitoringItemNames::cycle_diagnosis_indoor_heat_exchanger,
                      named ? QString::number(named) + tr("lang_cycle_guide_text_indoor_heat_exchanger")
                            : tr(kGuideOk));
}

// Lists a unit when its own a-b exceeds the other units' average a-b by more than 10. For example,
// 25 against an average of 12 lists it. A missing item ends the check with no verdict, while an
// unreadable value only skips that unit.
void AbstractProtocolParser::checkIndoorStatusGuide(const QString &keyA, const QString &keyB)
{
    const int units = iduCount();
    QStringList listed;
    for (int i = 1; i <= units; ++i) {
        const PropertyDbItem *itemA = mPropertyDb->item(keyA, i - 1);
        const PropertyDbItem *itemB = mPropertyDb->item(keyB, i - 1);
        if (!itemA || !itemB)
            return;
        const auto a = readNumber(itemA);
        const auto b = readNumber(itemB);
        if (!a || !b)
            continue;
        // Recomputed for each unit because the excluded unit changes. Each result is also stored
        // under its own debug key.
        const auto difference = iduAverageDifference(mPropertyDb, keyA, keyB, i, units);
        if (!difference) {
            qDebug() << "exception!: " << -1;
            continue;
        }
        storeDebugNumber(QStringLiteral("debug_avgIduPipeDiff_except%1").arg(i), *difference);
        if ((*a - *b) - *difference > 10)
            listed.append(QString::number(i));
    }
    storeGuideVerdict(MonitoringItemNames::cycle_diagnosis_indoor_status,
                      listed.isEmpty() ? tr(kGuideOk)
                                       : listed.join(QLatin1String(", ")) + tr("lang_cycle_guide_text_indoor_status"));
}

// Warns when the average of a is less than 4 above the average of b. Either average missing stores
// no verdict.
void AbstractProtocolParser::checkRefrigerantShortageGuide(const QString &keyA, const QString &keyB)
{
    const auto a = iduAverage(mPropertyDb, keyA, iduCount());
    const auto b = iduAverage(mPropertyDb, keyB, iduCount());
    if (!a || !b) {
        qDebug() << "exception!: " << -1;
        return;
    }
    storeGuideVerdict(MonitoringItemNames::cycle_diagnosis_shortage_refrigerant,
                      *a - *b < 4 ? tr("lang_cycle_guide_text_shortage_refrigerant") : tr(kGuideOk));
}

// Warns only when unit 0's value is above 1500 and the flag reads as a nonzero integer. An
// unreadable value or flag stores no verdict.
void AbstractProtocolParser::checkRefrigerantOverchargeGuide(const QString &key, const QString &flagKey)
{
    double value = 0;
    if (!unitValue(key, 0, &value))
        return;
    const PropertyDbItem *flagItem = mPropertyDb->item(flagKey, 0);
    if (!flagItem)
        return;
    bool ok = false;
    const int flag = flagItem->data().trimmed().toInt(&ok);
    if (!ok)
        return;
    storeGuideVerdict(MonitoringItemNames::cycle_diagnosis_overcharge_refrigerant,
                      value > 1500 && flag != 0 ? tr("lang_cycle_guide_text_overcharge_refrigerant") : tr(kGuideOk));
}
