#pragma once

#include <QStringList>

// The DOAS on/off and set-point rows of the connected product. Each parser owns one.
class DoasControlItem
{
public:
    DoasControlItem();

    QStringList onOffRows;
    QStringList setPointRows;
};
