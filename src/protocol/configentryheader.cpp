/*
 * Converts one configuration entry between its fields and wire bytes. The 10-bit type id spans the
 * first two bytes and the size code sits in bits 5-4 of the second. parse relies on entrySize to
 * know how many bytes follow before it splits the option byte into flags.
 */
#include "protocol/configentryheader.h"

ConfigEntryHeader::ConfigEntryHeader(int id, int sizeCode, int value) : mTlvType(id), mSizeCode(sizeCode), mValue(value)
{
}

QByteArray ConfigEntryHeader::toByteArray() const
{
    if (mTlvType < 0 || !(mSizeCode == 0 || mSizeCode == 2 || mSizeCode == 3))
        return {};
    QByteArray out;
    out.append(char((mTlvType >> 2) & 0xFF));
    // Id 0x123 with size code 3 gives 0x48 then 0xF0.
    out.append(char(((mTlvType << 6) | (mSizeCode << 4)) & 0xFF));
    if (mSizeCode == 2) {
        out.append(char(mValue & 0xFF));
        out.append(char(0));
    } else if (mSizeCode == 3) {
        out.append(char((mValue >> 8) & 0xFF));
        out.append(char(mValue & 0xFF));
        out.append(char(0));
    }
    return out;
}

int ConfigEntryHeader::entrySize(const QByteArray &bytes, int offset)
{
    if (offset < 0 || offset + 2 > bytes.size())
        return 0;
    // The size code adds 0 to 3 bytes, so a second byte of 0x30 means a five-byte entry.
    return 2 + ((quint8(bytes.at(offset + 1)) >> 4) & 0x03);
}

bool ConfigEntryHeader::parse(const QByteArray &bytes, int offset)
{
    const int size = entrySize(bytes, offset);
    if (size == 0 || offset + size > bytes.size())
        return false;
    const auto at = [&](int i) { return quint8(bytes.at(offset + i)); };
    mTlvType = (at(0) << 2) | (at(1) >> 6);
    mSizeCode = (at(1) >> 4) & 0x03;
    int option = 0;
    switch (mSizeCode) {
    case 0:
        mValue = 0;
        option = at(1) & 0x0F;
        break;
    case 1:
        mValue = 0;
        option = at(2);
        break;
    case 2:
        mValue = at(2);
        option = at(3);
        break;
    default:
        mValue = (at(2) << 8) | at(3);
        option = at(4);
        break;
    }
    mOptionBit0 = option & 0x01;
    mResultCode = (option >> 1) & 0x03;
    mOptionBit3 = (option >> 3) & 0x01;
    // With size code 0 the option has only four bits, so the upper two flags keep their earlier
    // values.
    if (mSizeCode != 0) {
        mSignedFlag = (option >> 4) & 0x01;
        mOptionBit5 = (option >> 5) & 0x01;
    }
    return true;
}
