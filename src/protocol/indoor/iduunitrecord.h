#pragma once

// One indoor unit's values from the TLV message being decoded. -1 means "not in this message", so a value the
// message did not carry leaves the unit's stored item untouched.
struct IduUnitRecord
{
    int unitNumber = -1;
    int commCount = -1;
    int runFlag = -1;
    int fanStep = -1;
    int remoconFlag = -1;
    int thermo = -1;
    int cooling = -1;
    int heating = -1;
    int errorNumber = -1;
    int errorByte = -1;
    int capacity = -1;
    int airTempCode = -1;
    int pipeInTempCode = -1;
    int pipeOutTempCode = -1;
    int spare = -1;
    int eev = -1;
    int scshTarget = -1;
    int centralAddressLow = -1;
    int centralAddressHigh = -1;
    int centralAddressByte = -1;
    int iduType = -1;

    void reset() { *this = IduUnitRecord(); }
};
