/*
 * Maps value-kind and data-type codes to and from the names written into recordings by indexing
 * two fixed string tables. Codes outside a table give a null string. Texts that match no entry
 * give 0, which is UNKNOWN in both enums.
 */
#include "model/valuekind.h"

#include <iterator>

namespace {

const char *const kValueKindNames[] = {"UNKNOWN",   "TEMP",  "TEMP_DIFF", "PRESS", "FLUX", "CALORY",
                                       "CALORY_EX", "POWER", "EEV",       "RPM",   "HZ",   "VOLTAGE",
                                       "CURRENT",   "RATIO", "STAGE",     "ONOFF"};

const char *const kDataTypeNames[] = {"UNKNOWN", "SWITCH", "INT", "FLOAT", "LANG", "STRING", "MODE", "WIND"};

// A negative or past-the-end index gives a null QString. WEIGHT (16) falls one past the 16-entry
// kind table, so its name is empty.
template <std::size_t N> QString nameAt(const char *const (&names)[N], int index)
{
    if (index < 0 || index >= int(N))
        return QString();
    return QString::fromLatin1(names[index]);
}

// Linear scan with an exact, case-sensitive comparison. The first match wins. A miss returns 0, so
// "UNKNOWN" and any unrecognised text both come back as 0.
template <std::size_t N> int indexOf(const char *const (&names)[N], const QString &text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(names[i]))
            return int(i);
    }
    return 0;
}

} // namespace

QString ValueKind::name(int kind)
{
    return nameAt(kValueKindNames, kind);
}

int ValueKind::fromName(const QString &text)
{
    return indexOf(kValueKindNames, text);
}

QString DataType::name(int type)
{
    return nameAt(kDataTypeNames, type);
}

int DataType::fromName(const QString &text)
{
    return indexOf(kDataTypeNames, text);
}
