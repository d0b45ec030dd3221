#pragma once

#include <QByteArray>
#include <QString>

class TlvMessagePacket;

// Takes checked frames off the front of a parser's receive buffer. Each call returns at most one
// frame and removes exactly its bytes; callers loop until nothing comes back. Bytes that cannot
// start a good frame are dropped one at a time, a frame cut off by the end of the buffer stays
// there for the next call.
//
// The status out-parameter receives the last status text the call decided on ("OK", "CRC ERR",
// "CHECK ERR"), or a null QString when it decided none; the parser writes it to Settings.
class FrameSplitter
{
public:
    static const QString statusOk;         // "OK"
    static const QString statusCrcError;   // "CRC ERR"
    static const QString statusCheckError; // "CHECK ERR"

    // STX-type frame: startByte at 0, total length at sizePosition, CRC-16/XMODEM in the last two
    // bytes, high or low byte first. *incomplete is set when the frame at the front is still
    // arriving.
    static QByteArray extractFrame(QByteArray &buffer, int sizePosition, char startByte, bool *incomplete = nullptr,
                                   QString *status = nullptr);

    // Like extractFrame with start byte 0x02, accepting a CRC-16 stored high byte first or a
    // CRC-8 in the last byte.
    static QByteArray extractFrameAnyCrc(QByteArray &buffer, int sizePosition, QString *status = nullptr);

    // Frame of a fixed length without start byte, last byte = sum of the others XOR 0x55.
    static QByteArray extractFixedFrame(QByteArray &buffer, int length, QString *status = nullptr);

    // 20-byte indoor-unit frame with its two sums in bytes 18 and 19.
    static QByteArray extractIduFixedFrame(QByteArray &buffer, QString *status = nullptr);

    // Modbus-RTU reply from device 1, function 1 to 5, CRC-16/MODBUS low byte first.
    static QByteArray extractModbusFrame(QByteArray &buffer, QString *status = nullptr);

    // 'V' application packet. Returns the length of a complete packet with a good data CRC at the
    // front (its bytes are left in the buffer for the caller to take; analyser holds the analysis),
    // 0 when there is none yet, -1 when 20 or more bytes held no 'V' at all (the buffer is then
    // cleared). Below 20 bytes nothing is thrown away, but a whole packet already there is returned.
    static int extractTlvPacket(QByteArray &buffer, TlvMessagePacket &analyser);

    // Index of the first 'V' byte, -1 when there is none.
    static int findTlvHeader(const QByteArray &buffer);
};
