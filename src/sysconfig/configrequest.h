#pragma once

#include <QMap>

// One configuration request as the system-configuration dialog builds it for a send.
struct ConfigRequest
{
    // TLV type id -> value to write; empty for a read.
    QMap<int, int> values;
    int entryOption = 150; // 150 ODU, 151 IDU, 152 HRU
    int unitNumber = 100;  // unit index + 100
    int msgType = 220;     // 220 read, 221 write
    int groupIndex = 0;
};
