/*
 * Holds one shared request state for the configuration exchange. setRequest starts a request and
 * clears old failures, the caller drops each answered unit with removeFirstRequestDevice, and
 * updateData turns the entries of a validated answer into failure lines.
 */
#include "sysconfig/systemconfigdbhelper.h"

#include "protocol/configentryheader.h"
#include "protocol/configpacketvalidator.h"

SystemConfigDbHelper *SystemConfigDbHelper::instance()
{
    // Created on the first call and never deleted; it has no parent.
    static SystemConfigDbHelper *helper = new SystemConfigDbHelper;
    return helper;
}

void SystemConfigDbHelper::setRequest(int msgType, int entryOption, const QList<int> &devices)
{
    mMsgType = msgType;
    mEntryOption = entryOption;
    mGroupIndex = 0;
    mDevices = devices;
    mFailedItems.clear();
}

void SystemConfigDbHelper::removeFirstRequestDevice()
{
    if (!mDevices.isEmpty())
        mDevices.removeFirst();
}

bool SystemConfigDbHelper::updateData(const ConfigPacketValidator &answer)
{
    const QByteArray packet = answer.getPacket();
    bool updated = false;
    for (int position : answer.getTlvPositionList()) {
        ConfigEntryHeader entry;
        if (!entry.parse(packet, position))
            continue;
        updated = true;
        // Only these two refusal codes are recorded, as "entry,unit,TLV type,result code"; every
        // other parsed entry just marks the answer as updated.
        if (entry.resultCode() == ConfigEntryHeader::ResultCannotSet ||
            entry.resultCode() == ConfigEntryHeader::ResultRangeExceeded)
            mFailedItems.append(QStringLiteral("%1,%2,%3,%4")
                                    .arg(answer.getEntryNumber())
                                    .arg(answer.getUnitIndex())
                                    .arg(entry.tlvType())
                                    .arg(entry.resultCode()));
    }
    return updated;
}
