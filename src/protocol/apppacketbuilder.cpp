/*
 * Serialises an application packet: 0x56, a length byte, length-prefixed destination and source
 * addresses, an application part ending in its own CRC, a sequence byte and a CRC over the whole
 * frame. One counter in this file supplies the sequence number to every builder. Each CRC is taken
 * over the frame with two zero bytes where it will go, and then overwrites them.
 */
#include "protocol/apppacketbuilder.h"

#include "protocol/packetcheck.h"
#include "protocol/packetheader.h"

#include <QDebug>

namespace {

int gSequenceNumber = 0;

// Writes crc high byte first over the last two bytes, so bytes must already end in two placeholder
// bytes.
void writeCrcAtEnd(QByteArray &bytes, int crc)
{
    bytes[bytes.size() - 2] = char((crc >> 8) & 0xFF);
    bytes[bytes.size() - 1] = char(crc & 0xFF);
}

} // namespace

AppPacketBuilder::AppPacketBuilder(const QByteArray &destAddress, const QByteArray &sourceAddress, int applicationId,
                                   int messageType, const QList<PacketHeader *> &tlvList)
    : mDestAddress(destAddress), mSourceAddress(sourceAddress), mApplicationId(applicationId),
      mMessageType(messageType), mTlvList(tlvList)
{
}

int AppPacketBuilder::tlvDataLength() const
{
    // Counted from what each entry really writes, so an entry that serialises to nothing cannot
    // make the data length disagree with the bytes.
    int length = 0;
    for (const PacketHeader *entry : mTlvList) {
        if (entry)
            length += entry->toByteArray().size();
    }
    return length;
}

QByteArray AppPacketBuilder::build() const
{
    // Rejecting here, before the counter is read, is what keeps an empty result from using up a
    // sequence number.
    if (mDestAddress.isEmpty() || mSourceAddress.isEmpty() || mApplicationId < 0 || mMessageType < 0)
        return {};
    const int tlvLength = tlvDataLength();
    // The 13 fixed bytes are start, length, two address lengths, id, type, sequence, TLV length,
    // DL sequence and two CRCs; two-byte addresses and four TLV bytes give 21.
    const int total = mDestAddress.size() + mSourceAddress.size() + tlvLength + 2 + 11;
    if (total > maximumPacketSize)
        return {};

    QByteArray packet;
    packet.reserve(total);
    packet.append(char(0x56));
    packet.append(char(0)); // length, written at the end
    packet.append(char(mDestAddress.size()));
    packet.append(mDestAddress);
    packet.append(char(mSourceAddress.size()));
    packet.append(mSourceAddress);
    const int appStart = packet.size();
    packet.append(char(mApplicationId & 0xFF));
    packet.append(char(mMessageType & 0xFF));
    packet.append(char(gSequenceNumber));
    gSequenceNumber = (gSequenceNumber + 1) % 256;
    packet.append(char(tlvLength + 2));
    for (const PacketHeader *entry : mTlvList) {
        if (entry)
            packet.append(entry->toByteArray());
    }

    packet.append(2, char(0));
    QByteArray appPart = packet.mid(appStart);
    writeCrcAtEnd(packet, PacketCheck::calcCrc16(appPart, 0));

    packet.append(char(0)); // DL sequence
    packet.append(2, char(0));
    // Set before the outer CRC is taken, so that CRC covers the final length.
    packet[1] = char(packet.size());
    writeCrcAtEnd(packet, PacketCheck::calcCrc16(packet, 0));

    qDebug() << "appPacket: " << packet.mid(appStart).toHex(' ');
    qDebug() << "dataPacket: " << packet.toHex(' ');
    return packet;
}

int AppPacketBuilder::nextSequenceNumber()
{
    return gSequenceNumber;
}

void AppPacketBuilder::resetSequenceNumber(int value)
{
    gSequenceNumber = value & 0xFF;
}
