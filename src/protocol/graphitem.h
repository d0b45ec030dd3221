#pragma once

#include <QString>

// One trend-chart series: which stored value it follows and how it is drawn.
struct GraphItem
{
    QString key;       // MonitoringItemNames key of the value in the decoded-value store
    QString caption;   // series name shown in the chart
    int valueKind = 0; // ValueKind of the value; decides the axis
    QString color;     // "#rrggbb", or empty to let the viewer choose
    int unitIndex = 0; // which unit's value (0 the first unit or circuit)
};
