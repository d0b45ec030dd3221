/*
 * Checks the frame checksum helpers of PacketCheck against fixed answers: each calc function takes
 * a frame that ends in room for its check bytes and computes the value over the bytes before them,
 * and each check function accepts a frame only when its trailing bytes hold that value. The
 * data-driven table runs all five checkers on every frame, so each row also shows that the other
 * checkers reject it. Short frames fix the results when there are no data bytes. The remaining
 * slots cover the IDU two-sum frame layout, bit tests, tolerant double comparison and the
 * locale-based language lookup.
 */
#include "fixtures/testenv.h"
#include "protocol/packetcheck.h"

#include <limits>

namespace {

// Builds a byte array from int literals; each value is narrowed to char, so bytes 0x80..0xFF can
// be written directly.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Standard check string of the CRC catalogues; the rows below append the expected check bytes to
// it.
const QByteArray kCheck("123456789");

} // namespace

class TestPacketCheck : public QObject
{
    Q_OBJECT

private slots:
    void crcKnownAnswers()
    {
        // The catalogue check values over "123456789", with room for the check bytes.
        QCOMPARE(PacketCheck::calcCrc16(kCheck + bytes({0, 0}), 0), 0x31C3);
        QCOMPARE(PacketCheck::calcCrc16Modbus(kCheck + bytes({0, 0})), 0x4B37);
        QCOMPARE(PacketCheck::calcCrc8(kCheck + bytes({0})), 0xA8);
        // Worked: 0x61+0x62+0x63 = 0x126, and 0x126 ^ 0x55 = 0x173, so the full sum is returned
        // and not just its low byte.
        QCOMPARE(PacketCheck::calcSumXor55(bytes({0x61, 0x62, 0x63, 0x00})), 0x173);
        // Bytes before start are left out.
        QCOMPARE(PacketCheck::calcCrc16(QByteArray("xx") + kCheck + bytes({0, 0}), 2), 0x31C3);
    }

    void checks_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("crc16");
        QTest::addColumn<bool>("crc16LowFirst");
        QTest::addColumn<bool>("modbus");
        QTest::addColumn<bool>("crc8");
        QTest::addColumn<bool>("sumXor55");

        // Each row lists which of the five checks should pass. XMODEM's 0x31C3 passes only when
        // stored high byte first and Modbus's 0x4B37 only low byte first, so the swapped Modbus
        // row fails every check.
        QTest::newRow("xmodem high first") << kCheck + bytes({0x31, 0xC3}) << true << false << false << false << false;
        QTest::newRow("xmodem low first") << kCheck + bytes({0xC3, 0x31}) << false << true << false << false << false;
        QTest::newRow("modbus low first") << kCheck + bytes({0x37, 0x4B}) << false << false << true << false << false;
        QTest::newRow("modbus high first") << kCheck + bytes({0x4B, 0x37}) << false << false << false << false << false;
        QTest::newRow("crc8") << kCheck + bytes({0xA8}) << false << false << false << true << false;
        // Only the low byte 0x73 of the 0x173 sum is stored, so this check compares a single
        // trailing byte.
        QTest::newRow("sum xor 55") << bytes({0x61, 0x62, 0x63, 0x73}) << false << false << false << false << true;
        QTest::newRow("one flipped bit") << kCheck + bytes({0x31, 0xC2}) << false << false << false << false << false;
        // Degenerate lengths: nothing to check against.
        QTest::newRow("empty") << QByteArray() << false << false << false << false << false;
        // With no data bytes the sum is 0 ^ 0x55 = 0x55, so a lone 0x55 passes.
        QTest::newRow("one byte 0x55") << bytes({0x55}) << false << false << false << false << true;
        QTest::newRow("one byte other") << bytes({0x54}) << false << false << false << false << false;
        // With no data before the check bytes the Modbus value is -1, and both its low and high
        // bytes are 0xFF.
        QTest::newRow("two bytes ff ff") << bytes({0xFF, 0xFF}) << false << false << true << false << false;
        // The CRC-8 over the single data byte 0x00 is expected to be 0, which matches the trailing
        // 0x00.
        QTest::newRow("two bytes 00 00") << bytes({0x00, 0x00}) << false << false << false << true << false;
    }

    void checks()
    {
        QFETCH(QByteArray, frame);
        QTEST(PacketCheck::checkCrc16(frame), "crc16");
        QTEST(PacketCheck::checkCrc16LowFirst(frame), "crc16LowFirst");
        QTEST(PacketCheck::checkCrc16Modbus(frame), "modbus");
        QTEST(PacketCheck::checkCrc8(frame), "crc8");
        QTEST(PacketCheck::checkSumXor55(frame), "sumXor55");
    }

    void shortFramesCalculate()
    {
        // With no data bytes the results are fixed: 0 for CRC-16 and CRC-8, -1 for Modbus, and
        // 0x55 for the sum, even on an empty array.
        QCOMPARE(PacketCheck::calcCrc16(bytes({1, 2}), 0), 0);
        QCOMPARE(PacketCheck::calcCrc16Modbus(bytes({1, 2})), -1);
        QCOMPARE(PacketCheck::calcCrc8(bytes({7})), 0);
        QCOMPARE(PacketCheck::calcSumXor55(bytes({7})), 0x55);
        QCOMPARE(PacketCheck::calcSumXor55(QByteArray()), 0x55);
    }

    // The table-driven check and the bit-wise calculation must agree on every length.
    void modbusCalcAndCheckAgree()
    {
        QByteArray frame;
        // Grows the frame one byte at a time to cover 1 to 64 data bytes; i*37+11 wraps when
        // narrowed to char, which gives varied byte values.
        for (int i = 0; i < 64; ++i) {
            frame.append(char(i * 37 + 11));
            QByteArray withCrc = frame + bytes({0, 0});
            const int crc = PacketCheck::calcCrc16Modbus(withCrc);
            // The calculated value is stored low byte first, the order the Modbus check expects.
            withCrc[withCrc.size() - 2] = char(crc & 0xFF);
            withCrc[withCrc.size() - 1] = char(crc >> 8);
            QVERIFY2(PacketCheck::checkCrc16Modbus(withCrc), qPrintable(QString::number(i)));
        }
    }

    void iduFrameSum()
    {
        QByteArray frame;
        for (int i = 0; i < 18; ++i)
            frame.append(char(0x10 + i));
        // The 18 bytes are the data part; the call appends two sum bytes, each the low byte of a
        // range sum XORed with 0x55, so 0x102 keeps only 0x02.
        PacketCheck::setIduFrameSum(frame);
        QCOMPARE(frame.size(), 20);
        // 0x10..0x1B sum to 0x102, 0x1C..0x21 to 0xB7.
        QCOMPARE(quint8(frame.at(18)), quint8(0x02 ^ 0x55));
        QCOMPARE(quint8(frame.at(19)), quint8(0xB7 ^ 0x55));
        QVERIFY(PacketCheck::checkIduFrameSum(frame));

        // On a full frame only the two sums change.
        QByteArray stale = frame;
        // Zeroing both sums must fail the check. Recomputing them on the full 20-byte frame must
        // overwrite them in place without resizing, which gives back the original.
        stale[18] = 0;
        stale[19] = 0;
        QVERIFY(!PacketCheck::checkIduFrameSum(stale));
        PacketCheck::setIduFrameSum(stale);
        QCOMPARE(stale, frame);

        // Raising one data byte by one makes the first sum wrong.
        frame[5] = char(frame.at(5) + 1);
        QVERIFY(!PacketCheck::checkIduFrameSum(frame));
        // Too short to hold the sums: rejected, never read past the end.
        QVERIFY(!PacketCheck::checkIduFrameSum(frame.left(19)));

        // Shorter than the data part still becomes a whole frame.
        QByteArray tiny = bytes({1, 2, 3});
        // A 3-byte frame is extended to the full 20 bytes before the sums are written, and the
        // result passes the check.
        PacketCheck::setIduFrameSum(tiny);
        QCOMPARE(tiny.size(), 20);
        QVERIFY(PacketCheck::checkIduFrameSum(tiny));
    }

    void isBitSet_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("expected");
        // Only the low byte of value is tested: bit 7 of 0x180 is set, bit 8 of 0x100 reads as 0,
        // and a negative bit index gives 0.
        QTest::newRow("bit 7 of 0x180") << 0x180 << 7 << 1;
        QTest::newRow("bit 8 is outside the low byte") << 0x100 << 8 << 0;
        QTest::newRow("bit 0 set") << 0x01 << 0 << 1;
        QTest::newRow("bit 3 clear") << 0xF7 << 3 << 0;
        QTest::newRow("negative bit") << 0xFF << -1 << 0;
    }

    void isBitSet()
    {
        QFETCH(int, value);
        QFETCH(int, bit);
        QTEST(PacketCheck::isBitSet(value, bit), "expected");
    }

    void compareDouble_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("expected");
        // 1.000000001 differs by 1e-9, inside the 1e-8 tolerance passed below, so the values
        // compare equal; a NaN operand is expected to give -1.
        QTest::newRow("within tolerance") << 1.0 << 1.000000001 << 0;
        QTest::newRow("greater") << 2.0 << 1.0 << 1;
        QTest::newRow("smaller") << 1.0 << 2.0 << -1;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1.0 << -1;
    }

    void compareDouble()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QTEST(PacketCheck::compareDouble(a, b, 1e-8), "expected");
    }

    void languageFollowsDefaultLocale()
    {
        // Keeps the default locale and puts it back at the end, so later tests don't run under
        // Korean.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
        QCOMPARE(PacketCheck::language(), QLocale::Korean);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(PacketCheck::language(), QLocale::English);
        QLocale::setDefault(saved);
    }
};

OSTREL_TEST_MAIN(TestPacketCheck)
#include "tst_packetcheck.moc"
