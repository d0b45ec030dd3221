#pragma once

#include <QString>

// The physical kind of a decoded value (PropertyDbItem::unit). It decides unit conversion and the chart axis;
// the names are written into recordings, so they must not change.
namespace ValueKind {
enum Kind : int
{
    UNKNOWN = 0,
    TEMP = 1,
    TEMP_DIFF = 2,
    PRESS = 3,
    FLUX = 4,
    CALORY = 5,
    CALORY_EX = 6,
    POWER = 7,
    EEV = 8,
    RPM = 9,
    HZ = 10,
    VOLTAGE = 11,
    CURRENT = 12,
    RATIO = 13,
    STAGE = 14,
    ONOFF = 15,
    WEIGHT = 16, // refrigerant mass; has no recorded name
};

// "UNKNOWN" ... "ONOFF" for 0-15, an empty text for WEIGHT and anything else.
QString name(int kind);
// The kind whose name equals text, or UNKNOWN when none does.
int fromName(const QString &text);
} // namespace ValueKind

// How the shown text of a decoded value is read (PropertyDbItem::type); the names are written into recordings.
namespace DataType {
enum Type : int
{
    UNKNOWN = 0,
    SWITCH = 1,
    INT = 2,
    FLOAT = 3,
    LANG = 4, // a translation key the views translate
    STRING = 5,
    MODE = 6,
    WIND = 7,
};

QString name(int type);
int fromName(const QString &text);
} // namespace DataType
