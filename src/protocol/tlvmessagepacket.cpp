/*
 * Locates the header fields of a 'V' packet by walking its variable-length address fields, checks
 * both CRCs and records where each TLV entry starts. analyse is the entry point: it clears all
 * state, fills in the positions, sets the CRC flags and calls parseTlvList when the application
 * CRC matches. The getters read bytes through the stored positions and give -1 for a position that
 * was never found.
 */
#include "protocol/tlvmessagepacket.h"

#include "protocol/packetcheck.h"
#include "protocol/packetheader.h"

#include <QDebug>

TlvMessagePacket::TlvMessagePacket()
{
    // Sets every position to 0, which the getters report as not found.
    clear();
}

void TlvMessagePacket::clear()
{
    mPacket.clear();
    mTlvPositionList.clear();
    mFinishAnalysing = false;
    mDataCrcOk = false;
    mAppCrcOk = false;
    mSrcAddrLenPosition = 0;
    mSrcAddrPosition = 0;
    mApplicationIDPosition = 0;
    mMessageTypePosition = 0;
    mSequenceNumberAppPosition = 0;
    mDataLengthPosition = 0;
    mTlvDataStartPosition = 0;
    mAppCrc16HPosition = 0;
    mAppCrc16LPosition = 0;
    mSequenceNumberDLPosition = 0;
    mDataCrc16HPosition = 0;
    mDataCrc16LPosition = 0;
}

int TlvMessagePacket::byteAt(int pos) const
{
    if (pos < 0 || pos >= mPacket.size())
        return -1;
    return quint8(mPacket.at(pos));
}

int TlvMessagePacket::analyse(const QByteArray &buffer)
{
    clear();
    // A buffer shorter than 13 bytes or with any other first byte leaves nothing stored and the
    // analysis unfinished.
    if (buffer.size() < minimumSize || buffer.at(0) != startByte)
        return 0;
    const int n = quint8(buffer.at(1));
    if (n > buffer.size())
        return 0; // still arriving
    // Only the first N bytes belong to this packet; anything after them in buffer is not kept.
    mPacket = buffer.left(n);
    if (n <= 1)
        return -1;
    if (n < minimumSize)
        return 0; // too short to hold the header and both CRCs: never a packet

    // D counts the destination bytes from position 3, so S sits at D + 3; with D = 1 and S = 1, S
    // is at 4, the source at 5 and the application id at 4 + 1 + 1 = 6.
    mSrcAddrLenPosition = byteAt(mDestAddrLenPosition) + 3;
    mSrcAddrPosition = mSrcAddrLenPosition + 1;
    // Each length position is checked against N before its byte is used, so an address length
    // pointing past the packet leaves the analysis unfinished.
    if (mSrcAddrLenPosition >= n)
        return 0;
    mApplicationIDPosition = mSrcAddrLenPosition + byteAt(mSrcAddrLenPosition) + 1;
    mMessageTypePosition = mApplicationIDPosition + 1;
    mSequenceNumberAppPosition = mApplicationIDPosition + 2;
    mDataLengthPosition = mApplicationIDPosition + 3;
    mTlvDataStartPosition = mApplicationIDPosition + 4;
    if (mDataLengthPosition >= n)
        return 0;

    // A data length that puts the application CRC, the DL sequence or the data CRC beyond the
    // packet makes the header inconsistent: the packet is not finished, so the splitter drops it.
    const int dataLength = byteAt(mDataLengthPosition);
    // With D = 1, S = 1 and L = 4, TLV data starts at 10 and the check needs N of at least 17, as
    // N = D + S + L + 11 gives; L below 2 cannot even hold the application CRC.
    if (dataLength < 2 || mTlvDataStartPosition + dataLength + 3 > n)
        return 0;
    // L covers the TLV entries plus the 2-byte application CRC, so the DL sequence directly
    // follows those L bytes and the application CRC is the two bytes before it.
    mSequenceNumberDLPosition = mTlvDataStartPosition + dataLength;
    mAppCrc16HPosition = mSequenceNumberDLPosition - 2;
    mAppCrc16LPosition = mSequenceNumberDLPosition - 1;
    mDataCrc16HPosition = n - 2;
    mDataCrc16LPosition = n - 1;

    // The data CRC covers the whole packet from 'V' on, since checkCrc16 takes all but the last
    // two bytes.
    mDataCrcOk = PacketCheck::checkCrc16(mPacket);
    // Application id up to the application CRC; the DL sequence is the third-last byte.
    mAppCrcOk = PacketCheck::checkCrc16(mPacket.mid(mApplicationIDPosition, n - 3 - mApplicationIDPosition));
    if (mAppCrcOk)
        parseTlvList();
    // Finished means only that the header was consistent; a CRC may still have failed, so callers
    // check the CRC flags as well.
    mFinishAnalysing = true;
    return 0;
}

void TlvMessagePacket::parseTlvList()
{
    mTlvPositionList.clear();
    // A start position of 0 means analyse never reached the data length, so there is nothing to
    // walk.
    if (!mDataCrcOk || mTlvDataStartPosition <= 0)
        return;
    // Entries stop where the application CRC starts, and never run past the packet.
    const int dataLength = byteAt(mDataLengthPosition);
    const int end = qMin(mTlvDataStartPosition + dataLength - 2, mPacket.size());
    int pos = mTlvDataStartPosition;
    while (pos < end) {
        const int size = PacketHeader::entrySize(mPacket, pos);
        // An entry whose size code would run it into the application CRC ends the list; the
        // entries before it stay listed.
        if (size == 0 || pos + size > end)
            break;
        PacketHeader entry;
        // entrySize has already confirmed the bytes are there, so this parse succeeds; the entry
        // is read only for its id in the log.
        entry.parse(mPacket, pos);
        mTlvPositionList.append(pos);
        qDebug() << "tlv id: " << entry.id();
        pos += size;
    }
}

int TlvMessagePacket::getSourceAddrLen() const
{
    return foundByteAt(mSrcAddrLenPosition);
}

int TlvMessagePacket::getSourceAddrNum() const
{
    // The last byte of the source address is the sending unit's number.
    const int len = getSourceAddrLen();
    // A length of 0, or -1 when not found, means no source address and so no unit number.
    if (len <= 0)
        return -1;
    return byteAt(mSrcAddrPosition + len - 1);
}

int TlvMessagePacket::getApplicationID() const
{
    return foundByteAt(mApplicationIDPosition);
}

int TlvMessagePacket::getMessageType() const
{
    const int type = foundByteAt(mMessageTypePosition);
    // A missing message type reads as 0 rather than -1.
    return type < 0 ? 0 : type;
}

int TlvMessagePacket::getSequenceNumberApp() const
{
    return foundByteAt(mSequenceNumberAppPosition);
}

int TlvMessagePacket::getDataLength() const
{
    return foundByteAt(mDataLengthPosition);
}

int TlvMessagePacket::getAppCrc16H() const
{
    return foundByteAt(mAppCrc16HPosition);
}

int TlvMessagePacket::getDataCrc16H() const
{
    return foundByteAt(mDataCrc16HPosition);
}

QStringList TlvMessagePacket::positionText() const
{
    return {QStringLiteral("getLen: %1").arg(getLen()),
            QStringLiteral("mDestAddrLenPosition: %1").arg(mDestAddrLenPosition),
            QStringLiteral("mSrcAddrLenPosition: %1").arg(mSrcAddrLenPosition),
            QStringLiteral("mApplicationIDPosition: %1").arg(mApplicationIDPosition),
            QStringLiteral("mDataLengthPosition: %1").arg(mDataLengthPosition),
            QStringLiteral("mSequenceNumberDLPosition: %1").arg(mSequenceNumberDLPosition)};
}

QStringList TlvMessagePacket::valueText() const
{
    const auto hex = [](int v) { return QString::number(v, 16); };
    return {QStringLiteral("getDataLength: %1").arg(hex(getDataLength())),
            QStringLiteral("getTlvCount: %1").arg(hex(getTlvCount())),
            QStringLiteral("getHeader: %1").arg(hex(getHeader())),
            QStringLiteral("getAppCrc16H: %1").arg(hex(getAppCrc16H())),
            QStringLiteral("getDataCrc16H: %1").arg(hex(getDataCrc16H())),
            QStringLiteral("getDestAddrLen: %1").arg(hex(getDestAddrLen())),
            QStringLiteral("getMessageType: %1").arg(hex(getMessageType())),
            QStringLiteral("getApplicationID: %1").arg(hex(getApplicationID())),
            QStringLiteral("getSourceAddrLen: %1").arg(hex(getSourceAddrLen())),
            QStringLiteral("getSourceAddrNum: %1").arg(hex(getSourceAddrNum())),
            QStringLiteral("getSequenceNumberApp: %1").arg(hex(getSequenceNumberApp())),
            QStringLiteral("getTlvDataStartPosition: %1").arg(hex(getTlvDataStartPosition()))};
}
