/*
 * Reads and writes one TLV entry: entrySize takes the entry's wire length from the size code in
 * bits 5..4 of the second byte, parse uses that length to check bounds before decoding anything,
 * and toByteArray writes the same layout back.
 */
#include "protocol/packetheader.h"

PacketHeader::PacketHeader(int id, int sizeCode, int value) : mId(id), mSizeCode(sizeCode), mValue(value) {}

int PacketHeader::entrySize(const QByteArray &bytes, int offset)
{
    if (offset < 0 || offset + 2 > bytes.size())
        return 0;
    return 2 + ((quint8(bytes.at(offset + 1)) >> 4) & 0x03);
}

bool PacketHeader::parse(const QByteArray &bytes, int offset)
{
    const int size = entrySize(bytes, offset);
    if (size == 0 || offset + size > bytes.size())
        return false;
    const quint8 b0 = quint8(bytes.at(offset));
    const quint8 b1 = quint8(bytes.at(offset + 1));
    // The id's high 8 bits are byte 0 and its low 2 bits the top of byte 1; bytes 0x12 0xC5 give
    // id 0x4B, size code 0 and value 5.
    mId = (b0 << 2) | (b1 >> 6);
    mSizeCode = (b1 >> 4) & 0x03;
    if (mSizeCode == 0) {
        mValue = b1 & 0x0F;
    } else {
        int value = 0;
        for (int i = 0; i < mSizeCode; ++i)
            value = (value << 8) | quint8(bytes.at(offset + 2 + i));
        mValue = value;
    }
    return true;
}

QByteArray PacketHeader::toByteArray() const
{
    if (mSizeCode < 0 || mSizeCode > 3 || (mId == 0 && mSizeCode == 0 && mValue == 0))
        return {};
    QByteArray out;
    out.append(char((mId >> 2) & 0xFF));
    quint8 second = quint8(((mId & 0x03) << 6) | (mSizeCode << 4));
    if (mSizeCode == 0)
        second |= quint8(mValue & 0x0F);
    out.append(char(second));
    // Value bytes go out high byte first, as parse reads them.
    for (int i = mSizeCode - 1; i >= 0; --i)
        out.append(char((mValue >> (8 * i)) & 0xFF));
    return out;
}
