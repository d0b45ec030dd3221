/*
 * Stores one blackbox column as four per-unit lists of texts and shapes them for output according
 * to its kind. Both the column titles and a row's values depend on how many outdoor units Settings
 * configures at the moment of the call.
 */
#include "model/blackboxdbitem.h"

#include "model/settings.h"

#include <QtGlobal>

BlackBoxDbItem::BlackBoxDbItem(const QString &name, int kind) : QObject(nullptr), m_name(name), m_kind(kind) {}

int BlackBoxDbItem::configuredUnits()
{
    // Example: odu 1 gives two units; the result is clamped into 0..4.
    return qBound(0, Settings::instance()->odu() + 1, kUnits);
}

void BlackBoxDbItem::insertValue(int odu, int row, const QString &text)
{
    if (odu < 0 || odu >= kUnits)
        return;
    QStringList &list = m_values[odu];
    // The row is clamped into the list, so a row past the end appends, a negative row prepends,
    // and later rows shift down by one.
    list.insert(qBound(0, row, list.size()), text);
}

QString BlackBoxDbItem::value(int odu, int row) const
{
    if (odu < 0 || odu >= kUnits)
        return QString();
    return m_values[odu].value(row);
}

QStringList BlackBoxDbItem::valuesAt(int row) const
{
    QStringList result;
    const int units = configuredUnits();
    switch (m_kind) {
    case MasterOnly:
        if (units > 0 && row >= 0 && row < m_values[0].size())
            result.append(m_values[0].at(row));
        break;
    case PerUnit:
    case AllUnitsInOne:
        for (int u = 0; u < units; ++u) {
            // A row a unit lacks is skipped, so the result can be shorter than the column count.
            if (row >= 0 && row < m_values[u].size())
                result.append(m_values[u].at(row));
        }
        break;
    default:
        break;
    }
    return result;
}

QStringList BlackBoxDbItem::columnNames() const
{
    static const char *const kSuffixes[kUnits] = {"(M)", "(S1)", "(S2)", "(S3)"};
    QStringList result;
    const int units = configuredUnits();
    switch (m_kind) {
    case MasterOnly:
        if (units > 0)
            result.append(m_name);
        break;
    case PerUnit:
        for (int u = 0; u < units; ++u)
            result.append(m_name + QLatin1String(kSuffixes[u]));
        break;
    case AllUnitsInOne:
        result.append(m_name);
        break;
    default:
        break;
    }
    return result;
}
