#pragma once

#include "control/oducontrolabstract.h"

// The generation-5 ODU control model: per outdoor unit (M, S1, S2, S3) the targets the control rows write
// and one enable flag per control group. Stand-in until the control subsystem builds its packets; it holds
// the targets and sends nothing yet.
class ODUControlGen5 : public ODUControlAbstract
{
public:
    ODUControlGen5() = default;

    quint16 comp1Freq[4] = {};
    quint16 comp1Freq2[4] = {};
    quint16 comp2Freq[4] = {};
    quint16 comp2Freq2[4] = {};
    quint16 fan1Speed[4] = {};
    quint16 fan2Speed[4] = {};
    quint16 mainEev1[4] = {};
    quint16 mainEev2[4] = {};
    quint16 scEev[4] = {};
    quint16 tviEev[4] = {};
    quint16 viEev1[4] = {};
    quint16 viEev2[4] = {};

    quint8 activeOil1[4] = {};
    quint8 activeOil2[4] = {};
    quint8 receiverIn[4] = {};
    quint8 receiverOut[4] = {};
    quint8 accumOil[4] = {};
    quint8 suctionVi[4] = {};
    quint8 heater1[4] = {};
    quint8 heater2[4] = {};
    quint8 hexUpper[4] = {};
    quint8 hexLower[4] = {};
    quint8 activePath1[4] = {};
    quint8 activePath2[4] = {};
    quint8 oilBalance[4] = {};
    quint8 fourWay1[4] = {};
    quint8 fourWay2[4] = {};

    quint8 compEnable = 0;
    quint8 fanEnable = 0;
    quint8 mainEevEnable = 0;
    quint8 scEevEnable = 0;
    quint8 tviEevEnable = 0;
    quint8 viEevEnable = 0;
    quint8 activeOilEnable = 0;
    quint8 receiverEnable = 0;
    quint8 accumOilEnable = 0;
    quint8 suctionViEnable = 0;
    quint8 heaterEnable = 0;
    quint8 hexEnable = 0;
    quint8 activePathEnable = 0;
    quint8 oilBalanceEnable = 0;
    quint8 fourWayEnable = 0;
};
