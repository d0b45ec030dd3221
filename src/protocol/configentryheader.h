#pragma once

#include <QByteArray>

// One entry of a configuration packet: TLV type id (10 bits), size code k and, by k, a value and
// an option byte. k = 0 carries only four option bits, k = 1 an option byte, k = 2 a one-byte
// value and an option byte, k = 3 a two-byte value (high byte first) and an option byte.
class ConfigEntryHeader
{
public:
    // Result codes of a write, bits 2-1 of the option byte.
    enum ResultCode
    {
        ResultAccepted = 0,
        ResultCannotSet = 1,
        ResultRangeExceeded = 2
    };

    ConfigEntryHeader() = default;
    ConfigEntryHeader(int id, int sizeCode, int value);

    // The entry's bytes with an option byte of 0; empty for a negative id and for size codes
    // other than 0, 2 and 3 (entries of size code 1 are never sent).
    QByteArray toByteArray() const;
    // Reads the entry at offset of bytes. False, leaving the fields as they were, when the entry
    // would run past the end of bytes. For size code 0 the signed flag and option bit 5 are kept.
    bool parse(const QByteArray &bytes, int offset = 0);

    // Bytes the entry at offset takes on the wire; 0 when even the two header bytes are missing.
    static int entrySize(const QByteArray &bytes, int offset);

    int tlvType() const { return mTlvType; }
    int sizeCode() const { return mSizeCode; }
    int value() const { return mValue; }
    quint8 optionBit0() const { return mOptionBit0; }
    int resultCode() const { return mResultCode; }
    quint8 optionBit3() const { return mOptionBit3; }
    quint8 signedFlag() const { return mSignedFlag; }
    quint8 optionBit5() const { return mOptionBit5; }

private:
    int mTlvType = 0;
    int mSizeCode = 0;
    int mValue = 0;
    quint8 mOptionBit0 = 0;
    int mResultCode = 0;
    quint8 mOptionBit3 = 0;
    quint8 mSignedFlag = 0;
    quint8 mOptionBit5 = 0;
};
