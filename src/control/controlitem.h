#pragma once

#include <QString>
#include <QVector>

// One control row of the ODU control view: an enable box and one spin box per outdoor unit (M, S1, S2, S3).
// The row is plain data bound to the control model's per-unit targets; the view builds its widgets from it
// and applying writes the spin-box values into the targets.
struct ControlItem
{
    QString name;
    int max = 0;
    int min = 0;
    int step = 1;
    quint16 *targets = nullptr;       // four per-unit targets of the model
    quint8 *enable = nullptr;         // the model's enable flag (shared by linked rows)
    bool split = false;               // a value a.b writes a to targets and b to secondTargets
    quint16 *secondTargets = nullptr; // four per-unit second targets, for split rows
    QVector<quint16 *> autoTargets;   // automatic rows: every target stepped together
    bool checked = false;             // state of the enable box
};
