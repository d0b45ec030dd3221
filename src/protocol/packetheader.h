#pragma once

#include <QByteArray>

// One TLV entry of a 'V' application packet: a 10-bit id, a 2-bit size code k (the number of
// value bytes, 0 to 3) and the value. With k = 0 the value (0 to 15) rides in the low nibble of
// the second byte.
class PacketHeader
{
public:
    PacketHeader() = default;
    PacketHeader(int id, int sizeCode, int value);

    // Reads the entry at offset of bytes. False, leaving the fields as they were, when the entry's
    // header or value would run past the end of bytes.
    bool parse(const QByteArray &bytes, int offset = 0);
    // The entry's 2 + k bytes; empty when k is above 3 or when id, k and value are all 0.
    QByteArray toByteArray() const;

    // Bytes the entry takes on the wire according to the second byte at offset; 0 when even the
    // two header bytes are not there.
    static int entrySize(const QByteArray &bytes, int offset);

    int id() const { return mId; }
    int sizeCode() const { return mSizeCode; }
    int value() const { return mValue; }

private:
    int mId = 0;
    int mSizeCode = 0;
    int mValue = 0;
};
