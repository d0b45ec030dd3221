/*
 * Accepts a received configuration frame, records its header fields and notes where each entry
 * starts. setPacket does the checks and then calls parseEntries. parseEntries stops at the first
 * entry whose size cannot be read or that would reach the two CRC bytes.
 */
#include "protocol/configpacketvalidator.h"

#include "protocol/configentryheader.h"

#include <QDebug>

void ConfigPacketValidator::setPacket(const QByteArray &frame)
{
    if (frame.size() < minimumSize || frame.at(0) != 0x02 || quint8(frame.at(1)) > frame.size() ||
        frame.size() > maximumSize) {
        mValid = false;
        return;
    }
    const int entryNumber = quint8(frame.at(2));
    // Only entry numbers 150 to 152 mark a configuration packet; a rejected frame leaves the
    // earlier packet and fields in place.
    if (entryNumber < 150 || entryNumber > 152) {
        mValid = false;
        return;
    }
    mEntryNumber = entryNumber;
    // The unit byte is stored less 100, so 101 gives 1.
    mUnitIndex = quint8(frame.at(3)) - 100;
    mGroupIndex = quint8(frame.at(5));
    mPacket = frame;
    mEntryPositions.clear();
    parseEntries();
    mValid = true;
}

void ConfigPacketValidator::parseEntries()
{
    mEntryPositions.clear();
    if (mPacket.size() < minimumSize)
        return;
    const int length = quint8(mPacket.at(1));
    if (length <= minimumSize)
        return;
    // Entries end where the CRC starts; one that would reach into it is not an entry.
    const int end = qMin(length, mPacket.size()) - 2;
    int pos = headerSize;
    while (pos < end) {
        const int size = ConfigEntryHeader::entrySize(mPacket, pos);
        if (size == 0 || pos + size > end)
            break;
        ConfigEntryHeader entry;
        entry.parse(mPacket, pos);
        mEntryPositions.append(pos);
        qDebug() << "tlv_check: "
                 << "true"
                 << " / type: " << entry.tlvType();
        pos += size;
    }
}

int ConfigPacketValidator::getMsgType() const
{
    return mPacket.size() > 4 ? quint8(mPacket.at(4)) : -1;
}
