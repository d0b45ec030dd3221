#pragma once

#include <QByteArray>
#include <QList>

class PacketHeader;

// Builds a 'V' application packet from addresses, application id, message type and TLV entries.
// The user fills the fields and keeps ownership of the entries. Every build takes the next value
// of one application sequence counter shared by the whole program.
class AppPacketBuilder
{
public:
    static constexpr int maximumPacketSize = 255; // the length byte cannot count further

    AppPacketBuilder() = default;
    AppPacketBuilder(const QByteArray &destAddress, const QByteArray &sourceAddress, int applicationId, int messageType,
                     const QList<PacketHeader *> &tlvList = {});

    void setDestAddress(const QByteArray &address) { mDestAddress = address; }
    void setSourceAddress(const QByteArray &address) { mSourceAddress = address; }
    void setApplicationId(int id) { mApplicationId = id; }
    void setMessageType(int type) { mMessageType = type; }
    void setTlvList(const QList<PacketHeader *> &list) { mTlvList = list; }
    void addTlv(PacketHeader *entry) { mTlvList.append(entry); }

    QByteArray destAddress() const { return mDestAddress; }
    QByteArray sourceAddress() const { return mSourceAddress; }
    int applicationId() const { return mApplicationId; }
    int messageType() const { return mMessageType; }
    QList<PacketHeader *> tlvList() const { return mTlvList; }

    // Number of TLV bytes the entries put on the wire.
    int tlvDataLength() const;
    // The finished packet; empty when an address is empty, the application id or message type is
    // negative, or the packet would not fit its length byte. An empty result consumes no sequence
    // number.
    QByteArray build() const;

    // The sequence number the next build will carry.
    static int nextSequenceNumber();
    static void resetSequenceNumber(int value = 0);

private:
    QByteArray mDestAddress;
    QByteArray mSourceAddress;
    int mApplicationId = -1;
    int mMessageType = -1;
    QList<PacketHeader *> mTlvList;
};
