#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Analyses one received 'V' application packet: finds its header fields, checks the application
// and data CRCs and lists where its TLV entries start.
//
// 'V', length N, D, destination[D], S, source[S], application id (at A = 4 + D + S), message type,
// application sequence, data length L, TLV entries (L - 2 bytes), application CRC, DL sequence,
// data CRC. N = D + S + L + 11; CRCs are CRC-16/XMODEM, high byte first.
class TlvMessagePacket
{
public:
    static constexpr char startByte = 0x56;
    static constexpr int minimumSize = 13;

    TlvMessagePacket();

    void clear();
    // Analyses the packet at the start of buffer without changing it. Gives -1 when the length
    // byte is 0 or 1, else 0; the outcome is read from isFinishAnalysing() and the CRC flags.
    int analyse(const QByteArray &buffer);
    void parseTlvList();

    bool isFinishAnalysing() const { return mFinishAnalysing; }
    bool isDataCrcOk() const { return mDataCrcOk; }
    bool isAppCrcOk() const { return mAppCrcOk; }

    int getHeader() const { return byteAt(mHeaderPosition); }
    int getLen() const { return byteAt(mLenPosition); }
    int getDestAddrLen() const { return byteAt(mDestAddrLenPosition); }
    int getSourceAddrLen() const;
    int getSourceAddrNum() const;
    int getApplicationID() const;
    int getMessageType() const;
    int getSequenceNumberApp() const;
    int getDataLength() const;
    int getAppCrc16H() const;
    int getDataCrc16H() const;
    int getTlvCount() const { return mTlvPositionList.size(); }
    int getTlvDataStartPosition() const { return mTlvDataStartPosition; }

    QByteArray getPacket() const { return mPacket; }
    QList<int> getTlvPositionList() const { return mTlvPositionList; }
    int getSrcAddrPosition() const { return mSrcAddrPosition; }
    int getApplicationIDPosition() const { return mApplicationIDPosition; }
    int getMessageTypePosition() const { return mMessageTypePosition; }

    // Lines for the splitter's log: positions in decimal, values in lower-case hexadecimal.
    QStringList positionText() const;
    QStringList valueText() const;

private:
    // The byte at pos, -1 when pos is outside the packet.
    int byteAt(int pos) const;
    // Positions found by the analysis are never 0; 0 means not found, so -1.
    int foundByteAt(int pos) const { return pos > 0 ? byteAt(pos) : -1; }

    QByteArray mPacket;
    bool mFinishAnalysing = false;
    bool mDataCrcOk = false;
    bool mAppCrcOk = false;

    const int mHeaderPosition = 0;
    const int mLenPosition = 1;
    const int mDestAddrLenPosition = 2;
    const int mDestAddrPosition = 3;
    int mSrcAddrLenPosition = 0;
    int mSrcAddrPosition = 0;
    int mApplicationIDPosition = 0;
    int mMessageTypePosition = 0;
    int mSequenceNumberAppPosition = 0;
    int mDataLengthPosition = 0;
    int mTlvDataStartPosition = 0;
    int mAppCrc16HPosition = 0;
    int mAppCrc16LPosition = 0;
    int mSequenceNumberDLPosition = 0;
    int mDataCrc16HPosition = 0;
    int mDataCrc16LPosition = 0;

    QList<int> mTlvPositionList;
};
