#pragma once

#include <QString>

// One valve row of the ODU control view: an enable box and one on/off box per outdoor unit. Plain data bound
// to the control model's per-unit states; the view builds its widgets from it.
struct ValveControlItem
{
    QString name;
    quint8 *states = nullptr; // four per-unit on/off bytes of the model
    quint8 *enable = nullptr; // the model's enable byte (shared by linked rows)
    bool checked = false;     // state of the enable box
};
