/*
 * Collects what the report writers need. This includes placeholder texts keyed by placeholder
 * name, test-run warnings, a record count, and blackbox columns keyed by integer key, each column
 * being a BlackBoxDbItem owned here. formatValue turns a stored number into report text in the
 * units currently chosen in Settings. The blackbox export reads columns in ascending key order,
 * and bbColumnNames and bbRowValues both walk the same sorted map, so the names and values of a
 * row line up.
 */
#include "model/reportdatadbhelper.h"

#include "model/blackboxdbitem.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"

#include <QDebug>
#include <QPointer>

namespace {
// A QPointer lets instance() build a new helper after the parent has deleted the old one. The
// parent argument counts only on the creating call.
QPointer<ReportDataDbHelper> s_instance;
}

ReportDataDbHelper *ReportDataDbHelper::instance(QObject *parent)
{
    if (!s_instance)
        s_instance = new ReportDataDbHelper(parent);
    return s_instance;
}

ReportDataDbHelper::ReportDataDbHelper(QObject *parent) : QObject(parent) {}

ReportDataDbHelper::~ReportDataDbHelper()
{
    clearBBItems();
}

void ReportDataDbHelper::setReportData(const QString &placeholder, const QString &text)
{
    m_reportData.insert(placeholder, text);
}

void ReportDataDbHelper::setReportData(const QString &placeholder, double value)
{
    // Stored with two decimals, so 3.14159 becomes "3.14". Every overload replaces any earlier
    // text under the same placeholder.
    m_reportData.insert(placeholder, QString::number(value, 'f', 2));
}

void ReportDataDbHelper::setReportData(const QString &placeholder, int value)
{
    m_reportData.insert(placeholder, QString::number(value));
}

QMap<QString, QString> ReportDataDbHelper::reportDataMap() const
{
    return m_reportData;
}

// The blackbox columns and the report parameter are left as they are.
void ReportDataDbHelper::clearReportData()
{
    m_reportData.clear();
    m_itrWarnings.clear();
}

void ReportDataDbHelper::addItrWarning(const QString &text)
{
    m_itrWarnings.append(text);
}

QStringList ReportDataDbHelper::itrWarnings() const
{
    return m_itrWarnings;
}

void ReportDataDbHelper::setReportParameter(int count)
{
    m_reportParameter = count;
}

int ReportDataDbHelper::reportParameter() const
{
    return m_reportParameter;
}

// Temperature and temperature-difference values are converted only when the temperature unit is 1.
// Pressure in the default unit is cut to an integer, so 812.7 becomes "812". Any other kind uses
// up to six significant digits, so 1234567.0 becomes "1.23457e+06".
QString ReportDataDbHelper::formatValue(double value, int kind)
{
    const Settings *settings = Settings::instance();
    const bool fahrenheit = settings->temperatureUnit() == 1;
    switch (kind) {
    case 0:
        return QString::number(fahrenheit ? UnitConversionController::celsiusToFahrenheit(value) : value, 'f', 2);
    case 1:
        switch (int(settings->pressureUnit())) {
        case 1:
            return QString::number(UnitConversionController::kpaToPsi(value), 'f', 2);
        case 2:
            // Shown beside the "kgcm" label, so it must be in kgf/cm2, not kPa cut to an integer.
            return QString::number(UnitConversionController::kpaToKgcm(value), 'f', 2);
        default:
            return QString::number(int(value));
        }
    case 2:
        return QString::number(fahrenheit ? UnitConversionController::celsiusDiffToFahrenheit(value) : value, 'f', 2);
    default:
        return QString::number(value, 'g', 6);
    }
}

// A key that is already present is logged and ignored, so the first column added under a key
// stays. The helper owns the new item.
void ReportDataDbHelper::addBBItem(int key, const QString &name, int kind)
{
    if (m_bbItems.contains(key)) {
        qDebug() << "addBBItem // duplicate key = " << key;
        return;
    }
    m_bbItems.insert(key, new BlackBoxDbItem(name, kind));
}

// The real key is key plus keyOffset, so key 10 with an offset of 100 files the column under 110.
void ReportDataDbHelper::addBBItem(int key, const QString &name, int kind, int keyOffset)
{
    addBBItem(key + keyOffset, name, kind);
}

// A value for a key with no column is dropped without notice.
void ReportDataDbHelper::insertBBValue(int key, int odu, int row, const QString &text)
{
    if (BlackBoxDbItem *found = m_bbItems.value(key))
        found->insertValue(odu, row, text);
}

void ReportDataDbHelper::insertBBValue(int key, int odu, int row, const QString &text, int keyOffset)
{
    insertBBValue(key + keyOffset, odu, row, text);
}

BlackBoxDbItem *ReportDataDbHelper::bbItem(int key) const
{
    return m_bbItems.value(key);
}

int ReportDataDbHelper::bbItemCount() const
{
    return m_bbItems.size();
}

// Removes and deletes at most one column and logs 1 or 0 depending on whether the key existed.
void ReportDataDbHelper::removeBBItems(int key)
{
    BlackBoxDbItem *found = m_bbItems.take(key);
    const int removed = found ? 1 : 0;
    delete found;
    qDebug() << removed << "bb item removed";
}

void ReportDataDbHelper::clearBBItems()
{
    qDeleteAll(m_bbItems);
    m_bbItems.clear();
}

// Each column can give more than one name, and they are joined in ascending key order.
QStringList ReportDataDbHelper::bbColumnNames() const
{
    QStringList result;
    for (const BlackBoxDbItem *it : m_bbItems)
        result.append(it->columnNames());
    return result;
}

// Values are collected in the same key order as bbColumnNames, so the nth value belongs to the nth
// column name.
QStringList ReportDataDbHelper::bbRowValues(int row) const
{
    QStringList result;
    for (const BlackBoxDbItem *it : m_bbItems)
        result.append(it->valuesAt(row));
    return result;
}
