/*
 * Computes and verifies the frame checks the protocols use. These are CRC-16 on the CCITT
 * polynomial with initial value 0 (trailer stored high or low byte first), CRC-16/MODBUS (trailer
 * stored low byte first), a bitwise CRC-8 over all but the last byte, and byte sums XOR 0x55,
 * including the two-sum layout of 20-byte indoor frames. Each check recomputes over the frame
 * without its trailer and compares the result with the trailer bytes. Small bit, float-comparison
 * and locale helpers sit alongside.
 */
#include "protocol/packetcheck.h"

#include <QDebug>

#include <array>
#include <cmath>

namespace {

quint16 xmodemStep(quint16 crc, quint8 byte)
{
    // Shift form of the CCITT polynomial: no table needed.
    quint8 t = quint8(byte ^ (crc >> 8));
    t ^= t >> 4;
    return quint16((crc << 8) ^ t ^ (t << 5) ^ (quint16(t) << 12));
}

// Covers the half-open range [from, to), starting from 0.
quint16 xmodem(const QByteArray &data, int from, int to)
{
    quint16 crc = 0;
    for (int i = from; i < to; ++i)
        crc = xmodemStep(crc, quint8(data.at(i)));
    return crc;
}

// The standard high-order and low-order byte tables of CRC-16/MODBUS, built once from the
// reflected polynomial.
struct ModbusTables
{
    std::array<quint8, 256> hi{};
    std::array<quint8, 256> lo{};
    ModbusTables()
    {
        for (int i = 0; i < 256; ++i) {
            quint16 crc = quint16(i);
            for (int b = 0; b < 8; ++b)
                crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
            lo[i] = quint8(crc & 0xFF);
            hi[i] = quint8(crc >> 8);
        }
    }
};

// Gives the same value as the bitwise loop in calcCrc16Modbus: each byte indexes the tables
// through the low CRC byte, and the old high byte shifts down into the low byte.
quint16 modbusByTable(const QByteArray &data, int count)
{
    static const ModbusTables tables;
    quint8 crcLo = 0xFF;
    quint8 crcHi = 0xFF;
    for (int i = 0; i < count; ++i) {
        const quint8 index = crcLo ^ quint8(data.at(i));
        crcLo = crcHi ^ tables.lo[index];
        crcHi = tables.hi[index];
    }
    return quint16((crcHi << 8) | crcLo);
}

int byteSum(const QByteArray &data, int from, int to)
{
    int sum = 0;
    for (int i = from; i < to; ++i)
        sum += quint8(data.at(i));
    return sum;
}

} // namespace

int PacketCheck::calcCrc16(const QByteArray &frame, int start)
{
    // The last two bytes are the stored CRC and are excluded. A frame of 2 bytes or fewer yields
    // 0.
    if (frame.size() <= 2 || start < 0)
        return 0;
    return xmodem(frame, start, frame.size() - 2);
}

bool PacketCheck::checkCrc16(const QByteArray &frame)
{
    const int n = frame.size();
    if (n <= 2)
        return false;
    // Here the stored CRC is read high byte first; checkCrc16LowFirst reads the same two bytes in
    // the opposite order.
    const int stored = (quint8(frame.at(n - 2)) << 8) | quint8(frame.at(n - 1));
    return xmodem(frame, 0, n - 2) == stored;
}

bool PacketCheck::checkCrc16LowFirst(const QByteArray &frame)
{
    const int n = frame.size();
    if (n <= 2)
        return false;
    const int stored = (quint8(frame.at(n - 1)) << 8) | quint8(frame.at(n - 2));
    return xmodem(frame, 0, n - 2) == stored;
}

int PacketCheck::calcCrc16Modbus(const QByteArray &frame)
{
    if (frame.size() <= 2)
        return -1;
    quint16 crc = 0xFFFF;
    for (int i = 0; i < frame.size() - 2; ++i) {
        crc ^= quint8(frame.at(i));
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

bool PacketCheck::checkCrc16Modbus(const QByteArray &frame)
{
    const int n = frame.size();
    if (n < 2)
        return false;
    const int stored = (quint8(frame.at(n - 1)) << 8) | quint8(frame.at(n - 2));
    // The CRC occupies the last two bytes, low byte first.
    return modbusByTable(frame, n - 2) == stored;
}

int PacketCheck::calcCrc8(const QByteArray &frame)
{
    if (frame.size() < 2)
        return 0;
    quint8 crc = 0;
    // The last byte holds the CRC and is excluded. Bits are fed least significant first, and the
    // register shifts right.
    for (int i = 0; i < frame.size() - 1; ++i) {
        quint8 data = quint8(frame.at(i));
        for (int b = 0; b < 8; ++b) {
            const bool feedback = ((crc ^ data) & 1) != 0;
            crc >>= 1;
            if (feedback)
                crc ^= 0x85;
            data >>= 1;
        }
    }
    return crc;
}

bool PacketCheck::checkCrc8(const QByteArray &frame)
{
    if (frame.size() < 2)
        return false;
    return calcCrc8(frame) == quint8(frame.at(frame.size() - 1));
}

int PacketCheck::calcSumXor55(const QByteArray &frame)
{
    if (frame.size() < 2)
        return 0x55;
    // For example, 0x10, 0x20 and a sum byte give 0x30 ^ 0x55 = 0x65. The result is not reduced to
    // a byte, so a comparison with a frame byte needs & 0xFF, as checkSumXor55 does.
    return byteSum(frame, 0, frame.size() - 1) ^ 0x55;
}

bool PacketCheck::checkSumXor55(const QByteArray &frame)
{
    if (frame.isEmpty())
        return false;
    const int n = frame.size();
    return ((byteSum(frame, 0, n - 1) ^ 0x55) & 0xFF) == quint8(frame.at(n - 1));
}

void PacketCheck::setIduFrameSum(QByteArray &frame)
{
    // A short frame is zero-padded to 20 bytes first. Byte 18 then receives the sum of bytes 0-11,
    // and byte 19 the sum of bytes 12-17, each XOR 0x55 and cut to a byte.
    if (frame.size() < 20)
        frame.append(QByteArray(20 - frame.size(), '\0'));
    frame[18] = char((byteSum(frame, 0, 12) ^ 0x55) & 0xFF);
    frame[19] = char((byteSum(frame, 12, 18) ^ 0x55) & 0xFF);
}

bool PacketCheck::checkIduFrameSum(const QByteArray &frame)
{
    if (frame.size() < 20)
        return false;
    return quint8(frame.at(18)) == ((byteSum(frame, 0, 12) ^ 0x55) & 0xFF) &&
           quint8(frame.at(19)) == ((byteSum(frame, 12, 18) ^ 0x55) & 0xFF);
}

int PacketCheck::isBitSet(int value, int bit)
{
    // Only bits 0-7 of the low byte are tested; any other bit number reads as 0.
    if (bit < 0 || bit > 7)
        return 0;
    return (value & 0xFF & (1 << bit)) ? 1 : 0;
}

int PacketCheck::compareDouble(double a, double b, double tolerance)
{
    // A difference equal to the tolerance still counts as equal.
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a > b ? 1 : -1;
}

QLocale::Language PacketCheck::language()
{
    // Reads the application's default locale at the time of the call.
    const QLocale::Language lang = QLocale().language();
    qDebug() << "Init Lan: " << QLocale::languageToString(lang);
    return lang;
}
