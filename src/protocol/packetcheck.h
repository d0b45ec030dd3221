#pragma once

#include <QByteArray>
#include <QLocale>

// Check values of everything that crosses the serial and Wi-Fi links, and a few small shared
// helpers. Stateless: every operation is a static function of its arguments. 16-bit results sit
// in the low bits of an int; callers place the bytes themselves.
class PacketCheck
{
public:
    // CRC-16/XMODEM over frame[start .. size - 3]; 0 for a frame of 2 bytes or fewer.
    static int calcCrc16(const QByteArray &frame, int start = 0);
    // CRC-16/XMODEM of all but the last two bytes, stored high byte first in the last two.
    static bool checkCrc16(const QByteArray &frame);
    // The same, stored low byte first.
    static bool checkCrc16LowFirst(const QByteArray &frame);

    // CRC-16/MODBUS of all but the last two bytes; -1 for a frame of 2 bytes or fewer.
    static int calcCrc16Modbus(const QByteArray &frame);
    // CRC-16/MODBUS of all but the last two bytes, stored low byte first as Modbus RTU places it.
    static bool checkCrc16Modbus(const QByteArray &frame);

    // Reflected 8-bit CRC (constant 0x85) of all but the last byte; 0 for fewer than 2 bytes.
    static int calcCrc8(const QByteArray &frame);
    static bool checkCrc8(const QByteArray &frame);

    // (sum of all but the last byte) XOR 0x55; the caller stores the low byte last.
    static int calcSumXor55(const QByteArray &frame);
    static bool checkSumXor55(const QByteArray &frame);

    // The two sums of a 20-byte indoor-unit frame in bytes 18 and 19; a shorter frame is
    // lengthened to 20 bytes.
    static void setIduFrameSum(QByteArray &frame);
    // False for a frame shorter than 20 bytes.
    static bool checkIduFrameSum(const QByteArray &frame);

    // 1 when bit 0..7 of the low byte of value is set, else 0.
    static int isBitSet(int value, int bit);
    // 0 within tolerance, 1 when a is greater, -1 otherwise (also when either is NaN).
    static int compareDouble(double a, double b, double tolerance);
    // Language of the default locale; QLocale::Korean selects the Korean texts and files.
    static QLocale::Language language();

    // Build switches; every feature they guard is absent from this build.
    static bool isPropertyHighlight() { return false; }
    static bool isDevelopmentMode() { return false; }
    static bool isDevelopmentMenuEnabled() { return false; }
    static bool isAiMenuEnabled() { return false; }
    static bool isConnectPlaceOptionEnabled() { return false; }
    static bool isModuleOptionEnabled() { return false; }
};
