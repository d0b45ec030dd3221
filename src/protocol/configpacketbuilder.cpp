/*
 * Serialises a configuration request in one pass. Every entry is written first, so a failing entry
 * or an oversized total aborts before any header byte is produced.
 */
#include "protocol/configpacketbuilder.h"

#include "protocol/configentryheader.h"
#include "protocol/packetcheck.h"

ConfigPacketBuilder::ConfigPacketBuilder(int entryNum, int unitByte, int msgType, int groupIndex,
                                         const QList<ConfigEntryHeader *> &entries)
    : mEntries(entries), mEntryNum(entryNum), mUnitByte(unitByte), mMsgType(msgType), mGroupIndex(groupIndex)
{
}

QByteArray ConfigPacketBuilder::build() const
{
    QByteArray body;
    for (const ConfigEntryHeader *entry : mEntries) {
        const QByteArray bytes = entry ? entry->toByteArray() : QByteArray();
        if (bytes.isEmpty())
            return {};
        body.append(bytes);
    }
    // Six header bytes plus two CRC bytes; the length byte holds this whole size, CRC included.
    const int total = headerSize + body.size() + 2;
    if (total > maximumPacketSize)
        return {};

    QByteArray packet;
    packet.reserve(total);
    packet.append(char(0x02));
    packet.append(char(total));
    packet.append(char(mEntryNum & 0xFF));
    packet.append(char(mUnitByte & 0xFF));
    packet.append(char(mMsgType & 0xFF));
    packet.append(char(mGroupIndex & 0xFF));
    packet.append(body);
    packet.append(2, char(0));
    // The CRC runs over the frame with its last two bytes zero, then replaces them high byte
    // first.
    const int crc = PacketCheck::calcCrc16(packet, 0);
    packet[total - 2] = char((crc >> 8) & 0xFF);
    packet[total - 1] = char(crc & 0xFF);
    return packet;
}
